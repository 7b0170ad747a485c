// The parts the picture tool windows share: their controls, places, hint
// texts, keys, presets, instructions, clipboard and stash commands.
#include "support/test_pictures.h"
#include "platform/gdi.h"
#include "support/expected_errors.h"
#include "support/whole_lines.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/fake_main_window.h"
#include "tools/stash/frm_stash.h"
#include "platform/picturefile.h"

#include <algorithm>
#include <QCoreApplication>
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <cstring>
#include <sys/stat.h>
#include <functional>
#include <optional>

namespace {

// The windows that carry an explorer panel, with where they lay it out.
struct PanelCase {
    // One row per window that has an explorer panel. The rows feed both the layout checks and the
    // load checks.
    const char* name;
    std::function<platform::ExplorerPanel&()> panel;
    std::function<platform::PictureBox&()> target; // where a loaded picture goes for now
    // The preview's control name differs between the windows.
    QString previewName;
    // Empty for the blender, whose filter button has no tooltip.
    QString pattTip;
    // fX left, top (in its container) and size; Drive1, Dir1, File1, preview: left, top, width, height;
    // cPatt, cCancel, load: left, top.
    double fX[4], drive[4], dir[4], file[4], preview[4], patt[2], cancel[2], load[2];
};

// The order blue, tile, blend matters: other tests pick rows by index 0, 1 and 2 from the window's
// name.
const PanelCase kPanels[] = {
    {"frmBlue", []() -> platform::ExplorerPanel& { return frmBlue().explorer; },
     []() -> platform::PictureBox& { return frmBlue().pBlu; }, "iPre", "Click to toggle file filter (*.bmp, *.jpg)",
     {120, 120, 2775, 4215}, {120, 120, 2535, 315}, {120, 480, 2535, 1215}, {120, 1680, 2535, 870}, {600, 2640, 1455, 1455},
     {2280, 2640}, {2280, 3120}, {2280, 3600}},
    {"frmTile", []() -> platform::ExplorerPanel& { return frmTile().explorer; },
     []() -> platform::PictureBox& { return frmTile().pLO; }, "iPre", "Click to toggle file filter (*.bmp, *.jpg)",
     {1800, 240, 3015, 5415}, {240, 285, 2535, 315}, {240, 600, 2535, 1665}, {240, 2400, 2535, 1200}, {240, 3720, 1935, 1575},
     {2400, 3720}, {2400, 4320}, {2400, 4800}},
    {"frmBlend", []() -> platform::ExplorerPanel& { return frmBlend().explorer; },
     []() -> platform::PictureBox& { return frmBlend().pTemp1; }, "imPre", "", {1940, 240, 3495, 6255}, {240, 285, 3015, 315},
     {240, 600, 3015, 1665}, {240, 2400, 3015, 1785}, {240, 4320, 2415, 1695}, {2880, 4320}, {2880, 5160},
     {2880, 5640}},
};

// Checks a control's left, top, width and height against a row of four numbers, tracing the
// control's name on a failure.
void expectPlace(const platform::Control& c, const double (&p)[4])
{
    SCOPED_TRACE(c.Name().toStdString());
    EXPECT_EQ(c.Left(), p[0]);
    EXPECT_EQ(c.Top(), p[1]);
    EXPECT_EQ(c.Width(), p[2]);
    EXPECT_EQ(c.Height(), p[3]);
}

// Every kit window: its instructions label, hint line and key handling.
struct WindowCase {
    const char* name;
    std::function<tools::KitWindow&()> open;
    std::function<platform::Label&()> instructions;
    // Returns the exact text the window puts in its instructions label as it loads.
    const QString& (*instructionText)();
    std::function<platform::Label*()> help; // nullptr: no hint line
    QString helpStart;
    bool* ctrlHeld; // nullptr: no key handling
};

// Index order blue 0, tile 1, stretch 2, blend 3. The failed-load test maps window names to
// indexes 0, 1 and 3.
const WindowCase kWindows[] = {
    {"frmBlue", []() -> tools::KitWindow& { return frmBlue(); }, []() -> platform::Label& { return frmBlue().Label1; },
     blueInstructions, [] { return static_cast<platform::Label*>(nullptr); }, "", &blueFields().CtrlHeld},
    {"frmTile", []() -> tools::KitWindow& { return frmTile(); }, []() -> platform::Label& { return frmTile().lInst; },
     tilerInstructions, [] { return &frmTile().lHelp; }, "Instant Help... Read me for instructions when pointer is over a control",
     &tileFields().CtrlHeld},
    {"frmStretch", []() -> tools::KitWindow& { return frmStretch(); },
     []() -> platform::Label& { return frmStretch().lInst; }, stretcherInstructions, [] { return static_cast<platform::Label*>(nullptr); }, "",
     nullptr},
    {"frmBlend", []() -> tools::KitWindow& { return frmBlend(); }, []() -> platform::Label& { return frmBlend().Label1; },
     blendInstructions, [] { return &frmBlend().lHelp; }, "Instant Help...", &blendFields().CtrlHeld},
};

class KitTest : public ToolsTest {
protected:
    // A path in this test's temporary folder.
    QString at(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Writes raw bytes as a file; the file closes when f goes out of scope. The assertion leaves
    // only this helper.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The list index of a file name, or -1 if the list does not hold it.
    static int indexOf(const platform::FileListBox& list, const QString& name)
    {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == name)
                return i;
        return -1;
    }
    // Reads a pixel through the platform's GetPixel, so the result is a platform Colour rather
    // than a QRgb.
    static platform::Colour px(const platform::PictureBox& box, int x, int y) { return platform::GetPixel(box, x, y); }

    // A new folder for each test, removed with the fixture.
    QTemporaryDir dir;
};

} // namespace

