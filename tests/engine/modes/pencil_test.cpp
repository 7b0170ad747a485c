/*
 * Tests Pencil mode through the shared paint-mode fixture, whose constructor picks Pencil before
 * each test. The tests drive presses, moves and releases with button masks, then read back pixels,
 * captions, tooltips, timers and the two undo pictures. Beyond strokes, they cover what each press
 * and release does in any mode: the undo snapshot, naming the file on the first press, hiding the
 * pointer, the guides, and the closing steps that record AutoDrawX and AutoDrawY.
 */
#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;

namespace {
struct PencilTest : PaintModeTest {
    PencilTest() { choose(c.mPencil); }
    // Only the 40 x 40 top-left corner is read, so pixels drawn elsewhere do not count.
    PixelSet whitePixels() { return pixelsOf(kWhite, {0, 0, 40, 40}); }
};
} // namespace

// The segment from (10,10) to (14,10) adds 11 to 13 on row 10. The segment to (14,12) adds (14,10)
// and (14,11). The release at the same point adds nothing, which leaves six pixels.
TEST_F(PencilTest, AStrokeIsADotThenSegmentsThroughTheEventPoints)
{
    press(10, 10);
    EXPECT_EQ(whitePixels(), (PixelSet{{10, 10}}));
    move(14, 10);
    move(14, 12);
    release(14, 12);
    // Each one-pixel segment leaves out its last point; the next one starts there.
    EXPECT_EQ(whitePixels(), (PixelSet{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {14, 11}}));
    EXPECT_EQ(LastX, tw(14));
    EXPECT_EQ(LastY, tw(12));
}

TEST_F(PencilTest, TheWidthIsTheDrawWidthOfThatMove)
{
    c.vPencil.setValue(3);
    press(10, 10);
    // vPencil is read on each event, so narrowing it after the press narrows only the later
    // segment.
    EXPECT_EQ(whitePixels().size(), 9u) << "a 3 x 3 dot";
    c.vPencil.setValue(1);
    move(20, 10);
    EXPECT_EQ(at(15, 11), kBlack) << "the segment is one pixel wide";
    EXPECT_EQ(at(15, 10), kWhite);
}

TEST_F(PencilTest, APressTakesOneSnapshotAndARightClickPutsItBack)
{
    // After two strokes, level 1 holds the canvas from before the second press and level 2 the
    // canvas from before the first press. A button-2 release restores level 1, and repeating it
    // gives the same picture.
    press(5, 5);
    release(5, 5);
    press(6, 6);
    move(9, 6);
    release(9, 6);
    EXPECT_EQ(px(c.PicUndo, 5, 5), kWhite) << "level 1: the canvas before the second press";
    EXPECT_EQ(px(c.PicUndo, 6, 6), kBlack);
    EXPECT_EQ(px(c.pUn2, 5, 5), kBlack) << "level 2: the canvas before the first press";

    release(30, 30, 2); // a right click undoes
    EXPECT_EQ(whitePixels(), (PixelSet{{5, 5}}));
    release(30, 30, 2);
    EXPECT_EQ(whitePixels(), (PixelSet{{5, 5}})) << "the second level is not used";
}

TEST_F(PencilTest, ARightClickUndoesHidesTheFloatFrameAndRunsTheTail)
{
    c.DrawShape.setVisible(true);
    c.DrawShape.setBorderColor(0xE0E0E0);
    c.tTemp.setEnabled(true);
    c.lTell.setCaption(QStringLiteral("Maximum"));
    c.Form_KeyDown(20, 0); // guides on
    // With no press before it, this button-2 release still undoes and then runs the closing steps,
    // which reset the frame's border colour and record the release point.
    release(7, 9, 2);
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_EQ(c.DrawShape.BorderColor(), 0xC0C0C0);
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_FALSE(c.lnX.Visible());
    EXPECT_EQ(c.lTell.Caption(), QString());
    EXPECT_EQ(c.AutoDrawX, tw(7));
    EXPECT_EQ(c.AutoDrawY, tw(9));
}

