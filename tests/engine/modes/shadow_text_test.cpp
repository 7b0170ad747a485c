#include "support/canvas_fixture.h"

using namespace ModGarvoth;
using platform::PictureBox;

namespace {
constexpr platform::Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00;

struct ShadowTextTest : CanvasTest {
    FrmCanvas& c = start();
    ScratchBox sb;
    PictureBox& scratch = sb.box;

    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        w.mShadTx.choose();
        w.vColmode.setValue(Standard);
        w.lForclr.setBackColor(kWhite);
        CurBackColor = kRed;
        // Large enough for every glyph to leave pixels.
        w.PicPaint.setFontSize(20);
        w.PicPaint.setFontBold(true);
        return w;
    }
    void press(float x, float y) { c.PicPaint_MouseDown(1, 0, x, y); }
    void move(float x, float y) { c.PicPaint_MouseMove(1, 0, x, y); }

    // A black box the canvas's size, with the canvas's font.
    void resetScratch() { sb.like(c.PicPaint); }
    void printOnScratch(double x, double y, platform::Colour colour, const QString& text = QStringLiteral("Brindlewick"))
    {
        scratch.setCurrentX(x);
        scratch.setCurrentY(y);
        scratch.setForeColor(colour);
        scratch.Print(text);
    }
    int differences() { return sb.differences(c.PicPaint); }
    static int count(const PictureBox& box, platform::Colour colour) { return ScratchBox::count(box, colour); }
};
} // namespace

TEST_F(ShadowTextTest, APressPrintsTheShadowInTheBackColourUnderTheTextInTheForeColour)
{
    c.ShadowOffsetX = 45;
    c.ShadowOffsetY = 30;
    press(tw(20), tw(20));

    resetScratch();
    printOnScratch(tw(20) + 45, tw(20) + 30, kRed);
    printOnScratch(tw(20), tw(20), kWhite);
    ASSERT_GT(count(scratch, kRed), 0);
    ASSERT_GT(count(scratch, kWhite), 0);
    EXPECT_EQ(differences(), 0);
    EXPECT_EQ(c.PicPaint.ForeColor(), kWhite) << "the canvas keeps the fore colour";
}

TEST_F(ShadowTextTest, WithoutAnOffsetOnlyTheForeColourShows)
{
    press(tw(30), tw(40));
    resetScratch();
    printOnScratch(tw(30), tw(40), kWhite);
    EXPECT_EQ(differences(), 0);
    EXPECT_EQ(count(c.PicPaint, kRed), 0);
}

TEST_F(ShadowTextTest, TheShadowPositionIsRoundedToWholeTwipsHalvesToEven)
{
    c.ShadowOffsetX = -45;
    c.ShadowOffsetY = -30;
    press(307.5f, 307.5f);
    resetScratch();
    // 262.5 -> 262 and 277.5 -> 278: pixels 17 and 19, where the unrounded
    // 262.5 and 277.5 would fall on 18 and 18.
    printOnScratch(262, 278, kRed);
    printOnScratch(307.5, 307.5, kWhite);
    EXPECT_EQ(differences(), 0);
}

TEST_F(ShadowTextTest, TheDragPrintsOnlyWhileItsBoxIsChecked)
{
    c.ShadowOffsetX = 30;
    c.ShadowOffsetY = 30;
    c.ckShaDraw.setValue(0);
    press(tw(10), tw(10));
    move(tw(10), tw(100));
    resetScratch();
    printOnScratch(tw(10) + 30, tw(10) + 30, kRed);
    printOnScratch(tw(10), tw(10), kWhite);
    EXPECT_EQ(differences(), 0) << "only the press printed";

    // Checked: every move prints, after its own colour-mode step.
    c.ckShaDraw.setValue(1);
    c.lForclr.setBackColor(kGreen);
    move(tw(10), tw(200));
    printOnScratch(tw(10) + 30, tw(200) + 30, kRed);
    printOnScratch(tw(10), tw(200), kGreen);
    EXPECT_EQ(differences(), 0);
}

TEST_F(ShadowTextTest, AnEmptyTextPrintsNothing)
{
    c.ShadowOffsetX = 45;
    c.Text2.setText(QString());
    c.ckShaDraw.setValue(1);
    press(tw(20), tw(20));
    move(tw(40), tw(20));
    EXPECT_EQ(count(c.PicPaint, kBlack), c.PicPaint.pixelWidth() * c.PicPaint.pixelHeight());
}

TEST_F(ShadowTextTest, TextLowOnATallCanvasIsPrintedWithItsShadow)
{
    tallCanvas(3000);
    c.ShadowOffsetX = 45;
    c.ShadowOffsetY = 45;
    press(tw(20), tw(2900)); // 43500 twips: beyond 16 bits
    resetScratch();
    printOnScratch(tw(20) + 45, tw(2900) + 45, kRed);
    printOnScratch(tw(20), tw(2900), kWhite);
    ASSERT_GT(count(scratch, kRed), 0);
    EXPECT_EQ(differences(), 0);
}
