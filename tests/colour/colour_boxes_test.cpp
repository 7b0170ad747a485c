/*
 * Checks the canvas form's colour panel by calling its event handlers directly and reading back
 * control colours, captions and the global colour state. The panel has a swatch grid, basic
 * colours picked by index or by the option arrows, per-channel strips, and option, fore and back
 * colour boxes. Mouse coordinates passed to the handlers are in twips, 15 to a pixel. Each test
 * starts from the fixture's fresh form, so values a test sets earlier within itself carry into its
 * later steps.
 */
#include "support/canvas_fixture.h"

using namespace ModGarvoth;
using platform::Colour;

namespace {
struct ColourTest : CanvasTest {
    // Bound once per test so every step works on the same form the fixture built.
    FrmCanvas& c = f();
};
} // namespace

TEST_F(ColourTest, TheSwatchesAreSixColumnsAndThreeRowsOfEightByTenCells)
{
    // Each cell is 8 pixels wide and 10 high, so cell (row, col) spans (col*8, row*10) to
    // (col*8+7, row*10+9). For example, row 2, col 1 is checked at (8, 20) and (15, 29), and both
    // must read RGB(0, 128, 0).
    const Colour rows[3][6] = {
        {platform::RGB(255, 0, 0), platform::RGB(0, 255, 0), platform::RGB(0, 0, 255), platform::RGB(255, 255, 0),
         platform::RGB(0, 255, 255), platform::RGB(255, 0, 255)},
        {platform::RGB(0, 0, 0), platform::RGB(128, 128, 128), platform::RGB(192, 192, 192),
         platform::RGB(217, 217, 217), platform::RGB(233, 233, 233), platform::RGB(255, 255, 255)},
        {platform::RGB(128, 0, 0), platform::RGB(0, 128, 0), platform::RGB(0, 0, 128), platform::RGB(128, 128, 0),
         platform::RGB(0, 128, 128), platform::RGB(128, 0, 128)},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col)
            for (auto [dx, dy] : {std::pair{0, 0}, std::pair{7, 9}}) // a cell's first and last pixel
                EXPECT_EQ(px(c.pColor, col * 8 + dx, row * 10 + dy), rows[row][col]) << row << "," << col;
}

TEST_F(ColourTest, TheBasicColoursBecomeTheOptionAndTheForeColour)
{
    // Index 0 is white and index 7 a grey. The other six are the pure primaries and secondaries,
    // in the order the option arrows name them.
    const Colour basics[] = {0xFFFFFF, platform::RGB(255, 0, 0), platform::RGB(0, 255, 0), platform::RGB(0, 0, 255),
                             platform::RGB(255, 255, 0), platform::RGB(0, 255, 255), platform::RGB(255, 0, 255),
                             platform::RGB(155, 155, 155)};
    for (int i = 0; i < 8; ++i) {
        c.ColorKeyIndex = static_cast<std::uint8_t>(i);
        c.SetBasicColor();
        EXPECT_EQ(c.lColor.BackColor(), basics[i]) << i;
        EXPECT_EQ(c.lForclr.BackColor(), basics[i]) << i;
        EXPECT_EQ(CurForeColor, basics[i]) << i;
        EXPECT_EQ(c.PicPaint.ForeColor(), basics[i]) << i;
    }
    // With no entry 8, the colours stay as index 7 left them, so CurForeColor still equals
    // basics[7].
    c.ColorKeyIndex = 8;
    c.SetBasicColor();
    EXPECT_EQ(CurForeColor, basics[7]) << "no basic colour 8";
}

