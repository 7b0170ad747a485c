// The diamond and box gradient fills, on the canvas and in the floating box.
#include "support/canvas_fixture.h"

#include <QImage>

using platform::Colour;
using platform::PictureBox;
using platform::RGB;

namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kOld = 0x123456, kBack = 0x336699;

using Member = void (FrmCanvas::*)();

// One basic colour: its ramp and its four members.
struct BasicColour {
    const char* name;
    bool red, green, blue;
    Member diamond, miniDiamond, box, miniBox;
    Colour at(int c) const { return RGB(red ? c : 0, green ? c : 0, blue ? c : 0); }
};

const BasicColour kColours[] = {
    {"grey", true, true, true, &FrmCanvas::DrawDiamondGradientGrey, &FrmCanvas::DrawMiniDiamondGradientGrey,
     &FrmCanvas::DrawBoxGradientGrey, &FrmCanvas::DrawMiniBoxGradientGrey},
    {"red", true, false, false, &FrmCanvas::DrawDiamondGradientRed, &FrmCanvas::DrawMiniDiamondGradientRed,
     &FrmCanvas::DrawBoxGradientRed, &FrmCanvas::DrawMiniBoxGradientRed},
    {"green", false, true, false, &FrmCanvas::DrawDiamondGradientGreen, &FrmCanvas::DrawMiniDiamondGradientGreen,
     &FrmCanvas::DrawBoxGradientGreen, &FrmCanvas::DrawMiniBoxGradientGreen},
    {"blue", false, false, true, &FrmCanvas::DrawDiamondGradientBlue, &FrmCanvas::DrawMiniDiamondGradientBlue,
     &FrmCanvas::DrawBoxGradientBlue, &FrmCanvas::DrawMiniBoxGradientBlue},
    {"yellow", true, true, false, &FrmCanvas::DrawDiamondGradientYellow, &FrmCanvas::DrawMiniDiamondGradientYellow,
     &FrmCanvas::DrawBoxGradientYellow, &FrmCanvas::DrawMiniBoxGradientYellow},
    {"cyan", false, true, true, &FrmCanvas::DrawDiamondGradientCyan, &FrmCanvas::DrawMiniDiamondGradientCyan,
     &FrmCanvas::DrawBoxGradientCyan, &FrmCanvas::DrawMiniBoxGradientCyan},
    {"magenta", true, false, true, &FrmCanvas::DrawDiamondGradientMagenta,
     &FrmCanvas::DrawMiniDiamondGradientMagenta, &FrmCanvas::DrawBoxGradientMagenta,
     &FrmCanvas::DrawMiniBoxGradientMagenta},
};

QImage solid(int w, int h, Colour c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(platform::toPixel(c));
    return img;
}

class GradientTest : public CanvasTest {
protected:
    FrmCanvas& c = f();

    // The canvas w x h pixels, committed in the old colour, its scale its
    // size in twips as the layout sets it.
    void canvas(int w, int h)
    {
        c.PicPaint.Move(0, 0, w * 15.0, h * 15.0);
        c.PicPaint.setScaleWidth(c.PicPaint.Width());
        c.PicPaint.setScaleHeight(c.PicPaint.Height());
        c.PicPaint.setPicture(solid(w, h, kOld));
        c.PicPaint.setDrawWidth(1);
    }
    // The floating box as the release sets it up for a fill: twips scale, no
    // picture, a back colour, w x h pixels, shown.
    PictureBox& floatingBox(int w, int h)
    {
        PictureBox& box = c.pSpire;
        box.setScaleMode(PictureBox::Twips);
        box.setPicture(QImage());
        box.setBackColor(kBack);
        box.Move(0, 0, w * 15.0, h * 15.0);
        box.setVisible(true);
        box.setDrawWidth(1);
        return box;
    }
    static Colour at(const PictureBox& box, int x, int y) { return platform::GetPixel(box, x, y); }
};

} // namespace

