// The tiler window: its loads and their marks, the style label, the run and
// its end, the undo, the tile cut from the canvas, New, Save and Send, and a
// close and reopening.
#include "support/test_pictures.h"
#include "platform/picturefile.h"
#include "support/expected_errors.h"
#include "tools/fake_main_window.h"
#include "tools/stash/frm_stash.h"
#include "tools/tile/frm_tile.h"
#include "tools/tile/tile_engine.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

using namespace tools::tile;

namespace {

// Reads the 32-bit pixel at (x, y) straight from the scan line and forces the alpha byte to full,
// so two pictures compare by colour alone. For example, a stored 0x00123456 reads as 0xFF123456.
QRgb at(const QImage& img, int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] | 0xFF000000u; }

// The text that both the hint line and the caption carry while a run is in progress. The tests
// check that it is gone once the run ends, however it ends.
const QString kRunning = QStringLiteral("Processing... Please wait");
// The hint line's fore colour during a run, written as the platform's Colour value. The run's end
// sets the colour back to 0.
constexpr platform::Colour kYellow = 0x00FFFF;

// Drives FrmTile through its own event handlers, in the order a user's actions would call them, so
// each test sees the window's real state changes.
class TilerTest : public ToolsTest {
protected:
    // Goes through frmTile() on every call, so a test always reaches the instance loaded at that
    // moment, including one loaded again after an unload.
    FrmTile& w() { return frmTile(); }
    // Loads a picture the way Paste does: mPaste_Click reads services.clipboard, so the picture
    // has to be put there before the click.
    void paste(const QImage& img)
    {
        services.clipboard = img;
        w().mPaste_Click();
    }
    // A left drag on the canvas, in pixels.
    void drag(int x0, int y0, int x1, int y1)
    {
        // The mouse handlers take twips at 15 to the pixel. A drag from pixel (2, 1) therefore
        // passes (30, 15).
        constexpr float k = 15;
        // Button 1 is the left button. Down, move and up come in that order, so the handlers see a
        // whole drag ending at the release point.
        w().pLO_MouseDown(1, 0, x0 * k, y0 * k);
        w().pLO_MouseMove(1, 0, x1 * k, y1 * k);
        w().pLO_MouseUp(1, 0, x1 * k, y1 * k);
    }
    // A run takes two calls. cTile_Click only sets TileBusy and enables tGo; the tGo_Timer tick
    // does the tiling and ends the busy state.
    void run()
    {
        w().cTile_Click();
        w().tGo_Timer();
    }
};

} // namespace

TEST_F(TilerTest, OpensWithItsDesignedControlsAndTheCanvasSizeInTheCaption)
{
    FrmTile& t = w();
    // Called by hand so the caption picks up the canvas size. With no picture loaded, that size is
    // the 800 X 600 default.
    t.Form_Resize();
    EXPECT_EQ(t.Caption(), QStringLiteral(" Brindlewick TileSetter  800 X 600"));
    EXPECT_EQ(t.mNew.Caption(), QStringLiteral("         New"));
    // The result menus stay hidden until a run has finished.
    for (platform::MenuItem* m : {&t.mOrig, &t.mNew, &t.mSave, &t.mSend})
        EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
    for (platform::MenuItem* m : {&t.mLdBg, &t.mGarvoth, &t.mPaste})
        EXPECT_TRUE(m->Visible()) << m->Name().toStdString();
    // lT1's caption marks image one as loaded, lT2's tooltip marks image two, and lT2's caption
    // marks a finished result. All three start empty.
    EXPECT_TRUE(t.lT1.Caption().isEmpty());
    EXPECT_TRUE(t.lT2.Caption().isEmpty());
    EXPECT_TRUE(t.lT2.ToolTipText().isEmpty());
    // One-image mode is chosen at start, with both checkboxes ticked and the background checkbox
    // hidden until a background is loaded.
    EXPECT_TRUE(t.opTilez0.Value());
    EXPECT_EQ(t.ckVals.Value(), 1);
    EXPECT_EQ(t.ckClr.Value(), 1);
    EXPECT_FALSE(t.ckBG.Visible());
    EXPECT_EQ(t.lTile.Caption(), QStringLiteral("Single Normal"));
    EXPECT_TRUE(services.messages.empty());
    // The explorer panel lies over the work canvas, clear of the tool frame.
    EXPECT_EQ(t.fX.Left(), 1800);
    EXPECT_EQ(t.fX.Top(), 240);
    EXPECT_EQ(t.fX.Width(), 3015);
    EXPECT_EQ(t.fX.Height(), 5415);
    // Positions are in twips. The panel starts at or to the right of the tool frame's right edge.
    EXPECT_GE(t.fX.Left(), t.fTilez.Left() + t.fTilez.Width());
    // Opening the panel through Load Image shows it without moving it.
    t.mLoadImg_Click();
    EXPECT_TRUE(t.fX.Visible());
    EXPECT_EQ(t.fX.Left(), 1800);
}

