#include "platform/errors.h"
#include "platform/form.h"
#include "platform/gdi.h"
#include "platform/image_pool.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "support/paint_count.h"

#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <numbers>
#include <set>
#include <string>

using platform::Colour;
using platform::PictureBox;

namespace {
constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000;

struct BoxTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
    PictureBox box{form, QStringLiteral("box")};

    void SetUp() override
    {
        box.Move(0, 0, 20 * 15, 20 * 15);
        box.setBackColor(kBlack);
    }
    Colour at(int x, int y) const { return platform::GetPixel(box, x, y); }
    // The pixels of a given colour.
    std::set<std::pair<int, int>> pixelsOf(Colour c) const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < box.pixelHeight(); ++y)
            for (int x = 0; x < box.pixelWidth(); ++x)
                if (at(x, y) == c)
                    s.insert({x, y});
        return s;
    }
    void lineInPixels(int x1, int y1, int x2, int y2, Colour c)
    {
        box.Line(x1 * 15, y1 * 15, x2 * 15, y2 * 15, c);
    }
};

QImage solid(int w, int h, Colour c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(platform::toPixel(c));
    return img;
}
} // namespace

TEST_F(BoxTest, ClsGoesBackToThePictureOrToTheBackColour)
{
    box.PSet(15, 15, kWhite);
    box.Cls();
    EXPECT_EQ(at(1, 1), kBlack) << "no picture: the back colour";

    box.setPicture(solid(20, 20, kRed));
    box.PSet(15, 15, kWhite);
    EXPECT_EQ(at(1, 1), kWhite);
    box.Cls();
    EXPECT_EQ(at(1, 1), kRed) << "drawing not committed: gone";

    box.PSet(15, 15, kWhite);
    box.commit();
    box.Cls();
    EXPECT_EQ(at(1, 1), kWhite) << "committed drawing stays";
}

TEST_F(BoxTest, AutoSizeTakesThePictureSizeOtherwiseThePictureIsClipped)
{
    box.setPicture(solid(8, 6, kRed));
    EXPECT_EQ(box.Width(), 300);
    EXPECT_EQ(at(7, 5), kRed);
    EXPECT_EQ(at(8, 6), kBlack) << "outside the picture: the back colour";

    box.setAutoSize(true);
    box.setPicture(solid(8, 6, kBlue));
    EXPECT_EQ(box.Width(), 8 * 15);
    EXPECT_EQ(box.Height(), 6 * 15);
    EXPECT_EQ(box.pixelWidth(), 8);
    EXPECT_EQ(box.ScaleWidth(), 8 * 15) << "the twips scale follows the size";
}

TEST_F(BoxTest, GrowingKeepsTheDrawingAndFillsTheNewPartWithTheBackColour)
{
    box.PSet(19 * 15, 19 * 15, kWhite);
    box.setWidth(30 * 15);
    EXPECT_EQ(at(19, 19), kWhite);
    EXPECT_EQ(at(29, 0), kBlack);
    box.setWidth(10 * 15);
    EXPECT_EQ(box.pixelWidth(), 10);
}

TEST_F(BoxTest, UserScalesMapMouseAndDrawing)
{
    box.setWidth(800 * 15);
    box.setHeight(584 * 15);
    // The twips scale: 15 units a pixel.
    EXPECT_EQ(box.mouseToUser(QPointF(8, 12)), QPointF(120, 180));
    // The spiral scale: 500 x 500 stretched over the surface.
    box.setScaleWidth(500);
    box.setScaleHeight(500);
    EXPECT_EQ(box.mouseToUser(QPointF(400, 292)), QPointF(250, 250));
    box.PSet(250, 250, kWhite);
    EXPECT_EQ(at(400, 292), kWhite);
    EXPECT_EQ(box.Point(250, 250), kWhite);
    // Setting a scale dimension makes it a user scale; twips mode brings back the size.
    EXPECT_EQ(box.ScaleMode(), PictureBox::User);
    box.setScaleMode(PictureBox::Twips);
    EXPECT_EQ(box.ScaleWidth(), 12000);
    EXPECT_THROW(box.setScaleWidth(0), platform::RuntimeError);
}

