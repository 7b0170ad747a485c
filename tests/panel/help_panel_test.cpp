// The panel's twin labels, the help labels, the right-click menu, the
// status colour, the font-size reset and the help frame with its text.
#include "panel/help_text.h"
#include "platform/style_constants.h"
#include "support/canvas_fixture.h"
#include "support/context_menus.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ModGarvoth;
using platform::Colour;
using platform::Label;

namespace {

// Pairs one panel label with its twin through pointers to FrmCanvas members, so a single loop can
// reach each pair on whatever canvas the fixture returns; name only labels the failure trace.
struct Twin {
    const char* name;
    Label FrmCanvas::*plain;
    Label FrmCanvas::*twin;
};

// The five label pairs whose captions are expected to stay in step; the twin of lHelp is the
// member spelled lHelpb.
const Twin kTwins[] = {
    {"lMode", &FrmCanvas::lMode, &FrmCanvas::lModeB},   {"lStats", &FrmCanvas::lStats, &FrmCanvas::lStatsB},
    {"lHelp", &FrmCanvas::lHelp, &FrmCanvas::lHelpb},   {"lX", &FrmCanvas::lX, &FrmCanvas::lXb},
    {"lY", &FrmCanvas::lY, &FrmCanvas::lYb},
};

} // namespace

// For each pair, setting the plain label's caption must show the same caption on the twin, while
// setting the plain label's colour must leave the twin's colour as it was.
TEST_F(CanvasTest, EveryTwinRepeatsItsLabelsCaptionButNotItsColour)
{
    FrmCanvas& c = f();
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.name);
        Label& plain = c.*t.plain;
        Label& twin = c.*t.twin;
        // Read before anything is changed, so the last check compares the twin with its own
        // starting colour and not with the colour just given to the plain label.
        const Colour twinColour = twin.ForeColor();
        // The empty QString pass checks that clearing a caption reaches the twin too, not only
        // non-empty text.
        for (const QString& text : {QStringLiteral("Radius : 12"), QString()}) {
            plain.setCaption(text);
            EXPECT_EQ(twin.Caption(), text);
        }
        plain.setForeColor(0x123456);
        EXPECT_EQ(twin.ForeColor(), twinColour);
    }
}

TEST_F(CanvasTest, TheTwinLabelsLieAtTheirPlacesInTheirColours)
{
    FrmCanvas& c = f();
    struct Place {
        Label& label;
        int left, top, width, height;
        Colour colour;
    };
    const Place places[] = {
        {c.lMode, 15, 0, 1425, 495, 0xFFC0C0},   {c.lModeB, 0, 0, 1425, 495, platform::kSysButtonText},
        {c.lStats, 60, 705, 1335, 375, 0x80FF80}, {c.lStatsB, 45, 690, 1335, 375, platform::kSysButtonText},
        {c.lX, 15, 480, 615, 225, 0x808080},      {c.lXb, 0, 465, 615, 225, 0x00FFFF},
        {c.lY, 735, 465, 615, 255, 0x808080},     {c.lYb, 720, 450, 615, 255, 0x00FF00},
    };
    // Each plain label sits offset from its twin: lStats at (60, 705) lies 15 right and 15 below
    // lStatsB at (45, 690), and lX, lY follow the same 15 and 15, while lMode is offset only
    // across. All eight must report BackStyle 0.
    for (const Place& p : places) {
        SCOPED_TRACE(p.label.Name().toStdString());
        EXPECT_EQ(p.label.Left(), p.left);
        EXPECT_EQ(p.label.Top(), p.top);
        EXPECT_EQ(p.label.Width(), p.width);
        EXPECT_EQ(p.label.Height(), p.height);
        EXPECT_EQ(p.label.ForeColor(), p.colour);
        EXPECT_EQ(p.label.BackStyle(), 0);
    }
    // The panel setup moves the help pair up and down; across, it stays put.
    EXPECT_EQ(c.lHelp.Left(), 60);
    // The help pair is 30 apart across rather than 15; its tops are not checked here because they
    // depend on HelpLayout, as TheHelpLabelsTakeOneOfFivePlaces shows.
    EXPECT_EQ(c.lHelpb.Left(), 30);
    EXPECT_EQ(c.lHelp.Width(), 1335);
    EXPECT_EQ(c.lHelpb.Width(), 1335);
    EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0C0);
    EXPECT_EQ(c.lHelpb.ForeColor(), 0x404040);
}

