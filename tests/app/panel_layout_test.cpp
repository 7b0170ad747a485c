// The main window as a person sees it: in every paint mode no text of the
// window runs over another, every check box's caption stays inside its box,
// and the colour strip lies inside the window at every canvas preset.
#include "support/canvas_fixture.h"
#include "platform/text.h"
#include "support/whole_lines.h"
#include "platform/view.h"
#include "tools/blue/frm_blue.h"
#include "tools/tile/frm_tile.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QRegion>
#include <QStyle>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using platform::Control;

void controlsOf(const platform::Container& container, std::vector<Control*>& out)
{
    for (Control* c : container.children()) {
        out.push_back(c);
        if (auto* inner = dynamic_cast<platform::Container*>(c))
            controlsOf(*inner, out);
    }
}

// Every control of the window whose widget shows, with that widget.
std::vector<std::pair<Control*, QWidget*>> shownControls(FrmCanvas& c)
{
    std::vector<Control*> all;
    controlsOf(c, all);
    std::vector<std::pair<Control*, QWidget*>> shown;
    for (Control* control : all)
        if (QWidget* w = control->widget(); w && w->isVisible())
            shown.emplace_back(control, w);
    return shown;
}

// A text as the widget draws it, in window pixels.
struct Text {
    QString name;
    QWidget* widget;
    QRect rect;
};

QRect inWindow(QWidget* w, QRect r) { return r.translated(w->mapTo(w->window(), QPoint())); }

// The caption of a check box: its label, word-wrapped and centred as QLabel draws it.
QRect checkBoxCaption(QWidget* box)
{
    auto* caption = box->findChild<QLabel*>();
    if (!caption || !caption->isVisible() || caption->text().isEmpty())
        return {};
    box->layout()->activate();
    const QRect r = caption->fontMetrics().boundingRect(caption->contentsRect(), int(caption->alignment()) | Qt::TextWordWrap,
                                                        caption->text());
    return r.translated(caption->mapTo(box, QPoint()));
}

std::vector<Text> visibleTexts(FrmCanvas& c)
{
    std::vector<Text> texts;
    for (const auto& [control, w] : shownControls(c)) {
        QRect r;
        if (auto* l = dynamic_cast<platform::Label*>(control)) {
            if (l->Caption().isEmpty())
                continue;
            // As the label draws: word-wrapped from the top, one pixel in from each side.
            const int align = l->Alignment() == 1 ? Qt::AlignRight : l->Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            r = w->fontMetrics().boundingRect(w->rect().adjusted(1, 0, -1, 0), align | Qt::AlignTop | Qt::TextWordWrap,
                                              l->Caption());
        } else if (dynamic_cast<platform::CheckBox*>(control)) {
            r = checkBoxCaption(w);
        } else if (auto* o = dynamic_cast<platform::OptionButton*>(control)) {
            if (o->Caption().isEmpty())
                continue;
            r = w->rect();
        } else if (auto* b = dynamic_cast<platform::CommandButton*>(control)) {
            if (b->Caption().isEmpty())
                continue;
            r = w->rect();
        } else if (auto* f = dynamic_cast<platform::Frame*>(control)) {
            if (f->BorderStyle() != 1 || f->Caption().isEmpty())
                continue;
            // The caption over the group box's outline.
            r = QRect(8, 0, w->fontMetrics().horizontalAdvance(f->Caption()), w->fontMetrics().height());
        }
        if (!r.isEmpty())
            texts.push_back({control->Name() + (control->Index() >= 0 ? QString::number(control->Index()) : QString()), w,
                             inWindow(w, r)});
    }
    return texts;
}

// Whether widget `a` paints over widget `b`: a descendant of b, or a later
// sibling of one of b's ancestors (or of b) under their common ancestor.
bool paintsOver(QWidget* a, QWidget* b)
{
    if (b->isAncestorOf(a))
        return true;
    if (a->isAncestorOf(b))
        return false;
    for (QWidget* aa = a; aa->parentWidget(); aa = aa->parentWidget()) {
        QWidget* parent = aa->parentWidget();
        if (!parent->isAncestorOf(b))
            continue;
        QWidget* bb = b;
        while (bb->parentWidget() != parent)
            bb = bb->parentWidget();
        return parent->children().indexOf(aa) > parent->children().indexOf(bb);
    }
    return false;
}

