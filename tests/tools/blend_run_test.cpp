// The blender's run: the mix and its rounding, the texts around the timed
// blend, the overlay through the key colour, pictures of different sizes and
// a blend that fails.
#include "blend_fixture.h"
#include "platform/errors.h"
#include "support/expected_errors.h"
#include "tools/blend/blend_mix.h"

#include <cmath>
#include <vector>

using namespace blendtest;

namespace {

// Nothing beyond the fixture: each test chooses its mode and pictures.
class BlendRunTest : public BlendFixture {};

// Every percentage from 0 to 100 against every pair of channel values: row two holds i % 256 at
// index i, row one a single value c1 per pass.
TEST(BlendMix, EveryChannelPairAtEveryPercentageRoundsHalfToEven)
{
    // A row long enough for the wide steps and a short tail after them.
    constexpr int kBytes = 256 + 16 + 7;
    std::vector<uchar> one(kBytes), two(kBytes), out(kBytes);
    for (int i = 0; i < kBytes; ++i)
        two[static_cast<std::size_t>(i)] = static_cast<uchar>(i % 256);
    // Mismatches are counted, not asserted one by one, since the loops make 101 × 256 × 279, over
    // seven million, comparisons.
    int wrong = 0;
    for (int p = 0; p <= 100; ++p)
        for (int c1 = 0; c1 < 256; ++c1) {
            std::fill(one.begin(), one.end(), static_cast<uchar>(c1));
            tools::mixRow(one.data(), two.data(), out.data(), kBytes, p);
            for (int i = 0; i < kBytes; ++i) {
                const int c2 = i % 256;
                // p is image two's share; nearbyint in the default rounding mode rounds half to
                // even, so c1 = 0, c2 = 1 at 50 gives 0.5, expected 0, and c1 = 1, c2 = 2 gives
                // 1.5, expected 2.
                const double exact = (c1 * (100.0 - p) + c2 * static_cast<double>(p)) / 100.0;
                if (out[static_cast<std::size_t>(i)] != static_cast<int>(std::nearbyint(exact)))
                    ++wrong;
            }
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(BlendRunTest, ChannelsAtChosenPixels)
{
    struct Case {
        QRgb one, two;
        int p;
        QRgb mixed;
    } const cases[] = {
        {qRgb(200, 200, 200), qRgb(51, 53, 0), 50, qRgb(126, 126, 100)}, // 125.5 and 126.5 both to 126
        {qRgb(0, 255, 10), qRgb(255, 0, 20), 10, qRgb(26, 230, 11)},      // 25.5 to 26, 229.5 to 230
        {qRgb(0, 255, 10), qRgb(255, 0, 20), 90, qRgb(230, 26, 19)},
        {qRgb(0, 127, 255), qRgb(1, 128, 254), 50, qRgb(0, 128, 254)},   // 0.5 to 0, 127.5 to 128
        {qRgb(17, 99, 240), qRgb(3, 200, 8), 30, qRgb(13, 129, 170)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        blendMode(c.p);
        // Only pixel (3, 2) carries the case's colours; the rest are patterns differing in blue.
        QImage one = pattern(5, 4), two = pattern(5, 4, 77);
        reinterpret_cast<QRgb*>(one.scanLine(2))[3] = c.one;
        reinterpret_cast<QRgb*>(two.scanLine(2))[3] = c.two;
        images(one, two);
        // run() ticks the timer by hand, so the result is in pTemp without waiting its 500 ms.
        run();
        // The last case at 30: red (17·70 + 3·30)/100 = 12.8 gives 13, green 129.3 gives 129, blue
        // 170.4 gives 170.
        EXPECT_EQ(at(w().pTemp.Image(), 3, 2), c.mixed);
    }
}

TEST_F(BlendRunTest, TwoIdenticalImagesComeBackForEveryPercentage)
{
    const QImage img = pattern(9, 7, 140);
    images(img, img);
    // c·(100 - p) + c·p is 100·c, so the exact mix is c with nothing to round; 10 to 90 are the
    // bounds blendMode gives the slider.
    for (int p = 10; p <= 90; ++p) {
        blendMode(p);
        run();
        EXPECT_TRUE(samePixels(w().pTemp.Image(), img)) << p;
    }
}

TEST_F(BlendRunTest, WithoutImageTwoTheRunDoesNothing)
{
    blendMode(50);
    images(filled(4, 4, qRgb(9, 9, 9)), filled(4, 4, qRgb(90, 90, 90)));
    // With image two's path empty the run does nothing in either mode, though both boxes hold
    // pictures.
    w().lPath2.setCaption(QString());
    w().setCaption(kResting);
    for (bool blueScreen : {false, true}) {
        w().BlueScreenMode = blueScreen;
        w().cGo_Click();
        EXPECT_FALSE(w().tGo.Enabled());
        EXPECT_EQ(w().lHelp.Caption(), "Instant Help...");
        EXPECT_EQ(w().Caption(), kResting);
        EXPECT_FALSE(w().pTemp.Visible());
        EXPECT_FALSE(w().mSave.Visible());
        EXPECT_FALSE(w().mNew.Visible());
        EXPECT_EQ(at(w().pT1.Image(), 0, 0), qRgb(9, 9, 9));
    }
}

TEST_F(BlendRunTest, TextsDuringAndAfterTheTimedBlend)
{
    blendMode(50);
    images(filled(4, 3, qRgb(0, 0, 0)), filled(4, 3, qRgb(100, 100, 100)));
    // Shown first, so the click can be seen to hide them.
    w().fStruct.setVisible(true);
    w().fX.setVisible(true);
    w().cGo_Click();
    // The click only starts the timer: the result, Save and New wait for it.
    EXPECT_TRUE(w().tGo.Enabled());
    EXPECT_EQ(w().tGo.Interval(), 500);
    EXPECT_EQ(w().lHelp.Caption(), kProcessing);
    // 0xFFFF is yellow in the classic order; the tick sets it back to black.
    EXPECT_EQ(w().lHelp.ForeColor(), 0xFFFF);
    EXPECT_EQ(w().Caption(), kProcessing);
    EXPECT_FALSE(w().pTemp.Visible());
    EXPECT_FALSE(w().mSave.Visible());
    EXPECT_FALSE(w().mNew.Visible());
    EXPECT_FALSE(w().fStruct.Visible());
    EXPECT_FALSE(w().fX.Visible());

    w().tGo_Timer();
    EXPECT_FALSE(w().tGo.Enabled());
    EXPECT_EQ(w().lHelp.Caption(), "Instant Help...");
    EXPECT_EQ(w().lHelp.ForeColor(), 0);
    EXPECT_EQ(w().Caption(), kResting);
    EXPECT_TRUE(w().pTemp.Visible());
    EXPECT_TRUE(w().mSave.Visible());
    EXPECT_TRUE(w().mNew.Visible());
    // Black and 100 at 50 percent give exactly 50.
    EXPECT_EQ(at(w().pTemp.Image(), 3, 2), qRgb(50, 50, 50));
}

TEST_F(BlendRunTest, TheRunButtonStartsDisabledWithItsTimerOff)
{
    EXPECT_FALSE(w().cGo.Enabled());
    EXPECT_FALSE(w().tGo.Enabled());
    EXPECT_EQ(w().tGo.Interval(), 500);
    EXPECT_FALSE(w().cGo.Picture().isNull());
}

TEST_F(BlendRunTest, OverlayLeavesOutExactlyTheKeyColour)
{
    struct Case {
        const char* name;
        platform::Colour key;
    } const cases[] = {{"black", 0x000000}, {"white", 0xFFFFFF}, {"blue", 0xFF0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blueScreenMode();
        main.keyColor = c.key;
        // The key from the classic order to QRgb: blue 0xFF0000 becomes qRgb(0, 0, 255).
        const QRgb key = qRgb(c.key & 0xFF, (c.key >> 8) & 0xFF, (c.key >> 16) & 0xFF);
        // Blue 60 keeps every pattern pixel off all three keys.
        QImage two = pattern(6, 4, 60);
        auto* row = reinterpret_cast<QRgb*>(two.scanLine(1));
        row[2] = key;
        // One step off the key in each channel: copied.
        row[3] = key ^ 0x010000u;
        row[4] = key ^ 0x000001u;
        const QImage one = filled(6, 4, qRgb(250, 10, 250));
        images(one, two);
        // Hidden first, so its showing afterwards comes from the overlay.
        w().pT1.setVisible(false);
        w().cGo_Click();
        const QImage& out = w().pT1.Image();
        // Only the exact key is replaced by image one; the pixels one step off and the rest of
        // image two are copied.
        EXPECT_EQ(at(out, 2, 1), qRgb(250, 10, 250));
        EXPECT_EQ(at(out, 3, 1), key ^ 0x010000u);
        EXPECT_EQ(at(out, 4, 1), key ^ 0x000001u);
        EXPECT_EQ(at(out, 0, 0), at(two, 0, 0));
        EXPECT_EQ(at(out, 5, 3), at(two, 5, 3));
        // The overlay is immediate and shows in place of image two.
        EXPECT_FALSE(w().tGo.Enabled());
        EXPECT_TRUE(w().pT1.Visible());
        EXPECT_FALSE(w().pT2.Visible());
        EXPECT_EQ(w().lHelp.Caption(), "Instant Help...");
        EXPECT_EQ(w().lHelp.ForeColor(), 0);
        EXPECT_EQ(w().Caption(), kResting);
        EXPECT_TRUE(w().mSave.Visible());
        EXPECT_TRUE(w().mNew.Visible());
    }
}

TEST_F(BlendRunTest, ASecondOverlayChangesNothingVisible)
{
    blueScreenMode();
    QImage two = pattern(5, 5);
    reinterpret_cast<QRgb*>(two.scanLine(2))[2] = qRgb(0, 0, 0);
    images(filled(5, 5, qRgb(1, 2, 3)), two);
    // main.keyColor is left untouched here, and the black pixel at (2, 2) takes image one's (1, 2,
    // 3).
    w().cGo_Click();
    const QImage first = w().pT1.Image().copy();
    // Run again, the result is the same pixel for pixel.
    w().cGo_Click();
    EXPECT_TRUE(samePixels(w().pT1.Image(), first));
    EXPECT_EQ(at(first, 2, 2), qRgb(1, 2, 3));
    EXPECT_TRUE(w().pT1.Visible());
}

TEST_F(BlendRunTest, ImagesOfDifferentSizesMixOnlyWhereBothReach)
{
    struct Case {
        QSize one, two;
    } const cases[] = {{{6, 4}, {3, 5}}, {{4, 6}, {7, 2}}, {{5, 5}, {8, 8}}};
    // Image two narrower and taller, wider and shorter, then larger both ways.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 with %3x%4")
                         .arg(c.one.width()).arg(c.one.height()).arg(c.two.width()).arg(c.two.height())
                         .toStdString());
        blendMode(50);
        const QImage one = filled(c.one.width(), c.one.height(), qRgb(200, 100, 0));
        const QImage two = filled(c.two.width(), c.two.height(), qRgb(0, 50, 100));
        images(one, two);
        run();
        const QImage& out = w().pTemp.Image();
        // The result takes image one's size.
        ASSERT_EQ(out.size(), c.one);
        const QSize common = c.one.boundedTo(c.two);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const bool mixed = x < common.width() && y < common.height();
                // At 50 percent (200, 100, 0) and (0, 50, 100) give (100, 75, 50) exactly; outside
                // the common part image one's colour stays.
                EXPECT_EQ(at(out, x, y), mixed ? qRgb(100, 75, 50) : qRgb(200, 100, 0)) << x << "," << y;
            }
        // Image two's picture is left as it was.
        EXPECT_TRUE(samePixels(w().pT2.Image(), two));
    }
}

TEST_F(BlendRunTest, AFailedBlendSaysSoAndLeavesNoProgressBehind)
{
    blendMode(50);
    images(filled(4, 4, qRgb(1, 1, 1)), filled(4, 4, qRgb(3, 3, 3)));
    // The hook runs as the blend starts and raises an overflow, so the tick takes its error path.
    w().blendStarting = [] { platform::raise(platform::err::Overflow); };
    expectTrappedErrors(1);
    // One trapped error is declared expected, and the count is taken so exactly one more can be
    // checked after the tick.
    const int trapped = platform::trappedErrorCount();
    w().cGo_Click();
    // Before the tick the click has only shown the processing colour.
    EXPECT_EQ(w().lHelp.ForeColor(), 0xFFFF);
    w().tGo_Timer();
    EXPECT_EQ(platform::trappedErrorCount(), trapped + 1);
    EXPECT_FALSE(w().tGo.Enabled());
    EXPECT_FALSE(w().pTemp.Visible());
    EXPECT_EQ(w().lHelp.ForeColor(), 0);
    EXPECT_EQ(w().lHelp.Caption(), "The blend failed - Instant Help...");
    EXPECT_EQ(w().Caption(), kResting);
    EXPECT_FALSE(w().mSave.Visible());
    EXPECT_FALSE(w().mNew.Visible());

    // Once the fault is gone, the next run blends.
    w().blendStarting = nullptr;
    run();
    EXPECT_TRUE(w().pTemp.Visible());
    // (1 + 3)/2 = 2: the blend after a failure runs in full.
    EXPECT_EQ(at(w().pTemp.Image(), 0, 0), qRgb(2, 2, 2));
    EXPECT_EQ(w().lHelp.Caption(), "Instant Help...");
}

} // namespace