// A double-click on lHelpb hides both help labels. Caption changes made while they are hidden must
// still reach the twin, a mode reset must not show them, and a double-click on the bare panel fVal
// shows both again.
TEST_F(CanvasTest, HiddenHelpLabelsKeepTheLatestHintForTheirReturn)
{
    FrmCanvas& c = f();
    c.lHelp.setCaption(QStringLiteral("first"));
    c.lHelpb.DblClick();
    EXPECT_FALSE(c.lHelp.Visible());
    EXPECT_FALSE(c.lHelpb.Visible());

    c.lHelp.setCaption(QStringLiteral("latest"));
    c.mPencil.choose(); // the panel setup leaves them hidden
    // Set again because the panel setup empties lHelp, as
    // ChoosingPencilResetsThePanelAndShowsItsOwnControls expects; without this second call the
    // last check would see an empty caption.
    c.lHelp.setCaption(QStringLiteral("latest"));
    EXPECT_FALSE(c.lHelp.Visible());
    EXPECT_FALSE(c.lHelpb.Visible());

    c.fVal.DblClick();
    EXPECT_TRUE(c.lHelp.Visible());
    EXPECT_TRUE(c.lHelpb.Visible());
    // The twin holding "latest" proves the caption was copied while both labels were hidden.
    EXPECT_EQ(c.lHelpb.Caption(), QStringLiteral("latest"));
}

TEST_F(CanvasTest, OnlyTheRightButtonOpensTheToolzMenuFromThePanel)
{
    FrmCanvas& c = f();
    struct Case {
        platform::Control& control;
        int button;
        bool opens;
    };
    // Only button 2, the right button by the test's name, should open a menu, on each of three
    // panel controls; fake.popups records the name of each popup requested.
    const Case cases[] = {
        {c.fVal, 1, false},    {c.fVal, 2, true},    {c.fVal, 4, false},    {c.fVal, 3, false},
        {c.lHelpb, 1, false},  {c.lHelpb, 2, true},  {c.lHelpb, 4, false},
        {c.lOpVals, 1, false}, {c.lOpVals, 2, true}, {c.lOpVals, 4, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.control.Name().toStdString() + " button " + std::to_string(k.button));
        // Cleared per case so each count starts at zero and does not carry popups over from the
        // case before.
        fake.popups.clear();
        // Fails the case plainly if a control has no MouseUp handler, rather than calling an empty
        // one.
        ASSERT_TRUE(k.control.MouseUp);
        k.control.MouseUp(k.button, 0, 10, 10);
        if (k.opens) {
            ASSERT_EQ(fake.popups.size(), 1u);
            EXPECT_EQ(fake.popups[0], QStringLiteral("mToolz"));
        } else {
            EXPECT_TRUE(fake.popups.empty());
        }
    }
}

TEST_F(CanvasTest, CtrlAndALeftClickOnTheStatusColourItsLowerLayer)
{
    FrmCanvas& c = f();
    struct Case {
        int button;
        bool ctrl;
        bool recolours;
    };
    // One left click with Ctrl recolours; the same click without Ctrl, and buttons 2 and 4 with
    // Ctrl, must not.
    for (const Case k : {Case{1, true, true}, Case{1, false, false}, Case{2, true, false}, Case{4, true, false}}) {
        SCOPED_TRACE(std::to_string(k.button) + (k.ctrl ? " with Ctrl" : " alone"));
        // Reset per case: after the first case lStats holds 0x2040C0, so without this the second
        // case, which expects 0x80FF80, would fail.
        c.lStats.setForeColor(0x80FF80);
        const Colour twin = c.lStatsB.ForeColor();
        // CurForeColor is the global colour the recolour is expected to copy into lStats.
        CurForeColor = 0x2040C0;
        // The Ctrl state is set directly on the canvas, not through a key event.
        c.CtrlHeld = k.ctrl;
        c.lStatsB.MouseUp(k.button, 0, 0, 0);
        EXPECT_EQ(c.lStats.ForeColor(), k.recolours ? 0x2040C0 : 0x80FF80);
        EXPECT_EQ(c.lStatsB.ForeColor(), twin);
    }
}