// What can be seen of a text: inside every container, and not under a frame
// or picture box that paints over it.
QRegion seen(FrmCanvas& c, const Text& t, const std::vector<Control*>& covers)
{
    QRegion r(t.rect);
    for (QWidget* p = t.widget; p != c.clientWidget(); p = p->parentWidget())
        r &= inWindow(p, p->rect());
    for (Control* cover : covers) {
        QWidget* w = cover->widget();
        if (w != t.widget && w->isVisible() && paintsOver(w, t.widget))
            r -= inWindow(w, w->rect());
    }
    return r;
}

// The twins of the embossed captions lie over their labels on purpose.
bool twins(const QString& a, const QString& b)
{
    static const QStringList pairs{"lMode lModeB", "lStats lStatsB", "lHelp lHelpb", "lX lXb", "lY lYb"};
    return pairs.contains(a + ' ' + b) || pairs.contains(b + ' ' + a);
}

void expectNoTextOverlaps(FrmCanvas& c, const std::string& where)
{
    std::vector<Control*> all, covers;
    controlsOf(c, all);
    for (Control* control : all)
        if (dynamic_cast<platform::Frame*>(control) || dynamic_cast<platform::PictureBox*>(control))
            covers.push_back(control);
    const std::vector<Text> texts = visibleTexts(c);
    std::vector<QRegion> regions;
    for (const Text& t : texts)
        regions.push_back(seen(c, t, covers));
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (!twins(texts[i].name, texts[j].name)) {
                EXPECT_TRUE(regions[i].intersected(regions[j]).isEmpty())
                    << where << ": " << texts[i].name.toStdString() << " runs over " << texts[j].name.toStdString();
            }
}

// Captions of check boxes stay inside the box they were designed for (the
// caption wraps, but onto no more lines than the box holds); the captions of
// labels too, apart from the instant help, which runs down the panel.
void expectCaptionsFit(FrmCanvas& c, const std::string& where)
{
    for (const auto& [control, w] : shownControls(c)) {
        if (dynamic_cast<platform::CheckBox*>(control)) {
            const QRect r = checkBoxCaption(w);
            if (r.isEmpty())
                continue;
            EXPECT_TRUE(w->rect().contains(r)) << where << ": the caption of " << control->Name().toStdString() << " needs "
                                               << r.height() << " pixels of height, its box has " << w->height();
        } else if (auto* l = dynamic_cast<platform::Label*>(control)) {
            if (l->Caption().isEmpty() || l == &c.lHelp || l == &c.lHelpb)
                continue;
            const QRect r = w->fontMetrics().boundingRect(w->rect().adjusted(1, 0, -1, 0), Qt::AlignTop | Qt::TextWordWrap,
                                                          l->Caption());
            EXPECT_TRUE(w->rect().contains(r)) << where << ": " << control->Name().toStdString() << " \""
                                               << l->Caption().toStdString() << "\" needs " << r.width() << " x "
                                               << r.height() << " pixels, its box is " << w->width() << " x "
                                               << w->height();
        }
    }
}

} // namespace