// On a square target of 510 pixels the rings lie one pixel apart. With a pen
// two wide a point x + y = s of the upper left edge gets the ring
// s - 253: the two outer rings (s = 253, 254) are black, the next is the
// ramp's 1; along the middle row pixel x gets the ramp's x, and the centre 254.
TEST_F(GradientTest, MiniDiamondsRiseFromTwoBlackRingsToTheRampsTwoFiftyFour)
{
    canvas(600, 600);
    for (const BasicColour& colour : kColours) {
        SCOPED_TRACE(colour.name);
        PictureBox& box = floatingBox(510, 510);
        (c.*colour.miniDiamond)();
        EXPECT_EQ(at(box, 125, 127), kBack) << "outside the outer ring";
        EXPECT_EQ(at(box, 125, 128), kBlack);
        EXPECT_EQ(at(box, 125, 129), kBlack);
        EXPECT_EQ(at(box, 125, 130), colour.at(1));
        EXPECT_EQ(at(box, 125, 131), colour.at(2));
        EXPECT_EQ(at(box, 0, 255), kBlack);
        EXPECT_EQ(at(box, 1, 255), colour.at(1));
        EXPECT_EQ(at(box, 100, 255), colour.at(100));
        EXPECT_EQ(at(box, 255, 100), colour.at(100));
        EXPECT_EQ(at(box, 255, 255), colour.at(254)) << "the centre";
        for (auto [x, y] : {std::pair{2, 2}, {507, 2}, {2, 507}, {507, 507}, {380, 120}})
            EXPECT_EQ(at(box, x, y), kBack) << x << "," << y;
        EXPECT_EQ(box.ForeColor(), colour.at(255));
        EXPECT_EQ(box.DrawWidth(), 2);
        EXPECT_EQ(at(c.PicPaint, 255, 255), kOld) << "the canvas is not drawn on";
    }
}

// With the canvas's pen eight wide a point x + y = s gets the ring s - 249:
// s = 249, 250 black, 251 the ramp's 1. The canvas is neither cleared nor
// committed.
TEST_F(GradientTest, CanvasDiamondsDrawEightWideOverTheOldPicture)
{
    for (const BasicColour& colour : kColours) {
        SCOPED_TRACE(colour.name);
        canvas(510, 510);
        (c.*colour.diamond)();
        const PictureBox& box = c.PicPaint;
        EXPECT_EQ(at(box, 125, 123), kOld) << "outside the outer ring";
        EXPECT_EQ(at(box, 125, 124), kBlack);
        EXPECT_EQ(at(box, 125, 125), kBlack);
        EXPECT_EQ(at(box, 125, 126), colour.at(1));
        EXPECT_EQ(at(box, 384, 127), colour.at(2)) << "the upper right edge alike";
        EXPECT_EQ(at(box, 255, 255), colour.at(254)) << "the centre";
        for (auto [x, y] : {std::pair{3, 3}, {506, 3}, {3, 506}, {506, 506}})
            EXPECT_EQ(at(box, x, y), kOld) << x << "," << y;
        EXPECT_EQ(box.ForeColor(), colour.at(255));
        EXPECT_EQ(box.DrawWidth(), 8);
        EXPECT_EQ(platform::fromPixel(box.Picture().pixel(255, 255)), kOld) << "not committed";
    }
}

// The diamonds follow the target's outer size: on a box twice as wide as high
// the rings' horizontal half-diagonals are twice the vertical ones. Ring k's
// top vertex lies k pixels down, its left vertex 2k pixels in: on the middle
// column pixel y gets ring y + 1, on the middle row pixel x ring (x + 1) / 2.
TEST_F(GradientTest, DiamondsKeepTheTargetsProportions)
{
    canvas(1100, 600);
    PictureBox& box = floatingBox(1020, 510);
    c.DrawMiniDiamondGradientRed();
    EXPECT_EQ(at(box, 510, 50), RGB(50, 0, 0));
    EXPECT_EQ(at(box, 100, 255), RGB(49, 0, 0));
    EXPECT_EQ(at(box, 101, 255), RGB(50, 0, 0));
    EXPECT_EQ(at(box, 510, 255), RGB(254, 0, 0));
    EXPECT_EQ(at(box, 250, 60), kBack) << "outside the outer ring";
}