TEST_F(BoxTest, ChildControlsArePlacedInTheBoxScale)
{
    box.setWidth(400 * 15);
    box.setHeight(400 * 15);
    platform::Label label(box, QStringLiteral("label"));
    box.setScaleWidth(100);
    box.setScaleHeight(100);
    label.Move(50, 25, 10, 10);
    EXPECT_EQ(label.widget()->geometry(), QRect(200, 100, 40, 40));
    // Back to twips: the label stays where it is, its Left is read in twips.
    box.setScaleMode(PictureBox::Twips);
    EXPECT_EQ(label.Left(), 200 * 15);
}

TEST_F(BoxTest, ThinLinesLeaveOutTheirLastPointButAZeroLengthLineIsADot)
{
    lineInPixels(2, 3, 6, 3, kWhite);
    EXPECT_EQ(pixelsOf(kWhite), (std::set<std::pair<int, int>>{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    box.Cls();
    lineInPixels(7, 7, 7, 7, kWhite);
    EXPECT_EQ(pixelsOf(kWhite), (std::set<std::pair<int, int>>{{7, 7}}));
    EXPECT_EQ(box.CurrentX(), 7 * 15) << "the end point becomes the current point";
}

TEST_F(BoxTest, WidePensDrawRoundDotsOfTheirWidth)
{
    struct Case {
        int width;
        size_t pixels;
        int left, right; // extent on the centre row
    };
    // Odd widths centre on the pixel, even widths on its top-left corner.
    for (const Case c : {Case{2, 4, 9, 10}, Case{3, 9, 9, 11}, Case{4, 12, 8, 11}, Case{5, 21, 8, 12}}) {
        box.Cls();
        box.setDrawWidth(c.width);
        box.PSet(10 * 15, 10 * 15, kWhite);
        const auto dot = pixelsOf(kWhite);
        EXPECT_EQ(dot.size(), c.pixels) << "width " << c.width;
        int left = 99, right = -1;
        for (auto [x, y] : dot)
            if (y == 10)
                left = std::min(left, x), right = std::max(right, x);
        EXPECT_EQ(left, c.left) << "width " << c.width;
        EXPECT_EQ(right, c.right) << "width " << c.width;
        // A zero-length line is the same dot.
        box.Cls();
        box.Line(150, 150, 150, 150, kWhite);
        EXPECT_EQ(pixelsOf(kWhite), dot) << "width " << c.width;
    }
}

TEST_F(BoxTest, AWideLineHasRoundEndsOnBothSides)
{
    box.setDrawWidth(5);
    lineInPixels(5, 10, 14, 10, kWhite);
    const auto line = pixelsOf(kWhite);
    // Symmetric about the centre: x -> 19 - x maps the line onto itself.
    for (auto [x, y] : line)
        EXPECT_TRUE(line.count({19 - x, y})) << x << "," << y;
    EXPECT_TRUE(line.count({3, 10}) && line.count({16, 10})) << "the round caps reach 2 pixels beyond the ends";
    EXPECT_FALSE(line.count({3, 8})) << "but not at their corners";
}

TEST_F(BoxTest, DrawingTwiceInXorRestoresEveryPixel)
{
    box.setPicture(solid(20, 20, 0x123456));
    box.setDrawMode(7);
    box.setDrawWidth(4);
    box.Line(15, 30, 250, 200, kWhite);
    EXPECT_NE(at(1, 2), 0x123456);
    box.Line(15, 30, 250, 200, kWhite);
    EXPECT_EQ(pixelsOf(0x123456).size(), 400u);
}

TEST_F(BoxTest, DrawModesCombinePenAndPixel)
{
    struct Case {
        int mode;
        Colour expected; // pen 0x00FF0F on pixel 0x0F0FF0
    };
    const Case cases[] = {{1, 0x000000}, {4, 0xFF00F0}, {6, 0xF0F00F}, {7, 0x0FF0FF}, {9, 0x000F00},
                          {11, 0x0F0FF0}, {13, 0x00FF0F}, {15, 0x0FFFFF}, {16, 0xFFFFFF}};
    for (const Case& c : cases) {
        box.setPicture(solid(20, 20, 0x0F0FF0));
        box.setDrawMode(c.mode);
        box.PSet(15, 15, 0x00FF0F);
        EXPECT_EQ(at(1, 1), c.expected) << "draw mode " << c.mode;
    }
    EXPECT_THROW(box.setDrawMode(17), platform::RuntimeError);
}

TEST_F(BoxTest, BoxesAreInclusiveAndFilledByTheirStyle)
{
    box.Line(2 * 15, 2 * 15, 5 * 15, 4 * 15, kWhite, PictureBox::Box::BF);
    EXPECT_EQ(pixelsOf(kWhite).size(), 12u) << "4 x 3 pixels, both corners included";

    box.Cls();
    box.Line(2 * 15, 2 * 15, 5 * 15, 4 * 15, kWhite, PictureBox::Box::B);
    EXPECT_EQ(pixelsOf(kWhite).size(), 10u) << "outline only: the fill style starts transparent";

    box.Cls();
    box.Line(5 * 15, 4 * 15, 2 * 15, 2 * 15, kWhite, PictureBox::Box::BF);
    EXPECT_EQ(pixelsOf(kWhite).size(), 12u) << "corners given the other way round: the same box";

    box.Cls();
    box.setFillColor(kRed);
    box.setFillStyle(2); // horizontal hatch: every eighth row
    box.Line(0, 0, 19 * 15, 19 * 15, kWhite, PictureBox::Box::B);
    EXPECT_EQ(at(5, 8), kRed);
    EXPECT_EQ(at(5, 9), kBlack) << "the gaps keep what was there";
    EXPECT_EQ(at(0, 9), kWhite);
}

TEST_F(BoxTest, PointIsMinusOneOutsideThePicture)
{
    box.PSet(0, 0, kWhite);
    EXPECT_EQ(box.Point(0, 0), kWhite);
    EXPECT_EQ(box.Point(-15, 0), -1);
    EXPECT_EQ(box.Point(0, 20 * 15), -1);
}

TEST_F(BoxTest, CirclesTakeTheLongerHalfAxisAsRadius)
{
    box.setWidth(40 * 15);
    box.setHeight(40 * 15);
    box.Circle(20 * 15, 20 * 15, 10 * 15, kWhite);
    EXPECT_EQ(at(30, 20), kWhite);
    EXPECT_EQ(at(20, 10), kWhite);
    EXPECT_EQ(at(20, 20), kBlack);
    box.Cls();
    box.Circle(20 * 15, 20 * 15, 10 * 15, kWhite, {}, {}, 0.5); // height = half the width
    EXPECT_EQ(at(30, 20), kWhite);
    EXPECT_EQ(at(20, 15), kWhite);
    EXPECT_EQ(at(20, 10), kBlack);
}

// Aspect above 1: the radius is the vertical half-axis, the width r / aspect.
TEST_F(BoxTest, ATallEllipseTakesItsRadiusDownwards)
{
    box.setWidth(40 * 15);
    box.setHeight(40 * 15);
    box.Circle(20 * 15, 20 * 15, 12 * 15, kWhite, {}, {}, 3.0);
    EXPECT_EQ(at(20, 8), kWhite);
    EXPECT_EQ(at(20, 32), kWhite);
    EXPECT_EQ(at(24, 20), kWhite);
    EXPECT_EQ(at(32, 20), kBlack);
    EXPECT_EQ(at(20, 20), kBlack);
}

// Arcs: radians counter-clockwise on the screen from 3 o'clock, from the
// start's absolute value to the end's; a negative angle adds its radius;
// equal absolute values make the whole circle.
TEST_F(BoxTest, ArcsRunCounterClockwiseAndNegativeAnglesDrawTheirRadius)
{
    constexpr double pi = std::numbers::pi;
    box.setWidth(40 * 15);
    box.setHeight(40 * 15);
    // The eight compass points of a circle of radius 10 about (20, 20), and
    // the middles of the radii to them, in the order E NE N NW W SW S SE.
    const QPoint rim[8] = {{30, 20}, {27, 13}, {20, 10}, {13, 13}, {10, 20}, {13, 27}, {20, 30}, {27, 27}};
    const QPoint spoke[8] = {{25, 20}, {24, 16}, {20, 15}, {16, 16}, {15, 20}, {16, 24}, {20, 25}, {24, 24}};
    struct Case {
        double start, end;
        const char* rim; // 1: on the arc
        const char* spokes; // 1: that radius drawn
        bool centre;
    };
    const Case cases[] = {
        {0, pi / 2, "11100000", "00000000", false},
        {pi / 2, 0, "10111111", "00000000", false},
        {pi, 2 * pi, "10001111", "00000000", false},
        {pi, pi / 2, "11101111", "00000000", false},
        {-pi / 2, -pi, "00111000", "00101000", true},
        {pi / 2, -pi, "00111000", "00001000", true},
        {-pi / 4, -3 * pi / 4, "01110000", "01010000", true},
        {-pi / 4, pi / 4, "11111111", "01000000", true},
        {-pi / 2, pi / 2, "11111111", "00100000", true},
        {-pi, pi, "11111111", "00001000", true},
        {pi / 4, pi / 4, "11111111", "00000000", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.start) + " to " + std::to_string(k.end));
        box.Cls();
        box.Circle(20 * 15, 20 * 15, 10 * 15, kWhite, k.start, k.end);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(at(rim[i].x(), rim[i].y()), k.rim[i] == '1' ? kWhite : kBlack) << "rim " << i;
            EXPECT_EQ(at(spoke[i].x(), spoke[i].y()), k.spokes[i] == '1' ? kWhite : kBlack) << "radius " << i;
        }
        EXPECT_EQ(at(20, 20), k.centre ? kWhite : kBlack);
    }
}

// Arcs are parts of the circle's own outline: two that meet make exactly
// the whole circle, at one pixel and with a wide pen.
TEST_F(BoxTest, ArcsThatMeetMakeTheWholeCircle)
{
    constexpr double pi = std::numbers::pi;
    box.setWidth(60 * 15);
    box.setHeight(60 * 15);
    for (int width : {1, 5}) {
        SCOPED_TRACE(width);
        box.setDrawWidth(width);
        box.Cls();
        box.Circle(30 * 15, 30 * 15, 20 * 15, kWhite);
        const auto whole = pixelsOf(kWhite);
        box.Cls();
        box.Circle(30 * 15, 30 * 15, 20 * 15, kWhite, pi / 2, pi);
        box.Circle(30 * 15, 30 * 15, 20 * 15, kWhite, pi, pi / 2);
        const auto joined = pixelsOf(kWhite);
        if (width == 1) {
            EXPECT_EQ(joined, whole);
        } else {
            // The round ends of a wide pen may stand out a little; the ring
            // itself is the whole circle's.
            EXPECT_TRUE(std::includes(joined.begin(), joined.end(), whole.begin(), whole.end()));
            EXPECT_LE(joined.size(), whole.size() + 8);
        }
        box.Cls();
        box.Circle(30 * 15, 30 * 15, 20 * 15, kWhite, pi / 3, pi / 3);
        EXPECT_EQ(pixelsOf(kWhite), whole) << "equal angles: the whole circle, no radius";
    }
}

// The radius counts in the horizontal scale, on both axes: a circle stays
// round on a scale whose units are not square, and only the aspect flattens it.
TEST_F(BoxTest, ACircleOnANonSquareScaleStaysRound)
{
    box.setWidth(80 * 15);
    box.setHeight(40 * 15);
    box.setScaleWidth(40); // 2 pixels a unit across
    box.setScaleHeight(40); // 1 pixel a unit down
    box.Circle(20, 20, 5, kWhite); // centre (40, 20), 10 pixels each way
    EXPECT_EQ(at(50, 20), kWhite);
    EXPECT_EQ(at(40, 10), kWhite);
    EXPECT_EQ(at(40, 15), kBlack) << "not 5 pixels down, as the vertical scale would have it";
    EXPECT_EQ(at(40, 30), kWhite);
}

// Draw style 6 keeps a wide pen inside the circle; other styles straddle it.
TEST_F(BoxTest, InsideSolidKeepsAWidePenInsideTheCircle)
{
    box.setWidth(40 * 15);
    box.setHeight(40 * 15);
    box.setScaleMode(PictureBox::Pixels);
    box.setDrawWidth(3);
    struct Case {
        int style;
        int outside, outer, inner, within; // pixels right of the centre
    };
    for (const Case& c : {Case{platform::PenStyle::InsideSolid, 11, 10, 8, 7}, Case{platform::PenStyle::Solid, 12, 11, 9, 8}}) {
        SCOPED_TRACE(c.style);
        box.Cls();
        box.setDrawStyle(c.style);
        box.Circle(20, 20, 10, kWhite);
        EXPECT_EQ(at(20 + c.outside, 20), kBlack);
        EXPECT_EQ(at(20 + c.outer, 20), kWhite);
        EXPECT_EQ(at(20 + c.inner, 20), kWhite);
        EXPECT_EQ(at(20 + c.within, 20), kBlack);
        EXPECT_EQ(at(20, 20 - c.outer), kWhite);
        EXPECT_EQ(at(20, 20 - c.outside), kBlack);
    }
}

TEST_F(BoxTest, PrintLeavesTheCurrentPointAtTheStartOfTheNextLine)
{
    box.setWidth(200 * 15);
    box.setForeColor(kWhite);
    box.setCurrentX(30);
    box.setCurrentY(45);
    const double h = box.TextHeight(QStringLiteral("Ag"));
    box.Print(QStringLiteral("Ag"));
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 45 + h);
    EXPECT_FALSE(pixelsOf(kWhite).empty());
    for (auto [x, y] : pixelsOf(kWhite))
        EXPECT_GE(x, 2) << "the text starts at the current point";
}