TEST_F(CanvasTest, InEveryModeNoTextOfTheWindowRunsOverAnother)
{
    ASSERT_TRUE(platform::controlFaceInstalled()) << "the control face comes with the fonts-liberation package";
    FrmCanvas& c = f();
    c.Show();
    // The widest read-out of the draw width.
    c.vPencil.setValue(160);
    const std::vector<platform::MenuItem*> items = modeItems(c);
    ASSERT_FALSE(items.empty());
    for (platform::MenuItem* item : items) {
        item->choose();
        if (!c.Visible()) // the transparency window took over; closing it brings the main window back
            frmBlue().userClosing();
        const std::string mode = item->Caption().toStdString();
        // The longest instant help there is, over the bare colour panel...
        c.fColors_MouseMove(0, 0, 0, 0);
        expectNoTextOverlaps(c, mode + ", colour panel hint");
        expectCaptionsFit(c, mode + ", colour panel hint");
        // ... and a long one with the longest information line.
        c.lMax_MouseMove(0, 0, 0, 0);
        c.lTell.setCaption(QStringLiteral("Keyboard Maximum Control")); // also where that bar is off
        expectNoTextOverlaps(c, mode + ", keyboard maximum hint");
        expectCaptionsFit(c, mode + ", keyboard maximum hint");
    }
}

TEST_F(CanvasTest, TheInstantHelpEndsAboveThePanelFootAtEverySize)
{
    FrmCanvas& c = f();
    for (double height : {10545.0, 8985.0, 12000.0}) {
        c.setHeight(height);
        EXPECT_EQ(c.fFoot.Top() + c.fFoot.Height(), c.fVal.Height()) << height;
    }
}

TEST_F(CanvasTest, TheInstantHelpShowsWholeLinesInsideTheWindowAtEverySize)
{
    FrmCanvas& c = f();
    c.Show();
    const std::function<void()> sizes[] = {
        [&] { c.m64x48_Click(); }, [&] { c.m8x6_Click(); }, [&] { c.m768_Click(); },
        [&] { c.Move(c.Left(), c.Top(), 757 * 15, 535 * 15); }, [&] { c.Move(c.Left(), c.Top(), 700 * 15, 391 * 15); },
        [&] { c.Move(c.Left(), c.Top(), 811 * 15, 577 * 15); },
        // A locked canvas keeps the layout; the window shrinks under the help.
        [&] {
            c.mLock_Click();
            c.Move(c.Left(), c.Top(), 757 * 15, 6000);
        },
    };
    int i = 0;
    for (const auto& size : sizes) {
        size();
        // The longest help there is.
        c.fColors_MouseMove(0, 0, 0, 0);
        expectWholeLinesInside(c, c.lHelp, "size " + std::to_string(i++));
        // Its twin, drawn one pixel above it, shows no line more.
        const QImage twin = c.lHelpb.widget()->grab().toImage();
        const QRgb blank = twin.pixel(twin.width() - 1, twin.height() - 1);
        bool below = false;
        for (int y = c.lHelp.widget()->height() + 1; y < twin.height(); ++y)
            for (int x = 0; x < twin.width(); ++x)
                below = below || twin.pixel(x, y) != blank;
        EXPECT_FALSE(below) << "the twin shows a line the help does not";
    }
}

TEST_F(CanvasTest, EveryControlOfTheColourStripLiesInsideTheWindowAtEveryCanvasPreset)
{
    struct Preset {
        const char* name;
        QSize screen;
        void (FrmCanvas::*command)();
    };
    const Preset presets[] = {
        {"640 x 480", {1920, 1080}, &FrmCanvas::m64x48_Click},
        {"768 x 480", {1920, 1080}, &FrmCanvas::m768_Click},
        {"800 x 600", {1920, 1080}, &FrmCanvas::m8x6_Click},
        {"screen size 1920 x 1080", {1920, 1080}, &FrmCanvas::mFull_Click},
        {"screen size 1024 x 768", {1024, 768}, &FrmCanvas::mFull_Click},
    };
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.name);
        platform::unloadAllForms();
        fake.screen = p.screen;
        FrmCanvas& c = f();
        (c.*p.command)();
        std::vector<Control*> strip;
        controlsOf(c.fColors, strip);
        strip.push_back(&c.fColCov);
        for (Control* control : strip) {
            // The control's place in the window's client area, through its frames.
            double left = control->leftTwips(), top = control->topTwips();
            for (auto* outer = dynamic_cast<Control*>(&control->parent()); outer;
                 outer = dynamic_cast<Control*>(&outer->parent())) {
                left += outer->leftTwips();
                top += outer->topTwips();
            }
            EXPECT_GE(left, 0) << control->Name().toStdString();
            EXPECT_LE(left + control->widthTwips(), c.ScaleWidth()) << control->Name().toStdString();
            EXPECT_LE(top + control->heightTwips(), c.ScaleHeight()) << control->Name().toStdString();
        }
    }
}

