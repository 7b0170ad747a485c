/*
 * Checks what the mode menu items and SetupModePanel leave on the panel: PaintMode and SavedMode,
 * which bars, boxes and frames show, bar ranges, captions, and the outline colours Shadow(n)
 * reports for bars in use and not in use. Each test chooses a mode item and then reads the canvas
 * state. The mode's option handlers are expected to run during the reset, so the status line keeps
 * whatever the last handler wrote.
 */
#include "panel/outline.h"
#include "support/canvas_fixture.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

TEST_F(CanvasTest, ChoosingPencilResetsThePanelAndShowsItsOwnControls)
{
    FrmCanvas& c = f();
    // Changed beforehand so the reset is visible: vInt 50 becomes 20, draw mode 7 becomes 13, and
    // cSwap goes from shown to hidden.
    c.vInt.setValue(50);
    c.PicPaint.setDrawMode(7);
    c.cSwap.setVisible(true);
    c.mPencil.choose();

    EXPECT_EQ(PaintMode, FreehandPencil);
    EXPECT_EQ(c.SavedMode, FreehandPencil);
    EXPECT_EQ(c.PicPaint.DrawMode(), 13);
    EXPECT_EQ(c.vInt.Value(), 20);
    EXPECT_EQ(c.tAir.Interval(), 20) << "the interval reached the repeat timers";
    EXPECT_FALSE(c.cSwap.Visible());
    EXPECT_EQ(c.lMode.Caption(), QStringLiteral("Freehand Pencil"));
    EXPECT_EQ(c.lModeB.Caption(), QStringLiteral("Freehand Pencil"));
    // The range runs from 40 down to 1 as set; the value 4 lies inside it.
    EXPECT_EQ(c.vVal1.Min(), 40);
    EXPECT_EQ(c.vVal1.Max(), 1);
    EXPECT_EQ(c.vVal1.Value(), 4);
    EXPECT_TRUE(c.vVal1.Visible());
    EXPECT_TRUE(c.lVal1.Visible());
    EXPECT_FALSE(c.vVal2.Visible());
    EXPECT_TRUE(c.ckVal.Visible());
    EXPECT_EQ(c.ckVal.Value(), 0);
    EXPECT_FALSE(c.ckVal2.Visible());
    EXPECT_EQ(c.Shadow(24).BorderColor(), kOutlineInUse);
    EXPECT_EQ(c.Shadow(1).BorderColor(), kOutlineNotInUse) << "bar 1 acts only with AutoDraw on";
    EXPECT_TRUE(c.fBow.Visible());
    EXPECT_TRUE(c.vColors.Visible());
    EXPECT_TRUE(c.fPencil.Visible());
    EXPECT_FALSE(c.fInt.Visible());
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Proceed..."));
    EXPECT_EQ(c.lHelp.Caption(), QString());
    // Layout 0's tops, with lHelp 15 below lHelpb, as in TheHelpLabelsTakeOneOfFivePlaces.
    EXPECT_EQ(c.lHelpb.Top(), 2040);
    EXPECT_EQ(c.lHelp.Top(), 2055);
    EXPECT_EQ(c.lHelpb.Height(), c.fVal.Height());
    EXPECT_TRUE(c.PicPaint.Visible());
    EXPECT_FALSE(c.pPix.Visible());
    EXPECT_EQ(c.PicPaint.MousePointer(), 2);
}

TEST_F(CanvasTest, LeavingASecondSurfaceModeFlattensItIntoTheCanvas)
{
    FrmCanvas& c = f();
    // Drawn on the second surface so leaving it must carry the pixel into both PicPaint and
    // PicUndo.
    c.pPix.Line(2, 2, 2, 2, 0x00FF00); // the second surface is designed in pixels
    c.mPencil.choose();
    EXPECT_EQ(px(c.PicPaint, 2, 2), 0x00FF00);
    EXPECT_EQ(px(c.PicUndo, 2, 2), 0x00FF00);
    EXPECT_TRUE(c.PicPaint.Visible());
    EXPECT_FALSE(c.pPix.Visible());
}

TEST_F(CanvasTest, FreehandSpiralzRunsItsOptionHandlersAndShowsTheSecondSurface)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.vColmode.setValue(Standard);
    c.mSpr3.choose();
    EXPECT_EQ(c.vVal1.Value(), 12);
    EXPECT_EQ(c.Shadow(1).BorderColor(), kOutlineInUse);
    EXPECT_EQ(c.ckVal.Value(), 1);
    EXPECT_EQ(c.vColmode.Value(), Rainbow);
    // The colour-mode handler ran last: its word stays in the status line.
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Rainbow"));
    EXPECT_FALSE(c.vColors.Visible()) << "Rainbow hides the colour-option arrows again";
    EXPECT_TRUE(c.vVar.Visible());
    EXPECT_TRUE(c.pPix.Visible());
    EXPECT_FALSE(c.PicPaint.Visible());
    EXPECT_FALSE(c.mnuPaste.Enabled());

    // Lines per pass follow bar 1 now that it is in use.
    c.vVal1.clickArrowTowardsMin();
    EXPECT_EQ(LinesPerPass, 18);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Lines/Pass : 18"));
}

