/*
 * Tests the shadow-text mode. The fixture chooses the mode, makes the fore colour box white and
 * CurBackColor red, and gives the canvas a 20-point bold font. Each test presses, and sometimes
 * drags, through the PaintModeTest helpers. It then rebuilds the expected picture on a scratch
 * box: the text is printed in red at the shadow offset and in white at the pointer. The scratch
 * box is compared with the canvas pixel for pixel. Colour counts guard some comparisons, so that
 * an all-black match cannot pass.
 */
#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;
using platform::PictureBox;

namespace {
constexpr platform::Colour kRed = 0x0000FF, kGreen = 0x00FF00;

struct ShadowTextTest : PaintModeTest {
    ScratchBox sb;
    // An alias for the scratch box's picture, so the helpers below print on it directly.
    PictureBox& scratch = sb.box;

    ShadowTextTest()
    {
        choose(c.mShadTx);
        // The text is expected in this box's colour (white) and the shadow in CurBackColor (red).
        c.lForclr.setBackColor(kWhite);
        CurBackColor = kRed;
        // Large enough for every glyph to leave pixels.
        c.PicPaint.setFontSize(20);
        c.PicPaint.setFontBold(true);
    }

    // A black box the canvas's size, with the canvas's font.
    void resetScratch() { sb.like(c.PicPaint); }
    void printOnScratch(double x, double y, platform::Colour colour, const QString& text = QStringLiteral("Brindlewick"))
    {
        scratch.setCurrentX(x);
        scratch.setCurrentY(y);
        scratch.setForeColor(colour);
        scratch.Print(text);
    }
    // The count of pixels where the scratch box and the canvas differ; 0 means the canvas holds
    // exactly what was printed on the scratch box.
    int differences() { return sb.differences(c.PicPaint); }
    int countOnScratch(platform::Colour colour) const { return ScratchBox::count(scratch, colour); }
};
} // namespace

TEST_F(ShadowTextTest, APressPrintsTheShadowInTheBackColourUnderTheTextInTheForeColour)
{
    c.ShadowOffsetX = 45;
    c.ShadowOffsetY = 30;
    press(20, 20);

    resetScratch();
    // The shadow is printed first so the white text overwrites it where they overlap. At 15 twips
    // a pixel, the offsets of 45 and 30 twips are 3 and 2 pixels.
    printOnScratch(tw(20) + 45, tw(20) + 30, kRed);
    printOnScratch(tw(20), tw(20), kWhite);
    // These guards make sure both prints left pixels, so a zero difference is not two blank
    // pictures matching.
    ASSERT_GT(countOnScratch(kRed), 0);
    ASSERT_GT(countOnScratch(kWhite), 0);
    EXPECT_EQ(differences(), 0);
    EXPECT_EQ(c.PicPaint.ForeColor(), kWhite) << "the canvas keeps the fore colour";
}

TEST_F(ShadowTextTest, WithoutAnOffsetOnlyTheForeColourShows)
{
    press(30, 40);
    resetScratch();
    printOnScratch(tw(30), tw(40), kWhite);
    EXPECT_EQ(differences(), 0);
    // With a zero offset the red shadow lies exactly under the white text, so none of it can be
    // seen.
    EXPECT_EQ(countOf(kRed), 0);
}

TEST_F(ShadowTextTest, TheShadowPositionIsRoundedToWholeTwipsHalvesToEven)
{
    c.ShadowOffsetX = -45;
    c.ShadowOffsetY = -30;
    // pressTw takes twips, which allows a half-twip press at 307.5; the shadow then falls at 262.5
    // and 277.5 before rounding.
    pressTw(307.5f, 307.5f);
    resetScratch();
    // 262.5 -> 262 and 277.5 -> 278: pixels 17 and 19, where the unrounded
    // 262.5 and 277.5 would fall on 18 and 18.
    printOnScratch(262, 278, kRed);
    // The text itself is expected at the unrounded press position.
    printOnScratch(307.5, 307.5, kWhite);
    EXPECT_EQ(differences(), 0);
}

TEST_F(ShadowTextTest, TheDragPrintsOnlyWhileItsBoxIsChecked)
{
    c.ShadowOffsetX = 30;
    c.ShadowOffsetY = 30;
    c.ckShaDraw.setValue(0);
    press(10, 10);
    move(10, 100);
    resetScratch();
    printOnScratch(tw(10) + 30, tw(10) + 30, kRed);
    printOnScratch(tw(10), tw(10), kWhite);
    // The scratch box is not reset after this point, so the move's expected print is added over
    // the press's.
    EXPECT_EQ(differences(), 0) << "only the press printed";

    // Checked: every move prints, after its own colour-mode step.
    c.ckShaDraw.setValue(1);
    // The fore colour box changes before the move, and the move's text comes out green, so each
    // move reads the box afresh.
    c.lForclr.setBackColor(kGreen);
    move(10, 200);
    printOnScratch(tw(10) + 30, tw(200) + 30, kRed);
    printOnScratch(tw(10), tw(200), kGreen);
    EXPECT_EQ(differences(), 0);
}

TEST_F(ShadowTextTest, AnEmptyTextPrintsNothing)
{
    c.ShadowOffsetX = 45;
    c.Text2.setText(QString());
    c.ckShaDraw.setValue(1);
    press(20, 20);
    move(40, 20);
    // Every pixel is still black, so neither the press nor the move drew, even with an offset and
    // the drag option checked.
    EXPECT_EQ(countOf(kBlack), c.PicPaint.pixelWidth() * c.PicPaint.pixelHeight());
}

TEST_F(ShadowTextTest, TextLowOnATallCanvasIsPrintedWithItsShadow)
{
    tallCanvas(3000);
    c.ShadowOffsetX = 45;
    c.ShadowOffsetY = 45;
    // At 15 twips a pixel, 2900 pixels is 43500 twips.
    press(20, 2900); // 43500 twips: beyond 16 bits
    resetScratch();
    printOnScratch(tw(20) + 45, tw(2900) + 45, kRed);
    printOnScratch(tw(20), tw(2900), kWhite);
    ASSERT_GT(countOnScratch(kRed), 0);
    EXPECT_EQ(differences(), 0);
}
