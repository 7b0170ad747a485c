// The box figures of Boxes N Bubblez drawn on the canvas.
#include "support/paint_mode_fixture.h"

#include <QImage>
#include <QString>

#include <vector>

using platform::Colour;
using platform::PictureBox;

namespace {

constexpr Colour kOrange = 0x0080FF;

// A figure's edges as multiples of the size v, in twips from the point.
struct Figure {
    int number;
    int left, right, top, bottom;
};

// The seventeen figures: wide boxes (1-5) and squares (6-11) hanging from the
// point, tall boxes (12-17) centred on it.
const Figure kFigures[] = {
    {1, -120, 120, 0, 60},     {2, -120, 120, 0, 90},     {3, -160, 160, 0, 120},   {4, -200, 200, 0, 40},
    {5, -240, 240, 0, 90},     {6, -40, 40, 0, 80},       {7, -80, 80, 0, 160},     {8, -60, 60, 0, 120},
    {9, -120, 120, 0, 240},    {10, -80, 80, 0, 160},     {11, -160, 160, 0, 320},  {12, -60, 60, -160, 160},
    {13, -30, 30, -120, 120},  {14, -60, 60, -90, 90},    {15, -40, 40, -160, 160}, {16, -60, 60, -120, 120},
    {17, -40, 40, -90, 90},
};

class BoxShapesTest : public PaintModeTest {
protected:
    ScratchBox sb;
    PictureBox& scratch = sb.box;

    BoxShapesTest()
    {
        choose(c.mBubble);
        canvas(640, 480);
        ModGarvoth::CurForeColor = kOrange;
    }

    // The canvas w x h pixels, black, its scale its size in twips.
    void canvas(int w, int h)
    {
        c.PicPaint.Move(0, 0, w * 15.0, h * 15.0);
        c.PicPaint.setScaleWidth(c.PicPaint.Width());
        c.PicPaint.setScaleHeight(c.PicPaint.Height());
        fillCanvas(kBlack);
        c.PicPaint.setDrawWidth(1);
    }

    void draw(int figure, int size, float x, std::int32_t y)
    {
        c.BoxShape = static_cast<std::uint8_t>(figure);
        c.vVal1.setValue(size);
        c.PointX = x;
        c.PointY = y;
        c.DrawBoxShape();
    }

