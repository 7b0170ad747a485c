#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/raster.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using platform::PictureBox;
namespace PenStyle = platform::PenStyle;
namespace raster = platform::raster;

namespace {
// The spans of a coverage inside a window, in order.
std::vector<std::tuple<int, int, int>> spansIn(const raster::Coverage& cov, QRect window)
{
    std::vector<std::tuple<int, int, int>> out;
    for (const raster::Span& s : cov.spans()) {
        if (s.y < window.top() || s.y > window.bottom())
            continue;
        const int x0 = std::max(s.x0, window.left()), x1 = std::min(s.x1, window.right());
        if (x0 <= x1)
            out.emplace_back(s.y, x0, x1);
    }
    return out;
}

struct LongLine {
    QPoint a, b;
};
// Lines tens of thousands of pixels long through (or just past) a 100 x 70
// window at the origin, at odd slopes, both ways along each axis.
const LongLine kLongLines[] = {
    {{-50001, -13003}, {50007, 17011}},   // shallow, down to the right
    {{50007, 17011}, {-50001, -13003}},   // the same, walked the other way
    {{-2013, -70003}, {3011, 60001}},     // steep
    {{30011, -40007}, {-26021, 37003}},   // steep, down to the left
    {{-40000, -40000}, {40100, 40100}},   // diagonal
    {{-43457, 33}, {38765, 36}},          // nearly horizontal
    {{41, -38765}, {47, 43457}},          // nearly vertical
    {{-60000, 5}, {60000, 5}},            // horizontal
    {{-40001, 39999}, {39999, -40001}},   // just past the top-left corner
    {{37, 29}, {-50009, 22001}},          // starts inside
    {{-50009, 22001}, {37, 29}},          // ends inside
    {{-90000, 70}, {90000, 69}},          // along the edge below the window
};
} // namespace

TEST(ThinLines, ALongLineClippedToThePictureDrawsTheSamePixelsAsDrawnWhole)
{
    const QRect window(0, 0, 100, 70);
    const QRect whole(-100000, -100000, 200001, 200001);
    for (const LongLine& l : kLongLines)
        for (int style : {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot, PenStyle::InsideSolid})
            for (bool includeLast : {false, true}) {
                raster::Coverage reference(whole), clipped(window);
                raster::addThinLine(reference, l.a, l.b, includeLast, style);
                raster::addThinLine(clipped, l.a, l.b, includeLast, style);
                reference.normalize();
                clipped.normalize();
                EXPECT_EQ(spansIn(clipped, window), spansIn(reference, window))
                    << "line (" << l.a.x() << "," << l.a.y() << ")-(" << l.b.x() << "," << l.b.y() << ") style "
                    << style << (includeLast ? " with" : " without") << " its last point";
            }
}

TEST(ThinLines, LinesAHundredMillionPixelsLongCostNothingOutsideThePicture)
{
    // The exact line of each case passes through pixel centres inside the
    // window, so the pixels are known without walking it.
    struct Case {
        QPoint a, b;
        int style;
        std::vector<std::tuple<int, int, int>> spans;
    };
    std::vector<std::tuple<int, int, int>> diagonal, dashedDiagonal, column;
    for (int i = 0; i < 70; ++i) {
        column.emplace_back(i, 50, 50);
        diagonal.emplace_back(i, i, i);
        // Pixel (i, i) is step 100000000 + i, and 100000000 = 16 mod the
        // dash's 24 steps (18 drawn, 6 left out).
        if ((16 + i) % 24 < 18)
            dashedDiagonal.emplace_back(i, i, i);
    }
    const Case cases[] = {
        {{-100000000, 10}, {100000000, 12}, PenStyle::Solid, {{11, 0, 99}}},
        {{100000000, 12}, {-100000000, 10}, PenStyle::Solid, {{11, 0, 99}}},
        {{-100000000, -100000000}, {100000000, 100000000}, PenStyle::Solid, diagonal},
        {{-100000000, -100000000}, {100000000, 100000000}, PenStyle::Dash, dashedDiagonal},
        {{50, -100000000}, {50, 100000000}, PenStyle::Solid, column},
    };
    const QRect window(0, 0, 100, 70);
    QElapsedTimer clock;
    clock.start();
    for (const Case& c : cases) {
        raster::Coverage cov(window);
        raster::addThinLine(cov, c.a, c.b, false, c.style);
        cov.normalize();
        EXPECT_EQ(spansIn(cov, window), c.spans)
            << "line (" << c.a.x() << "," << c.a.y() << ")-(" << c.b.x() << "," << c.b.y() << ") style " << c.style;
    }
    // Walked whole, each line takes a good part of a second.
    EXPECT_LT(clock.elapsed(), 200);
}