TEST_F(KitTest, EachWindowStartsWithItsInstructionsHintLineAndPanelsHidden)
{
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(w.name);
        tools::KitWindow& win = w.open();
        EXPECT_FALSE(win.fStruct.Visible());
        // Each window puts its own text into the label as it loads.
        EXPECT_EQ(w.instructions().Caption(), w.instructionText());
        // The instructions label lives inside the hidden fStruct frame, with white text on black.
        EXPECT_EQ(&w.instructions().parent(), static_cast<platform::Container*>(&win.fStruct));
        EXPECT_EQ(w.instructions().ForeColor(), 0xFFFFFFu);
        EXPECT_EQ(w.instructions().BackColor(), 0x000000u);
        if (platform::Label* help = w.help()) {
            EXPECT_EQ(help->Caption(), w.helpStart);
        }
        // Only the windows that handle keys turn on key preview.
        EXPECT_EQ(win.KeyPreview(), w.ctrlHeld != nullptr);
    }
}

TEST_F(KitTest, TheExplorerPanelLiesWhereEachWindowPutsIt)
{
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.name);
        platform::ExplorerPanel& x = c.panel();
        EXPECT_FALSE(x.fX.Visible());
        expectPlace(x.fX, c.fX);
        expectPlace(x.Drive1, c.drive);
        expectPlace(x.Dir1, c.dir);
        expectPlace(x.File1, c.file);
        expectPlace(x.preview, c.preview);
        // The three panel buttons share a 375-twip square size, so each row gives only their left
        // and top.
        expectPlace(x.cPatt, {c.patt[0], c.patt[1], 375, 375});
        expectPlace(x.cCancel, {c.cancel[0], c.cancel[1], 375, 375});
        expectPlace(x.load, {c.load[0], c.load[1], 375, 375});
        EXPECT_EQ(x.preview.Name(), c.previewName);
        EXPECT_EQ(x.load.Name(), QStringLiteral("cKay"));
        EXPECT_EQ(x.cPatt.ToolTipText(), c.pattTip);
        // A picture button: the picture of a filter, no caption, inside the button's face.
        EXPECT_TRUE(x.cPatt.Caption().isEmpty());
        EXPECT_FALSE(x.cPatt.Picture().isNull());
        // 375 twips is 25 pixels, so the filter picture may be at most 19 pixels on each side.
        EXPECT_LE(x.cPatt.Picture().width(), 375 / 15 - 6);
        EXPECT_LE(x.cPatt.Picture().height(), 375 / 15 - 6);
        EXPECT_EQ(x.cCancel.ToolTipText(), QStringLiteral("Click to Cancel"));
        EXPECT_EQ(x.File1.Pattern(), QStringLiteral("*.bmp"));
        // Each press swaps the list's filter between *.bmp and *.jpg.
        x.cPatt.press();
        EXPECT_EQ(x.File1.Pattern(), QStringLiteral("*.jpg"));
        x.cPatt.press();
        EXPECT_EQ(x.File1.Pattern(), QStringLiteral("*.bmp"));
        // Shown by hand, then closed by Cancel.
        x.fX.setVisible(true);
        x.cCancel.press();
        EXPECT_FALSE(x.fX.Visible());
    }
}

TEST_F(KitTest, TheHintLineNamesTheControlUnderThePointer)
{
    struct Hint {
        std::function<platform::Control&()> control;
        std::function<platform::Label&()> help;
        const char* text;
    };
    auto tile = []() -> platform::Label& { return frmTile().lHelp; };
    auto blend = []() -> platform::Label& { return frmBlend().lHelp; };
    const Hint hints[] = {
        {[]() -> platform::Control& { return frmTile().cCancel; }, tile, "Click to cancel"},
        {[]() -> platform::Control& { return frmTile().cKay; }, tile,
         "Click to Load selected image - Hold CTRL key and click to set selected image as background - Middle checkbox "
         "must be checked for background to show through (Two Image option button must be engaged to load second image)"},
        {[]() -> platform::Control& { return frmTile().cPatt; }, tile, "Click to toggle file list file type (*.bmp or *.jpg)"},
        {[]() -> platform::Control& { return frmTile().Dir1; }, tile, "Double-click to open folder"},
        {[]() -> platform::Control& { return frmTile().File1; }, tile,
         "Click to select image file (Engage Two Image option button to load second image)"},
        {[]() -> platform::Control& { return frmBlend().cKay; }, blend, "Click to load selected image"},
        {[]() -> platform::Control& { return frmBlend().cPatt; }, blend,
         "Click to toggle image file filter (*.bmp or *.jpg files)"},
        {[]() -> platform::Control& { return frmBlend().Dir1; }, blend, "Double-click to open folder"},
        {[]() -> platform::Control& { return frmBlend().File1; }, blend, "Click to preview image file"},
        {[]() -> platform::Control& { return frmBlend().pTemp; }, blend, "Click Save menu item to save blended image"},
        {[]() -> platform::Control& { return frmBlend().pMain; }, blend,
         "Select either Blend Pix or BlueScreen Mode, then load images to perform Blend or BlueScreen overlay operations"},
    };
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.text);
        // Preset to a known text, so a control that writes no hint is caught.
        h.help().setCaption(QStringLiteral("before"));
        // Moving the pointer over a control writes that control's hint into its window's hint
        // line.
        h.control().MouseMove(0, 0, 0, 0);
        EXPECT_EQ(h.help().Caption(), QString::fromLatin1(h.text));
    }
    // The blender's cancel button has no hint: the last one stays.
    frmBlend().cCancel.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(frmBlend().lHelp.Caption(), QString::fromLatin1(hints[std::size(hints) - 1].text));
}