// The two mode option buttons are picture buttons. Each face is checked pixel by pixel against its
// picture, once with each option chosen.
TEST_F(TilerTest, TheImageOptionsShowOnlyTheirPicturesPressedInWhileChosen)
{
    FrmTile& t = w();
    ASSERT_FALSE(t.opTilez0.Picture().isNull());
    ASSERT_FALSE(t.opTilez1.Picture().isNull());
    EXPECT_NE(t.opTilez0.Picture(), t.opTilez1.Picture());
    for (int chosen = 0; chosen < 2; ++chosen) {
        (chosen == 0 ? t.opTilez0 : t.opTilez1).setValue(true);
        for (platform::OptionButton* o : {&t.opTilez0, &t.opTilez1}) {
            SCOPED_TRACE(testing::Message() << o->Index() << (o->Value() ? " chosen" : ""));
            EXPECT_EQ(o->Width(), 375);
            EXPECT_EQ(o->Height(), 375);
            EXPECT_TRUE(o->Caption().isEmpty());
            // Every solid pixel of the picture shows, centred on the face,
            // one pixel down and right while the option is chosen.
            const QImage face = o->widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage pic = o->Picture().convertToFormat(QImage::Format_ARGB32);
            // 375 twips at 15 to the pixel is a 25 by 25 face.
            ASSERT_EQ(face.size(), QSize(25, 25));
            const int shift = o->Value() ? 1 : 0;
            // The picture's top-left corner on the face: centred, then moved one pixel right and
            // down when chosen. A 17 by 17 picture starts at (4, 4), or at (5, 5) while chosen.
            const QPoint at0((25 - pic.width()) / 2 + shift, (25 - pic.height()) / 2 + shift);
            int wrong = 0, solid = 0;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x) {
                    // Only fully opaque pixels are compared, because the face shows through the
                    // others.
                    if (qAlpha(pic.pixel(x, y)) != 255)
                        continue;
                    ++solid;
                    wrong += face.pixel(at0 + QPoint(x, y)) != pic.pixel(x, y);
                }
            // More than half the picture must be solid, so a count of zero wrong pixels means
            // something.
            EXPECT_GT(solid, pic.width() * pic.height() / 2);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(TilerTest, AScreenNarrowerThanTheWindowIsWarnedAboutOnOpening)
{
    // An 800 by 600 screen is narrower than the window, which triggers the warning while the
    // window is being created.
    services.screen = QSize(800, 600);
    (void)w();
    // The preset belongs to the window's kit; the warning comes first.
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages.at(0).first, QStringLiteral("Optimize Display..."));
    EXPECT_EQ(services.messages.at(0).second, QStringLiteral("1024x768 Screen Resolution is recommended"));
}

// Each way of loading, in each mode, puts the picture on the canvas and marks the image slot it
// went into.
TEST_F(TilerTest, EveryLoadMarksTheImageItGoesInto)
{
    struct Case {
        const char* name;
        bool twoImages;
        std::function<void(const QImage&)> load;
        QString path, tip;
        bool resultReady; // the result flag, in two-image mode
    };
    // Only the file loads leave lT2's caption empty in two-image mode. Paste, canvas and stash
    // loads into image two also set the result mark.
    const Case cases[] = {
        {"file one", false, [this](const QImage& p) { w().TakeImage(p, "C:\\pics\\a.bmp", TileSource::Explorer); },
         "C:\\pics\\a.bmp", "a.bmp", false},
        {"file two", true, [this](const QImage& p) { w().TakeImage(p, "C:\\pics\\b.bmp", TileSource::Explorer); },
         "C:\\pics\\b.bmp", "b.bmp", false},
        {"paste one", false, [this](const QImage& p) { paste(p); }, "Image1: Clipboard", "Image1: Clipboard", false},
        {"paste two", true, [this](const QImage& p) { paste(p); }, "Image2: Clipboard", "Image2: Clipboard", true},
        {"canvas one", false, [this](const QImage& p) { main.canvas = p; w().mGarvoth_Click(); },
         "Brindlewick", "Brindlewick", false},
        {"canvas two", true, [this](const QImage& p) { main.canvas = p; w().mGarvoth_Click(); },
         "Brindlewick", "Brindlewick", true},
        {"stash one", false, [this](const QImage& p) { w().TakeImage(p, QString(), TileSource::Stash); },
         "Stash", "Stash", false},
        {"stash two", true, [this](const QImage& p) { w().TakeImage(p, QString(), TileSource::Stash); },
         "Stash", "Stash", true},
    };
    const QImage picture = pattern(30, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new program, so marks from the previous load cannot carry over.
        freshProgram();
        FrmTile& t = w();
        // The mode is set before the load, so the load goes into image two.
        if (c.twoImages)
            t.opTilez1.setValue(true);
        c.load(picture);

        // Whatever the slot, the picture also becomes the canvas, and the caption gives its size.
        EXPECT_EQ(t.pLO.Picture(), picture);
        EXPECT_EQ(t.Caption(), QStringLiteral(" Brindlewick TileSetter  30 X 20"));
        platform::ImageBox& thumb = c.twoImages ? t.iPre2 : t.iPre1;
        platform::ImageBox& other = c.twoImages ? t.iPre1 : t.iPre2;
        EXPECT_TRUE(thumb.Visible());
        EXPECT_FALSE(other.Visible());
        EXPECT_EQ(thumb.Picture(), picture);
        EXPECT_EQ(thumb.ToolTipText(), c.tip);
        EXPECT_EQ((c.twoImages ? t.lPath2 : t.lPath1).Caption(), c.path);
        // One-image loads mark lT1's caption; two-image loads mark lT2's tooltip instead and leave
        // lT1 empty.
        EXPECT_EQ(t.lT1.Caption(), c.twoImages ? QString() : QStringLiteral("1"));
        EXPECT_EQ(t.lT2.ToolTipText(), c.twoImages ? QStringLiteral("1") : QString());
        EXPECT_EQ(t.lT2.Caption(), c.resultReady ? QStringLiteral("1") : QString());
        EXPECT_FALSE(t.ckBG.Visible());
    }
}

TEST_F(TilerTest, ALoadWithCtrlHeldAlsoBecomesTheBackground)
{
    struct Case {
        const char* name;
        TileSource from;
        int ticked;
    };
    for (const Case c : {Case{"file", TileSource::Explorer, 1}, Case{"paste", TileSource::Clipboard, 0}}) {
        SCOPED_TRACE(c.name);
        freshProgram();
        // Set directly, as the key handler would set it after a Ctrl key press.
        tileFields().CtrlHeld = true;
        const QImage picture = pattern(12, 9);
        w().TakeImage(picture, "C:\\x.bmp", c.from);
        EXPECT_TRUE(w().ckBG.Visible());
        // The background checkbox shows for both sources, but only the file load ticks it.
        EXPECT_EQ(w().ckBG.Value(), c.ticked);
        // pStash holds the background, and the load still counts as image one.
        EXPECT_EQ(w().pStash.Picture(), picture);
        EXPECT_EQ(w().lT1.Caption(), QStringLiteral("1"));
    }
}

TEST_F(TilerTest, ABackgroundLoadMarksNoImageAndLoadOriginalBringsItBack)
{
    const QImage bg = pattern(16, 10, 99);
    // A background alone goes into pStash and ticks ckBG, but sets neither image's mark.
    w().TakeBackground(bg);
    EXPECT_EQ(w().pStash.Picture(), bg);
    EXPECT_TRUE(w().ckBG.Visible());
    EXPECT_EQ(w().ckBG.Value(), 1);
    EXPECT_TRUE(w().lT1.Caption().isEmpty());
    EXPECT_TRUE(w().lT2.ToolTipText().isEmpty());

    // A paste then replaces the canvas. Load Original brings back the background, not the pasted
    // picture.
    paste(pattern(5, 5));
    w().mOrig_Click();
    EXPECT_EQ(w().pLO.Picture(), bg);
}

// An empty clipboard, canvas or stash leaves every picture and mark as it was and puts a hint in
// lHelp.
TEST_F(TilerTest, ALoadOfNothingChangesNothingAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void()> load;
        QString hint;
    };
    const Case cases[] = {
        {"clipboard", [this] { paste(QImage()); }, "Nothing pasted: the clipboard holds no picture"},
        {"canvas", [this] { main.canvas = QImage(); w().mGarvoth_Click(); }, "Nothing loaded: the canvas holds no picture"},
        {"stash", [this] { w().TakeImage(QImage(), QString(), TileSource::Stash); },
         "Nothing loaded: the stash holds no picture"},
    };
    const QImage before = pattern(10, 8);
    for (const Case& c : cases) {
        for (bool two : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (two ? " two" : " one"));
            freshProgram();
            // The paste happens in one-image mode, so image one and the canvas both hold `before`
            // before the mode is set for the case.
            paste(before);
            w().opTilez1.setValue(two);
            c.load();
            EXPECT_EQ(w().lHelp.Caption(), c.hint);
            EXPECT_EQ(w().pLO.Picture(), before);
            EXPECT_EQ(w().iPre1.Picture(), before);
            EXPECT_EQ(w().iPre1.ToolTipText(), QStringLiteral("Image1: Clipboard"));
            EXPECT_FALSE(w().iPre2.Visible());
            EXPECT_TRUE(w().lT2.ToolTipText().isEmpty());
            // No image-two or result mark appears, even in two-image mode.
            EXPECT_TRUE(w().lT2.Caption().isEmpty());
        }
    }
}