TEST_F(BoxTest, PaintPictureMirrorsOnANegativeWidth)
{
    QImage pic(4, 1, QImage::Format_RGB32);
    pic.setPixel(0, 0, platform::toPixel(kRed));
    pic.setPixel(1, 0, platform::toPixel(kWhite));
    pic.setPixel(2, 0, platform::toPixel(kWhite));
    pic.setPixel(3, 0, platform::toPixel(kBlue));
    box.setScaleMode(PictureBox::Pixels);
    box.PaintPicture(pic, 0, 0);
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(3, 0), kBlue);
    box.PaintPicture(pic, 4, 1, -4, 1);
    EXPECT_EQ(at(0, 1), kBlue);
    EXPECT_EQ(at(3, 1), kRed);
    box.PaintPicture(pic, 0, 2, 8, 2); // stretched twice as wide, two rows
    EXPECT_EQ(at(1, 3), kRed);
    EXPECT_EQ(at(7, 3), kBlue);
}

TEST_F(BoxTest, PaintPictureClipsAtEveryEdgeOfTheBox)
{
    // Every pixel of the picture has its own colour, so a shifted row shows.
    auto colourAt = [](int x, int y) -> Colour { return 0x070000 | (y * 100) << 8 | x * 60; };
    QImage pic(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            platform::SetPixel(pic, x, y, colourAt(x, y));
    struct Case {
        int x, y, opcode;
        Colour back;
    };
    const Case cases[] = {
        {-2, -1, platform::RasterOp::SrcCopy, kBlack},   // cut at the left and top
        {18, 19, platform::RasterOp::SrcCopy, kBlack},   // cut at the right and bottom
        {-3, 19, platform::RasterOp::SrcInvert, kWhite}, // cut at the left and bottom, through a raster operation
        {17, -1, platform::RasterOp::SrcInvert, kWhite}, // cut at the right and top
    };
    box.setScaleMode(PictureBox::Pixels);
    for (const Case& c : cases) {
        box.setBackColor(c.back);
        box.Cls();
        box.PaintPicture(pic, c.x, c.y, {}, {}, {}, {}, {}, {}, c.opcode);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const int px = x - c.x, py = y - c.y;
                const bool inside = px >= 0 && px < 4 && py >= 0 && py < 2;
                const Colour want = !inside                          ? c.back
                                    : c.opcode == platform::RasterOp::SrcCopy ? colourAt(px, py)
                                                                      : colourAt(px, py) ^ kWhite;
                ASSERT_EQ(at(x, y), want) << "at " << x << "," << y << " for the picture at " << c.x << "," << c.y;
            }
    }
}

