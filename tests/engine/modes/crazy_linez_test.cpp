#include "support/paint_mode_fixture.h"

#include <vector>

using namespace ModGarvoth;
using platform::PictureBox;

namespace {
struct CrazyLinezTest : PaintModeTest {
    ScratchBox sb;
    PictureBox& scratch = sb.box;

    CrazyLinezTest()
    {
        choose(c.mCrazyLn);
        c.lForclr.setBackColor(kWhite);
    }

    // A black box the canvas's size and draw width, for the expected lines.
    void resetScratch() { sb.like(c.PicPaint); }
    int differences(QPoint* first = nullptr) { return sb.differences(c.PicPaint, first); }
    int whiteOnScratch() { return ScratchBox::count(scratch, kWhite); }
};

struct Segment {
    float x1, y1, x2, y2;
};
} // namespace

TEST_F(CrazyLinezTest, EveryEquationDrawsItsLinesAndMovesTheLastPoint)
{
    // One press at the last point (Lx, Ly) = (600, 420), one move to the
    // pointer (X, Y) = (1050, 780), on the 12000 x 8760 twip start canvas.
    // The expected ends are worked out by hand from each equation.
    struct Row {
        int equation;
        std::vector<Segment> lines;
        std::pair<float, float> last;
    };
    const Row rows[] = {
        {1, {{600, 420, 1065, 795}}, {600, 420}}, // (Lx, Ly) -> (X + 15, Y + 15)
        {2, {{1050, 780, 10950, 7980}}, {600, 420}}, // (X, Y) -> (W - X, H - Y)
        {3, {{600, 420, 1050, 420}}, {1050, 780}}, // (Lx, Ly) -> (X, Ly)
        {4, {{600, 420, 600, 780}}, {1050, 780}}, // (Lx, Ly) -> (Lx, Y)
        {5, {{1050, 420, 600, 780}}, {1050, 780}}, // (X, Ly) -> (Lx, Y)
        {6, {{600, 420, 2100, 1560}}, {1050, 780}}, // (Lx, Ly) -> (2X, 2Y)
        {7, {{600, 1020, 600, 780}}, {1050, 780}}, // (Lx, Lx + Ly) -> (Lx, Y)
        {8, {{1020, 780, 1050, 420}}, {1050, 780}}, // (Lx + Ly, Y) -> (X, Ly)
        {9, {{600, 420, 2100, 390}}, {600, 420}}, // (Lx, Ly) -> (2X, Y / 2)
        {10, {{600, 420, 1200, 210}}, {1050, 780}}, // (Lx, Ly) -> (2Lx, Ly / 2)
        {11, {{-180, 1470, 1050, 780}}, {1050, 780}}, // (Lx - Y, Ly + X) -> (X, Y)
        {12, {{600, 420, 1470, -270}}, {1050, 780}}, // (Lx, Ly) -> (Ly + X, Y - X)
        {13, {{600, 420, 4200, 3120}}, {600, 420}}, // (Lx, Ly) -> (4X, 4Y)
        {14, {{600, 420, 1830, 780}}, {1050, 780}}, // (Lx, Ly) -> (X + Y, Y)
        {15, {{1050, 420, 600, 780}}, {600, 420}}, // (X, Ly) -> (Lx, Y)
        {16, {{600, 420, 2100, 3120}}, {600, 420}}, // (Lx, Ly) -> (2X, 4Y)
        {17, {{600, 420, 3150, 2880}}, {600, 420}}, // (Lx, Ly) -> (3X, 2X + Y)
        {18, {{600, 420, 2100, 260}}, {600, 420}}, // (Lx, Ly) -> (2X, Y / 3)
        {19, {{600, 420, 1200, 1560}}, {600, 420}}, // (Lx, Ly) -> (2Lx, 2Y)
        {20, {{600, 420, 2100, 840}}, {600, 420}}, // (Lx, Ly) -> (2X, 2Ly)
        {21, {{600, 420, 2400, 1680}}, {1050, 780}}, // (Lx, Ly) -> (4Lx, 4Ly)
        {22, {{600, 780, 1050, 780}}, {600, 420}}, // (Lx, Y) -> (X, Y)
        {23, {{600, 780, 1050, 420}}, {600, 420}}, // (Lx, Y) -> (X, Ly)
        {24, {{600, 420, 1050, 780}}, {600, 420}}, // (Lx, Ly) -> (X, Y)
        {25, {{600, 420, 1830, 1830}}, {600, 420}}, // (Lx, Ly) -> (X + Y, X + Y)
        {26, {{1650, -360, 1050, 780}}, {600, 420}}, // (Lx + X, Ly - Y) -> (X, Y)
        {27, {{1380, 1470, 270, -270}}, {600, 420}}, // (Lx + Y, Ly + X) -> (X - Y, Y - X)
        {28, {{1020, -180, 600, 780}}, {1050, 780}}, // (Lx + Ly, Ly - Lx) -> (Lx, Y)
        {29, {{600, 420, 270, -270}}, {1050, 780}}, // (Lx, Ly) -> (X - Y, Y - X)
        {30, {{600, 420, -180, 1830}}, {600, 420}}, // (Lx, Ly) -> (Lx - Y, X + Y)
        {31, {{600, 420, 1470, -270}}, {600, 420}}, // (Lx, Ly) -> (Ly + X, Y - X)
        {32, {{600, 420, 1830, 1830}}, {1050, 780}}, // (Lx, Ly) -> (X + Y, X + Y)
        {33, {{600, 420, 1830, 1830}}, {600, 420}}, // (Lx, Ly) -> (X + Y, X + Y)
        {34, {{-180, 1470, 1050, 420}}, {600, 420}}, // (Lx - Y, Ly + X) -> (X, Ly)
        {35, {{-180, 1470, 1050, 780}}, {600, 420}}, // (Lx - Y, Ly + X) -> (X, Y)
        {36, {{1650, -360, 600, 780}}, {600, 420}}, // (Lx + X, Ly - Y) -> (Lx, Y)
        {37, {{1380, -630, -180, 1830}}, {600, 420}}, // (Lx + Y, Ly - X) -> (Lx - Y, X + Y)
        {38, {{600, 420, 630, 780}}, {600, 420}}, // (Lx, Ly) -> (X - Ly, Y)
        {39, {{600, 420, 1650, 1200}}, {600, 420}}, // (Lx, Ly) -> (Lx + X, Ly + Y)
        {40, {{600, 420, 0, 1560}}, {600, 420}}, // (Lx, Ly) -> (0, 2Y)
        {41, {{600, 420, 2100, 0}}, {600, 420}}, // (Lx, Ly) -> (2X, 0)
        {42, {{600, 420, -180, 780}}, {600, 420}}, // (Lx, Ly) -> (Lx - Y, Y)
        {43, {{600, 420, 1380, 780}}, {600, 420}}, // (Lx, Ly) -> (Lx + Y, Y)
        {44, {{600, 420, 1830, -270}}, {600, 420}}, // (Lx, Ly) -> (X + Y, Y - X)
        {45, {{600, 420, 270, 1830}}, {1050, 780}}, // (Lx, Ly) -> (X - Y, X + Y)
        {46, {{600, 420, 270, -270}}, {1050, 780}}, // (Lx, Ly) -> (X - Y, Y - X)
        {47, {{600, 420, 1050, 780}, {600, 420, 10950, 7980}}, {600, 420}}, // (Lx, Ly) -> (X, Y), then (Lx, Ly) -> (W - X, H - Y)
        {48, {{600, 420, 1065, 795}, {300, 210, 1050, 780}}, {600, 420}}, // (Lx, Ly) -> (X + 15, Y + 15), then (Lx / 2, Ly / 2) -> (X, Y)
        {49, {{600, 420, 1050, 780}, {600, 420, 525, 390}}, {600, 420}}, // (Lx, Ly) -> (X, Y), then (Lx, Ly) -> (X / 2, Y / 2)
        {50, {{600, 420, 1050, 780}}, {780, 1050}}, // (Lx, Ly) -> (X, Y)
    };
    ASSERT_EQ(c.PicPaint.Width(), 12000);
    ASSERT_EQ(c.PicPaint.Height(), 8760);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "equation " << r.equation);
        c.vVal1.setValue(r.equation);
        ASSERT_EQ(c.CrazyLineEquation, r.equation);
        fillCanvas(kBlack);
        pressTw(600, 420);
        moveTw(1050, 780);

        resetScratch();
        scratch.Line(600, 420, 600, 420, kWhite); // the press dot
        for (const Segment& s : r.lines)
            scratch.Line(s.x1, s.y1, s.x2, s.y2, kWhite);
        ASSERT_GT(whiteOnScratch(), 1) << "the lines show on the canvas";
        QPoint first;
        EXPECT_EQ(differences(&first), 0) << "first at pixel " << first.x() << ", " << first.y();
        EXPECT_EQ(LastX, r.last.first);
        EXPECT_EQ(LastY, r.last.second);
        releaseTw(1050, 780);
    }
}

