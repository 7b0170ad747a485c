// Every mode of the menu, chosen on a freshly started window: what its panel
// shows afterwards.
#include "panel/outline.h"
#include "support/canvas_fixture.h"
#include "tools/blue/frm_blue.h"

#include <optional>

using namespace ModGarvoth;

namespace {
// Expected state of one value bar, where n picks vVal1..vVal5 through bar(). A bar left out of a
// row's list must be hidden, and only its visibility is checked. A listed bar with visible false
// is checked for range, value and outline but must still be hidden, as with Mirror Draw's bar 1.
struct Bar {
    int n; // 1 to 5
    // Compared as given with Min(), Max() and Value(). min may exceed max: Freehand Pencil's bar 1
    // runs from 40 to 1 and starts at 4.
    int min, max, value;
    // Chooses which of the two outline colours the bar's Shadow(n) frame must have.
    bool inUse;
    bool visible = true;
};

// The expected panel after choosing one menu item, looked up by item name.
struct ModeCase {
    const char* item; // the menu item's name
    // Must match both the global PaintMode and the window's SavedMode.
    int mode;
    const char* lMode; // nullptr: the previous mode's caption stays
    // Like lMode, nullptr means the status caption captured before the choice must stay.
    const char* lStats;
    std::vector<Bar> bars;
    // Expected visibility of the two option boxes.
    bool ckVal, ckVal2;
    // Expected visibility of the three frames named after these fields.
    bool fBow, fInt, fPencil;
    // Checked against both vInt's value and tAir's interval. Most rows expect 20; AirBrush expects
    // 1 and Text Brush expects 200.
    int interval;
    // An empty value skips the check, although every row in kModes sets one.
    std::optional<int> helpTop; // lHelpb.Top
};

// Looks only two levels deep under mToolz: its items, then their items, returning the first item
// whose Name() matches. A name found nowhere throws, so a misspelled row fails loudly instead of
// choosing nothing.
platform::MenuItem& itemNamed(FrmCanvas& c, const QString& name)
{
    for (platform::MenuItem* top : {&c.mToolz})
        for (platform::MenuItem* a : top->items()) {
            if (a->Name() == name)
                return *a;
            for (platform::MenuItem* b : a->items())
                if (b->Name() == name)
                    return *b;
        }
    throw std::runtime_error("no menu item " + name.toStdString());
}

// n must be 1 to 5; it maps straight onto vVal1..vVal5, the same numbering as Shadow(n) below.
platform::ScrollBar& bar(FrmCanvas& c, int n)
{
    platform::ScrollBar* bars[] = {&c.vVal1, &c.vVal2, &c.vVal3, &c.vVal4, &c.vVal5};
    return *bars[n - 1];
}

// Rows run in mode order, except Select Colour (18), which follows Select Rect (19). The last
// value of each row is the expected lHelpb.Top. The two select rows carry nullptr captions, so
// their caption checks compare against the captions captured before the choice.
const ModeCase kModes[] = {
    {"mPencil", 0, "Freehand Pencil", "Proceed...", {{1, 40, 1, 4, false}}, true, false, true, false, true, 20, 2040},
    {"mSingle", 1, "Draw Line", "Single Mode", {{1, 1200, 40, 60, false}}, true, true, false, false, true, 20, 2040},
    {"mSngBox", 2, "Draw Shapes", "Proceed...", {{1, 960, 40, 40, false}, {2, 7, 0, 1, true}, {3, 3, 0, 0, true}}, true, true, false, false, true, 20, 3000},
    {"mAir", 3, "AirBrush", "Proceed...", {{1, 160, 1, 5, true}}, false, true, true, true, true, 1, 2040},
    {"mShadow", 4, "Shadow Draw", "Proceed...", {{1, 960, 40, 40, true}}, true, true, true, false, true, 20, 2040},
    {"mMirLine", 5, "Mirror Line", "Proceed...", {}, true, false, false, false, true, 20, 3000},
    {"mEr", 6, "Eraser", "Proceed...", {{1, 1600, 20, 120, true}}, false, false, true, false, true, 20, 2040},
    {"mBrushes", 7, "Brushes", "Horizontal", {{1, 55, 0, 0, true}, {2, 20, 1, 4, true}}, true, true, true, true, true, 20, 2040},
    {"mBallz", 8, "Gradient Spheres", "Proceed...", {{1, 500, 20, 50, true}, {2, 25, 1, 10, true}, {3, 24, 1, 6, true}, {4, 6, 0, 0, true}}, true, true, false, true, false, 20, 3000},
    {"mBubble", 9, "Boxes N Bubblez", "Proceed...", {{1, 12, 1, 2, true}, {2, 960, 120, 240, false}, {3, 24, 3, 6, false}}, true, true, true, true, true, 20, 2520},
    {"mCrazyLn", 10, "Crazy Linez", "Equation : 1", {{1, 50, 1, 1, true}}, false, false, true, false, true, 20, 2040},
    {"mCircFx", 11, "Circle FX", "Proceed...", {{1, 10, 1, 3, true}, {2, 500, 20, 50, true}, {3, 20, 1, 12, true}, {4, 60, 1, 5, true}, {5, 36, 1, 6, true}}, false, true, true, true, false, 20, 3600},
    {"mSpir2", 12, "GeoSpiralz", "Proceed...", {{1, 15, 0, 0, true}, {2, 32, 1, 3, true}, {3, 8, 1, 3, true}, {4, 2, 0, 0, true}, {5, 1200, 60, 120, false}}, true, false, true, false, true, 20, 3600},
    {"mPwp", 14, "Paint w/Pix", "Proceed...", {}, false, false, false, false, false, 20, 3600},
    {"mFF", 15, "FloodFill", "Proceed...", {}, false, false, false, false, false, 20, 2040},
    {"mSpr3", 16, "Freehand Spiralz", "Orbital Mode", {{1, 72, 6, 12, true}}, true, true, true, false, true, 20, 2040},
    {"mMini", 17, "Mini Gradients", "Proceed...", {{1, 0, 2, 0, true}, {2, 1, 20, 2, false}, {3, 24, 1, 6, false}, {4, 6, 0, 0, true}}, false, false, false, false, false, 20, 3000},
    {"mSelRect", 19, nullptr, nullptr, {}, false, false, false, false, true, 20, 2040},
    {"mSelClr", 18, nullptr, nullptr, {}, false, false, false, false, true, 20, 2040},
    // The text panels would cover the help: it starts under the panel (at
    // 960 twips, or 720 once 3D Text has raised it).
    {"mTxBrush", 20, "Text Brush", "Interval : 200", {}, false, false, true, true, false, 200, 960 + 4575},
    {"mText", 21, "3D Text", "Proceed...", {}, false, false, false, false, false, 20, 720 + 4575},
    {"mCrzyPen", 23, "kRAzY peNCiL", "pROcEed...", {{1, 13, 0, 13, false}}, true, true, false, false, true, 20, 2040},
    {"mGpen", 24, "Mirror Draw", "Proceed...", {{1, 50, 2, 16, true, false}}, true, true, true, true, true, 20, 3000},
    {"mtCvShapes", 25, "Canvas Gradients", "Diamond", {{1, 0, 3, 0, true}, {2, 20, 2, 2, false}, {3, 24, 1, 6, false}}, false, false, true, false, false, 20, 3600},
    {"mShadTx", 29, "Shadow Text", "Proceed...", {}, false, false, true, false, true, 20, 960 + 4575},
    {"mSaw", 30, "Polygons Plus", "Proceed...", {{1, 960, 60, 60, true}}, false, false, true, false, true, 20, 2040},
};
} // namespace