TEST_F(KitTest, TheHintLineShowsWholeLinesInsideTheWindowAtEverySize)
{
    struct Window {
        const char* name;
        std::function<tools::KitWindow&()> window;
        std::function<platform::Label&()> help;
        std::function<platform::Control&()> longHint; // the pointer over it writes a long hint
        std::function<void(int)> preset;
    };
    const Window windows[] = {
        {"frmTile", []() -> tools::KitWindow& { return frmTile(); }, [] () -> platform::Label& { return frmTile().lHelp; },
         []() -> platform::Control& { return frmTile().cKay; },
         [](int i) { i == 0 ? frmTile().m64_Click() : i == 1 ? frmTile().m86_Click() : frmTile().m76_Click(); }},
        {"frmBlend", []() -> tools::KitWindow& { return frmBlend(); }, [] () -> platform::Label& { return frmBlend().lHelp; },
         []() -> platform::Control& { return frmBlend().pMain; },
         [](int i) { i == 0 ? frmBlend().m64_Click() : i == 1 ? frmBlend().m8x6_Click() : frmBlend().m768_Click(); }},
    };
    for (const Window& w : windows) {
        tools::KitWindow& form = w.window();
        form.Show();
        // A long hint is written once, and then stays while the presets and sizes change.
        w.longHint().MouseMove(0, 0, 0, 0);
        for (int preset = 0; preset < 3; ++preset) {
            w.preset(preset);
            // After each canvas preset, every line the label shows must be whole and inside the
            // window.
            expectWholeLinesInside(form, w.help(), std::string(w.name) + " preset " + std::to_string(preset));
        }
        // Odd sizes, one too low for any line.
        for (QSize px : {QSize(757, 535), QSize(701, 413), QSize(900, 700)}) {
            form.setWidth(px.width() * 15);
            form.setHeight(px.height() * 15);
            expectWholeLinesInside(form, w.help(), std::string(w.name) + " at " + std::to_string(px.height()));
        }
    }
}

