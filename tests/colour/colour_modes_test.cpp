/*
 * Checks the four colour modes: Rainbow and Glow steps, the Gradient timer ramp and the transient
 * drift timer. It also covers how the mode bar applies them, the F11 and F12 keys, and the
 * variance and mode hints. Channels live in the globals CurRed, CurGreen and CurBlue, which the
 * fixture's helper sets and reads directly. Every random draw comes from fake.randoms, consumed
 * front first, so each case queues exactly the draws its step will take. A step publishes by
 * writing the channel bars, CurForeColor and the colour boxes, except for the drift, which only
 * moves the globals.
 */
#include "support/canvas_fixture.h"

using namespace ModGarvoth;

namespace {
// Random numbers that give floor(3r) = 0, 1, 2 and floor(2r) = 0, 1.
constexpr float kRed = 0.1f, kGreen = 0.4f, kBlue = 0.7f;
// Used as the second draw, floor(2r) 0 moves the chosen channel up and 1 moves it down.
constexpr float kUp = 0.1f, kDown = 0.7f;

struct ModesTest : CanvasTest {
    FrmCanvas& c = f();
    // Writes the globals directly, bypassing the channel bars, so a step starts from exactly these
    // values.
    void channels(int r, int g, int b)
    {
        CurRed = static_cast<std::int16_t>(r);
        CurGreen = static_cast<std::int16_t>(g);
        CurBlue = static_cast<std::int16_t>(b);
    }
    std::tuple<int, int, int> current() const { return {CurRed, CurGreen, CurBlue}; }
};
} // namespace

TEST_F(ModesTest, RainbowMovesOneRandomChannelAndSkipsStepsThatCrossABound)
{
    struct Case {
        float channel, direction;
        int r, g, b;
        std::int16_t step;
        std::tuple<int, int, int> after;
    };
    // An upward step is dropped when the result would reach 256 or more, and a downward one when
    // it would fall below 20. For example, 225 + 30 = 255 is kept, 240 + 30 = 270 is skipped, 50 -
    // 30 = 20 is kept and 45 - 30 = 15 is skipped.
    const Case cases[] = {
        {kRed, kUp, 240, 0, 0, 30, {240, 0, 0}},    // 270 is not below 256
        {kRed, kUp, 225, 0, 0, 30, {255, 0, 0}},    // 255 is
        {kGreen, kDown, 0, 45, 0, 30, {0, 45, 0}},  // 15 is below 20
        {kGreen, kDown, 0, 50, 0, 30, {0, 20, 0}},  // 20 is not
        {kBlue, kDown, 0, 0, 0, 4, {0, 0, 0}},      // a channel at 0 cannot fall
        {kBlue, kUp, 0, 0, 0, 4, {0, 0, 4}},        // but it can rise
    };
    for (const Case& k : cases) {
        channels(k.r, k.g, k.b);
        fake.randoms = {k.channel, k.direction};
        StepRainbowColor(k.step);
        EXPECT_EQ(current(), k.after);
        // The step publishes to the channel bars, the drawing colour and the boxes.
        const auto [r, g, b] = k.after;
        EXPECT_EQ(c.vRed.Value(), r);
        EXPECT_EQ(c.vGrn.Value(), g);
        EXPECT_EQ(c.vBlu.Value(), b);
        EXPECT_EQ(CurForeColor, platform::RGB(r, g, b));
        EXPECT_EQ(c.lColor.BackColor(), CurForeColor);
        EXPECT_EQ(c.lForclr.BackColor(), CurForeColor);
    }
    // Six cases of two queued draws each leave the queue empty only if every step took exactly
    // two.
    EXPECT_TRUE(fake.randoms.empty()) << "two draws a step";
}