// Each row is checked on a new window: all forms are unloaded and the shared state is reset first.
// Without this, a row would start from the panel that the row before it left.
TEST_F(CanvasTest, EveryModeItemShowsItsOwnPanel)
{
    for (const ModeCase& k : kModes) {
        platform::unloadAllForms();
        ModGarvoth::ResetState();
        FrmCanvas& c = f();
        const QString item = QString::fromLatin1(k.item);
        SCOPED_TRACE(k.item);
        // Captured before the choice so that rows with nullptr captions can assert the choice left
        // them unchanged.
        const QString modeBefore = c.lMode.Caption(), statsBefore = c.lStats.Caption();
        itemNamed(c, item).choose();
        EXPECT_EQ(PaintMode, k.mode);
        EXPECT_EQ(c.SavedMode, k.mode);
        EXPECT_EQ(c.lMode.Caption(), k.lMode ? QString::fromLatin1(k.lMode) : modeBefore);
        EXPECT_EQ(c.lStats.Caption(), k.lStats ? QString::fromLatin1(k.lStats) : statsBefore);
        // Every mode in the table leaves the help line empty.
        EXPECT_EQ(c.lHelp.Caption(), QString());
        for (int n = 1; n <= 5; ++n) {
            // Looks up the row's entry for bar n. With no entry the bar must be hidden and its
            // range is not checked.
            auto expected = std::find_if(k.bars.begin(), k.bars.end(), [n](const Bar& b) { return b.n == n; });
            const bool visible = expected != k.bars.end() && expected->visible;
            EXPECT_EQ(bar(c, n).Visible(), visible) << "bar " << n;
            if (expected == k.bars.end())
                continue;
            EXPECT_EQ(bar(c, n).Min(), expected->min) << "bar " << n;
            EXPECT_EQ(bar(c, n).Max(), expected->max) << "bar " << n;
            EXPECT_EQ(bar(c, n).Value(), expected->value) << "bar " << n;
            // The outline frame shares the bar's index, so Shadow(1) frames vVal1.
            EXPECT_EQ(c.Shadow(n).BorderColor(), expected->inUse ? panel::kOutlineInUse : panel::kOutlineNotInUse)
                << "bar " << n;
        }
        EXPECT_EQ(c.ckVal.Visible(), k.ckVal);
        EXPECT_EQ(c.ckVal2.Visible(), k.ckVal2);
        EXPECT_EQ(c.fBow.Visible(), k.fBow);
        EXPECT_EQ(c.fInt.Visible(), k.fInt);
        EXPECT_EQ(c.fPencil.Visible(), k.fPencil);
        EXPECT_EQ(c.vInt.Value(), k.interval);
        EXPECT_EQ(c.tAir.Interval(), k.interval);
        // helpTop is compared in twips; see the note above the text rows for the 960 and 720
        // bases.
        if (k.helpTop) {
            EXPECT_EQ(c.lHelpb.Top(), *k.helpTop);
        }
    }
}