    // What the figure should look like: its outline drawn as one box on a
    // black scratch picture. The four thin edges leave out the pixel each
    // ends on, and the last two both end on the top-right corner, so that
    // pixel stays as it was.
    void expectOnScratch(const Figure& fig, int size, float x, std::int32_t y)
    {
        sb.like(c.PicPaint);
        scratch.setScaleWidth(c.PicPaint.ScaleWidth());
        scratch.setScaleHeight(c.PicPaint.ScaleHeight());
        const float l = x + static_cast<float>(fig.left * size), r = x + static_cast<float>(fig.right * size);
        const float t = static_cast<float>(y + fig.top * size), b = static_cast<float>(y + fig.bottom * size);
        scratch.Line(l, t, r, b, kOrange, PictureBox::Box::B);
        if (scratch.DrawWidth() == 1)
            scratch.PSet(r, t, kBlack);
    }
    int differences(QPoint* first = nullptr) const { return sb.differences(c.PicPaint, first); }
};

TEST_F(BoxShapesTest, EveryFigureAtTheSmallestAndLargestSizeIsItsOutline)
{
    // The point keeps a fraction of a twip in X: the side edges keep it too.
    const float x = 320 * 15 + 7.5f;
    const std::int32_t y = 200 * 15;
    for (const Figure& fig : kFigures)
        for (int size : {1, 12}) {
            SCOPED_TRACE(QStringLiteral("figure %1 at size %2").arg(fig.number).arg(size).toStdString());
            fillCanvas(kBlack);
            draw(fig.number, size, x, y);
            expectOnScratch(fig, size, x, y);
            ASSERT_GT(ScratchBox::count(scratch, kOrange), 0);
            QPoint first;
            EXPECT_EQ(differences(&first), 0) << "first at " << first.x() << "," << first.y();
            // The drawing point is left on the top-right corner.
            EXPECT_FLOAT_EQ(static_cast<float>(c.PicPaint.CurrentX()), x + static_cast<float>(fig.right * size));
            EXPECT_EQ(c.PicPaint.CurrentY(), y + fig.top * size);
        }
}

TEST_F(BoxShapesTest, TheNarrowestFigureCoversExactlyItsEdges)
{
    // Figure 13 at size 1 around (100, 100): 60 x 240 twips, 4 x 16 pixels.
    draw(13, 1, 100 * 15, 100 * 15);
    PixelSet expected;
    for (int px = 98; px < 102; ++px) {
        expected.insert({px, 92});  // top, left to right
        expected.insert({px, 108}); // bottom
    }
    for (int py = 92; py < 108; ++py)
        expected.insert({98, py}); // left, downwards
    for (int py = 93; py <= 108; ++py)
        expected.insert({102, py}); // right, upwards, short of the top-right corner
    EXPECT_EQ(pixelsOf(kOrange), expected);
    EXPECT_EQ(countOf(kOrange) + countOf(kBlack), 640 * 480) << "one colour, the current one";
}

TEST_F(BoxShapesTest, TheCanvasPenWidthIsKept)
{
    c.PicPaint.setDrawWidth(3);
    const Figure& fig = kFigures[8];
    draw(fig.number, 3, 320 * 15, 100 * 15);
    expectOnScratch(fig, 3, 320 * 15, 100 * 15);
    EXPECT_EQ(differences(), 0);
    EXPECT_EQ(c.PicPaint.DrawWidth(), 3);
}

TEST_F(BoxShapesTest, NumbersOutsideOneToSeventeenDrawNothing)
{
    for (int number : {0, 18, 255}) {
        SCOPED_TRACE(number);
        c.PicPaint.setCurrentX(15);
        c.PicPaint.setCurrentY(30);
        draw(number, 12, 320 * 15, 200 * 15);
        EXPECT_EQ(countOf(kBlack), 640 * 480);
        EXPECT_EQ(c.PicPaint.CurrentX(), 15);
        EXPECT_EQ(c.PicPaint.CurrentY(), 30);
    }
}

// A figure running off the canvas shows its part on the canvas and nothing
// anywhere else.
TEST_F(BoxShapesTest, AFigureOverAnEdgeIsClipped)
{
    struct Case {
        const char* where;
        int figure, size, xPx, yPx;
        int painted; // pixels of the figure on the 640 x 480 canvas
    };
    const Case cases[] = {
        // 32 x 32 pixels from (614, 470): 26 of the top edge, 9 more of the left.
        {"bottom right", 9, 2, 630, 470, 26 + 9},
        // 16 x 42 pixels around (5, 3): the left edge at -3 and the top at -18
        // are off; the bottom edge 0..12 at row 24, the right edge 0..24 at 13.
        {"top left", 12, 2, 5, 3, 13 + 25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        fillCanvas(kBlack);
        const float x = static_cast<float>(k.xPx * 15);
        const std::int32_t y = k.yPx * 15;
        draw(k.figure, k.size, x, y);
        expectOnScratch(kFigures[k.figure - 1], k.size, x, y);
        EXPECT_EQ(differences(), 0);
        EXPECT_EQ(countOf(kOrange), k.painted);
    }
}

// Below 32767 twips (2184 pixels) the vertical edges no longer fit 16 bits:
// they are worked out in 32 bits, so the whole figure is drawn there, and one
// over the canvas's foot is clipped like any other.
TEST_F(BoxShapesTest, OnATallCanvasFiguresAreDrawnWholeFarDown)
{
    canvas(640, 2400);
    struct Case {
        const char* what;
        int figure, size;
        std::int32_t y;
        int bottomRow; // the bottom edge's row, -1 when below the canvas
    };
    const Case cases[] = {
        {"hanging, its foot past 32767 twips", 9, 2, 32700, 2212},
        {"centred, the point past 32767 twips", 12, 12, 33000, 2328},
        {"centred, over the canvas's foot", 17, 12, 2390 * 15, -1},
    };
    const float x = 320 * 15;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fillCanvas(kBlack);
        draw(k.figure, k.size, x, k.y);
        expectOnScratch(kFigures[k.figure - 1], k.size, x, k.y);
        EXPECT_EQ(differences(), 0);
        if (k.bottomRow >= 0) {
            EXPECT_EQ(at(320, k.bottomRow), kOrange) << "the bottom edge is drawn";
        }
        EXPECT_TRUE(pixelsOf(kOrange, QRect(0, 0, 640, 2000)).empty()) << "nothing wraps round to the top";
    }
}

} // namespace