TEST_F(ModesTest, GlowStepsTheLeadChannelOfTheBasicColourAndTheRampFollows)
{
    struct Case {
        std::uint8_t base;
        std::tuple<int, int, int> after; // from (40, 50, 60), up by 10
    };
    // The base colour picks a lead channel, which moves by the step; the channels that follow copy
    // it and the rest are zeroed. From (40, 50, 60) up by 10: Red's lead becomes 40 + 10 = 50, and
    // White's lead blue becomes 70, copied to all three.
    const Case cases[] = {
        {0, {70, 70, 70}}, // White: lead blue, all three follow
        {1, {50, 0, 0}},   // Red: lead red
        {2, {0, 60, 0}},   // Green: lead green
        {3, {0, 0, 70}},   // Blue: lead blue
        {4, {50, 50, 0}},  // Yellow: lead red, green follows
        {5, {0, 70, 70}},  // Cyan: lead blue, green follows
        {6, {70, 0, 70}},  // Magenta: lead blue, red follows
    };
    for (const Case& k : cases) {
        BaseColorIndex = k.base;
        channels(40, 50, 60);
        fake.randoms = {kUp};
        StepGlowColor(10);
        EXPECT_EQ(current(), k.after) << int(k.base);
        EXPECT_EQ(CurForeColor, platform::RGB(std::get<0>(k.after), std::get<1>(k.after), std::get<2>(k.after)));
    }
}

TEST_F(ModesTest, AGlowStepThatFailsItsBoundKeepsTheMixButStillPublishes)
{
    // Red's lead channel is 0, so falling by 30 fails the bound. The mix is kept but still written
    // out as the fore colour. The upward step that follows sets red to 30 and zeroes green and
    // blue.
    BaseColorIndex = 1; // Red, after drawing in Cyan: red is 0
    channels(0, 200, 200);
    fake.randoms = {kDown};
    StepGlowColor(30);
    EXPECT_EQ(current(), std::make_tuple(0, 200, 200));
    EXPECT_EQ(CurForeColor, platform::RGB(0, 200, 200));
    fake.randoms = {kUp};
    StepGlowColor(30);
    EXPECT_EQ(current(), std::make_tuple(30, 0, 0));

    // Outside the seven basic colours nothing happens at all.
    BaseColorIndex = 7;
    // A marker value in the option box shows that index 7 publishes nothing either.
    c.lColor.setBackColor(0x123456);
    fake.randoms = {kUp};
    StepGlowColor(30);
    EXPECT_EQ(current(), std::make_tuple(30, 0, 0));
    EXPECT_EQ(c.lColor.BackColor(), 0x123456);
}

TEST_F(ModesTest, TheGradientRampRunsFrom5To255AndStartsAgain)
{
    BaseColorIndex = 4; // Yellow
    // Each tick adds 5 to the intensity, and Yellow builds (i, i, 0) from it, so 0 gives RGB(5, 5,
    // 0).
    GradientIntensity = 0;
    c.tGrad_Timer();
    EXPECT_EQ(GradientIntensity, 5);
    EXPECT_EQ(CurForeColor, platform::RGB(5, 5, 0));
    GradientIntensity = 250;
    c.tGrad_Timer();
    EXPECT_EQ(GradientIntensity, 255);
    EXPECT_EQ(GradientColor, platform::RGB(255, 255, 0));
    c.tGrad_Timer();
    EXPECT_EQ(GradientIntensity, 5) << "255 wraps to 0, then up by 5";

    // The back colour follows only in Shadow Draw and GeoSpiralz; the option
    // box only with the first option checked.
    const platform::Colour back = CurBackColor;
    // This tick takes the intensity to 10 without touching the back colour. The one after, in
    // Shadow Draw with the first option checked, reaches 15, so both the back colour and the
    // option box become RGB(15, 15, 0).
    c.tGrad_Timer();
    EXPECT_EQ(CurBackColor, back);
    PaintMode = ShadowDraw;
    c.ckVal.setValue(1);
    c.tGrad_Timer();
    EXPECT_EQ(CurBackColor, platform::RGB(15, 15, 0));
    EXPECT_EQ(c.lColor.BackColor(), platform::RGB(15, 15, 0));
}