// All choices run on one window, in order, so some checks depend on the step before. DrawOffset
// still reads 60 after GeoSpiralz because Draw Line set it. Open is disabled by FloodFill and
// enabled again by Canvas Gradients.
TEST_F(CanvasTest, ModeSettingsWriteTheirOwnStateAndSurfaces)
{
    FrmCanvas& c = f();
    // A value other than 60 shows that Draw Line overwrites the offset rather than keeping it.
    DrawOffset = 300;
    c.mSingle.choose();
    EXPECT_EQ(DrawOffset, 60) << "Draw Line always starts at 60";

    c.mBrushes.choose();
    EXPECT_EQ(c.ckVal.Value(), 1);
    EXPECT_EQ(c.ckVal2.Value(), 0);

    c.mBubble.choose();
    EXPECT_EQ(c.ckVal2.Value(), 1);
    EXPECT_FALSE(c.vVal2.Enabled());
    EXPECT_FALSE(c.vVal3.Enabled());

    c.mCrazyLn.choose();
    EXPECT_EQ(c.CrazyLineEquation, 1);

    c.mEr.choose();
    EXPECT_TRUE(c.shErSize.Visible());
    // Both sides match bar 1's starting value of 120 in the Eraser row of the table.
    EXPECT_EQ(c.shErSize.Width(), 120);
    EXPECT_EQ(c.shErSize.Height(), 120);

    c.mSpir2.choose();
    EXPECT_EQ(DrawOffset, 60) << "bar 5 shows 120 but is not in use yet";
    EXPECT_TRUE(c.cCan.Visible());
    EXPECT_FALSE(c.ckHide.Visible());

    c.mPwp.choose();
    EXPECT_FALSE(c.cCan.Enabled());
    EXPECT_TRUE(c.fColCov.Visible());

    c.mFF.choose();
    EXPECT_TRUE(c.pPix.Visible());
    EXPECT_FALSE(c.mnuOpen.Enabled());
    EXPECT_FALSE(c.mnuPaste.Enabled());

    c.mtCvShapes.choose();
    EXPECT_TRUE(c.opVert(0).Visible());
    EXPECT_TRUE(c.opVert(0).Value());
    EXPECT_FALSE(c.GradVertical);
    EXPECT_FALSE(c.vColmode.Visible());
    EXPECT_TRUE(c.vColors.Visible());
    EXPECT_TRUE(c.mnuOpen.Enabled()) << "the next reset enables Open again";

    c.mTxBrush.choose();
    EXPECT_TRUE(c.fText.Visible());
    EXPECT_TRUE(c.ckTx.Visible());
    EXPECT_EQ(c.lstFont.ListIndex(), 0);
    // The same 960 twips that the Text Brush row adds to the help's top.
    EXPECT_EQ(c.fText.Top(), 960);

    c.mShadTx.choose();
    EXPECT_TRUE(c.fShad.Visible());
    EXPECT_FALSE(c.fText.Visible());
}