TEST_F(BoxTest, APlainCopyOfPartOfAPictureOverASharedImageLeavesTheRestAndTheSharerAlone)
{
    // Every pixel of both pictures has its own colour, so a shifted row shows.
    auto canvasColour = [](int x, int y) -> Colour { return 0x800000 | y << 8 | x; };
    auto pictureColour = [](int x, int y) -> Colour { return 0x008000 | y << 16 | x; };
    QImage canvas(20, 20, QImage::Format_RGB32), pic(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            platform::SetPixel(canvas, x, y, canvasColour(x, y));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            platform::SetPixel(pic, x, y, pictureColour(x, y));
    struct Case {
        int x, y;
    };
    // The source's part from (2, 1), 4 x 3 pixels, unscaled.
    const Case cases[] = {{5, 7}, {-2, -1}, {18, 18}};
    box.setScaleMode(PictureBox::Pixels);
    for (const Case& c : cases) {
        box.setPicture(canvas);
        const QImage sharer = box.Image(); // as an undo level shares it
        box.PaintPicture(pic, c.x, c.y, 4, 3, 2, 1, 4, 3);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const int px = x - c.x, py = y - c.y;
                const bool inside = px >= 0 && px < 4 && py >= 0 && py < 3;
                ASSERT_EQ(at(x, y), inside ? pictureColour(px + 2, py + 1) : canvasColour(x, y))
                    << "at " << x << "," << y << " for the part at " << c.x << "," << c.y;
                ASSERT_EQ(platform::GetPixel(sharer, x, y), canvasColour(x, y)) << "the sharer at " << x << "," << y;
            }
    }
}