TEST_F(CanvasTest, TheColourStripCoverHidesTheWholeLeftEnd)
{
    FrmCanvas& c = f();
    c.mMini.choose();
    ASSERT_TRUE(c.fColCov.Visible());
    c.Show();
    const QImage shown = c.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint strip = c.fColors.widget()->mapTo(c.window(), QPoint());
    const int coverEnd = static_cast<int>(c.fColCov.Width() / 15);
    // Under the cover and in the first column beside it, only the panel's grey.
    for (int x : {0, coverEnd / 2, coverEnd - 1, coverEnd})
        for (int y = 0; y < static_cast<int>(c.fColors.Height() / 15); ++y)
            ASSERT_EQ(shown.pixel(strip.x() + x, strip.y() + y) & 0xFFFFFF, 0x404040u) << x << ", " << y;
}

TEST_F(CanvasTest, ValueBarsThreeToFiveAreSquare)
{
    FrmCanvas& c = f();
    for (platform::ScrollBar* bar : {&c.vVal3, &c.vVal4, &c.vVal5}) {
        EXPECT_EQ(bar->Width(), 375) << bar->Name().toStdString();
        EXPECT_EQ(bar->Height(), 375) << bar->Name().toStdString();
        EXPECT_LE(bar->Left() + 120 + bar->Width(), c.fVal.Width()) << "its outline inside the panel";
    }
}