// The hint line shows every whole line there is room for, down to what lies
// under it: nothing in its frame does, so the frame's bottom or the
// window's, whichever comes first. A text longer than the room under its
// designed top rises into the free room above it, up to the lowest control
// on show there. The whole text where the room holds it, and no free line
// where it does not.
TEST_F(KitTest, TheHintLineShowsEveryLineThereIsRoomFor)
{
    const auto tile = []() -> tools::KitWindow& { return frmTile(); };
    const auto blend = []() -> tools::KitWindow& { return frmBlend(); };
    const auto tileHelp = []() -> platform::Label& { return frmTile().lHelp; };
    const auto blendHelp = []() -> platform::Label& { return frmBlend().lHelp; };
    // A pointer move over the canvas writes the tiler's hint.
    const auto workArea = [] { frmTile().pLO_MouseMove(0, 0, 10, 10); };
    const auto stage = [] { frmBlend().pMain.MouseMove(0, 0, 0, 0); };
    // Returns a step that sizes the window in pixels, converted at 15 twips each.
    const auto pixels = [](tools::KitWindow& (*window)(), int w, int h) {
        return [window, w, h] {
            window().setWidth(w * 15);
            window().setHeight(h * 15);
        };
    };
    // Both previews on show, as after loading two pictures (which fits the
    // hint line again).
    const auto twoPreviews = [] {
        frmTile().m64_Click();
        frmTile().iPre1.setVisible(true);
        frmTile().iPre2.setVisible(true);
        frmTile().fitHintLine();
    };
    struct Case {
        const char* name;
        tools::KitWindow& (*window)();
        platform::Label& (*help)();
        double designedTop; // twips, in its frame
        std::function<void()> size;
        std::function<void()> hint;
        // Whether all the lines must show; left unset where the test does not care.
        std::optional<bool> whole;
    };
    const Case cases[] = {
        {"tiler, 640 x 480 canvas", tile, tileHelp, 4560, [] { frmTile().m64_Click(); }, workArea, true},
        {"tiler, 800 x 600 canvas", tile, tileHelp, 4560, [] { frmTile().m86_Click(); }, workArea, true},
        {"tiler at 757 x 535", tile, tileHelp, 4560, pixels(tile, 757, 535), workArea, true},
        {"tiler at 900 x 700", tile, tileHelp, 4560, pixels(tile, 900, 700), workArea, true},
        {"tiler, 640 x 480, both previews shown", tile, tileHelp, 4560, twoPreviews, workArea, false},
        {"blender, 640 x 480 canvas", blend, blendHelp, 6240, [] { frmBlend().m64_Click(); }, stage, std::nullopt},
        {"blender at 701 x 520", blend, blendHelp, 6240, pixels(blend, 701, 520), stage, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        tools::KitWindow& form = k.window();
        form.Show();
        k.size();
        k.hint();
        // Lets the layout settle before positions are read.
        QCoreApplication::processEvents();
        QWidget* client = form.clientWidget();
        QWidget* help = k.help().widget();
        QWidget* frame = help->parentWidget();
        // Down to the nearest bottom: of a frame that holds it, or the window's.
        int under = client->height();
        for (QWidget* w = frame; w && w != client; w = w->parentWidget())
            under = std::min(under, w->mapTo(client, QPoint(0, w->height())).y());
        // Up to the lowest control on show above its designed top.
        const int designed = frame->mapTo(client, QPoint(0, int(k.designedTop / 15))).y();
        int ceiling = frame->mapTo(client, QPoint()).y();
        // Any visible sibling that starts above the designed top and overlaps the label across
        // raises the ceiling to just below its bottom edge.
        for (const platform::Control* c : k.help().parent().children()) {
            const QWidget* w = c->widget();
            if (c == &k.help() || !c->Visible() || !w)
                continue;
            const QRect r(w->mapTo(client, QPoint()), w->size());
            if (r.top() < designed && r.left() < help->mapTo(client, QPoint(help->width(), 0)).x() &&
                r.right() >= help->mapTo(client, QPoint()).x())
                ceiling = std::max(ceiling, r.bottom() + 1);
        }
        const int top = help->mapTo(client, QPoint()).y();
        EXPECT_GE(top, ceiling) << "over a control above it";
        EXPECT_LE(top, designed) << "below its designed top";
        const int pitch = lineHeightOf(help);
        const LabelLines lines = labelLines(k.help());
        ASSERT_GT(lines.text, 0);
        // If the text does not fit between the designed top and the bottom, it may rise to the
        // ceiling. For example, with a pitch of 15, 4 lines need 60; against 45 pixels of room,
        // the room is counted from the ceiling instead.
        const int room = under - (lines.text * pitch > under - designed ? ceiling : designed);
        // The label shows as many lines as it has, or as many whole lines as fit in the room,
        // whichever is fewer.
        EXPECT_EQ(lines.shown, std::min(lines.text, room / pitch))
            << lines.shown << " of " << lines.text << " lines shown in " << room << " pixels";
        if (k.whole) {
            EXPECT_EQ(lines.shown == lines.text, *k.whole) << lines.shown << " of " << lines.text;
        }
    }
}

TEST_F(KitTest, CtrlFollowsItsKeyTheEventsModifiersAndTheWindowsFocus)
{
    for (const WindowCase& w : kWindows) {
        if (!w.ctrlHeld)
            continue;
        SCOPED_TRACE(w.name);
        tools::KitWindow& win = w.open();
        // Key code 17 with shift state 2 is Ctrl pressed; the key up with state 0 releases it.
        win.kitKeyDown(17, 2);
        EXPECT_TRUE(*w.ctrlHeld);
        win.kitKeyUp(17, 0);
        EXPECT_FALSE(*w.ctrlHeld);

        // Released while another window had the focus: the next mouse event
        // over any control says Ctrl is up.
        win.kitKeyDown(17, 2);
        // The panel row for the same window: blue 0, tile 1, otherwise blend 2.
        platform::ExplorerPanel& x = kPanels[w.name == std::string("frmBlue") ? 0 : w.name == std::string("frmTile") ? 1 : 2].panel();
        // A move with no modifiers clears the flag, even though no key-up arrived.
        x.Dir1.MouseMove(0, 0, 0, 0);
        EXPECT_FALSE(*w.ctrlHeld);
        x.Dir1.MouseMove(0, 2, 0, 0);
        EXPECT_TRUE(*w.ctrlHeld) << "a move with Ctrl down holds it";

        // Losing the focus lets go of it.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(win.window(), &deactivate);
        EXPECT_FALSE(*w.ctrlHeld);
    }
}

TEST_F(KitTest, EscEndsTheProgramAtOnceAndNothingIsKept)
{
    for (const WindowCase& w : kWindows) {
        if (!w.ctrlHeld)
            continue;
        SCOPED_TRACE(w.name);
        // Reset for each window so each Esc can be seen ending the program.
        services.ended = false;
        platform::setProgramEnding(false);
        tools::KitWindow& win = w.open();
        // Key code 27 ends the program by throwing, so no later handler runs.
        EXPECT_THROW(win.kitKeyDown(27, 0), platform::EndProgramSignal);
        EXPECT_TRUE(services.ended);
        EXPECT_TRUE(main.calls.isEmpty()) << "no close handling ran";
    }
    // Reset so the fixture can tear down normally.
    platform::setProgramEnding(false);
    // Ending this way keeps nothing in the stash window's labels.
    EXPECT_EQ(frmStash().lBlu.Caption(), QString());
    EXPECT_EQ(frmStash().lTile.Caption(), QString());
    EXPECT_EQ(frmStash().lTrans.Caption(), QString());
}

TEST_F(KitTest, CanvasPresetsSizeTheSurfaceItsShadowAndTheWindow)
{
    struct Step {
        std::function<void()> choose;
        std::function<platform::PictureBox&()> surface;
        std::function<platform::Shape&()> shadow;
        std::function<tools::KitWindow&()> window;
        double surfaceW, surfaceH, shadowW, shadowH, formW, formH;
    };
    auto pLO = []() -> platform::PictureBox& { return frmTile().pLO; };
    auto shLO = []() -> platform::Shape& { return frmTile().shLO; };
    auto tile = []() -> tools::KitWindow& { return frmTile(); };
    auto pMain = []() -> platform::PictureBox& { return frmBlend().pMain; };
    auto shadow = []() -> platform::Shape& { return frmBlend().Shadow; };
    auto blend = []() -> tools::KitWindow& { return frmBlend(); };
    // The blender's first two rows leave its height at this 7000.
    frmBlend().setHeight(7000);
    // In the order a person might choose them: each step keeps what the
    // earlier ones left where its row gives no height. The tiler's resize
    // handling, run by the change of the window's size, lays its shadow out
    // again 120 twips inside the surface.
    const Step steps[] = {
        {[] { frmTile().m64.choose(); }, pLO, shLO, tile, 9615, 7200, 9495, 7080, 11565, 8025},
        {[] { frmTile().m86.choose(); }, pLO, shLO, tile, 11995, 9000, 11875, 8880, 13860, 9825},
        {[] { frmTile().m76.choose(); }, pLO, shLO, tile, 11535, 7200, 11415, 7080, 13500, 9825},
        {[] { frmBlend().m64.choose(); }, pMain, shadow, blend, 9615, 7200, 9495, 7095, 11565, 7000},
        {[] { frmBlend().m768.choose(); }, pMain, shadow, blend, 11535, 7200, 11415, 7095, 13500, 7000},
        {[] { frmBlend().m8x6.choose(); }, pMain, shadow, blend, 11995, 9000, 11895, 8895, 13950, 9840},
    };
    for (const Step& s : steps) {
        s.choose();
        EXPECT_EQ(s.surface().Width(), s.surfaceW);
        EXPECT_EQ(s.surface().Height(), s.surfaceH);
        EXPECT_EQ(s.shadow().Width(), s.shadowW);
        EXPECT_EQ(s.shadow().Height(), s.shadowH);
        EXPECT_EQ(s.window().Width(), s.formW);
        EXPECT_EQ(s.window().Height(), s.formH);
    }
    // "800 x 600" centres the blender on the 1920 x 1080 screen.
    EXPECT_EQ(frmBlend().Left(), 1920 * 15 / 2 - 13950 / 2);
    EXPECT_EQ(frmBlend().Top(), 1080 * 15 / 2 - 9840 / 2);
    const QStringList captions = {QStringLiteral("640 x 480"), QStringLiteral("800 x 600"), QStringLiteral("768 x 480")};
    EXPECT_EQ((QStringList{frmTile().m64.Caption(), frmTile().m86.Caption(), frmTile().m76.Caption()}), captions);
    EXPECT_EQ((QStringList{frmBlend().m64.Caption(), frmBlend().m8x6.Caption(), frmBlend().m768.Caption()}), captions);
}

TEST_F(KitTest, TheInstructionsMenuAndLabelShowAndHideTheFrameAsEachWindowDoes)
{
    struct Case {
        const char* name;
        std::function<tools::KitWindow&()> open;
        std::function<void()> menu, labelClick;
        platform::Frame* (*panel)();
        // Set when a second menu choice leaves a shown frame on show instead of hiding it.
        bool secondChoiceShows; // "Instructions" on a shown frame
        bool labelHides;
    };
    const Case cases[] = {
        {"frmBlue", []() -> tools::KitWindow& { return frmBlue(); }, [] { frmBlue().mInstrct.choose(); },
         [] { frmBlue().Label1.Click(); }, [] { return &frmBlue().fX; }, false, true},
        {"frmTile", []() -> tools::KitWindow& { return frmTile(); }, [] { frmTile().mInst.choose(); },
         [] {
             // The tiler's label may have no click handler, so it is only called when one is set.
             if (frmTile().lInst.Click)
                 frmTile().lInst.Click();
         },
         nullptr, false, false},
        {"frmStretch", []() -> tools::KitWindow& { return frmStretch(); }, [] { frmStretch().mInst.choose(); },
         [] { frmStretch().lInst.Click(); }, nullptr, false, true},
        {"frmBlend", []() -> tools::KitWindow& { return frmBlend(); }, [] { frmBlend().mIns.choose(); },
         [] { frmBlend().Label1.Click(); }, [] { return &frmBlend().fX; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tools::KitWindow& w = c.open();
        // The panel is opened first, to show that the menu closes it.
        if (c.panel)
            c.panel()->setVisible(true);
        c.menu();
        EXPECT_TRUE(w.fStruct.Visible());
        if (c.panel) {
            EXPECT_FALSE(c.panel()->Visible()) << "the panel closes";
        }
        // Choosing the menu again hides the frame, except in the blender, where the frame stays.
        c.menu();
        EXPECT_EQ(w.fStruct.Visible(), c.secondChoiceShows);
        // Shown again by hand before the label is clicked.
        w.fStruct.setVisible(true);
        c.labelClick();
        EXPECT_EQ(w.fStruct.Visible(), !c.labelHides);
    }
    // The tiler's panel is not closed by its instructions.
    frmTile().fX.setVisible(true);
    frmTile().mInst.choose();
    EXPECT_TRUE(frmTile().fX.Visible());
}

TEST_F(KitTest, TheLoadButtonLoadsTheSelectedFileNotThePreview)
{
    // Red 6 by 4 and blue 5 by 3, so sizes tell the files apart.
    platform::SavePicture(filled(6, 4, qRgb(255, 0, 0)), at(QStringLiteral("a.bmp")));
    platform::SavePicture(filled(5, 3, qRgb(0, 0, 255)), at(QStringLiteral("b.bmp")));
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.name);
        platform::ExplorerPanel& x = c.panel();
        x.ShowPanel();
        x.Dir1.setPath(dir.path());
        x.File1.setListIndex(indexOf(x.File1, QStringLiteral("a.bmp")));
        // A left press on the list previews the selected file.
        x.File1_MouseDown(1, 0, 0, 0);
        EXPECT_EQ(x.preview.Picture().size(), QSize(6, 4)) << "a left press previews";
        // A selection made without a press changes no preview.
        x.File1.setListIndex(indexOf(x.File1, QStringLiteral("b.bmp"))); // by keyboard: no preview
        x.File1_MouseDown(2, 0, 0, 0);
        EXPECT_EQ(x.preview.Picture().size(), QSize(6, 4)) << "a right press does not";
        // Load reads the selected file, b.bmp, not the previewed a.bmp, and closes the panel.
        x.load.press();
        EXPECT_EQ(c.target().Picture().size(), QSize(5, 3));
        // GetPixel gives the platform Colour: the blue file's pixel reads 0xFF0000.
        EXPECT_EQ(platform::GetPixel(c.target().Picture(), 4, 2), 0xFF0000u);
        EXPECT_FALSE(x.fX.Visible());
    }
}

// Files that cannot be read whole, through each window's panel: a clear
// hint, and the window's picture and panel as they were.
TEST_F(KitTest, APanelLoadThatFailsSaysSoAndChangesNothing)
{
    // The bytes of a valid 40 by 30 BMP, taken from a file written to the system temporary folder
    // and removed afterwards.
    const QByteArray good = [] {
        platform::SavePicture(filled(40, 30, qRgb(1, 2, 3)), QDir::temp().filePath(QStringLiteral("kit-good.bmp")));
        QFile f(QDir::temp().filePath(QStringLiteral("kit-good.bmp")));
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        f.remove();
        return b;
    }();
    // Keeps the 54 bytes of headers and writes 100000 into both the width and height fields the
    // BMP header holds at offsets 18 and 22.
    QByteArray huge = good.left(54);
    const qint32 side = 100000;
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);
    struct Bad {
        const char* name;
        std::function<void(KitTest&, const QString&)> afterListing; // what becomes of the file once listed
        QByteArray bytes;
    };
    // Empty, a third of a good file, plain text, a header with an oversized size, and good files
    // that are then deleted, replaced by a folder, or replaced by a named pipe.
    const Bad bads[] = {
        {"empty.bmp", {}, QByteArray()},
        {"truncated.bmp", {}, good.left(good.size() / 3)},
        {"text.bmp", {}, QByteArray("this is not a picture\n")},
        {"huge.bmp", {}, huge},
        {"missing.bmp", [](KitTest&, const QString& p) { QFile::remove(p); }, good},
        {"folder.bmp",
         [](KitTest&, const QString& p) {
             QFile::remove(p);
             QDir().mkdir(p);
         },
         good},
        {"pipe.bmp",
         [](KitTest&, const QString& p) {
             QFile::remove(p);
             ::mkfifo(p.toLocal8Bit().constData(), 0600);
         },
         good},
    };
    // One trapped error for each bad file in each panel: 7 * 3 = 21.
    expectTrappedErrors(int(std::size(bads) * std::size(kPanels)));
    for (const PanelCase& c : kPanels) {
        for (const Bad& b : bads) {
            SCOPED_TRACE(std::string(c.name) + " " + b.name);
            const QString path = at(QString::fromLatin1(b.name));
            // Clears what the previous panel's pass left; folder.bmp was left as a directory and
            // needs rmdir.
            QFileInfo(path).isDir() ? void(QDir().rmdir(path)) : void(QFile::remove(path));
            write(QString::fromLatin1(b.name), b.bytes);
            // The kWindows index for the panel's window; the blender is index 3.
            tools::KitWindow& w = kWindows[c.name == std::string("frmBlue") ? 0 : c.name == std::string("frmTile") ? 1 : 3].open();
            platform::ExplorerPanel& x = c.panel();
            // A known green 3 by 2 picture that must survive the failed load.
            c.target().setPicture(filled(3, 2, qRgb(0, 255, 0)));
            x.ShowPanel();
            x.Dir1.setPath(dir.path());
            x.File1.setListIndex(indexOf(x.File1, QString::fromLatin1(b.name)));
            // The file must be listed before afterListing changes it, so the panel tries to read
            // what is no longer there.
            ASSERT_GE(x.File1.ListIndex(), 0);
            if (b.afterListing)
                b.afterListing(*this, path);
            x.load.press();
            EXPECT_EQ(c.target().Picture().size(), QSize(3, 2));
            EXPECT_EQ(platform::GetPixel(c.target().Picture(), 2, 1), 0x00FF00u);
            // The panel stays open after a failed load.
            EXPECT_TRUE(x.fX.Visible());
            // The editor reports in its caption; the tiler and the blender report in their hint
            // lines.
            const QString said = c.name == std::string("frmBlue") ? w.Caption() : static_cast<platform::Label&>(
                c.name == std::string("frmTile") ? frmTile().lHelp : frmBlend().lHelp).Caption();
            EXPECT_EQ(said, QStringLiteral("Could not load ") + QString::fromLatin1(b.name) +
                                QStringLiteral(": not a readable picture"));
        }
    }
}