namespace {
// What the box's widget shows at a pixel.
Colour shownAt(const PictureBox& b, int x, int y)
{
    return platform::fromPixel(b.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(x, y));
}
} // namespace

TEST_F(BoxTest, AnUndrawnBoxResizedKeepsWhatAnImmediateImageWouldHaveKept)
{
    // Shrinking cuts the picture off; growing again brings back the back
    // colour, not the picture. Read from the model and from the screen,
    // before and after the first drawing.
    box.setPicture(solid(8, 6, kRed));
    box.setWidth(4 * 15);
    box.setHeight(3 * 15);
    box.setWidth(20 * 15);
    box.setHeight(20 * 15);
    struct Case {
        int x, y;
        Colour want;
    };
    const Case cases[] = {{3, 2, kRed}, {4, 2, kBlack}, {3, 3, kBlack}, {7, 5, kBlack}, {19, 19, kBlack}};
    for (const Case& c : cases)
        EXPECT_EQ(shownAt(box, c.x, c.y), c.want) << "shown at " << c.x << "," << c.y;
    for (const Case& c : cases)
        EXPECT_EQ(at(c.x, c.y), c.want) << "read at " << c.x << "," << c.y;
    box.PSet(19 * 15, 0, kWhite);
    for (const Case& c : cases)
        EXPECT_EQ(shownAt(box, c.x, c.y), c.want) << "shown after drawing at " << c.x << "," << c.y;
    EXPECT_EQ(box.Picture().size(), QSize(8, 6)) << "resizing leaves the picture as it was";
}