TEST_F(CrazyLinezTest, AnEquationOutOfRangeDrawsNothingButStillStepsTheColour)
{
    for (int equation : {0, 51, 255}) {
        SCOPED_TRACE(testing::Message() << "equation " << equation);
        c.mCrazyLn.choose();
        c.vColmode.setValue(Gradient);
        c.CrazyLineEquation = static_cast<std::uint8_t>(equation);
        fillCanvas(kBlack);
        press(40, 30);
        c.tGrad.setEnabled(false);
        move(70, 52);
        EXPECT_TRUE(c.tGrad.Enabled()) << "the drag applied the colour mode";
        resetScratch();
        scratch.Line(tw(40), tw(30), tw(40), tw(30), CurForeColor);
        EXPECT_EQ(differences(), 0) << "only the press dot";
        EXPECT_EQ(LastX, tw(40));
        EXPECT_EQ(LastY, tw(30));
        release(70, 52);
    }
}

TEST_F(CrazyLinezTest, TheLinesHaveTheCanvasDrawWidthNotThePenWidth)
{
    c.vVal1.setValue(24);
    c.vPencil.setValue(1);
    c.PicPaint.setDrawWidth(3); // as the keyboard width keys leave it
    fillCanvas(kBlack);
    press(40, 30);
    move(60, 30);
    resetScratch();
    ASSERT_EQ(scratch.DrawWidth(), 3);
    scratch.Line(tw(40), tw(30), tw(40), tw(30), kWhite);
    scratch.Line(tw(40), tw(30), tw(60), tw(30), kWhite);
    EXPECT_EQ(differences(), 0);
    EXPECT_EQ(at(50, 31), kWhite);
}

TEST_F(CrazyLinezTest, EquationTwoReflectsThePointerThroughTheCentreOfATallCanvas)
{
    tallCanvas(3000);
    ASSERT_EQ(c.PicPaint.Height(), 45000);
    c.vVal1.setValue(2);
    fillCanvas(kBlack);
    press(100, 2900);
    move(110, 2950); // its reflection: (12000 - 1650, 45000 - 44250)
    resetScratch();
    scratch.Line(tw(100), tw(2900), tw(100), tw(2900), kWhite);
    scratch.Line(tw(110), tw(2950), 12000 - tw(110), 45000 - tw(2950), kWhite);
    EXPECT_EQ(differences(), 0);
    EXPECT_EQ(at(400, 1500), kWhite) << "the canvas centre";
}