TEST_F(ModesTest, TheTransientDriftMovesAChannelAndPublishesNothing)
{
    channels(100, 100, 100);
    c.lForclr.setBackColor(0x010203);
    c.vGrn.setValue(7);
    // The draws pick green, then up, then the amount floor(90 x 0.5) = 45. The bar and box are
    // preset to marker values to show that nothing is written to them.
    fake.randoms = {kGreen, kUp, 0.5f}; // green up by floor(90 x 0.5) = 45
    c.tDclrz_Timer();
    EXPECT_EQ(current(), std::make_tuple(100, 145, 100));
    EXPECT_EQ(c.vGrn.Value(), 7);
    EXPECT_EQ(c.lForclr.BackColor(), 0x010203);
}

TEST_F(ModesTest, ApplyingTheColourModeDependsOnTheModeBar)
{
    // Standard takes the fore colour from the fore box, Gradient starts its timer, and Rainbow
    // takes one step straight away.
    c.vColmode.setValue(Standard);
    c.lForclr.setBackColor(0x00AA00);
    c.ApplyColourMode();
    EXPECT_EQ(CurForeColor, 0x00AA00);
    c.vColmode.setValue(Gradient);
    c.ApplyColourMode();
    EXPECT_TRUE(c.tGrad.Enabled());
    c.vColmode.setValue(Rainbow);
    channels(100, 100, 100);
    fake.randoms = {kBlue, kDown};
    c.ApplyColourMode();
    EXPECT_EQ(CurBlue, 100 - 30) << "the variance bar starts at 30";
}

TEST_F(ModesTest, F12AndF11WalkTheColourModesAndStopAtTheEnds)
{
    c.vColmode.setValue(Standard);
    // Key 123 is F12 and moves the bar up one, stopping at 3. Key 122 is F11 and moves it down,
    // stopping at 0.
    for (int expected : {1, 2, 3, 3}) {
        c.Form_KeyDown(123, 0);
        EXPECT_EQ(c.vColmode.Value(), expected);
    }
    c.lStats.setCaption(QStringLiteral("kept"));
    c.Form_KeyDown(123, 0);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("kept")) << "no change, no handler";
    for (int expected : {2, 1, 0, 0}) {
        c.Form_KeyDown(122, 0);
        EXPECT_EQ(c.vColmode.Value(), expected);
    }
}

TEST_F(ModesTest, TheVarianceArrowsAndHintsDescribeTheirValues)
{
    // Setting the variance bar runs its change handler, which writes the value into three
    // captions.
    c.vVar.setValue(44);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Current Color Variance : 44"));
    EXPECT_EQ(c.lVar.ToolTipText(), QStringLiteral("Current Color Variance : 44"));
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Color Variance : 44"));

    c.vColmode.setValue(Rainbow);
    c.lColMode_MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(c.lHelp.Caption().endsWith(QStringLiteral("    Current Color Mode : Rainbow")));
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("Color Mode Control"));
    EXPECT_EQ(c.lColMode.ToolTipText(), QString());

    struct Case {
        int mode;
        const char* help;
    };
    BaseColorIndex = 2;
    // With Green as the base colour, the arrows' hint names the colour only in the modes where the
    // arrows have an effect, while lStats always names it.
    for (const Case k : {Case{Standard, "Color Option arrows - (No effect on Standard or Rainbow Color Modes)"},
                         Case{Glow, "Color Option arrows - Click to set Glow Color    Current Color : Green"},
                         Case{Gradient, "Color Option arrows - Click to set Gradient Color    Current Color : Green"}}) {
        c.vColmode.setValue(k.mode);
        c.lColorVal_MouseMove(0, 0, 0, 0);
        EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(k.help));
        EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Green"));
    }
}