TEST_F(BoxTest, APictureCommittedBeforeAnyDrawingPassesToOtherBoxesLikeAnyOther)
{
    // box: its red picture cut to 4 x 3 and grown again, committed undrawn.
    box.setPicture(solid(8, 6, kRed));
    box.setWidth(4 * 15);
    box.setWidth(20 * 15);
    box.commit();
    PictureBox same(form, QStringLiteral("same")), bigger(form, QStringLiteral("bigger"));
    same.Move(0, 0, 20 * 15, 20 * 15);
    bigger.Move(0, 0, 30 * 15, 30 * 15);
    bigger.setBackColor(kBlue); // another back colour around the picture
    same.setPicture(box);
    bigger.setPicture(box);
    box.PSet(0, 0, kWhite);
    struct Case {
        const PictureBox* b;
        int x, y;
        Colour want;
    };
    const Case cases[] = {{&box, 0, 0, kWhite},    {&box, 3, 5, kRed},     {&box, 4, 5, kBlack},
                          {&same, 0, 0, kRed},     {&same, 4, 5, kBlack},  {&same, 19, 19, kBlack},
                          {&bigger, 0, 0, kRed},   {&bigger, 4, 5, kBlack}, {&bigger, 19, 19, kBlack},
                          {&bigger, 20, 20, kBlue}, {&bigger, 29, 0, kBlue}};
    for (const Case& c : cases) {
        EXPECT_EQ(shownAt(*c.b, c.x, c.y), c.want) << c.b->Name().toStdString() << " shown at " << c.x << "," << c.y;
        EXPECT_EQ(platform::GetPixel(*c.b, c.x, c.y), c.want)
            << c.b->Name().toStdString() << " read at " << c.x << "," << c.y;
    }
    EXPECT_EQ(platform::GetPixel(same.Picture(), 0, 0), kRed) << "the drawing after the commit stays in box";
    EXPECT_EQ(platform::GetPixel(box.Picture(), 0, 0), kRed);
}