TEST_F(ColourTest, TheColourOptionArrowsChooseTheBasicColourAndNameIt)
{
    // Setting the bar runs its change handler. That handler stores the index, names colour 5
    // (Cyan) in three captions and makes it the fore colour.
    c.vColors.setValue(5);
    EXPECT_EQ(BaseColorIndex, 5);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Cyan"));
    EXPECT_EQ(c.lColorVal.ToolTipText(), QStringLiteral("Color : Cyan"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Current Color : Cyan"));
    EXPECT_EQ(CurForeColor, platform::RGB(0, 255, 255));
}

TEST_F(ColourTest, ColourComponentsAreSuccessiveRemaindersAndLeaveRedInCurRed)
{
    // Components 0 to 2 of RGB(18, 52, 86) are 18, 52 and 86, and component 3 is 0. CurRed is
    // zeroed before each call yet reads 18 afterwards, so every call leaves the red component
    // there whichever one was asked for.
    const Colour colour = platform::RGB(18, 52, 86);
    const int expected[] = {18, 52, 86, 0};
    for (int which = 0; which < 4; ++which) {
        CurRed = 0;
        EXPECT_EQ(c.GetColorComponent(colour, which), expected[which]) << which;
        EXPECT_EQ(CurRed, 18) << which;
    }
}

TEST_F(ColourTest, TheSwatchesPreviewUnlessCtrlIsHeldAndClicksSetTheColours)
{
    // Pixels are scaled by 15 into twips. Pixel (12, 3) falls in column 1 (pixels 8 to 15) of row
    // 0, which is green. Pixel (2, 25) is column 0 of row 2, dark red. Pixel (60, 3) lies past the
    // 48-pixel-wide grid.
    auto moveTo = [&](int pxX, int pxY) { c.pColor_MouseMove(0, 0, static_cast<float>(pxX * 15), static_cast<float>(pxY * 15)); };
    moveTo(12, 3); // the green cell
    EXPECT_EQ(c.lColor.BackColor(), platform::RGB(0, 255, 0));
    EXPECT_EQ(c.shErSize.FillColor(), platform::RGB(0, 255, 0));
    EXPECT_FALSE(c.lHelp.Caption().isEmpty());
    c.CtrlHeld = true;
    moveTo(2, 25); // the dark red cell: the preview stays while Ctrl is held
    EXPECT_EQ(c.lColor.BackColor(), platform::RGB(0, 255, 0));
    c.CtrlHeld = false;
    moveTo(60, 3); // outside the palette: nothing changes
    EXPECT_EQ(c.lColor.BackColor(), platform::RGB(0, 255, 0));

    // Button 1 on press sets the fore colour from the cell under the pointer.
    c.pColor_MouseDown(1, 0, 12 * 15, 3 * 15);
    EXPECT_EQ(CurForeColor, platform::RGB(0, 255, 0));
    EXPECT_EQ(c.lForclr.BackColor(), platform::RGB(0, 255, 0));
    moveTo(20, 3); // blue
    // Button 2 on release sets the back colour. Pixel (20, 3) is column 2, blue.
    c.pColor_MouseUp(2, 0, 20 * 15, 3 * 15);
    EXPECT_EQ(CurBackColor, platform::RGB(0, 0, 255));
    EXPECT_EQ(c.lBkclr.BackColor(), platform::RGB(0, 0, 255));

    // Transparent Mode: a left click does not set the fore colour.
    PaintMode = PaintWithTransPix;
    // The dark red cell would change the fore colour outside this mode, so an unchanged green
    // shows that the press is ignored.
    moveTo(2, 25);
    c.pColor_MouseDown(1, 0, 2 * 15, 25 * 15);
    EXPECT_EQ(CurForeColor, platform::RGB(0, 255, 0));
}

TEST_F(ColourTest, DraggingOnAStripSetsItsChannelWithinZeroTo255)
{
    struct Case {
        float y;
        int value;
    };
    // y maps straight to 0 to 255 and is clamped at both ends. Halves go to the even neighbour:
    // 127.5 gives 128 and 126.5 gives 126.
    for (const Case k : {Case{127.5f, 128}, Case{126.5f, 126}, Case{-4, 0}, Case{0, 0}, Case{255, 255}, Case{300, 255}}) {
        c.pG_MouseMove(1, 0, 30, k.y);
        EXPECT_EQ(c.vGrn.Value(), k.value) << k.y;
        EXPECT_EQ(c.pG.ToolTipText(), QStringLiteral("Green : ") + QString::number(k.value));
        EXPECT_EQ(c.lColor.BackColor(), platform::RGB(c.vRed.Value(), k.value, c.vBlu.Value()));
    }
    // The hint shows the value before this move.
    c.pG_MouseMove(0, 0, 30, 10);
    EXPECT_TRUE(c.lHelp.Caption().contains(QStringLiteral("Current Green value: 255  (Hold Ctrl")));
    // Without the left button nothing changes.
    EXPECT_EQ(c.vGrn.Value(), 255);
}

TEST_F(ColourTest, WithCtrlHeldAStripSetsAGrey)
{
    c.CtrlHeld = true;
    struct Case {
        float y;
        int level;
    };
    // Red and blue are reset to 7 and 9 before each move, to show that the Ctrl drag overwrites
    // all three channels with the same level.
    for (const Case k : {Case{100, 100}, Case{-1, 0}, Case{0, 0}, Case{255, 255}, Case{400, 255}}) {
        c.vRed.setValue(7);
        c.vBlu.setValue(9);
        c.pG_MouseMove(1, 0, 30, k.y);
        EXPECT_EQ(c.vRed.Value(), k.level) << k.y;
        EXPECT_EQ(c.vGrn.Value(), k.level) << k.y;
        EXPECT_EQ(c.vBlu.Value(), k.level) << k.y;
        EXPECT_EQ(c.lColor.BackColor(), platform::RGB(k.level, k.level, k.level)) << k.y;
    }
    // Transparent Mode: the strips ignore the mouse.
    PaintMode = PaintWithTransPix;
    // Red stays at 255, the grey level left by the last case (y 400).
    c.pR_MouseMove(1, 0, 30, 50);
    EXPECT_EQ(c.vRed.Value(), 255);
}

TEST_F(ColourTest, TheOptionBoxSetsTheForeOrBackColourAndTheForeBoxSwaps)
{
    c.lColor.setBackColor(0x112233);
    // A left press copies the option box's colour to the fore colour; a right release copies it to
    // the back colour and the back box.
    c.lColor_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(CurForeColor, 0x112233);
    c.lColor.setBackColor(0x445566);
    c.lColor_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(CurBackColor, 0x445566);
    EXPECT_EQ(c.lBkclr.BackColor(), 0x445566);

    // A right release on the fore box swaps fore and back. HS1(3) and HS1(5) then hold the low and
    // high bytes of the new fore colour 0x445566, and HS1(0) the low byte of the new back colour
    // 0x112233.
    c.lForclr_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(c.lForclr.BackColor(), 0x445566);
    EXPECT_EQ(c.lBkclr.BackColor(), 0x112233);
    EXPECT_EQ(CurForeColor, 0x445566);
    EXPECT_EQ(CurBackColor, 0x112233);
    EXPECT_EQ(c.HS1(3).Value(), 0x66);
    EXPECT_EQ(c.HS1(5).Value(), 0x44);
    EXPECT_EQ(c.HS1(0).Value(), 0x33);
    EXPECT_EQ(c.PicPaint.ForeColor(), 0x112233) << "the swap leaves the canvas pen as it was";
}

TEST_F(ColourTest, ADoubleClickOnTheOptionBoxFillsTheCanvasAndBackspaceBringsTheDrawingBack)
{
    c.mPencil.choose();
    // Line takes twips, so the dot at (30, 30) is pixel (2, 2), which the later checks read.
    c.PicPaint.Line(30, 30, 30, 30, 0x00FF00);
    c.lColor.setBackColor(0x0000FF);
    c.lColor_DblClick();
    EXPECT_EQ(px(c.PicPaint, 2, 2), 0x0000FF);
    EXPECT_EQ(px(c.PicPaint, 700, 500), 0x0000FF);
    EXPECT_EQ(c.lBg.BackColor(), 0x0000FF);
    EXPECT_EQ(px(c.pPix, 2, 2), 0x0000FF) << "the second surface gets the new blank canvas";
    // Key code 8 is Backspace. It restores the snapshot taken before the fill, so the green dot
    // returns.
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 2, 2), 0x00FF00) << "the drawing is not lost";
}

TEST_F(ColourTest, ARightClickOnTheColourPanelOpensTheToolzMenu)
{
    // Button 1 opens nothing; only the right release (button 2) pops up the menu.
    c.fColors_MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(fake.popups.empty());
    c.fColors_MouseUp(2, 0, 0, 0);
    ASSERT_EQ(fake.popups.size(), 1u);
    EXPECT_EQ(fake.popups[0], QStringLiteral("mToolz"));
}