TEST_F(PencilTest, CtrlAndARightClickPickTheColourUnderThePointerAndNothingElse)
{
    c.PicPaint.Line(tw(3), tw(4), tw(3), tw(4), 0x00FF80);
    c.Form_KeyDown(20, 0); // guides on
    c.lTell.setCaption(QStringLiteral("Maximum"));
    c.tGrad.setEnabled(true);
    // With key 17 down, the button-2 release copies the pixel's colour into CurForeColor, the two
    // colour boxes and shErSize, then returns. The guides, lTell, tGrad and AutoDrawX (still 500)
    // are left unchanged, and no undo is made.
    c.Form_KeyDown(17, 0);
    release(3, 4, 2);
    EXPECT_EQ(CurForeColor, 0x00FF80);
    EXPECT_EQ(c.lForclr.BackColor(), 0x00FF80);
    EXPECT_EQ(c.lColor.BackColor(), 0x00FF80);
    EXPECT_EQ(c.shErSize.FillColor(), 0x00FF80);
    EXPECT_EQ(c.shErSize.BorderColor(), 0x00FF80);
    EXPECT_TRUE(c.lnX.Visible()) << "the pick skips the release tail";
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("Maximum"));
    EXPECT_TRUE(c.tGrad.Enabled());
    EXPECT_EQ(c.AutoDrawX, 500);
    EXPECT_EQ(at(3, 4), 0x00FF80) << "no undo";

    // Outside the picture there is no colour: nothing is picked.
    releaseTw(-30, tw(4), 2);
    // -30 twips lies left of the picture, so the earlier pick stands.
    EXPECT_EQ(CurForeColor, 0x00FF80);
}

TEST_F(PencilTest, TheTooltipsRecordThePressAndTheReleasePoints)
{
    press(8, 12);
    release(20, 30);
    EXPECT_EQ(c.lXb.ToolTipText(), QStringLiteral("Mouse Down X : 8   Mouse Up X : 20"));
    EXPECT_EQ(c.lYb.ToolTipText(), QStringLiteral("Mouse Down Y : 12   Mouse Up Y : 30"));
    // The release shows the quotient unrounded, the press rounds it (halves to even).
    pressTw(127.5f, 22.5f);
    releaseTw(127.0f, 22.5f);
    // For the press, 127.5 / 15 = 8.5 and 22.5 / 15 = 1.5 round to 8 and 2. For the release, 127 /
    // 15 shows as 8.466666 and 22.5 / 15 as 1.5.
    EXPECT_EQ(c.lXb.ToolTipText(), QStringLiteral("Mouse Down X : 8   Mouse Up X : 8.466666"));
    EXPECT_EQ(c.lYb.ToolTipText(), QStringLiteral("Mouse Down Y : 2   Mouse Up Y : 1.5"));
}

TEST_F(PencilTest, MovesUpdateTheReadOutsButOnlyTheLeftButtonAloneDraws)
{
    press(10, 10);
    // A move with buttons 1 and 2 held, or with none, updates the read-outs but leaves the press
    // dot as the only white pixel.
    move(20, 15, 1 | 2);
    EXPECT_EQ(c.lX.Caption(), QStringLiteral("X : 20"));
    EXPECT_EQ(c.lY.Caption(), QStringLiteral("Y : 15"));
    EXPECT_EQ(c.lXb.Caption(), QStringLiteral("X : 20")) << "the twin repeats the caption";
    EXPECT_EQ(whitePixels().size(), 1u);
    move(22, 15, 0);
    EXPECT_EQ(whitePixels().size(), 1u);
}

TEST_F(PencilTest, TheGuidesFollowThePointerUntilTheFirstLeftPress)
{
    c.Form_KeyDown(20, 0);
    move(30, 40, 0);
    EXPECT_EQ(c.lnX.X1(), tw(30));
    EXPECT_EQ(c.lnX.X2(), tw(30));
    EXPECT_EQ(c.lnY.Y1(), tw(40));
    // The lLnX label sits 100 twips right of and 400 twips below the pointer.
    EXPECT_EQ(c.lLnX.Left(), tw(30) + 100);
    EXPECT_EQ(c.lLnX.Top(), tw(40) + 400);
    EXPECT_EQ(c.lLnX.Caption(), QStringLiteral("X : 30"));
    EXPECT_EQ(c.lLnY.Caption(), QStringLiteral("Y : 40"));
    press(30, 40);
    EXPECT_FALSE(c.lnX.Visible());
    EXPECT_FALSE(c.lLnPY.Visible());
}