// A control placed on a box while it has no size keeps the size it was given
// in the box's units, and shows it once the box grows.
TEST(EmptyBoxTest, AControlPlacedOnABoxOfNoSizeKeepsItsSize)
{
    platform::Form form{QStringLiteral("host"), false};
    const struct {
        int scaleMode;
        double given;
    } cases[] = {{PictureBox::Twips, 120}, {PictureBox::Pixels, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scaleMode);
        PictureBox box{form, QStringLiteral("box")};
        box.setScaleMode(c.scaleMode);
        box.Move(0, 0, 0, 0);
        platform::Shape outline{box, QStringLiteral("outline")};
        outline.Move(c.given, c.given, c.given, c.given);
        EXPECT_EQ(outline.Width(), c.given);
        EXPECT_EQ(outline.Left(), c.given);
        box.Move(0, 0, 300, 300);
        EXPECT_EQ(outline.Width(), c.given);
        EXPECT_EQ(outline.Left(), c.given);
    }
}

// A box whose image is its picture on the back colour, drawn on once: only
// the tile drawn on is written, and the box shows and reads as the image
// made whole would, the picture at its top-left straddling tiles, with and
// without a border.
TEST(BlankImageTest, TheFirstDrawingWritesItsTileOnlyAndTheBoxShowsAndReadsExact)
{
    constexpr int kW = 150, kH = 100, kTile = platform::PixelState::kTile; // 3 x 2 tiles, the last ones partial
    QImage pic(80, 70, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            platform::SetPixel(pic, x, y, 0x010000 * (y + 1) + 0x000100 * (x + 1));
    QImage expected = solid(kW, kH, kBlue);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            platform::SetPixel(expected, x, y, platform::GetPixel(pic, x, y));
    platform::SetPixel(expected, 140, 90, kWhite);
    for (const int border : {0, 1}) {
        SCOPED_TRACE(border);
        platform::Form form{QStringLiteral("host"), false};
        PictureBox box{form, QStringLiteral("box")};
        box.setBorderStyle(border);
        const int b = 2 * border;
        box.Move(0, 0, (kW + 2 * b) * 15, (kH + 2 * b) * 15);
        box.setScaleMode(PictureBox::Pixels);
        box.setBackColor(kBlue);
        box.setPicture(pic);
        ASSERT_TRUE(box.ImageIsPlain());
        // Memory that held something else, as a recycled buffer does.
        { QImage used = platform::recycledImage(kW, kH); used.fill(0xFFABCDEFu); }

        const qint64 before = platform::PixelState::writtenBlankBytes();
        box.PSet(140, 90, kWhite);
        EXPECT_EQ(platform::PixelState::writtenBlankBytes() - before, (kW - 2 * kTile) * (kH - kTile) * 4)
            << "the corner tile only";
        const QImage shown = box.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown.copy(b, b, kW, kH) == expected);
        for (const auto& [x, y] : {std::pair{79, 69}, {80, 69}, {79, 70}, {64, 0}, {140, 90}, {149, 99}})
            EXPECT_EQ(platform::GetPixel(box, x, y), platform::GetPixel(expected, x, y)) << x << "," << y;
        EXPECT_EQ(platform::PixelState::writtenBlankBytes() - before, (kW - 2 * kTile) * (kH - kTile) * 4)
            << "showing and reading pixels write nothing";
        EXPECT_TRUE(box.Image() == expected);
    }
}