TEST_F(CanvasTest, AReleaseOverTheFontSizeHintPutsTheSizeBackTo12)
{
    FrmCanvas& c = f();
    // Both sides are cast to Container pointers so the parent's address can be compared with
    // fText's.
    EXPECT_EQ(&c.lFntHlp.parent(), static_cast<platform::Container*>(&c.fText));
    EXPECT_EQ(c.lFntHlp.Left(), 360);
    EXPECT_EQ(c.lFntHlp.Top(), 2040);
    EXPECT_EQ(c.lFntHlp.Width(), 615);
    EXPECT_EQ(c.lFntHlp.Height(), 495);
    EXPECT_EQ(c.lFntHlp.Caption(), QString());
    EXPECT_EQ(c.lFntHlp.BackStyle(), 0);

    int changes = 0;
    c.vFont.Change = [&] { ++changes; };
    // Buttons 1, 2 and 4 must all reset the size; the release is not limited to one button.
    for (const int button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        c.vFont.setValue(30);
        c.PicPaint.setFontSize(30);
        // Zeroed after setValue(30), so only a Change fired by the release itself is counted.
        changes = 0;
        c.lFntHlp.MouseUp(button, 0, 0, 0);
        EXPECT_EQ(c.vFont.Value(), 12);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(c.PicPaint.FontSize(), 12);
        EXPECT_EQ(c.lFont.Caption(), QStringLiteral("12"));
    }
    // Already at 12: the bar's handler does not run, the read-out still says 12.
    c.lFont.setCaption(QStringLiteral("40"));
    changes = 0;
    c.lFntHlp.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(c.lFont.Caption(), QStringLiteral("12"));
}

TEST_F(CanvasTest, TheHelpItemTogglesTheHelpFrameAndTheCloseButtonOnlyCloses)
{
    FrmCanvas& c = f();
    // Crosshair differs from the Arrow each step sets, so every step can show the canvas pointer
    // being put back after the action.
    c.CanvasPointer = platform::MousePointer::Crosshair;
    const auto step = [&](const std::function<void()>& act, bool shown) {
        c.PicPaint.setMousePointer(platform::MousePointer::Arrow);
        act();
        EXPECT_EQ(c.fHelp.Visible(), shown);
        EXPECT_EQ(c.PicPaint.MousePointer(), platform::MousePointer::Crosshair);
    };
    EXPECT_FALSE(c.fHelp.Visible());
    // mHelp shows then hides the frame; cXhelp on a hidden frame leaves it hidden, and on a shown
    // frame hides it.
    step([&] { c.mHelp.choose(); }, true);
    step([&] { c.mHelp.choose(); }, false);
    step([&] { c.cXhelp.Click(); }, false);
    step([&] { c.mHelp.choose(); }, true);
    step([&] { c.cXhelp.Click(); }, false);
}

TEST_F(CanvasTest, TheHelpTextHoldsItsHeadingsAndShortcutsInOrder)
{
    const QStringList headings{
        QStringLiteral("STATIC CONTROLS"),
        QStringLiteral("DRAW WIDTH"),
        QStringLiteral("COLORS"),
        QStringLiteral("UNDO"),
        QStringLiteral("SELECTING, COPYING AND PASTING"),
        QStringLiteral("FULL SCREEN  SPIRALZ AND MINI SPIRALZ"),
        QStringLiteral("TRANSPARENCY TUTORIAL"),
        QStringLiteral("KEYBOARD SHORTCUTZ [ K key ]")};
    const QStringList shortcuts{
        QStringLiteral("Copy : SpaceBar"),
        QStringLiteral("Paste : Insert key"),
        QStringLiteral("End : Escape key"),
        QStringLiteral("Toolz : Z key"),
        QStringLiteral("Clear : Delete  key"),
        QStringLiteral("Undo : BackSpace  key"),
        QStringLiteral("Undo2 : Backspace + Ctrl"),
        QStringLiteral("Help : F2 key"),
        QStringLiteral("Coordinates : CapsLock key"),
        QStringLiteral("Coord Colors : C key"),
        QStringLiteral("Max Drw Wdth : Enter key"),
        QStringLiteral("Min Drw Wdth : Shift key"),
        QStringLiteral("White : 1  key (Num 0)"),
        QStringLiteral("Red : 2 (Num 1)"),
        QStringLiteral("Green : 3 (Num 2)"),
        QStringLiteral("Blue : 4 (Num 3)"),
        QStringLiteral("Yellow : 5 (Num 4)"),
        QStringLiteral("Teal : 6 (Num 5)"),
        QStringLiteral("Magenta : 7 (Num 6)")};
    const QString closing = QStringLiteral("(If either of the Text panels is visible, keyboard shortcuts are disabled)");
    const QString& text = panel::HelpText();
    ASSERT_FALSE(text.isEmpty()) << "the help text resource is missing";
    EXPECT_TRUE(text.startsWith(QStringLiteral("Brindlewick Help...\r\n")));
    // Matches any line feed preceded by a character other than a carriage return.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n")))) << "line breaks are CR LF";
    EXPECT_GT(text.size(), 10000);

    // Whole lines, each after the one before.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    qsizetype at = -1;
    for (const QString& line : headings + shortcuts + QStringList{closing}) {
        // indexOf returns -1 when the line is missing after the previous match; EXPECT_GT then
        // fails, and at stays put so the later lines are still searched from the last one found.
        const qsizetype found = lines.indexOf(line, at + 1);
        EXPECT_GT(found, at) << line.toStdString();
        if (found > at)
            at = found;
    }
    // The nineteen shortcuts follow one another straight after the heading.
    const qsizetype list = lines.indexOf(headings.last());
    ASSERT_GE(list, 0);
    // list + 2 skips the heading and the single line after it; the next lines must equal the
    // shortcut list exactly, with nothing between them.
    EXPECT_EQ(lines.mid(list + 2, shortcuts.size()), shortcuts);

    FrmCanvas& c = f();
    // The text box is expected to hold the resource text unchanged, CR LF included.
    EXPECT_EQ(c.txHelp.Text(), text);
}

