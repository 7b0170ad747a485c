// The concentric-circle gradient and the channel reader it uses.
#include "render/circle_gradient.h"
#include "support/canvas_fixture.h"

#include <QImage>

using ModGarvoth::DrawCircleGradient;
using ModGarvoth::HexColorComponent;
using platform::Colour;
using platform::PictureBox;
using platform::RGB;

namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBack = 0x336699, kOld = 0x123456;

class CircleGradientTest : public CanvasTest {
protected:
    FrmCanvas& c = f();

    CircleGradientTest()
    {
        // The aspect bar as the gradient modes set it up.
        c.vVal3.setMax(1);
        c.vVal3.setMin(24);
        c.vVal3.setValue(6);
    }
    // The floating box, w x h pixels in a twips scale, with no picture.
    PictureBox& floatingBox(int w, int h)
    {
        PictureBox& box = c.pSpire;
        box.setScaleMode(PictureBox::Twips);
        box.setPicture(QImage());
        box.setBackColor(kBack);
        box.Move(0, 0, c.PicPaint.fromTwipsW(w * 15.0), c.PicPaint.fromTwipsH(h * 15.0));
        box.setVisible(true);
        return box;
    }
    static Colour at(const PictureBox& box, int x, int y) { return platform::GetPixel(box, x, y); }
};

} // namespace

// Red in the 24 bits BBGGRR: the last pair of hex digits, blue the first,
// green the middle. Short numbers are padded with zeros in front; long ones
// (negative colours, bits above the 24th) keep only their last six digits.
TEST(HexColorComponentTest, TakesOneChannelOutOfTheDecimalText)
{
    struct Case {
        const char* text;
        int red, green, blue;
    };
    for (const Case& k : {Case{"0", 0, 0, 0}, Case{"1", 1, 0, 0}, Case{"255", 255, 0, 0}, Case{"65280", 0, 255, 0},
                          Case{"16711680", 0, 0, 255}, Case{"16777215", 255, 255, 255},
                          Case{"1193046", 0x56, 0x34, 0x12}, Case{"305419896", 0x78, 0x56, 0x34},
                          Case{"-1", 255, 255, 255}, Case{"-2147483633", 0x0F, 0, 0}, Case{" 4096 ", 0, 0x10, 0}}) {
        SCOPED_TRACE(k.text);
        const QString text = QString::fromLatin1(k.text);
        EXPECT_EQ(HexColorComponent(text, 1), k.red);
        EXPECT_EQ(HexColorComponent(text, 3), k.green);
        EXPECT_EQ(HexColorComponent(text, 2), k.blue);
        EXPECT_EQ(HexColorComponent(text, 0), 0);
        EXPECT_EQ(HexColorComponent(text, 4), 0);
    }
}

TEST(HexColorComponentTest, RefusesWhatIsNotAThirtyTwoBitNumber)
{
    struct Case {
        const char* text;
        int error;
    };
    for (const Case& k : {Case{"", platform::err::TypeMismatch}, Case{"red", platform::err::TypeMismatch},
                          Case{"4294967296", platform::err::Overflow}}) {
        SCOPED_TRACE(k.text);
        try {
            HexColorComponent(QString::fromLatin1(k.text), 1);
            ADD_FAILURE() << "no error";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), k.error);
        }
    }
}

// On 512 pixels a unit is a pixel: ring i reaches from i - 1 (left out) to
// i + 2, so the pixel d from the centre ends in ring d, 255 - d of the
// first colour; the rings stop at 257 and the back colour shows beyond, also
// where something was drawn before.
TEST_F(CircleGradientTest, RingsFadeFromTheFirstColourAtTheCentreToTheSecondAtTheRim)
{
    PictureBox& box = floatingBox(512, 512);
    box.PSet(box.ScaleWidth() - 15, 0, kWhite); // drawn, not committed: cleared
    DrawCircleGradient(box, kRed, kBlack);
    struct Ring {
        int d;
        Colour colour;
    };
    for (const Ring& r : {Ring{0, RGB(255, 0, 0)}, Ring{1, RGB(254, 0, 0)}, Ring{100, RGB(155, 0, 0)},
                          Ring{200, RGB(55, 0, 0)}, Ring{255, kBlack}}) {
        SCOPED_TRACE(r.d);
        EXPECT_EQ(at(box, 256 + r.d, 256), r.colour);
        EXPECT_EQ(at(box, 256, 256 - r.d), r.colour);
        EXPECT_EQ(at(box, 256 - r.d, 256), r.colour);
    }
    EXPECT_EQ(at(box, 256 + 181, 256 + 181), kBlack) << "256 out: the last ring";
    EXPECT_EQ(at(box, 256 + 182, 256 + 182), kBack) << "257.4 out: past the rim";
    EXPECT_EQ(at(box, 511, 0), kBack);

    // Each channel runs on its own from the first colour to the second.
    DrawCircleGradient(box, RGB(10, 200, 30), RGB(250, 0, 31));
    EXPECT_EQ(at(box, 356, 256), RGB(104, 122, 30)) << "ring 100";
    EXPECT_EQ(at(box, 256 + 128, 256), RGB(130, 100, 31)) << "ring 128";
    DrawCircleGradient(box, RGB(0, 255, 0), RGB(0, 255, 0));
    EXPECT_EQ(at(box, 300, 256), RGB(0, 255, 0)) << "equal colours: a disc of one colour";
}