TEST_F(TilerTest, TheStyleLabelNamesTheSelectedStyleWhateverIsLoaded)
{
    FrmTile& t = w();
    // Every style index from 0 up to kTileStyleCount - 1. The label's caption and tooltip come
    // from that style's entry in tileStyleInfo.
    for (int style = 0; style < kTileStyleCount; ++style) {
        SCOPED_TRACE(style);
        t.vTile.setValue(style);
        EXPECT_EQ(tileFields().TileStyle, style);
        EXPECT_EQ(t.lTile.Caption(), QString::fromLatin1(tileStyleInfo(style).caption));
        EXPECT_EQ(t.lTile.ToolTipText(), QString::fromLatin1(tileStyleInfo(style).toolTip));
    }
    // The scroll values for the tile counts show in their labels as plain numbers.
    t.vTH.setValue(9);
    t.vTW.setValue(11);
    EXPECT_EQ(t.lTH.Caption(), QStringLiteral("9"));
    EXPECT_EQ(t.lTW.Caption(), QStringLiteral("11"));
    // The option buttons write the mode into the shared tile fields.
    t.opTilez1.setValue(true);
    EXPECT_TRUE(tileFields().TwoImageMode);
    t.opTilez0.setValue(true);
    EXPECT_FALSE(tileFields().TwoImageMode);
}