TEST_F(KitTest, CopyPutsTheCommittedPictureOnTheClipboard)
{
    // The tiler: what is drawn on the surface, not the picture before it.
    frmTile().pLO.setPicture(filled(4, 4, qRgb(0, 0, 0)));
    // Drawn on the surface after the picture was set: the platform Colour 0x0000FF reads as red,
    // 0xFF0000, in the QRgb clipboard.
    platform::SetPixel(frmTile().pLO, 1, 1, 0x0000FF);
    frmTile().mCopyClip.choose();
    ASSERT_EQ(services.clipboard.size(), QSize(4, 4));
    EXPECT_EQ(services.clipboard.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);

    // The editor clears the clipboard first and closes its panels.
    frmBlue().pBlu.setPicture(filled(2, 2, qRgb(0, 255, 0)));
    frmBlue().fStruct.setVisible(true);
    frmBlue().fX.setVisible(true);
    // Counted, so the copy can be shown to clear the clipboard exactly once.
    const int clears = services.clipboardClears;
    frmBlue().mCopy.choose();
    EXPECT_EQ(services.clipboardClears, clears + 1);
    EXPECT_EQ(services.clipboard.size(), QSize(2, 2));
    EXPECT_FALSE(frmBlue().fStruct.Visible());
    EXPECT_FALSE(frmBlue().fX.Visible());

    // The stretcher copies its stretched picture.
    frmStretch().pTemp.setPicture(filled(7, 1, qRgb(9, 9, 9)));
    // The resize stretches pTemp into pLO, and the copy takes pLO's size.
    frmStretch().Form_Resize();
    frmStretch().mCopyClip.choose();
    EXPECT_EQ(services.clipboard.size(), QSize(frmStretch().pLO.pixelWidth(), frmStretch().pLO.pixelHeight()));
    EXPECT_EQ(platform::GetPixel(services.clipboard, 3, 3), 0x090909u);

    // The blender by its mode, shown or not.
    frmBlend().pT1.setPicture(filled(3, 3, qRgb(1, 1, 1)));
    frmBlend().pTemp.setPicture(filled(5, 5, qRgb(2, 2, 2)));
    // Even hidden, pT1 is what BlueScreenMode copies; otherwise the copy takes pTemp.
    frmBlend().pT1.setVisible(false);
    blendFields().BlueScreenMode = true;
    frmBlend().mCopyClip.choose();
    EXPECT_EQ(services.clipboard.size(), QSize(3, 3));
    blendFields().BlueScreenMode = false;
    frmBlend().mCopyClip.choose();
    EXPECT_EQ(services.clipboard.size(), QSize(5, 5));
}