TEST_F(CanvasTest, TheTextPanelsShowTheirTextWholeAndFontNamesWithoutASideScrollBar)
{
    fake.fonts = QStringList{QStringLiteral("First"), QStringLiteral("A Font Family With A Rather Long Name"),
                             QStringLiteral("Short")};
    FrmCanvas& c = f();
    c.Show();
    c.mShadTx.choose();
    // One line, wide and high enough for the designed text.
    auto* line = qobject_cast<QLineEdit*>(c.Text2.widget());
    ASSERT_NE(line, nullptr) << "a one-line text box";
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
    const QRect room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    EXPECT_LE(line->fontMetrics().horizontalAdvance(c.Text2.Text()), room.width());
    EXPECT_LE(line->fontMetrics().height(), room.height());

    c.mText.choose();
    for (platform::ListBox* list : {&c.lstShad, &c.lstFont}) {
        auto* view = qobject_cast<QAbstractScrollArea*>(list->widget());
        ASSERT_NE(view, nullptr);
        ASSERT_GE(list->ListCount(), 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << list->Name().toStdString();
        EXPECT_FALSE(view->horizontalScrollBar()->isVisibleTo(view)) << list->Name().toStdString();
    }
}

// Each text panel lies over the designed place of the instant help: the
// help starts under the panel, inside the window and under no other control,
// and at the start size shows the mode's help and the panels' hints whole,
// painted on the panel's grey. Text Brush keeps its panel where 3D Text
// raised it; without a panel the help keeps its designed place.
TEST_F(CanvasTest, TheTextModesShowTheirHelpUnderTheirPanel)
{
    ASSERT_TRUE(platform::controlFaceInstalled()) << "the control face comes with the fonts-liberation package";
    FrmCanvas& c = f();
    c.Show();
    using Hint = std::function<void(FrmCanvas&)>;
    const Hint canvas = [](FrmCanvas& w) { w.PicPaint_MouseMove(0, 0, 1500, 1500); };
    const Hint textPanel = [](FrmCanvas& w) { w.fText_MouseMove(0, 0, 10, 10); };
    const Hint fontSize = [](FrmCanvas& w) { w.lFntHlp_MouseMove(0, 0, 10, 10); };
    const Hint shadowPanel = [](FrmCanvas& w) { w.fShad_MouseMove(0, 0, 10, 10); };
    const Hint shadowCheck = [](FrmCanvas& w) { w.ckShaDraw_MouseMove(0, 0, 1, 1); };
    struct Case {
        const char* mode;
        std::vector<platform::MenuItem FrmCanvas::*> items; // chosen in turn
        platform::Frame FrmCanvas::*panel;
        double panelTop;
        std::vector<Hint> hints;
    };
    const Case cases[] = {
        {"Text Brush", {&FrmCanvas::mTxBrush}, &FrmCanvas::fText, 960, {canvas, textPanel, fontSize}},
        {"Text Brush after 3D Text", {&FrmCanvas::mText, &FrmCanvas::mTxBrush}, &FrmCanvas::fText, 720, {canvas, textPanel}},
        {"3D Text", {&FrmCanvas::mText}, &FrmCanvas::fText, 720, {textPanel, fontSize}},
        {"Shadow Text", {&FrmCanvas::mShadTx}, &FrmCanvas::fShad, 960, {canvas, shadowPanel, shadowCheck}},
        {"Pencil, no panel", {&FrmCanvas::mPencil}, nullptr, 0, {canvas}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        for (auto item : k.items)
            (c.*item).choose();
        const double top = k.panel ? k.panelTop + 4575 : 2040;
        if (k.panel) {
            ASSERT_TRUE((c.*k.panel).Visible());
            EXPECT_EQ((c.*k.panel).Top() + (c.*k.panel).Height(), top);
        }
        EXPECT_EQ(c.lHelpb.Top(), top);
        EXPECT_EQ(c.lHelp.Top(), top + 15);
        for (size_t h = 0; h < k.hints.size(); ++h) {
            SCOPED_TRACE(h);
            c.lHelp.setCaption(QString());
            k.hints[h](c);
            ASSERT_FALSE(c.lHelp.Caption().isEmpty());
            QCoreApplication::processEvents();
            const LabelLines lines = labelLines(c.lHelp);
            EXPECT_EQ(lines.shown, lines.text) << "the whole text at the start size";

            // On screen and under no other control, all of its lines.
            QWidget* w = c.lHelp.widget();
            ASSERT_TRUE(w->isVisible());
            // (A transparent label without a caption draws nothing.)
            std::vector<Control*> all, covers;
            controlsOf(c, all);
            for (Control* control : all) {
                auto* label = dynamic_cast<platform::Label*>(control);
                if (control->widget() && control != &c.lHelp && control != &c.lHelpb &&
                    !(label && label->BackStyle() == 0 && label->Caption().isEmpty()))
                    covers.push_back(control);
            }
            const Text help{c.lHelp.Name(), w, inWindow(w, QRect(1, 0, w->width() - 2, lines.shown * lineHeightOf(w)))};
            EXPECT_TRUE(inWindow(c.clientWidget(), c.clientWidget()->rect()).contains(help.rect));
            EXPECT_EQ(seen(c, help, covers), QRegion(help.rect)) << "all of it seen";

            // And drawn there on the panel's grey: in its first and its last line.
            const QImage shown = c.fVal.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int pitch = lineHeightOf(w);
            for (int line : {0, lines.shown - 1}) {
                int lit = 0;
                for (int y = w->y() + line * pitch; y < w->y() + (line + 1) * pitch; ++y) {
                    const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                    for (int x = w->x(); x < w->x() + w->width(); ++x)
                        lit += (row[x] & 0xFFFFFF) != 0x404040u;
                }
                EXPECT_GT(lit, 0) << "line " << line;
            }
        }
    }
}

// The instant help shows every whole line there is room for, down to what
// lies under it: the panel's foot, which starts right above what it shows
// (the information line only while that says something), or the panel's or
// the window's bottom. Where the room holds the text it shows whole; where
// it does not, no free line is left under the lines shown.
TEST_F(CanvasTest, TheInstantHelpFillsItsRoomDownToWhatLiesUnderIt)
{
    using Step = std::function<void(FrmCanvas&)>;
    const Step spiralHelp = [](FrmCanvas& c) { c.pPix_MouseMove(0, 0, 250, 250); };
    const Step canvasHelp = [](FrmCanvas& c) { c.PicPaint_MouseMove(0, 0, 1500, 1500); };
    // The tiler's 640 x 480 canvas sent back: the main window takes it and
    // is 758 x 535 pixels on screen, its menu bar included.
    const Step send = [](FrmCanvas& c) {
        c.mTileSet.choose();
        FrmTile& t = frmTile();
        t.mGarvoth_Click();
        t.m64_Click();
        t.cTile_Click();
        t.tGo_Timer();
        t.mSend_Click();
    };
    // Then made smaller by hand: 640 x 480 and 700 x 500 pixels on screen.
    const Step small = [send](FrmCanvas& c) {
        send(c);
        c.Move(c.Left(), c.Top(), 9600, 7680);
    };
    struct Case {
        const char* name;
        Step setUp;
        Step help;
        std::optional<bool> whole;
    };
    const Case cases[] = {
        {"Freehand Spiralz at the start size", [](FrmCanvas&) {}, spiralHelp, true},
        {"Freehand Spiralz after the tiler's send", send, spiralHelp, true},
        {"Freehand Spiralz at 640 x 480", small, spiralHelp, false},
        {"Freehand Spiralz at 700 x 500", [small](FrmCanvas& c) { small(c); c.Move(c.Left(), c.Top(), 10500, 7980); },
         spiralHelp, false},
        {"Freehand Spiralz at 11355 x 8025 twips", [](FrmCanvas& c) { c.Move(c.Left(), c.Top(), 11355, 8025); },
         spiralHelp, false},
        {"the information line says something",
         [](FrmCanvas& c) { c.Move(c.Left(), c.Top(), 11355, 8025); },
         [spiralHelp](FrmCanvas& c) {
             spiralHelp(c);
             c.lTell.setCaption(QStringLiteral("Keyboard Maximum Control"));
         },
         false},
        {"Shadow Text after the tiler's send", [send](FrmCanvas& c) { send(c); c.mShadTx.choose(); }, canvasHelp, false},
        {"Canvas Gradients, nothing in the foot",
         [](FrmCanvas& c) {
             c.Move(c.Left(), c.Top(), 11355, 8025);
             c.mtCvShapes.choose();
         },
         canvasHelp, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::unloadAllForms();
        ModGarvoth::ResetState();
        tools::resetToolFields();
        FrmCanvas& c = f();
        c.Show();
        k.setUp(c);
        ASSERT_TRUE(c.Visible());
        k.help(c);
        ASSERT_FALSE(c.lHelp.Caption().isEmpty());
        QCoreApplication::processEvents();

        QWidget* client = c.clientWidget();
        QWidget* help = c.lHelp.widget();
        const int pitch = lineHeightOf(help);
        const auto topOf = [client](QWidget* w) { return w->mapTo(client, QPoint()).y(); };
        // The foot holds no empty line above what it shows, and shows
        // nothing when it is empty.
        QWidget* foot = c.fFoot.widget();
        const bool telling = !c.lTell.Caption().isEmpty();
        if (telling || c.ckHide.Visible()) {
            QWidget* first = telling ? c.lTell.widget() : c.ckHide.widget();
            EXPECT_GE(topOf(first), topOf(foot));
            EXPECT_LT(topOf(first) - topOf(foot), pitch);
        } else {
            EXPECT_EQ(c.fFoot.Height(), 0);
        }
        int under = std::min(client->height(), topOf(c.fVal.widget()) + c.fVal.widget()->height());
        if (c.fFoot.Height() > 0)
            under = std::min(under, topOf(foot));
        const int room = under - topOf(help);
        const LabelLines lines = labelLines(c.lHelp);
        EXPECT_LE(lines.shown * pitch, room) << "a line over what lies under the help";
        EXPECT_EQ(lines.shown, std::min(lines.text, room / pitch))
            << lines.shown << " of " << lines.text << " lines shown in " << room << " pixels";
        if (k.whole) {
            EXPECT_EQ(lines.shown == lines.text, *k.whole) << lines.shown << " of " << lines.text;
        }
        expectWholeLinesInside(c, c.lHelp, k.name);
    }
}

// With text left over, the instant help shows every whole line that fits
// above the control under it, at every window height: what is left under
// its last line is less than a line, and no line runs under another control
// (the foot's frame among them, which would hide it). Freehand Spiralz, the
// start mode, has the longest mode help; heights 468 to 480 give every
// remainder of the room by the line height, and 532 is a window 700 x 500
// on screen with its menu bar (a client area 481 pixels high).
TEST_F(CanvasTest, TheInstantHelpLeavesNoLinesRoomAboveTheControlUnderIt)
{
    FrmCanvas& c = f();
    c.Show();
    ASSERT_EQ(ModGarvoth::PaintMode, ModGarvoth::FreehandSpiralz);
    std::vector<int> heights{391, 420, 440, 455, 500, 520, 532, 540, 555};
    for (int h = 468; h <= 480; ++h)
        heights.push_back(h);
    int cut = 0;
    for (const bool telling : {false, true}) {
        for (const int height : heights) {
            const std::string where = "700 x " + std::to_string(height) + (telling ? ", information line" : "");
            SCOPED_TRACE(where);
            c.Move(c.Left(), c.Top(), 700 * 15, height * 15);
            c.pPix_MouseMove(0, 0, 250, 250);
            c.lTell.setCaption(telling ? QStringLiteral("Keyboard Maximum Control") : QString());
            QCoreApplication::processEvents();
            QWidget* client = c.clientWidget();
            QWidget* help = c.lHelp.widget();
            const int pitch = lineHeightOf(help);
            const LabelLines lines = labelLines(c.lHelp);
            if (lines.shown == lines.text)
                continue;
            ++cut;
            const QRect shown(help->mapTo(client, QPoint()), QSize(help->width(), lines.shown * pitch));
            QWidget* panel = c.fVal.widget();
            int under = std::min(client->height(), panel->mapTo(client, QPoint()).y() + panel->height());
            for (const auto& [control, w] : shownControls(c)) {
                if (control == &c.lHelp || control == &c.lHelpb || w->isAncestorOf(help))
                    continue;
                // A bare hover area (the value bars' hint label) shows nothing.
                if (auto* l = dynamic_cast<platform::Label*>(control); l && l->Caption().isEmpty() && l->BackStyle() == 0)
                    continue;
                const QRect r(w->mapTo(client, QPoint()), w->size());
                EXPECT_FALSE(r.intersects(shown)) << "a line runs under " << control->Name().toStdString();
                const bool across = r.left() <= shown.right() && shown.left() <= r.right();
                if (!dynamic_cast<platform::Container*>(control) && across && r.top() >= shown.top())
                    under = std::min(under, r.top());
            }
            EXPECT_LT(under - (shown.bottom() + 1), pitch)
                << lines.shown << " of " << lines.text << " lines end at " << shown.bottom() + 1
                << ", the control under them starts at " << under;
        }
    }
    EXPECT_GT(cut, 20) << "too few heights leave text over";
}

// The mode's name stays on one line in every mode: a second line would
// touch the coordinate read-outs right under it.
TEST_F(CanvasTest, EveryModesNameFitsOnOneLine)
{
    ASSERT_TRUE(platform::controlFaceInstalled()) << "the control face comes with the fonts-liberation package";
    FrmCanvas& c = f();
    c.Show();
    for (platform::MenuItem* item : modeItems(c)) {
        item->choose();
        if (!c.Visible())
            frmBlue().userClosing();
        for (platform::Label* l : {&c.lMode, &c.lModeB}) {
            QWidget* w = l->widget();
            // As the label draws: word-wrapped, one pixel in from each side.
            const QRect r = w->fontMetrics().boundingRect(w->rect().adjusted(1, 0, -1, 0), Qt::AlignTop | Qt::TextWordWrap,
                                                          l->Caption());
            EXPECT_LE(r.height(), w->fontMetrics().lineSpacing())
                << item->Caption().toStdString() << ": \"" << l->Caption().toStdString() << "\" in " << l->Name().toStdString();
        }
    }
}

// 3D Text raises its panel over the instant help, and its read-outs show
// the pointer with its fractions: the read-outs keep their numbers on one
// line, and the mode's instructions show under the panel, in the window,
// under no other control.
TEST_F(CanvasTest, ThreeDTextShowsItsInstructionsAndItsReadOutsWhole)
{
    ASSERT_TRUE(platform::controlFaceInstalled()) << "the control face comes with the fonts-liberation package";
    FrmCanvas& c = f();
    c.Show();
    c.mText.choose();
    c.CtrlHeld = true;
    const std::pair<float, float> moves[] = {{6183.75f, 4321.25f}, {123.4567f, 7.654321f}, {11999.5f, 8759.75f}};
    for (const auto& [x, y] : moves) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        c.pPix_MouseMove(0, 0, x, y);
        const std::pair<platform::Label*, float> readOuts[] = {{&c.lX, x}, {&c.lXb, x}, {&c.lY, y}, {&c.lYb, y}};
        for (const auto& [label, value] : readOuts) {
            EXPECT_TRUE(label->Caption().endsWith(QStringLiteral(" : ") + platform::singleText(value)))
                << label->Caption().toStdString();
            QWidget* w = label->widget();
            const QFontMetrics metrics(w->font());
            const QRect r = metrics.boundingRect(w->rect().adjusted(1, 0, -1, 0), Qt::AlignTop | Qt::TextWordWrap,
                                                 label->Caption());
            const QRect unwrapped = metrics.boundingRect(QRect(0, 0, 10000, 1000), Qt::AlignTop, label->Caption());
            EXPECT_EQ(r.height(), unwrapped.height()) << label->Name().toStdString() << " wraps";
            EXPECT_LE(metrics.horizontalAdvance(label->Caption()), w->width() - 2) << label->Name().toStdString();
        }
        expectCaptionsFit(c, "3D Text");
        expectNoTextOverlaps(c, "3D Text");
    }

    c.fText_MouseMove(0, 0, 10, 10);
    ASSERT_TRUE(c.lHelp.Caption().startsWith(QStringLiteral("Move pointer over controls for instructions")));
    QCoreApplication::processEvents();
    std::vector<Control*> all, covers;
    controlsOf(c, all);
    for (Control* control : all)
        if (control->widget() && control != &c.lHelp && control != &c.lHelpb)
            covers.push_back(control);
    for (platform::Label* label : {&c.lHelp, &c.lHelpb}) {
        SCOPED_TRACE(label->Name().toStdString());
        QWidget* w = label->widget();
        ASSERT_TRUE(w->isVisible());
        // The first lines, down to the foot.
        const int lines = static_cast<int>((c.fFoot.Top() - label->Top()) / 15) / w->fontMetrics().lineSpacing();
        ASSERT_GE(lines, 1) << "room for a line under the panel";
        const QRect text(1, 0, w->width() - 2, lines * w->fontMetrics().lineSpacing());
        const Text help{label->Name(), w, inWindow(w, text)};
        EXPECT_TRUE(inWindow(c.clientWidget(), c.clientWidget()->rect()).contains(help.rect));
        EXPECT_EQ(seen(c, help, covers), QRegion(help.rect)) << "all of it seen";
    }
    // And the text is drawn there, on the panel's grey.
    const QImage shown = c.fVal.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect firstLine = c.lHelp.widget()->geometry();
    int lit = 0;
    for (int y = firstLine.top(); y < firstLine.top() + c.lHelp.widget()->fontMetrics().lineSpacing(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int px = firstLine.left(); px <= firstLine.right(); ++px)
            lit += (row[px] & 0xFFFFFF) != 0x404040u;
    }
    EXPECT_GT(lit, 0) << "the first line of the help";
}