TEST_F(CanvasTest, TheSecondOptionSwitchesBetweenFreehandSpiralzAndMiniSpirals)
{
    FrmCanvas& c = f();
    // Set beforehand so the switch back to FreehandSpiralz shows it disables tTemp and hides pPX.
    c.tTemp.setEnabled(true);
    c.pPX.setVisible(true);
    c.ckVal2.setValue(1);
    EXPECT_EQ(PaintMode, MiniSpirals);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("MiniMode"));
    EXPECT_EQ(c.SavedMode, FreehandSpiralz);
    c.ckVal2.setValue(0);
    EXPECT_EQ(PaintMode, FreehandSpiralz);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Fullscreen"));
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_FALSE(c.pPX.Visible());
    EXPECT_FALSE(c.Dshp.Visible());
}

TEST_F(CanvasTest, ACheckedOptionRunsItsClickForTheNewModeDuringTheReset)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.ckVal.setValue(1); // AutoDraw on
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("AutoDraw Enabled"));
    EXPECT_FALSE(c.vMax.Enabled());
    EXPECT_TRUE(c.fInt.Visible());
    // Choosing the mode again clears the box: its handler runs with mode 0.
    c.mPencil.choose();
    // The handler running with mode 0 undoes AutoDraw: vMax enabled, bar 2 not in use, fInt
    // hidden.
    EXPECT_TRUE(c.vMax.Enabled());
    EXPECT_EQ(c.Shadow(2).BorderColor(), kOutlineNotInUse);
    EXPECT_FALSE(c.fInt.Visible());
}

TEST_F(CanvasTest, ModesWithoutSettingsOnlyReset)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.lStats.setCaption(QStringLiteral("kept"));
    // For these four modes the reset writes neither caption nor status and hides bar 1, yet
    // SavedMode follows each one.
    for (std::uint8_t mode : {13, 22, 27, 28}) {
        PaintMode = mode;
        c.SetupModePanel();
        EXPECT_EQ(c.lMode.Caption(), QStringLiteral("Freehand Pencil")) << int(mode);
        EXPECT_EQ(c.lStats.Caption(), QStringLiteral("kept")) << int(mode);
        EXPECT_FALSE(c.vVal1.Visible()) << int(mode);
        EXPECT_EQ(c.SavedMode, mode);
    }
}

TEST_F(CanvasTest, SelectionItemsSaveTwiceSoBothLevelsHoldTheCanvas)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    // One pixel drawn before choosing mSelRect must appear in both PicUndo and pUn2.
    c.PicPaint.Line(0, 0, 0, 0, 0x0000FF);
    c.mSelRect.choose();
    EXPECT_EQ(px(c.PicUndo, 0, 0), 0x0000FF);
    EXPECT_EQ(px(c.pUn2, 0, 0), 0x0000FF);
    EXPECT_EQ(c.lMode.Caption(), QStringLiteral("Freehand Pencil")) << "no caption of its own";
}

TEST_F(CanvasTest, SelectForTransparencyKeepsThePanelUntilAnotherModeItem)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    // Sets TransSelect and the selection mode but keeps SavedMode and the pencil's panel.
    c.mTrans.choose();
    EXPECT_TRUE(c.TransSelect);
    EXPECT_EQ(PaintMode, SelectRectangle);
    EXPECT_EQ(c.SavedMode, FreehandPencil);
    EXPECT_TRUE(c.vVal1.Visible()) << "the previous mode's panel stays";
    EXPECT_EQ(c.lHelpb.Top(), 2040);
    // Any other mode item ends the pending hand-over to the transparency tool.
    c.mSelRect.choose();
    EXPECT_FALSE(c.TransSelect);
    c.mTrans.choose();
    c.mAir.choose();
    EXPECT_FALSE(c.TransSelect);
}

TEST_F(CanvasTest, TheHelpLabelsTakeOneOfFivePlaces)
{
    FrmCanvas& c = f();
    const int tops[] = {2040, 2520, 3000, 3600, 4000};
    for (std::uint8_t layout = 0; layout < 5; ++layout) {
        c.HelpLayout = layout;
        c.LayoutHelpPanel();
        EXPECT_EQ(c.lHelpb.Top(), tops[layout]);
        // lHelp stays 15 below lHelpb in every layout.
        EXPECT_EQ(c.lHelp.Top(), tops[layout] + 15);
    }
    c.HelpLayout = 9; // outside: only the help line moves, from the last top
    c.lHelp.setTop(0);
    c.LayoutHelpPanel();
    // 4000 + 15: the help line takes the last layout's top plus 15.
    EXPECT_EQ(c.lHelp.Top(), 4015);
}
