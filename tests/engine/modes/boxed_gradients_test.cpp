// Paint w/Pix (the collage picture stretched into a dragged box) and Mini
// Gradients (a gradient drawn into the floating box laid on it).
#include "support/paint_mode_fixture.h"

#include <QImage>
#include <QRectF>

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

QRectF placeOf(const platform::Control& k) { return {k.Left(), k.Top(), k.Width(), k.Height()}; }

// A 2 x 2 picture: red, green over blue, white.
QImage quarters()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, platform::toPixel(kRed));
    img.setPixel(1, 0, platform::toPixel(kGreen));
    img.setPixel(0, 1, platform::toPixel(kBlue));
    img.setPixel(1, 1, platform::toPixel(0xFFFFFF));
    return img;
}
} // namespace

class CollageTest : public PaintModeTest {
protected:
    CollageTest() { choose(c.mPwp); }

    // What the explorer's select button does with a chosen picture.
    void pictureChosen(const QImage& picture)
    {
        c.pT1.setPicture(picture);
        c.cCan.setEnabled(true);
    }
};

TEST_F(CollageTest, BeforeAPictureIsChosenTheReleaseLeavesTheBoxStandingAndEndsThere)
{
    ASSERT_FALSE(c.cCan.Enabled());
    press(10, 20);
    move(60, 50);
    c.tGrad.setEnabled(true);
    c.lTell.setCaption(QStringLiteral("kept"));
    c.AutoDrawX = 7;
    release(60, 50);

    EXPECT_TRUE(c.DrawShape.Visible());
    EXPECT_EQ(placeOf(c.DrawShape), QRectF(tw(10), tw(20), tw(50), tw(30)));
    EXPECT_FALSE(c.tTemp.Enabled()) << "the box does not blink";
    // No tail: the colour timer runs on, the information line keeps its text.
    EXPECT_TRUE(c.tGrad.Enabled());
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("kept"));
    EXPECT_EQ(c.AutoDrawX, 7);
    EXPECT_EQ(countOf(kBlack), c.PicPaint.pixelWidth() * c.PicPaint.pixelHeight());
}

TEST_F(CollageTest, ATallNarrowBoxGetsTheWholePictureStretchedIntoItAndCommitted)
{
    pictureChosen(quarters());
    c.tGrad.setEnabled(true);
    // 4 x 40 pixels, narrower than the 12 pixels other box modes want.
    drag(10, 5, 14, 45);

    struct Probe {
        int x, y;
        platform::Colour colour;
    };
    const Probe probes[] = {
        {10, 5, kRed},    {11, 24, kRed},     {12, 5, kGreen},   {13, 24, kGreen},  {10, 25, kBlue},
        {11, 44, kBlue},  {12, 25, 0xFFFFFF}, {13, 44, 0xFFFFFF}, {9, 5, kBlack},   {14, 24, kBlack},
        {10, 4, kBlack},  {13, 45, kBlack},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        EXPECT_EQ(at(p.x, p.y), p.colour);
        EXPECT_EQ(platform::GetPixel(c.PicPaint.Picture(), p.x, p.y), p.colour) << "committed at once";
    }
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_FALSE(c.pSpire.Visible()) << "no float";
    EXPECT_FALSE(c.tGrad.Enabled()) << "the release ends in the common tail";
}

class MiniGradientsTest : public PaintModeTest {
protected:
    MiniGradientsTest() { choose(c.mMini); }
};