TEST_F(KitTest, TheStretchersPasteTakesTheClipboardAndAnEmptyOneChangesNothing)
{
    frmStretch().pTemp.setPicture(filled(3, 2, qRgb(0, 255, 0)));
    const QString caption = frmStretch().Caption();
    services.clipboard = QImage();
    frmStretch().mClip.choose();
    EXPECT_EQ(frmStretch().pTemp.Picture().size(), QSize(3, 2));
    EXPECT_EQ(px(frmStretch().pTemp, 2, 1), 0x00FF00u);
    // The stretcher reports an empty clipboard in its caption.
    EXPECT_EQ(frmStretch().Caption(), QStringLiteral("The clipboard holds no picture"));
    EXPECT_NE(frmStretch().Caption(), caption);

    services.clipboard = filled(6, 5, qRgb(255, 0, 0));
    frmStretch().mClip.choose();
    EXPECT_EQ(frmStretch().pTemp.Picture().size(), QSize(6, 5));
    // Pure red reads 0x0000FF as a platform Colour.
    EXPECT_EQ(px(frmStretch().pTemp, 5, 4), 0x0000FFu);
    EXPECT_FALSE(frmStretch().pTemp.Visible()) << "its visibility is left alone";
}

TEST_F(KitTest, APictureSentToTheStashFromOneWindowLoadsInTheOthers)
{
    frmBlue().pBlu.setPicture(filled(4, 3, qRgb(0, 0, 255)));
    // Send to Stash puts the editor's picture on the main window's stash.
    frmBlue().mSendStsh.choose();
    EXPECT_EQ(main.stash.size(), QSize(4, 3));

    frmStretch().mStash.choose();
    EXPECT_EQ(frmStretch().pTemp.Picture().size(), QSize(4, 3));

    // The tiler marks the image it loads into, as its other loads do: image
    // one in one-image mode (so OK can tile it), image two in two-image mode,
    // and the matching preview shows it.
    frmTile().mLdStash.choose();
    EXPECT_EQ(frmTile().pLO.Picture().size(), QSize(4, 3));
    EXPECT_EQ(frmTile().iPre1.Picture().size(), QSize(4, 3));
    EXPECT_EQ(frmTile().lT1.Caption(), QStringLiteral("1"));
    EXPECT_EQ(frmTile().lT2.Caption(), QString());
    EXPECT_EQ(frmTile().lT2.ToolTipText(), QString());
    frmTile().lT1.setCaption(QString());
    // Set in the fields directly, so the next stash load goes into image two.
    tileFields().TwoImageMode = true;
    frmTile().mLdStash.choose();
    EXPECT_EQ(frmTile().iPre2.Picture().size(), QSize(4, 3));
    EXPECT_EQ(frmTile().lT2.ToolTipText(), QStringLiteral("1"));
    EXPECT_EQ(frmTile().lT1.Caption(), QString());

    // The editor's load from an empty stash keeps its picture and says so.
    frmBlue().pBlu.setPicture(filled(2, 3, qRgb(9, 8, 7)));
    // An empty stash, so the editor's load has nothing to take.
    main.stash = QImage();
    frmBlue().mStash.choose();
    EXPECT_EQ(frmBlue().pBlu.Picture().size(), QSize(2, 3));
    EXPECT_EQ(frmBlue().Caption(), QStringLiteral("Nothing loaded: the stash holds no picture"));
}