TEST_F(PencilTest, OtherButtonsOnlyStopTheBlinkingAndTheMiddleOneRunsTheTail)
{
    c.tTemp2.setEnabled(true);
    c.lMode.setForeColor(0xFF8080);
    c.lTell.setCaption(QStringLiteral("Minimum"));
    // The button-2 press stops tTemp2, sets lMode's colour and clears lTell, then stops before
    // recording tooltips or drawing.
    press(5, 5, 2);
    EXPECT_FALSE(c.tTemp2.Enabled());
    EXPECT_EQ(c.lMode.ForeColor(), 0xFFC0C0);
    EXPECT_EQ(c.lTell.Caption(), QString());
    EXPECT_EQ(c.lXb.ToolTipText(), QString()) << "no press bookkeeping";
    EXPECT_EQ(whitePixels().size(), 0u);

    c.tPenUp.setEnabled(true);
    c.mSel.setVisible(false);
    // The button-4 release stops tPenUp, records AutoDrawX and AutoDrawY and shows mSel.
    release(11, 12, 4);
    EXPECT_FALSE(c.tPenUp.Enabled());
    EXPECT_EQ(c.AutoDrawX, tw(11));
    EXPECT_EQ(c.AutoDrawY, tw(12));
    EXPECT_TRUE(c.mSel.Visible());
}

TEST_F(PencilTest, TheFirstPressFixesAFollowingCanvas)
{
    ASSERT_EQ(FilePath, QString());
    press(1, 1);
    EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 800 x 584")) << "no title refresh";
    c.setWidth(15000);
    EXPECT_EQ(c.PicPaint.Width(), 12000) << "the next layout keeps the size";
}

TEST_F(PencilTest, APressOnATallCanvasStillDraws)
{
    tallCanvas(3000);
    const int before = platform::trappedErrorCount();
    press(10, 2900);
    move(12, 2950);
    EXPECT_EQ(at(10, 2900), kWhite);
    EXPECT_EQ(at(11, 2925), kWhite);
    // 2950 pixels are 44250 twips, past 32767, yet PointY holds them and no error is trapped.
    EXPECT_EQ(c.PointY, 2950 * 15);
    EXPECT_EQ(platform::trappedErrorCount(), before);
}

TEST_F(PencilTest, HidePointerOnMouseDownHidesItUntilTheRelease)
{
    c.ckHide.setValue(1);
    press(3, 3);
    EXPECT_EQ(c.PicPaint.MousePointer(), 99);
    EXPECT_EQ(c.PicPaint.MouseIcon().size(), QSize(16, 16));
    release(3, 3);
    EXPECT_EQ(c.PicPaint.MousePointer(), 2);
}

TEST_F(PencilTest, AModeWithoutArmsStillRunsTheFrameOfAPress)
{
    // The press still names the file and snapshots the white pixel at (0,0).
    c.mtCvShapes.choose(); // Canvas Gradients draws only from its button
    c.PicPaint.Line(0, 0, 0, 0, kWhite);
    press(4, 4);
    EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
    EXPECT_EQ(px(c.PicUndo, 0, 0), kWhite) << "the undo snapshot was taken";
    EXPECT_EQ(at(4, 4), kBlack) << "nothing drawn";
}

TEST_F(PencilTest, EnlargingTheWindowAfterDrawingKeepsTheWholeDrawing)
{
    press(400, 583); // the canvas's bottom row
    release(400, 583);
    // One resize from the window system, larger both ways.
    c.userResized(1100, 800);
    // The canvas stays 800 x 584 pixels, so the dot in its last row survives, and FilePath is
    // empty again after that one layout.
    EXPECT_EQ(c.PicPaint.Width(), 12000);
    EXPECT_EQ(c.PicPaint.Height(), 8760);
    EXPECT_EQ(at(400, 583), kWhite);
    EXPECT_EQ(FilePath, QString()) << "the size was fixed for that one layout";
}