TEST_F(CanvasTest, CrazyPencilWarnsAndWidensThePen)
{
    FrmCanvas& c = f();
    c.mCrzyPen.choose();
    // ASSERT ends the test when the count is not one, before messages[0] is read.
    ASSERT_EQ(fake.messages.size(), 1u);
    // The title is 44 spaces followed by the text.
    EXPECT_EQ(fake.messages[0].first, QString(44, QLatin1Char(' ')) + QStringLiteral("WHO'S IDEA WAS THIS?!!"));
    EXPECT_EQ(fake.messages[0].second,
              QStringLiteral("Click the paint area once or so to initialize, then hang on 'cause this thing is NUTZ!"));
    // The width 60 must agree in three places: the bar, the global PenWidth and the label.
    EXPECT_EQ(c.vPencil.Value(), 60);
    EXPECT_EQ(PenWidth, 60);
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 60"));
}

// One pixel of 0x0000FF is drawn at (0, 0) in Pencil mode, so the surface after the choice can be
// shown to start from a copy of the canvas.
TEST_F(CanvasTest, ThreeDTextDrawsAtOnceOverACopyOfTheCanvas)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.PicPaint.Line(0, 0, 0, 0, 0x0000FF);
    c.mText.choose();
    EXPECT_TRUE(c.pPix.Visible());
    EXPECT_FALSE(c.PicPaint.Visible());
    EXPECT_EQ(c.fText.Top(), 720);
    EXPECT_EQ(c.pPix.FontSize(), 24);
    EXPECT_EQ(px(c.pPix, 0, 0), 0x0000FF) << "the canvas copy";
    // Some layer of the text, in a colour of the ramp, near the centre (320, 240).
    int text = 0;
    // Counts non-black pixels in the 240 by 80 box around the centre. More than 50 means some text
    // was drawn, while the far point (780, 500) must stay black.
    for (int y = 200; y < 280; ++y)
        for (int x = 200; x < 440; ++x)
            text += px(c.pPix, x, y) != 0x000000;
    EXPECT_GT(text, 50);
    EXPECT_EQ(px(c.pPix, 780, 500), 0x000000);
}

TEST_F(CanvasTest, TransparentModeHandsOverToTheTransparencyWindow)
{
    FrmCanvas& c = f();
    c.Show();
    // A 4 by 4 picture is placed in pT1 so the test can see that the choice clears it.
    c.pT1.setPicture(QImage(4, 4, QImage::Format_RGB32));
    c.mBluScrn.choose();
    EXPECT_EQ(PaintMode, PaintWithTransPix);
    EXPECT_TRUE(c.pT1.Picture().isNull());
    EXPECT_TRUE(frmBlue().Visible());
    EXPECT_FALSE(c.Visible());
    // Closing the window gives the main window back.
    frmBlue().userClosing();
    EXPECT_TRUE(c.Visible());
}

TEST_F(CanvasTest, ShadowDrawAfterALargeOffsetShowsItAtTheBarsEndAndFinishesItsPanel)
{
    FrmCanvas& c = f();
    c.mSingle.choose();
    c.ckVal.setValue(1); // the offset bar in use
    // 1200 fits Draw Line's bar, whose range in the table is 1 to 1200, and the handler copies it
    // into DrawOffset.
    c.vVal1.setValue(1200);
    ASSERT_EQ(DrawOffset, 1200);
    c.mShadow.choose();
    // Shadow Draw's bar runs from 960 to 40, so the carried offset of 1200 is shown at 960.
    EXPECT_EQ(c.vVal1.Value(), 960);
    EXPECT_EQ(c.lMode.Caption(), QStringLiteral("Shadow Draw"));
    // These last settings come after the bar in the mode's setup, so they show that the
    // out-of-range value did not stop it.
    EXPECT_TRUE(c.fBow.Visible()) << "the settings ran to the end";
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Proceed..."));
}