TEST_F(KitTest, TheTilerSendsToTheStashOnlyAResultWithItsPanelClosed)
{
    frmTile().pLO.setPicture(filled(2, 2, qRgb(1, 2, 3)));
    EXPECT_FALSE(frmTile().mStash.Visible());
    // Without a result mark, Send to Stash does nothing, even though the canvas holds a picture.
    frmTile().mStash_Click();
    EXPECT_TRUE(main.stash.isNull()) << "no result marked";
    frmTile().lT2.setCaption(QStringLiteral("1"));
    // Even with a result marked, an open panel blocks the send.
    frmTile().fX.setVisible(true);
    frmTile().mStash_Click();
    EXPECT_TRUE(main.stash.isNull()) << "the panel is open";
    frmTile().fX.setVisible(false);
    frmTile().mStash_Click();
    EXPECT_EQ(main.stash.size(), QSize(2, 2));
}

TEST_F(KitTest, ACanvasWithNoPictureLoadsNothing)
{
    struct Case {
        const char* name;
        std::function<tools::KitWindow&()> open;
        std::function<platform::PictureBox&()> box;
        std::function<QString()> said;
    };
    const Case cases[] = {
        {"frmBlue", []() -> tools::KitWindow& { return frmBlue(); }, []() -> platform::PictureBox& { return frmBlue().pBlu; },
         [] { return frmBlue().Caption(); }},
        {"frmTile", []() -> tools::KitWindow& { return frmTile(); }, []() -> platform::PictureBox& { return frmTile().pLO; },
         [] { return frmTile().lHelp.Caption(); }},
        {"frmStretch", []() -> tools::KitWindow& { return frmStretch(); },
         []() -> platform::PictureBox& { return frmStretch().pTemp; }, [] { return frmStretch().Caption(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.box().setPicture(filled(3, 2, qRgb(0, 255, 0)));
        main.canvas = QImage();
        main.calls.clear();
        // With true, CommitCanvas is the only call on the main window, and an empty canvas returns
        // false with the box unchanged.
        EXPECT_FALSE(c.open().loadCanvasInto(c.box(), true));
        EXPECT_EQ(main.calls, QStringList{QStringLiteral("CommitCanvas")});
        EXPECT_EQ(c.box().Picture().size(), QSize(3, 2));
        EXPECT_EQ(c.said(), QStringLiteral("The canvas holds no picture"));

        main.canvas = filled(4, 4, qRgb(255, 0, 0));
        // A canvas holding a picture loads into the box and returns true.
        EXPECT_TRUE(c.open().loadCanvasInto(c.box(), false));
        EXPECT_EQ(c.box().Picture().size(), QSize(4, 4));
    }
}

// The stretcher and the transparency editor are tool windows: a small
// caption bar whose one button is the close box, no task-bar button, and a
// border the user drags, shown or not.
TEST_F(KitTest, TheToolWindowsCaptionBarHasOnlyTheCloseBox)
{
    struct Case {
        const char* name;
        std::function<tools::KitWindow&()> open;
    };
    const Case cases[] = {{"frmStretch", []() -> tools::KitWindow& { return frmStretch(); }},
                          {"frmBlue", []() -> tools::KitWindow& { return frmBlue(); }}};
    for (const Case& c : cases) {
        tools::KitWindow& win = c.open();
        // The flags are checked as loaded and again after showing, since the window is only
        // created on screen when it is shown.
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (shown ? ", shown" : ", as loaded"));
            if (shown) {
                win.Show();
                QCoreApplication::processEvents();
            }
            const Qt::WindowFlags flags = win.window()->windowFlags();
            EXPECT_EQ(win.window()->windowType(), Qt::Tool);
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
            // A minimum size different from the maximum leaves the border free to drag.
            EXPECT_NE(win.window()->minimumSize(), win.window()->maximumSize()) << "resizable";
        }
        // Hidden so the next window's test starts alone on screen.
        win.Hide();
    }
}

// "Instructions" shows the whole text on screen above the picture stage,
// with no picture and with one loaded: what the window shows where the frame
// lies is the frame itself, pixel for pixel; it holds the white text; and the
// text ends above the frame's bottom, not cut by it.
TEST_F(KitTest, TheInstructionsAreOnScreenAboveEverythingInEveryWindow)
{
    struct Case {
        const char* name;
        std::function<tools::KitWindow&()> open;
        std::function<void()> menu, loadStash;
    };
    const Case cases[] = {
        {"frmBlue", []() -> tools::KitWindow& { return frmBlue(); }, [] { frmBlue().mInstrct.choose(); },
         [] { frmBlue().mStash.choose(); }},
        {"frmTile", []() -> tools::KitWindow& { return frmTile(); }, [] { frmTile().mInst.choose(); },
         [] { frmTile().mLdStash.choose(); }},
        {"frmStretch", []() -> tools::KitWindow& { return frmStretch(); }, [] { frmStretch().mInst.choose(); },
         [] { frmStretch().mStash.choose(); }},
        {"frmBlend", []() -> tools::KitWindow& { return frmBlend(); }, [] { frmBlend().mIns.choose(); },
         [] { frmBlend().mLdGarvoth.choose(); }}, // the blender loads the canvas
    };
    // A mid-red picture, dark enough that the brightness test below does not count it as text.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    for (const bool loaded : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (loaded ? ", a picture loaded" : ", no picture"));
            tools::KitWindow& w = c.open();
            w.Show();
            if (loaded) {
                // Both are filled, because the blender loads the canvas while the others load the
                // stash.
                main.stash = main.canvas = picture;
                c.loadStash();
            }
            // The frame starts hidden, for a baseline of the window without it.
            w.fStruct.setVisible(false);
            QCoreApplication::processEvents();
            const QImage windowBefore = w.window()->grab().toImage();
            c.menu();
            ASSERT_TRUE(w.fStruct.Visible());
            QWidget* frame = w.fStruct.widget();
            ASSERT_NE(frame, nullptr);
            QCoreApplication::processEvents();
            // The part of the frame inside the window's client area.
            const QRect place = QRect(frame->mapTo(frame->window(), QPoint(0, 0)), frame->size()) &
                                frame->window()->rect();
            ASSERT_FALSE(place.isEmpty());
            // What the window shows over that rectangle, compared with the frame's own rendering
            // of the same part; they match only if nothing lies on top.
            const QImage onScreen = frame->window()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage own = frame->grab(QRect(frame->mapFrom(frame->window(), place.topLeft()), place.size()))
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(onScreen == own) << "nothing covers the instructions";
            // The rows that hold text, top to bottom.
            int first = -1, last = -1;
            for (int y = 0; y < onScreen.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(onScreen.constScanLine(y));
                // A row holds text if any pixel is brighter than grey 128, since the text is white
                // on black.
                if (std::any_of(row, row + onScreen.width(), [](QRgb p) { return qGray(p) > 128; })) {
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
            EXPECT_GE(first, 0) << "the text is shown";
            // The last text row lies at least 4 pixels above the frame's bottom.
            EXPECT_LT(last, onScreen.height() - 4) << "the text ends inside the frame";
            w.fStruct.setVisible(false);
            QCoreApplication::processEvents();
            // Hiding the frame again restores the window's baseline image exactly.
            EXPECT_TRUE(w.window()->grab().toImage() == windowBefore) << "hidden again, the window is as before";
            w.Hide();
        }
    }
}
