#include "app/frm_lo.h"
#include "support/canvas_fixture.h"

using namespace ModGarvoth;

TEST_F(CanvasTest, ScreenSizeOnASmallerWindowGivesALockedCanvasOfTheScreen)
{
    FrmCanvas& c = f();
    c.mFull.choose();
    EXPECT_EQ(c.PicPaint.Width(), 1920 * 15);
    EXPECT_EQ(c.PicPaint.Height(), 1080 * 15);
    EXPECT_TRUE(c.CanvasLocked);
    EXPECT_TRUE(c.mLock.Checked());
    EXPECT_EQ(c.mLock.Caption(), QStringLiteral("Unlock Canvas"));
    EXPECT_TRUE(c.vWidth.Visible());
    EXPECT_TRUE(c.vHigh.Visible());
    EXPECT_TRUE(c.mLo.Visible());
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 1920 x 1080"));
}

TEST_F(CanvasTest, ACustomSizeStaysOnlyWhenWiderThanTheCanvas)
{
    FrmCanvas& c = f();
    c.mCustm.choose();
    EXPECT_TRUE(c.fCust.Visible());
    c.cCustm.press(); // 9600 x 7200: not wider than the 12000 of the start canvas
    EXPECT_EQ(c.PicPaint.Width(), 12000) << "the canvas still follows the window";
    EXPECT_FALSE(c.fCust.Visible());
    EXPECT_EQ(FilePath, QString());

    c.hCustm.setValue(15000);
    c.vCustm.setValue(9000);
    c.cCustm.press();
    EXPECT_EQ(c.PicPaint.Width(), 15000);
    EXPECT_EQ(c.PicPaint.Height(), 9000);
    EXPECT_TRUE(c.CanvasLocked);
    EXPECT_TRUE(c.vWidth.Visible());
    EXPECT_TRUE(c.vHigh.Visible());
    EXPECT_TRUE(c.mLo.Visible());
    EXPECT_EQ(c.vWidth.Max(), 3000);
    EXPECT_EQ(c.vHigh.Max(), 240);
}

TEST_F(CanvasTest, TheCustomBoxPreviewsATenthOfTheSize)
{
    FrmCanvas& c = f();
    EXPECT_EQ(c.lWid.Caption(), QStringLiteral("Width :"));
    c.hCustm.setValue(15002);
    EXPECT_EQ(c.shCustm.Width(), 1500.2);
    EXPECT_EQ(c.Shadow(7).Width(), 1500.2 - 120);
    EXPECT_EQ(c.lWid.Caption(), QStringLiteral("Width : 1000"));
    c.vCustm.dragThumb({8007});
    EXPECT_EQ(c.lHgt.Caption(), QStringLiteral("Height : 534"));
    EXPECT_EQ(c.shCustm.Height(), 800.7);
}

TEST_F(CanvasTest, ResetWhileLockedWaitsForTheUnlockAndTheNextResize)
{
    FrmCanvas& c = f();
    c.mFull.choose();
    c.mCvReset.choose();
    EXPECT_EQ(c.PicPaint.Width(), 1920 * 15) << "locked: the layout does nothing";
    c.mLock_Click();
    c.setWidth(15000);
    EXPECT_EQ(c.PicPaint.Width(), 15000 - 1760) << "now the canvas follows the window";
}

TEST_F(CanvasTest, TheOverviewShowsTheCanvasAtAThirdInAWindowThatFollowsIt)
{
    FrmCanvas& c = f();
    FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(1200 * 15);
    c.PicPaint.setHeight(900 * 15);
    c.Form_Resize();
    c.pPix.Line(3, 3, 3, 3, 0x0000FF); // on the shown second surface
    c.mLo.choose();
    FrmLO& lo = frmLO();
    EXPECT_TRUE(lo.Visible());
    EXPECT_EQ(lo.pLO.Width(), 400 * 15);
    EXPECT_EQ(lo.pLO.Height(), 300 * 15);
    EXPECT_EQ(lo.Width(), 400 * 15 + 420);
    EXPECT_EQ(lo.Height(), 300 * 15 + 640);
    EXPECT_EQ(lo.iLO.Width(), lo.pLO.Width());
    EXPECT_EQ(platform::GetPixel(lo.iLO.Picture(), 3, 3), 0x0000FF) << "the second surface's drawing is shown";
    lo.setWidth(9000);
    EXPECT_EQ(lo.Width(), 400 * 15 + 420) << "a dragged size is put back";
    lo.userClosing();
    EXPECT_FALSE(frmLOSlot().loaded()) << "closing unloads it";
}
