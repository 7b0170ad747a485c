#include "support/canvas_fixture.h"

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
}

TEST_F(CanvasTest, TwoUndoLevelsWithBackspaceAndCtrlBackspace)
{
    FrmCanvas& c = f();
    c.mPencil.choose(); // paints on the canvas itself
    auto paint = [&](platform::Colour col) { c.PicPaint.Line(0, 0, 0, 0, col); };

    paint(kRed);
    c.SaveUndo();
    paint(kBlue);
    c.SaveUndo();
    EXPECT_EQ(px(c.PicUndo, 0, 0), kBlue);
    EXPECT_EQ(px(c.pUn2, 0, 0), kRed);
    EXPECT_EQ(px(c.pPix, 0, 0), kBlue) << "a hidden second surface gets a copy of the canvas";

    paint(kWhite);
    c.Form_KeyDown(8, 0); // Backspace
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue);
    paint(kWhite);
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue) << "the same level again: there is no redo";

    c.Form_KeyDown(17, 0); // Ctrl held
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kRed);
    c.Form_KeyUp(17, 0);
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue);
    EXPECT_EQ(px(c.pPix, 0, 0), kBlue);
}

TEST_F(CanvasTest, SavingFlattensTheShownSecondSurfaceIntoTheCanvas)
{
    FrmCanvas& c = f();
    ASSERT_TRUE(c.pPix.Visible());
    c.pPix.Line(1, 1, 1, 1, kRed); // the second surface is designed in pixels
    EXPECT_EQ(px(c.PicPaint, 1, 1), 0x000000);
    c.SaveUndo();
    EXPECT_EQ(px(c.PicPaint, 1, 1), kRed);
    EXPECT_EQ(px(c.PicUndo, 1, 1), kRed);
    EXPECT_EQ(px(c.pPix, 1, 1), kRed);
}

TEST_F(CanvasTest, TextPanelsSwitchOffTheSecondGroupOfKeys)
{
    FrmCanvas& c = f();
    c.fText.setVisible(true);
    c.Form_KeyDown(20, 0); // Caps Lock
    EXPECT_FALSE(c.lnX.Visible());
    c.Form_KeyDown(17, 0); // Ctrl still acts
    EXPECT_TRUE(c.CtrlHeld);
    c.fText.setVisible(false);
    c.Form_KeyDown('Z', 0);
    ASSERT_EQ(fake.popups.size(), 1u);
    EXPECT_EQ(fake.popups[0], QStringLiteral("mToolz"));
}