TEST_F(TilerTest, OkActsOnlyWithImageOneAndARunEndsInTheFinishedState)
{
    FrmTile& t = w();
    // With no image-one mark, OK does nothing: the run neither starts nor arms its timer.
    t.cTile_Click();
    EXPECT_FALSE(tileFields().TileBusy);
    EXPECT_FALSE(t.tGo.Enabled());

    paste(pattern(8, 6));
    t.cTile_Click();
    EXPECT_TRUE(tileFields().TileBusy);
    EXPECT_TRUE(t.tGo.Enabled());
    EXPECT_EQ(t.lHelp.Caption(), kRunning);
    EXPECT_EQ(t.lHelp.ForeColor(), kYellow);
    EXPECT_EQ(t.Caption(), kRunning);

    // The timer tick runs the engine, disarms itself and shows the finished state.
    t.tGo_Timer();
    EXPECT_FALSE(t.tGo.Enabled());
    EXPECT_FALSE(tileFields().TileBusy);
    EXPECT_EQ(t.lHelp.Caption(), QStringLiteral("Finished"));
    EXPECT_EQ(t.lHelp.ForeColor(), 0);
    EXPECT_EQ(t.Caption(), QStringLiteral(" Brindlewick TileSetter"));
    EXPECT_EQ(t.lT2.Caption(), QStringLiteral("1"));
    // With the default counts, style 0 gives 2 tiles across and 2 down.
    EXPECT_EQ(tileFields().TilesWide, 2);
    EXPECT_EQ(tileFields().TilesHigh, 2);
    for (platform::MenuItem* m : {&t.mOrig, &t.mNew, &t.mSave, &t.mSend})
        EXPECT_TRUE(m->Visible()) << m->Name().toStdString();
    // Style 0 at 2 x 2: the picture at half size in each quarter.
    const QImage out = t.pLO.Image();
    EXPECT_EQ(at(out, 0, 0), at(pattern(8, 6), 0, 0));
    EXPECT_EQ(at(out, 4, 3), at(pattern(8, 6), 0, 0));
    EXPECT_EQ(at(out, 5, 4), at(pattern(8, 6), 2, 2));
}