TEST_F(CanvasTest, TheHelpBoxScrollsItsLinesAndCannotBeEdited)
{
    FrmCanvas& c = f();
    EXPECT_EQ(c.txHelp.ScrollBars(), 2);
    EXPECT_TRUE(c.txHelp.Locked());
    // Shown and opened first, so the box has a size and its text has been laid out before the
    // scroll range is read.
    c.Show();
    c.mHelp_Click();
    auto* box = qobject_cast<QPlainTextEdit*>(c.txHelp.widget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the text is longer than the box";
    // QPlainTextEdit gives its blocks back joined by "\n", so a copy of the help text has its CR
    // LF pairs replaced before comparing.
    EXPECT_EQ(box->toPlainText(), QString(panel::HelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The help frame keeps its designed place and size wherever the window has
// room for them; in a window narrower or lower than that it stays inside the
// client area, its text box (which wraps at its width) and its close button
// inside it, and the close button still closes it.
TEST_F(CanvasTest, TheHelpFrameStaysInsideTheWindowWithItsCloseButton)
{
    using Size = std::function<void(FrmCanvas&)>;
    // screen is handed to the fake platform, size resizes the window after it is shown, and
    // designed says whether the exact designed geometry is expected.
    struct Case {
        const char* name;
        QSize screen;
        Size size;
        bool designed;
    };
    const Case cases[] = {
        {"the start size", {1920, 1080}, [](FrmCanvas&) {}, true},
        {"the 800 x 600 preset", {1920, 1080}, [](FrmCanvas& c) { c.m8x6_Click(); }, true},
        {"a 640 x 480 screen", {640, 480}, [](FrmCanvas&) {}, false},
        {"a window 500 x 300 by hand", {1920, 1080}, [](FrmCanvas& c) { c.Move(c.Left(), c.Top(), 7500, 4500); }, false},
        // Too narrow for the frame at its place: it moves left over the panel.
        {"a window 160 x 300 by hand", {1920, 1080}, [](FrmCanvas& c) { c.Move(c.Left(), c.Top(), 2400, 4500); }, false},
        {"a locked canvas, the window made smaller",
         {1920, 1080},
         [](FrmCanvas& c) {
             c.mLock_Click();
             c.Move(c.Left(), c.Top(), 9000, 6000);
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Forms, globals and tool fields are reset per case, so each case builds its window from
        // scratch for its own screen size.
        platform::unloadAllForms();
        ModGarvoth::ResetState();
        tools::resetToolFields();
        fake.screen = k.screen;
        FrmCanvas& c = f();
        c.Show();
        k.size(c);
        c.mHelp_Click();
        // Lets queued resize and layout work finish before any geometry is read.
        QCoreApplication::processEvents();
        if (k.designed) {
            // Designed numbers: close spans 9120 to 9375 across and the box 240 to 9375, both 240
            // short of the frame width 9615; the close bottom at 60 + 255 = 315 lies above the box
            // top at 480.
            EXPECT_EQ(QRectF(c.fHelp.Left(), c.fHelp.Top(), c.fHelp.Width(), c.fHelp.Height()),
                      QRectF(1680, 240, 9615, 5295));
            EXPECT_EQ(QRectF(c.txHelp.Left(), c.txHelp.Top(), c.txHelp.Width(), c.txHelp.Height()),
                      QRectF(240, 480, 9135, 4575));
            EXPECT_EQ(QRectF(c.cXhelp.Left(), c.cXhelp.Top(), c.cXhelp.Width(), c.cXhelp.Height()),
                      QRectF(9120, 60, 255, 255));
        }
        QWidget* client = c.clientWidget();
        // Maps each widget's origin into client coordinates, so the frame, box and button compare
        // in one system whatever their parents.
        const auto inClient = [client](QWidget* w) { return QRect(w->mapTo(client, QPoint()), w->size()); };
        const QRect frame = inClient(c.fHelp.widget());
        const QRect box = inClient(c.txHelp.widget());
        const QRect close = inClient(c.cXhelp.widget());
        EXPECT_TRUE(client->rect().contains(frame)) << "frame " << frame << " in a client area " << client->rect();
        EXPECT_TRUE(frame.contains(box)) << "text box " << box << " in the frame " << frame;
        EXPECT_TRUE(frame.contains(close)) << "close button " << close << " in the frame " << frame;
        EXPECT_GT(box.width(), 0);
        EXPECT_FALSE(close.intersects(box));
        // A real Qt click at the button's centre, so closing is checked through events at every
        // window size, not only the designed one.
        QTest::mouseClick(c.cXhelp.widget(), Qt::LeftButton, Qt::NoModifier, c.cXhelp.widget()->rect().center());
        EXPECT_FALSE(c.fHelp.Visible()) << "the close button did not close the frame";
    }
}

// Through real Qt mouse events: the help label and the bare panel open the
// menu, a control lying on the panel keeps its right click to itself.
TEST_F(CanvasTest, ARightClickOnThePanelsOwnControlsOpensNoMenu)
{
    FrmCanvas& c = f();
    c.Show();
    c.mPencil.choose();
    struct Case {
        const char* name;
        QWidget* widget;
        QPoint at;
        bool opens;
    };
    // Points are local to each widget; opens says whether a right click there should record
    // exactly one popup.
    const Case cases[] = {
        {"bare panel", c.fVal.widget(), QPoint(94, 20), true},
        {"help label", c.lHelpb.widget(), QPoint(20, 20), true},
        {"value-bar area", c.lOpVals.widget(), QPoint(2, 2), true},
        {"status label", c.lStatsB.widget(), QPoint(5, 5), false},
        {"mode caption", c.lModeB.widget(), QPoint(5, 5), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fake.popups.clear();
        QTest::mouseClick(k.widget, Qt::RightButton, Qt::NoModifier, k.at);
        EXPECT_EQ(fake.popups.size(), k.opens ? 1u : 0u);
        // The left click that follows must add nothing, so the expected count stays the same after
        // it.
        QTest::mouseClick(k.widget, Qt::LeftButton, Qt::NoModifier, k.at);
        EXPECT_EQ(fake.popups.size(), k.opens ? 1u : 0u) << "a left click opens nothing";
        QTest::qWait(1); // no double-click from the next case's press
    }
}

// A right click on a value bar does nothing: neither Qt's "Scroll here" menu
// nor the Toolz menu of the panel under it. No control of the window, in the
// panels that bring their own controls, offers a menu of Qt's.
TEST_F(CanvasTest, NoControlOfTheWindowOpensAMenuOfQtsOwn)
{
    FrmCanvas& c = f();
    c.Show();
    // A right click on a hidden bar would prove nothing, so the bar must be visible.
    ASSERT_TRUE(c.vVal1.Visible());
    bool menu = false;
    // A menu of Qt's would run its own event loop inside the click; this zero-delay timer fires in
    // that loop, records the menu and closes it so the test goes on. With no menu, it fires at
    // processEvents and finds no popup.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menu = true;
            popup->close();
        }
    });
    QTest::mouseClick(c.vVal1.widget(), Qt::RightButton, Qt::NoModifier, c.vVal1.widget()->rect().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu);
    // Nor may the click ask for the panel's own Toolz menu.
    EXPECT_TRUE(fake.popups.empty());

    struct Panel {
        const char* name;
        std::function<void()> open;
    };
    const Panel panels[] = {
        {"Freehand Spiralz", [] {}},
        {"3D Text", [&] { c.mText.choose(); }},
        {"Text Brush", [&] { c.mTxBrush.choose(); }},
        {"Shadow Text", [&] { c.mShadTx.choose(); }},
        {"Collage Mode with its explorer", [&] { c.mPwp.choose(); }},
        {"help frame", [&] { c.mHelp_Click(); }},
    };
    // Each panel is opened in the same window without a reset; the first entry opens nothing and
    // checks the window as it starts.
    for (const Panel& p : panels) {
        p.open();
        EXPECT_EQ(contextMenusUnder(c.window()), QStringList()) << p.name;
    }
}