// 101 boxes 2 pixels apart on a 400-pixel target: pixel 2n of the middle row
// lies in box n, coloured n times the step, each channel held at 255.
TEST_F(GradientTest, BoxesRunFromBlackAtTheBorderToTheStepTimesAHundred)
{
    struct Target {
        const char* name;
        bool floating;
    };
    for (const Target& target : {Target{"canvas", false}, Target{"floating box", true}}) {
        for (const BasicColour& colour : kColours) {
            SCOPED_TRACE(std::string(target.name) + " " + colour.name);
            canvas(target.floating ? 600 : 400, target.floating ? 600 : 400);
            PictureBox& box = target.floating ? floatingBox(400, 400) : c.PicPaint;
            struct Step {
                int step;
                std::vector<std::pair<int, int>> pixelAndIntensity;
            };
            for (const Step& s : {Step{2, {{0, 0}, {2, 2}, {3, 2}, {100, 100}, {200, 200}}},
                                  Step{20, {{0, 0}, {24, 240}, {26, 255}, {200, 255}}},
                                  Step{3, {{168, 252}, {170, 255}}}}) {
                SCOPED_TRACE(s.step);
                c.SquaresIntensity = static_cast<std::uint8_t>(s.step);
                (c.*(target.floating ? colour.miniBox : colour.box))();
                for (auto [x, intensity] : s.pixelAndIntensity) {
                    EXPECT_EQ(at(box, x, 200), colour.at(intensity)) << x;
                    EXPECT_EQ(at(box, 200, x), colour.at(intensity)) << "column, " << x;
                }
                EXPECT_EQ(at(box, 399, 399), kBlack) << "the outer box covers everything";
                EXPECT_EQ(box.ForeColor(), colour.at(std::min(255, 100 * s.step)));
            }
            if (target.floating) {
                EXPECT_EQ(at(c.PicPaint, 200, 200), kOld) << "the canvas is not drawn on";
            }
        }
    }
}

// The boxes are drawn with the target's own pen: two wide (as a diamond
// fill leaves the floating box), each box reaches a pixel further out.
TEST_F(GradientTest, BoxesWidenWithTheTargetsPen)
{
    canvas(600, 600);
    c.SquaresIntensity = 2;
    PictureBox& box = floatingBox(400, 400);
    c.DrawMiniBoxGradientGreen();
    EXPECT_EQ(at(box, 1, 200), kBlack);
    box.setDrawWidth(2);
    c.DrawMiniBoxGradientGreen();
    EXPECT_EQ(box.DrawWidth(), 2) << "the fill does not set the pen";
    EXPECT_EQ(at(box, 1, 200), RGB(0, 2, 0));
    EXPECT_EQ(at(box, 99, 200), RGB(0, 100, 0));
}

// The floating box fill works in the box's own scale, whatever it is, and
// clears the box first: what lies outside its boxes shows the back colour.
TEST_F(GradientTest, MiniBoxesUseTheInnerScaleAndClearFirst)
{
    canvas(600, 600);
    c.SquaresIntensity = 2;
    PictureBox& box = floatingBox(400, 400);
    // A scale such as the circle gradient leaves: the same boxes.
    box.setScaleWidth(512);
    box.setScaleHeight(512);
    c.DrawMiniBoxGradientRed();
    EXPECT_EQ(at(box, 2, 200), RGB(2, 0, 0));
    EXPECT_EQ(at(box, 100, 200), RGB(100, 0, 0));
    EXPECT_EQ(at(box, 200, 200), RGB(200, 0, 0));

    // A scale whose origin lies 40 pixels in: the boxes start there.
    box.setScaleMode(PictureBox::Twips);
    box.Line(0, 0, box.ScaleWidth(), box.ScaleHeight(), kWhite, PictureBox::Box::BF);
    box.setScaleLeft(-40 * 15);
    c.DrawMiniBoxGradientRed();
    EXPECT_EQ(at(box, 20, 200), kBack) << "cleared, not the white drawn before";
    EXPECT_EQ(at(box, 40, 200), kBlack);
    EXPECT_EQ(at(box, 42, 200), RGB(2, 0, 0));
}