TEST_F(TilerTest, ARefusedOrFailedRunLeavesTheBusyStateAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void(FrmTile&)> arrange;
        QString hint;
        bool message;
        int errors;
        QString caption;
    };
    // Refused: style 10 is turned down before any work, with one message box, and the caption gets
    // back its size. Failed: style 9 with image two marked but empty makes the engine stop, with
    // one trapped error, no message, and a caption without a size.
    const Case cases[] = {
        // A refusal changed nothing: the caption is back as it was, size included.
        {"refused", [](FrmTile& t) { t.vTile.setValue(10); }, endOfRun(TileOutcome::Refused).hint, true, 0,
         " Brindlewick TileSetter  120 X 80"},
        // Picture two marked as loaded without pixels: the engine stops.
        {"failed", [](FrmTile& t) { t.vTile.setValue(9); t.lT2.setToolTipText("1"); },
         endOfRun(TileOutcome::Failed).hint, false, 1, " Brindlewick TileSetter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProgram();
        // Cleared so only the message from this run counts.
        services.messages.clear();
        // Tells the error trap how many errors this case must raise.
        expectTrappedErrors(c.errors);
        paste(pattern(120, 80));
        FrmTile& t = w();
        c.arrange(t);
        run();
        EXPECT_FALSE(tileFields().TileBusy);
        EXPECT_FALSE(t.tGo.Enabled());
        EXPECT_EQ(t.lHelp.Caption(), c.hint);
        EXPECT_NE(t.lHelp.Caption(), kRunning);
        EXPECT_EQ(t.lHelp.ForeColor(), 0);
        EXPECT_EQ(t.Caption(), c.caption);
        EXPECT_EQ(services.messages.size(), c.message ? 1u : 0u);
        // Neither ending gives a result, so lT2 stays unmarked and Save stays hidden.
        EXPECT_TRUE(t.lT2.Caption().isEmpty());
        EXPECT_FALSE(t.mSave.Visible());
    }
}

TEST_F(TilerTest, ARightClickUndoesTheLastRunAndDoesNothingWithoutASnapshot)
{
    FrmTile& t = w();
    const QImage picture = pattern(8, 6);
    paste(picture);
    // Button 2 is the right button. A right release with no snapshot taken leaves the picture
    // alone.
    t.pLO_MouseUp(2, 0, 15, 15);
    EXPECT_EQ(t.pLO.Picture(), picture); // nothing to undo yet

    t.pLO_MouseDown(1, 0, 0, 0); // a press takes a snapshot of the picture
    t.pLO_MouseUp(1, 0, 0, 0);
    t.ckClr.setValue(1);
    run();
    const QImage first = t.pLO.Image();
    // A new tile height makes the second run's result differ from the first.
    t.vTH.setValue(3);
    run();
    ASSERT_NE(t.pLO.Image(), first);
    // The undo goes back to the picture from before the second run. Each run therefore takes a
    // snapshot of its own, replacing the one the press took.
    t.pLO_MouseUp(2, 0, 15, 15);
    EXPECT_EQ(t.pLO.Image(), first); // before the second run, not the press
}

TEST_F(TilerTest, ADragCutsItsRectangleClippedToThePicture)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        QRect cut; // empty: nothing is cut
    };
    // The cut spans the two corners whichever way the drag goes. "past the edge" runs from (15,
    // 10) on the 20 by 15 picture, so it is clipped to 5 by 5. A click has no area and cuts
    // nothing.
    const Case cases[] = {
        {"down right", 2, 1, 7, 5, QRect(2, 1, 5, 4)},
        {"up left", 7, 5, 2, 1, QRect(2, 1, 5, 4)},
        {"past the edge", 15, 10, 40, 30, QRect(15, 10, 5, 5)},
        {"a click", 4, 4, 4, 4, QRect()},
    };
    const QImage picture = pattern(20, 15);
    for (const Case& c : cases) {
        for (bool two : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (two ? " two" : " one"));
            freshProgram();
            FrmTile& t = w();
            paste(picture);
            if (two)
                t.opTilez1.setValue(true);
            // Kept so a click can be shown to leave image two's mark alone.
            const QString tip2 = t.lT2.ToolTipText();
            drag(c.x0, c.y0, c.x1, c.y1);
            // The drag rectangle shape is hidden again once the button is released.
            EXPECT_FALSE(t.DShp.Visible());
            platform::ImageBox& thumb = two ? t.iPre2 : t.iPre1;
            if (c.cut.isEmpty()) {
                // With nothing cut, image one keeps the pasted picture and image two stays empty.
                EXPECT_EQ(t.iPre1.Picture(), picture);
                EXPECT_TRUE(t.iPre2.Picture().isNull());
                EXPECT_EQ(t.lT2.ToolTipText(), tip2);
                continue;
            }
            EXPECT_TRUE(thumb.Visible());
            // A cut fills both the slot's thumbnail and its tile picture with the same clipped
            // rectangle.
            EXPECT_EQ(thumb.Picture(), picture.copy(c.cut));
            EXPECT_EQ((two ? t.iTile2 : t.iTile1).Picture(), picture.copy(c.cut));
            EXPECT_EQ(thumb.ToolTipText(), two ? QStringLiteral("Selection Two") : QStringLiteral("Selection One"));
            EXPECT_EQ(t.lT2.ToolTipText(), two ? QStringLiteral("1") : QString());
            EXPECT_EQ(t.pLO.Picture(), picture); // the canvas is left as it was
        }
    }
}