namespace {
// Two boxes in pixels: one big enough to hold every line whole, and a small
// one that shows the part of it at kOffset.
struct ClipTest : ::testing::Test {
    static constexpr QPoint kOffset{701, 523};
    platform::Form form{QStringLiteral("host"), false};
    PictureBox whole{form, QStringLiteral("whole")};
    PictureBox part{form, QStringLiteral("part")};

    void SetUp() override
    {
        whole.Move(0, 0, 1500 * 15, 1200 * 15);
        part.Move(0, 0, 120 * 15, 90 * 15);
        for (PictureBox* b : {&whole, &part}) {
            b->setScaleMode(PictureBox::Pixels);
            b->setBackColor(0x102030);
        }
    }
    void both(auto draw)
    {
        draw(whole, kOffset.x(), kOffset.y());
        draw(part, 0, 0);
    }
    QImage wholeSeenThroughPart() const { return whole.Image().copy(QRect(kOffset, part.Image().size())); }
};
} // namespace

TEST_F(ClipTest, LinesAndBoxesRunningFarOutsideThePictureShowTheSamePixelsInsideIt)
{
    // Corners of lines in the small box's pixels, running hundreds of pixels
    // past it on either side.
    struct Segment {
        int x1, y1, x2, y2;
    };
    const Segment segments[] = {
        {-690, -511, 777, 660}, {-650, 301, 790, -200}, {-23, -500, 97, 660}, {130, -517, -40, 640},
        {-700, 44, 790, 47},    {-500, -300, 60, 45},   {-3, -4, 123, 93},
    };
    struct Pen {
        int width, style, mode;
    };
    const Pen pens[] = {{1, PenStyle::Solid, 13},      {1, PenStyle::Dash, 13},      {1, PenStyle::Dot, 7},
                        {1, PenStyle::DashDot, 13},    {1, PenStyle::DashDotDot, 7}, {1, PenStyle::Invisible, 13},
                        {1, PenStyle::InsideSolid, 13}, {2, PenStyle::Solid, 13},     {5, PenStyle::Dash, 7},
                        {8, PenStyle::Solid, 7}};
    for (const Pen& pen : pens)
        for (PictureBox::Box shape : {PictureBox::Box::None, PictureBox::Box::B, PictureBox::Box::BF}) {
            whole.Cls();
            part.Cls();
            for (PictureBox* b : {&whole, &part}) {
                b->setDrawWidth(pen.width);
                b->setDrawStyle(pen.style);
                b->setDrawMode(pen.mode);
                b->setFillStyle(4); // upward diagonal hatch inside the B boxes
                b->setFillColor(0x00FF00);
            }
            // Each line drawn over the others, so XOR shows any pixel drawn
            // twice or missed.
            for (const Segment& s : segments)
                both([&](PictureBox& b, int ox, int oy) {
                    b.Line(s.x1 + ox, s.y1 + oy, s.x2 + ox, s.y2 + oy, 0xFFFFFF, shape);
                });
            EXPECT_TRUE(part.Image() == wholeSeenThroughPart())
                << "width " << pen.width << " style " << pen.style << " mode " << pen.mode << " box "
                << static_cast<int>(shape);
        }
}