// Committing makes the picture what the image already is: nothing shown
// changes and nothing is repainted, whether the image was drawn on or is
// still its plain picture; the picture is the image, and Cls comes back to it.
TEST(CommitTest, CommittingRepaintsNothingAndTheImageStaysAsItWas)
{
    platform::Form form{QStringLiteral("host"), false};
    PictureBox box{form, QStringLiteral("box")};
    box.Move(0, 0, 40 * 15, 30 * 15);
    box.setScaleMode(PictureBox::Pixels);
    box.setBackColor(kBlue);
    form.Show();
    ASSERT_TRUE(paintWhatIsOwed(box.widget()));
    PaintCount paints;
    box.widget()->installEventFilter(&paints);

    const QImage blank = solid(40, 30, kBlue);
    QImage drawn = blank.copy();
    platform::SetPixel(drawn, 5, 6, kWhite);
    struct Step {
        const char* what;
        bool draw;
        const QImage& after;
    };
    const Step steps[] = {{"a plain image", false, blank}, {"a drawn image", true, drawn}, {"again", false, drawn}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.draw) {
            paints.clear();
            box.PSet(5, 6, kWhite);
            ASSERT_TRUE(waitForPaint([&] { return paints.painted.contains(QPoint(5, 6)); })) << "the point drawn";
        }
        paints.clear();
        box.commit();
        QTest::qWait(30);
        EXPECT_EQ(paints.n, 0);
        EXPECT_TRUE(box.Image() == s.after);
        EXPECT_TRUE(box.Picture() == s.after);
        const QImage shown = box.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == s.after);
    }
    box.PSet(7, 8, kWhite);
    box.Cls();
    EXPECT_TRUE(box.Image() == drawn) << "Cls goes back to the committed picture";
}

// Three boxes passing one picture round as the main window's canvas, undo
// level and second surface do, with drawings outside the picture and a
// picture replaced on the way: a drawing on one box never shows on another.
TEST(SharedPictureTest, BoxesGivenOnePictureStayApartWhateverIsDrawnWhere)
{
    platform::Form form{QStringLiteral("host"), false};
    PictureBox pPix{form, QStringLiteral("pPix")}, PicPaint{form, QStringLiteral("PicPaint")},
        PicUndo{form, QStringLiteral("PicUndo")};
    for (PictureBox* b : {&pPix, &PicPaint, &PicUndo}) {
        b->Move(0, 0, 63 * 15, 65 * 15);
        b->setBackColor(kBlack);
        b->setDrawWidth(1);
    }
    (void)pPix.devicePixel(0, 0);
    pPix.commit();
    PicPaint.setPicture(pPix);
    PicUndo.setPicture(pPix);
    PicUndo.PSet(0, -5 * 15, kWhite); // outside the picture: draws nothing
    PicPaint.setPictureFromImage(PicUndo);
    pPix.setPicture(PicUndo);
    PicPaint.Line(10 * 15, 10 * 15, 13 * 15, 13 * 15, kBlue, PictureBox::Box::BF);
    PicPaint.setPicture(solid(63, 65, kWhite));
    PicUndo.PSet(0, 0, kRed);

    EXPECT_EQ(platform::GetPixel(PicUndo, 0, 0), kRed);
    EXPECT_EQ(platform::GetPixel(pPix.Image(), 0, 0), kBlack);
    EXPECT_EQ(platform::GetPixel(PicUndo.Picture(), 0, 0), kBlack);
    EXPECT_EQ(platform::GetPixel(pPix.Picture(), 0, 0), kBlack);
    EXPECT_EQ(platform::GetPixel(PicPaint.Picture(), 0, 0), kWhite);
}

// A box may be given its own image to magnify: the view is made from what
// the image was, though the box lets go of that image to show the view, and
// though nothing else holds it (a drawing of the box's own), or a picture
// made whole, or the committed picture shares it.
TEST_F(BoxTest, ABoxMagnifiesItsOwnImage)
{
    const struct {
        const char* what;
        bool commit;
        bool readWhole;
    } cases[] = {{"a drawing held by the box alone", false, false},
                 {"the drawing read whole first", false, true},
                 {"the drawing committed", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.setPicture(QImage());
        box.Cls();
        lineInPixels(0, 0, 19, 19, kRed);
        box.Line(2 * 15, 0, 3 * 15, 2 * 15, kWhite, PictureBox::Box::BF);
        if (c.commit)
            box.commit();
        const QImage before = c.readWhole ? box.Image() : box.Image().copy();
        box.showMagnified(box.Image(), 3);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(at(x, y), platform::GetPixel(before, x / 3, y / 3)) << x << "," << y;
    }
}
