#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;
using platform::Colour;
using platform::RGB;

namespace {
// Each test picks its mode by the menu item alone, keeping the colour mode
// and width the mode starts with.
struct RingsTest : PaintModeTest {
    static Colour grey(int v) { return RGB(v, v, v); }
};
} // namespace

TEST_F(RingsTest, ASphereIsRingsTwoPixelsApartDarkeningByTheStep)
{
    c.mBallz.choose(); // Limit 50, Step 10, round, white
    press(100, 100);
    release(100, 100);
    // Along the axis, the pixel 2k from the centre shows ring k only.
    EXPECT_EQ(at(100, 100), grey(255));
    EXPECT_EQ(at(120, 100), grey(155));
    EXPECT_EQ(at(100, 80), grey(155));
    EXPECT_EQ(at(150, 100), grey(5)) << "26 rings: the last at intensity 5";
    EXPECT_EQ(at(152, 100), kBlack);
    EXPECT_FALSE(c.tSphere.Enabled());
}

TEST_F(RingsTest, TheSphereTakesTheBasicColourOrMixesWithTheCustomChannels)
{
    c.mBallz.choose();
    c.vVal4.setValue(3); // blue
    c.vRed.setValue(40);
    c.vGrn.setValue(80);
    press(100, 100);
    EXPECT_EQ(at(120, 100), RGB(0, 0, 155));
    c.ckVal.setValue(1);
    press(300, 100);
    EXPECT_EQ(at(320, 100), RGB(40, 80, 155)) << "red and green from the custom colour";
}

TEST_F(RingsTest, AMixedWhiteSphereTurnsRedUnlessTheArrowsAlreadyShowRed)
{
    c.mBallz.choose(); // white, and the colour arrows show White too
    ASSERT_EQ(c.vColors.Value(), 0);
    c.ckVal.setValue(1);
    c.vGrn.setValue(0);
    c.vBlu.setValue(0);
    press(100, 100);
    EXPECT_EQ(BaseColorIndex, 1);
    EXPECT_EQ(CurForeColor, RGB(255, 0, 0));
    EXPECT_EQ(at(120, 100), RGB(155, 0, 0));

    // White again from the bar while the arrows still show Red: no ring at all.
    c.vVal4.setValue(2);
    c.vVal4.setValue(0);
    ASSERT_EQ(c.vColors.Value(), 1);
    press(300, 100);
    EXPECT_EQ(BaseColorIndex, 0);
    EXPECT_EQ(at(300, 100), kBlack);
    EXPECT_EQ(at(320, 100), kBlack);
}

TEST_F(RingsTest, ASphereThatRunsOutOfIntensityStopsAndDoesNotRepeatUntilAMove)
{
    expectTrappedErrors(2); // the negative intensity ends the press and the tick
    c.mBallz.choose();
    c.ckVal2.setValue(1);
    c.vVal1.setValue(60);
    press(100, 100);
    EXPECT_EQ(at(150, 100), grey(5));
    EXPECT_EQ(at(152, 100), kBlack) << "the ring at -5 is not drawn";
    EXPECT_FALSE(c.tSphere.Enabled()) << "the error ended the press before the repeat";
    move(110, 100);
    EXPECT_TRUE(c.tSphere.Enabled());
    c.PicPaint.Cls();
    c.tSphere_Timer(); // the same stop ends the tick quietly
    EXPECT_EQ(at(110, 100), grey(255));
    release(110, 100);
    EXPECT_FALSE(c.tSphere.Enabled());
}

TEST_F(RingsTest, HeldSpheresRepeatAtThePointerOnlyWithTheRepeatOption)
{
    c.mBallz.choose();
    c.vVal1.setValue(20);
    press(100, 100);
    move(300, 100);
    EXPECT_FALSE(c.tSphere.Enabled());
    c.tSphere_Timer();
    EXPECT_EQ(at(300, 100), kBlack) << "without the option a tick draws nothing";
    release(300, 100);

    c.ckVal2.setValue(1);
    press(100, 300);
    EXPECT_TRUE(c.tSphere.Enabled());
    move(300, 300);
    EXPECT_EQ(at(300, 300), kBlack) << "a move only keeps the repeat on";
    c.tSphere_Timer();
    EXPECT_EQ(at(300, 300), grey(255));
    release(300, 300);
    EXPECT_FALSE(c.tSphere.Enabled());
}

TEST_F(RingsTest, CircleFxBrightensOutwardAndSaturates)
{
    c.mCircFx.choose(); // Step 3, Radius 50, Intensity 12, Depth 5, white
    c.vVal3.setValue(20);
    press(100, 100);
    release(100, 100);
    // The pixel 3k from the centre shows ring k, intensity 20k up to 255.
    EXPECT_EQ(at(100, 100), kBlack);
    EXPECT_EQ(at(106, 100), grey(40));
    EXPECT_EQ(at(136, 100), grey(240));
    EXPECT_EQ(at(139, 100), grey(255)) << "13 x 20 = 260 counts as 255";
    EXPECT_EQ(at(148, 100), grey(255));
    EXPECT_EQ(at(150, 100), grey(255)) << "the last ring, 48 pixels out, is 5 wide";
    EXPECT_EQ(at(151, 100), kBlack);
}

TEST_F(RingsTest, CircleFxInAColourMixesWithTheCustomChannelsAndTakesTheAspect)
{
    c.mCircFx.choose();
    c.vColors.setValue(2); // green
    c.vRed.setValue(10);
    c.vBlu.setValue(30);
    c.vVal5.setValue(3); // aspect 1/2: half as tall as wide
    c.vVal1.setValue(10);
    c.vVal2.setValue(40);
    press(100, 100);
    EXPECT_EQ(at(100, 100), RGB(10, 0, 30)) << "the centre ring has the custom channels alone";
    EXPECT_EQ(at(140, 100), RGB(10, 48, 30));
    EXPECT_EQ(at(100, 120), RGB(10, 48, 30)) << "the outer ring's top is 20 pixels up";
    EXPECT_EQ(at(100, 130), kBlack);
}

TEST_F(RingsTest, CircleFxRepeatsWithTheOptionWhateverTheTickFinds)
{
    c.mCircFx.choose();
    c.ckVal2.setValue(1);
    press(100, 100);
    EXPECT_TRUE(c.tSphere.Enabled());
    move(300, 100);
    c.ckVal2.setValue(0);
    c.tSphere_Timer();
    EXPECT_EQ(at(306, 100), grey(24)) << "the tick does not read the option";
    release(300, 100);
    EXPECT_FALSE(c.tSphere.Enabled());
}