// The aspect bar over 6: below 1 flattens the rings, above 1 makes them tall.
// The radius counts in the horizontal units, so on a box half as high as wide
// (a unit half a pixel down) the rings stay round.
TEST_F(CircleGradientTest, TheAspectBarShapesTheRings)
{
    struct Case {
        int bar;
        int w, h;
        Colour across50, down50; // 50 pixels right of, and above, the centre
        int beyond;              // pixels above the centre that stay the back colour
    };
    // Aspect 1/2: ring i's half-height is (i + 2) / 2, so 50 pixels up lies
    // in ring 103; aspect 2 puts that ring across.
    for (const Case& k : {Case{6, 512, 512, RGB(205, 0, 0), RGB(205, 0, 0), 258},
                          Case{3, 512, 512, RGB(205, 0, 0), RGB(152, 0, 0), 129},
                          Case{12, 512, 512, RGB(152, 0, 0), RGB(205, 0, 0), 258},
                          Case{6, 512, 256, RGB(205, 0, 0), RGB(205, 0, 0), 999}}) {
        SCOPED_TRACE(testing::Message() << "bar " << k.bar << ", " << k.w << " x " << k.h);
        c.vVal3.setValue(k.bar);
        PictureBox& box = floatingBox(k.w, k.h);
        DrawCircleGradient(box, kRed, kBlack);
        const int cx = k.w / 2, cy = k.h / 2;
        EXPECT_EQ(at(box, cx + 50, cy), k.across50);
        EXPECT_EQ(at(box, cx, cy - 50), k.down50);
        if (k.beyond <= cy) {
            EXPECT_EQ(at(box, cx, cy - k.beyond), kBack);
        }
    }
}

// The gradient leaves its settings on the box it drew in, and only there.
TEST_F(CircleGradientTest, LeavesItsScaleAndPenOnTheBox)
{
    c.PicPaint.setPicture([&] {
        QImage img(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight(), QImage::Format_RGB32);
        img.fill(platform::toPixel(kOld));
        return img;
    }());
    const double canvasScale = c.PicPaint.ScaleWidth();
    PictureBox& box = floatingBox(300, 200);
    box.setDrawStyle(platform::PenStyle::Dot);
    box.setDrawMode(platform::DrawMode::XorPen);
    box.setDrawWidth(7);
    box.setForeColor(kWhite);
    DrawCircleGradient(box, kRed, kBlack);
    EXPECT_EQ(box.DrawStyle(), platform::PenStyle::InsideSolid);
    EXPECT_EQ(box.DrawMode(), platform::DrawMode::CopyPen);
    EXPECT_EQ(box.DrawWidth(), 3);
    EXPECT_EQ(box.ScaleMode(), PictureBox::User);
    EXPECT_EQ(box.ScaleLeft(), 0);
    EXPECT_EQ(box.ScaleTop(), 0);
    EXPECT_EQ(box.ScaleWidth(), 512);
    EXPECT_EQ(box.ScaleHeight(), 512);
    EXPECT_EQ(box.CurrentX(), 256);
    EXPECT_EQ(box.CurrentY(), 256);
    EXPECT_EQ(box.ForeColor(), kWhite) << "the rings carry their own colour";
    EXPECT_TRUE(box.Picture().isNull()) << "nothing committed";

    EXPECT_EQ(c.PicPaint.ScaleWidth(), canvasScale) << "the canvas keeps its scale";
    EXPECT_EQ(at(c.PicPaint, 150, 100), kOld) << "and its pixels";
}

// On the canvas the gradient clears to the committed picture, which shows
// where no ring reaches; what was drawn since the commit is gone.
TEST_F(CircleGradientTest, OnTheCanvasTheCommittedPictureShowsOutsideTheRings)
{
    QImage img(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight(), QImage::Format_RGB32);
    img.fill(platform::toPixel(kOld));
    c.PicPaint.setPicture(img);
    c.PicPaint.Line(0, 0, 150, 150, kWhite, PictureBox::Box::BF);
    DrawCircleGradient(c.PicPaint, kRed, kBlack);
    EXPECT_EQ(at(c.PicPaint, 2, 2), kOld);
    EXPECT_EQ(c.PicPaint.ScaleWidth(), 512) << "the canvas keeps the gradient's scale";
}