TEST_F(TilerTest, AWorkAreaSmallerThanThePictureNeverCropsIt)
{
    struct Case {
        const char* name;
        bool ctrlResize;
    };
    for (const Case c : {Case{"larger than the screen", false}, Case{"window shrunk with Ctrl", true}}) {
        SCOPED_TRACE(c.name);
        freshProgram();
        FrmTile& t = w();
        // The first picture, 2100 by 1200, is larger than the 1920 by 1080 screen. The second fits
        // the screen but not a window shrunk to 6000 by 5000 twips.
        const QImage picture = c.ctrlResize ? pattern(700, 500) : pattern(2100, 1200);
        paste(picture);
        if (c.ctrlResize) {
            tileFields().CtrlHeld = true;
            t.setWidth(6000);
            t.setHeight(5000);
            // With Ctrl held, the work area follows the window, less 1875 twips across and 840
            // down.
            EXPECT_EQ(t.fWork.Width(), 6000 - 1875);
            EXPECT_EQ(t.fWork.Height(), 5000 - 840);
        } else {
            // Without Ctrl, the large picture makes the work area the screen in twips less 2400
            // across and 1200 down: 28800 - 2400 = 26400.
            EXPECT_EQ(t.fWork.Width(), 1920 * 15 - 2400);
            EXPECT_EQ(t.fWork.Height(), 1080 * 15 - 1200);
        }
        // The shadow shape lies 120 twips inside the work area.
        EXPECT_EQ(t.shLO.Width(), t.fWork.Width() - 120);
        // A press commits the canvas: every pixel stays.
        t.pLO_MouseDown(1, 0, 0, 0);
        t.pLO_MouseUp(1, 0, 0, 0);
        EXPECT_EQ(t.pLO.Picture(), picture);
        EXPECT_EQ(t.Caption(), QStringLiteral(" Brindlewick TileSetter  %1 X %2").arg(picture.width()).arg(picture.height()));
    }
}