TEST_F(MiniGradientsTest, ABoxUnderTwelvePixelsEitherWayIsDiscarded)
{
    struct Case {
        const char* name;
        QPoint from, to;
    };
    const Case cases[] = {
        {"10 wide", {10, 10}, {20, 60}},
        {"11 high, dragged up and left", {60, 21}, {10, 10}},
        {"a click", {30, 30}, {30, 30}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.tTemp.setEnabled(true);
        c.tGrad.setEnabled(true);
        drag(k.from.x(), k.from.y(), k.to.x(), k.to.y());
        EXPECT_FALSE(c.DrawShape.Visible());
        EXPECT_FALSE(c.tTemp.Enabled());
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_TRUE(c.tGrad.Enabled()) << "no tail";
    }
}

TEST_F(MiniGradientsTest, TheFloatingBoxIsPreparedOnTheDraggedBoxUnderABlinkingFrame)
{
    // What an earlier selection left in the box: another scale and a picture.
    c.pSpire.setScaleMode(platform::PictureBox::Pixels);
    c.pSpire.setPicture(quarters());
    c.PicPaint.setBackColor(0x336699);
    c.tGrad.setEnabled(true);
    drag(70, 40, 20, 10);

    EXPECT_TRUE(c.pSpire.Visible());
    EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(20), tw(10), tw(50), tw(30)));
    EXPECT_EQ(c.pSpire.ScaleMode(), platform::PictureBox::Twips);
    EXPECT_DOUBLE_EQ(c.pSpire.ScaleWidth(), tw(50));
    EXPECT_DOUBLE_EQ(c.pSpire.ScaleHeight(), tw(30));
    EXPECT_TRUE(c.pSpire.Picture().isNull()) << "its picture emptied";
    EXPECT_EQ(c.pSpire.BackColor(), 0x336699);

    EXPECT_TRUE(c.DrawShape.Visible());
    EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));
    EXPECT_EQ(c.DrawShape.BorderWidth(), 3);
    EXPECT_EQ(c.DrawShape.BorderStyle(), platform::BorderStyle::Dot);
    EXPECT_EQ(c.DrawShape.BorderColor(), 0xC0C0C0);
    EXPECT_TRUE(c.tTemp.Enabled());
    EXPECT_FALSE(c.tGrad.Enabled()) << "the release ends in the common tail";
}

TEST_F(MiniGradientsTest, AStyleOrColourOutsideTheTablesLeavesTheBoxItsBackColourAndTheCanvasAlone)
{
    struct Case {
        const char* name;
        int style;
        std::uint8_t colour;
    };
    const Case cases[] = {
        {"diamonds, colour 7", 0, 7}, {"boxes, colour 7", 1, 7}, {"circles, colour 7", 2, 7}, {"style 3", 3, 3}};
    // The canvas holds a drawing of its own, not committed.
    c.PicPaint.Line(0, 0, tw(100), tw(100), kGreen, platform::PictureBox::Box::BF);
    const QImage canvas = c.PicPaint.Image().copy();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.vVal1.setMax(3); // the bar itself offers 0 to 2
        c.vVal1.setValue(k.style);
        BaseColorIndex = k.colour;
        drag(10, 10, 60, 50);
        ASSERT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(ScratchBox::count(c.pSpire, c.PicPaint.BackColor()), 50 * 40);
        EXPECT_EQ(c.PicPaint.Image(), canvas);
    }
}