TEST_F(TilerTest, OnlyALoadOrACtrlResizeSetsTheWorkArea)
{
    // A picture taller than the 1080-pixel screen: the work area starts
    // 15000 twips high, the screen less 1200.
    FrmTile& t = w();
    // At 15 twips to the pixel the picture is 15000 by 18000 twips. The width fits as it is; the
    // height is capped at 1080 * 15 - 1200 = 15000.
    paste(pattern(1000, 1200));
    struct Step {
        const char* name;
        std::function<void()> act;
        double width, height;
    };
    // Returns a step that holds Ctrl only for the duration of the resize, so the following steps
    // start with it released.
    const auto resize = [&](bool ctrl, double width, double height) {
        return [&t, ctrl, width, height] {
            tileFields().CtrlHeld = ctrl;
            t.setWidth(width);
            t.setHeight(height);
            tileFields().CtrlHeld = false;
        };
    };
    // Ctrl resize to 12000 by 9000 gives 10125 by 8160, and plain resizes keep it. A Ctrl resize
    // to 40000 wide stops at the picture's 15000. A new 300 by 200 picture sets 4500 by 3000. A
    // picture of the same size sets it again after a Ctrl resize.
    const Step steps[] = {
        {"loaded", [] {}, 15000, 15000},
        {"a plain resize", resize(false, 20000, 12000), 15000, 15000},
        {"a Ctrl resize", resize(true, 12000, 9000), 12000 - 1875, 9000 - 840},
        {"wider without Ctrl", resize(false, 14000, 9000), 12000 - 1875, 9000 - 840},
        {"taller without Ctrl", resize(false, 14000, 20000), 12000 - 1875, 9000 - 840},
        // With Ctrl the work area follows the window as far as the picture reaches.
        {"a large Ctrl resize", resize(true, 40000, 12000), 15000, 12000 - 840},
        {"a new picture", [&] { paste(pattern(300, 200)); }, 4500, 3000},
        {"a Ctrl resize again", resize(true, 3000, 2000), 3000 - 1875, 2000 - 840},
        {"a picture of the same size", [&] { paste(pattern(300, 200, 9)); }, 4500, 3000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(t.fWork.Width(), s.width);
        EXPECT_EQ(t.fWork.Height(), s.height);
        // The shadow keeps 120 twips inside the work area in both directions after every step.
        EXPECT_EQ(t.shLO.Width(), s.width - 120);
        EXPECT_EQ(t.shLO.Height(), s.height - 120);
    }
    // The caption gives the picture's size, which no resize changes.
    EXPECT_EQ(t.Caption(), QStringLiteral(" Brindlewick TileSetter  300 X 200"));
}

TEST_F(TilerTest, NewEmptiesTheImagesAndHidesWhatHasNothingToActOn)
{
    FrmTile& t = w();
    bool stashShown = true;
    // Records what the window asks of its "Send to Stash" hook, so the test can see New hide it.
    t.showSendToStash = [&](bool v) { stashShown = v; };
    paste(pattern(8, 6));
    run();
    ASSERT_TRUE(stashShown);
    t.mNew_Click();
    EXPECT_TRUE(t.lT1.Caption().isEmpty());
    EXPECT_TRUE(t.lT2.Caption().isEmpty());
    EXPECT_TRUE(t.lT2.ToolTipText().isEmpty());
    for (platform::MenuItem* m : {&t.mOrig, &t.mNew, &t.mSave, &t.mSend})
        EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
    EXPECT_FALSE(stashShown);
    // New keeps the canvas 8 pixels wide but clears it and image one's thumbnail to black.
    EXPECT_EQ(t.pLO.pixelWidth(), 8);
    EXPECT_EQ(at(t.pLO.Picture(), 5, 5), 0xFF000000u);
    EXPECT_EQ(at(t.iPre1.Picture(), 0, 0), 0xFF000000u);

    // With the marks gone, OK starts nothing, and Save and Send make no call on the main window.
    t.cTile_Click();
    EXPECT_FALSE(tileFields().TileBusy);
    t.mSave_Click();
    t.mSend_Click();
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(TilerTest, SaveAndSendHandTheResultOn)
{
    struct Case {
        const char* name;
        QString filePath, sentAs;
    };
    // With no file path on the main window, Send names the result Untitled.bmp; otherwise it uses
    // the path as it is.
    for (const Case& c : {Case{"untitled", QString(), "Untitled.bmp"}, Case{"named", "C:\\art\\x.bmp", "C:\\art\\x.bmp"}}) {
        SCOPED_TRACE(c.name);
        freshProgram();
        main.calls.clear();
        main.filePath = c.filePath;
        FrmTile& t = w();
        // Shown first so the test can see Send hide the tiler.
        t.Show();
        paste(pattern(8, 6));
        run();
        t.mSave_Click();
        // Save hands off to the main window's file dialog, with this title and a width of 5760.
        EXPECT_EQ(main.calls, (QStringList{"ShowFileDialog Save Tiled Image As...", "setFileDialogWidth 5760"}));
        main.calls.clear();
        // The main window is hidden first so Send's Show call has a visible effect.
        main.visible = false;
        t.mSend_Click();
        EXPECT_EQ(main.calls, (QStringList{"PutOnCanvas " + c.sentAs, "UpdateWindowTitle", "Show"}));
        EXPECT_EQ(main.canvas, t.pLO.Picture());
        EXPECT_EQ(main.canvas.size(), QSize(8, 6));
        EXPECT_TRUE(main.visible);
        // Send hides the tiler but keeps it loaded.
        EXPECT_FALSE(t.Visible());
        EXPECT_TRUE(platform::formSlot<FrmTile>().loaded());
    }
}

TEST_F(TilerTest, SaveAndSendWaitWhileThePanelIsOpen)
{
    FrmTile& t = w();
    bool open = true;
    // The hook stands for the explorer panel being open. While it returns true, neither Save nor
    // Send reaches the main window.
    t.panelOpen = [&] { return open; };
    paste(pattern(8, 6));
    run();
    t.mSave_Click();
    t.mSend_Click();
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(TilerTest, AfterAReopeningTheControlsAgreeWithTheFields)
{
    {
        FrmTile& t = w();
        t.opTilez1.setValue(true);
        t.vTile.setValue(5);
        paste(pattern(8, 6));
        t.lT1.setCaption("1");
        // OK arms the run, and the window is then unloaded before the timer ticks.
        t.cTile_Click(); // closed before the run starts
        ASSERT_TRUE(tileFields().TileBusy);
    }
    // Unloading ends this instance; w() then builds a new one from the shared tile fields.
    platform::formSlot<FrmTile>().unload();

    FrmTile& again = w();
    // Mode and style survive in the fields and are pushed back into the new controls, including
    // the style label. The busy flag does not survive.
    EXPECT_TRUE(tileFields().TwoImageMode);
    EXPECT_TRUE(again.opTilez1.Value());
    EXPECT_FALSE(again.opTilez0.Value());
    EXPECT_EQ(tileFields().TileStyle, 5);
    EXPECT_EQ(again.vTile.Value(), 5);
    EXPECT_EQ(again.lTile.Caption(), QStringLiteral("Single Vertical"));
    EXPECT_FALSE(tileFields().TileBusy);
    // A fresh window: flags and thumbnails start again.
    EXPECT_TRUE(again.lT1.Caption().isEmpty());
    EXPECT_FALSE(again.iPre2.Visible());
}

TEST_F(TilerTest, TheMenusCarryTheKitsItemsInTheirPlaces)
{
    FrmTile& t = w();
    // Lists the names of a menu's items in their order in the menu.
    const auto names = [](const platform::MenuItem& menu) {
        QStringList out;
        for (const platform::MenuItem* m : menu.items())
            out << m->Name();
        return out;
    };
    EXPECT_EQ(names(t.mFile), (QStringList{"mLdBg", "mLoadImg", "mGarvoth", "mLdStash", "mOrig", "mNew", "mSave",
                                           "mSend", "mStash"}));
    EXPECT_EQ(names(t.mEd), (QStringList{"mCopyClip", "mPaste"}));
    EXPECT_EQ(names(t.mCan), (QStringList{"m64", "m86", "m76"}));
    EXPECT_FALSE(t.mStash.Visible());

    // A finished run offers "Send to Stash" with the other result menus.
    paste(pattern(8, 6));
    run();
    EXPECT_TRUE(t.mStash.Visible());
    t.mNew_Click();
    EXPECT_FALSE(t.mStash.Visible());
}

TEST_F(TilerTest, ThePanelsOkLoadsAnImageOrInBackgroundModeTheBackground)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a.bmp"));
    // A 6 by 4 test picture saved as a real file, so the panel's file list can find it.
    platform::SavePicture(pattern(6, 4, 50), file);
    FrmTile& t = w();
    // Points the folder list at the temporary folder and selects a.bmp in the file list. The
    // assertion stops the lambda if the file is not listed.
    const auto select = [&] {
        t.Dir1.setPath(dir.path());
        for (int i = 0; i < t.File1.ListCount(); ++i)
            if (t.File1.List(i) == QStringLiteral("a.bmp"))
                t.File1.setListIndex(i);
        ASSERT_GE(t.File1.ListIndex(), 0);
    };

    // "Load Image", then OK: image one, from the file.
    t.mLoadImg.choose();
    ASSERT_TRUE(t.fX.Visible());
    EXPECT_FALSE(t.cBG.Visible());
    select();
    // OK loads the selected file as image one and closes the panel.
    t.cKay.press();
    EXPECT_FALSE(t.fX.Visible());
    EXPECT_EQ(at(t.pLO.Picture(), 5, 3), at(pattern(6, 4, 50), 5, 3));
    EXPECT_EQ(t.lT1.Caption(), QStringLiteral("1"));
    EXPECT_EQ(t.iPre1.ToolTipText(), QStringLiteral("a.bmp"));
    EXPECT_FALSE(t.ckBG.Visible());

    // "Load Background": the panel with cBG over OK; a second choice while
    // it is open does nothing.
    t.lT1.setCaption(QString());
    t.mLdBg.choose();
    ASSERT_TRUE(t.fX.Visible());
    EXPECT_TRUE(t.cBG.Visible());
    // A second request for the background panel is refused while the panel is already open.
    EXPECT_FALSE(t.openPanelForBackground());
    EXPECT_EQ(t.cBG.Left(), t.cKay.Left());
    EXPECT_EQ(t.cBG.Top(), t.cKay.Top());
    // It reads as the OK it covers, and has no tooltip.
    EXPECT_EQ(t.cBG.Caption(), QStringLiteral("OK"));
    EXPECT_EQ(t.cBG.Caption(), t.cKay.Caption());
    EXPECT_TRUE(t.cBG.ToolTipText().isEmpty());
    select();
    // cBG loads the file as the background into pStash, closes the panel and hides itself again.
    t.cBG.press();
    EXPECT_FALSE(t.fX.Visible());
    EXPECT_FALSE(t.cBG.Visible());
    EXPECT_EQ(at(t.pStash.Picture(), 5, 3), at(pattern(6, 4, 50), 5, 3));
    EXPECT_TRUE(t.ckBG.Visible());
    EXPECT_EQ(t.ckBG.Value(), 1);
    EXPECT_TRUE(t.lT1.Caption().isEmpty()) << "a background is neither image";
    EXPECT_TRUE(t.lT2.ToolTipText().isEmpty());
}

TEST_F(TilerTest, AReopeningRestoresTheKeptPictureAndShowsTheInstructions)
{
    paste(pattern(7, 5, 20));
    // Unloading keeps the canvas picture, and the stash window's tile label then reads "Temp".
    w().Form_Unload();
    ASSERT_FALSE(platform::formSlot<FrmTile>().loaded());
    EXPECT_EQ(frmStash().lTile.Caption(), QStringLiteral("Temp"));

    FrmTile& t = w();
    // The kept picture comes back when the window loads, and the instructions label gets the
    // tiler's text, hidden until the menu asks for it.
    t.Form_Load();
    EXPECT_EQ(at(t.pLO.Picture(), 6, 4), at(pattern(7, 5, 20), 6, 4));
    EXPECT_EQ(t.lInst.Caption(), tilerInstructions());
    EXPECT_FALSE(t.fStruct.Visible());
    t.mInst.choose();
    EXPECT_TRUE(t.fStruct.Visible());
}