// A 510-pixel box in blue, so that the diamonds' rings lie a pixel apart:
// each style's centre, the middle of its left edge and its corner. The
// canvas underneath keeps its drawing and its scale.
TEST_F(MiniGradientsTest, EachStyleFillsTheFloatingBoxAndLeavesTheCanvasAlone)
{
    constexpr platform::Colour kBack = 0x336699;
    struct Case {
        const char* name;
        int style;
        platform::Colour centre, edge, corner;
    };
    const Case cases[] = {
        // Two black rings outside, the ramp's 254 in the middle, the corners
        // outside the rings left the back colour.
        {"diamonds", 0, platform::RGB(0, 0, 254), kBlack, kBack},
        // Boxes 2 brighter each from black at the rim: 200 in the middle.
        {"boxes", 1, platform::RGB(0, 0, 200), kBlack, kBlack},
        // Blue fading to black at the rim, beyond it the back colour; a unit
        // is just under a pixel, so the second ring's pen reaches over the
        // centre.
        {"circles", 2, platform::RGB(0, 0, 254), kBlack, kBack},
    };
    c.PicPaint.setBackColor(kBack);
    c.PicPaint.Line(0, 0, tw(100), tw(100), kGreen, platform::PictureBox::Box::BF);
    const QImage canvas = c.PicPaint.Image().copy();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.vVal1.setValue(k.style);
        BaseColorIndex = 3;
        drag(10, 10, 520, 520);
        ASSERT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(px(c.pSpire, 255, 255), k.centre);
        EXPECT_EQ(px(c.pSpire, 0, 255), k.edge);
        EXPECT_EQ(px(c.pSpire, 0, 0), k.corner);
        EXPECT_EQ(c.PicPaint.Image(), canvas);
        EXPECT_DOUBLE_EQ(c.PicPaint.ScaleWidth(), c.PicPaint.Width());
        EXPECT_DOUBLE_EQ(c.PicPaint.ScaleHeight(), c.PicPaint.Height());
        c.pSpire_MouseUp(2, 0, 0, 0);
        c.mMini.choose();
    }
}

TEST(GradientFills, EachStyleAndBasicColourHasItsOwnFill)
{
    using G = FrmCanvas::GradientFill;
    struct Row {
        int style;
        bool mini;
        G fills[7];
    };
    const Row rows[] = {
        {0, false, {&FrmCanvas::DrawDiamondGradientGrey, &FrmCanvas::DrawDiamondGradientRed,
                    &FrmCanvas::DrawDiamondGradientGreen, &FrmCanvas::DrawDiamondGradientBlue,
                    &FrmCanvas::DrawDiamondGradientYellow, &FrmCanvas::DrawDiamondGradientCyan,
                    &FrmCanvas::DrawDiamondGradientMagenta}},
        {1, false, {&FrmCanvas::DrawBoxGradientGrey, &FrmCanvas::DrawBoxGradientRed, &FrmCanvas::DrawBoxGradientGreen,
                    &FrmCanvas::DrawBoxGradientBlue, &FrmCanvas::DrawBoxGradientYellow,
                    &FrmCanvas::DrawBoxGradientCyan, &FrmCanvas::DrawBoxGradientMagenta}},
        {0, true, {&FrmCanvas::DrawMiniDiamondGradientGrey, &FrmCanvas::DrawMiniDiamondGradientRed,
                   &FrmCanvas::DrawMiniDiamondGradientGreen, &FrmCanvas::DrawMiniDiamondGradientBlue,
                   &FrmCanvas::DrawMiniDiamondGradientYellow, &FrmCanvas::DrawMiniDiamondGradientCyan,
                   &FrmCanvas::DrawMiniDiamondGradientMagenta}},
        {1, true, {&FrmCanvas::DrawMiniBoxGradientGrey, &FrmCanvas::DrawMiniBoxGradientRed,
                   &FrmCanvas::DrawMiniBoxGradientGreen, &FrmCanvas::DrawMiniBoxGradientBlue,
                   &FrmCanvas::DrawMiniBoxGradientYellow, &FrmCanvas::DrawMiniBoxGradientCyan,
                   &FrmCanvas::DrawMiniBoxGradientMagenta}},
    };
    for (const Row& r : rows)
        for (int colour = 0; colour < 7; ++colour) {
            SCOPED_TRACE(testing::Message() << "style " << r.style << (r.mini ? " mini" : "") << ", colour " << colour);
            EXPECT_TRUE(FrmCanvas::GradientFillOf(r.style, colour, r.mini) == r.fills[colour]);
        }
    for (bool mini : {false, true}) {
        EXPECT_EQ(FrmCanvas::GradientFillOf(0, 7, mini), nullptr);
        EXPECT_EQ(FrmCanvas::GradientFillOf(1, -1, mini), nullptr);
        EXPECT_EQ(FrmCanvas::GradientFillOf(2, 0, mini), nullptr);
    }
}
