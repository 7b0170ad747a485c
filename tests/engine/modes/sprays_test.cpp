/*
 * Tests the modes that draw from a repeat timer: AirBrush, Brushes, Bubbles and boxes, and Text
 * Brush. The fixture hooks the fake services' stamp callback, which records for each brush stamp
 * or box shape the point and settings at that moment. script() queues the values the fake random
 * source returns, so a test can choose a tick's step, direction, size or shape. Tests press, move
 * and release to start and stop each mode's timer, then call the tick handler directly and check
 * the recorded stamps and the pixels. Text Brush tests compare the canvas with a scratch box
 * printed the expected way.
 */
#include "support/paint_mode_fixture.h"

#include <cmath>
#include <vector>

using namespace ModGarvoth;
using platform::Colour;
using platform::PictureBox;
using platform::Timer;
using Stamp = platform::Services::Stamp;

namespace {
constexpr Colour kRed = 0x0000FF;
// The share of the random range that points a spray at angle a.
float towards(double a) { return static_cast<float>(a / 7.28318530717958); }
constexpr double kPi = 3.14159265358979;

// What a brush stamp or box shape is given when it is drawn.
struct StampCall {
    Stamp kind;
    float x;
    std::int32_t y;
    int brushShape, boxShape, val1, val2, drawWidth;
    Colour colour;
};

struct SpraysTest : PaintModeTest {
    // Stamps are kept in call order. Tests clear the list after any stamp the press makes.
    std::vector<StampCall> stamps;

    SpraysTest()
    {
        // The callback reads the engine's state as the stamp is drawn, so it records the colour
        // after any colour step and the sizes the tick has just set.
        fake.onStamp = [this](Stamp kind) {
            stamps.push_back({kind, c.PointX, c.PointY, c.BrushShape, c.BoxShape, c.vVal1.Value(), c.vVal2.Value(),
                              c.PicPaint.DrawWidth(), CurForeColor});
        };
    }

    // This replaces any queued values. The colour test later checks that the list is empty, which
    // shows the tick used exactly the scripted values.
    void script(std::initializer_list<float> values) { fake.randoms.assign(values.begin(), values.end()); }
};
} // namespace

// ---- the timers

TEST_F(SpraysTest, EachModesTimerRunsFromItsPressOrMoveToTheRelease)
{
    struct Case {
        platform::MenuItem& item;
        Timer& timer;
        bool onAtPress;
    };
    const Case cases[] = {
        {c.mAir, c.tAir, true},
        {c.mBrushes, c.tBrushTime, false}, // repeats only once the pointer moves
        {c.mBubble, c.tBrush, true},
        {c.mTxBrush, c.tGrdTx, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item.Caption().toStdString());
        choose(k.item);
        fillCanvas(kBlack);
        press(100, 100);
        EXPECT_EQ(k.timer.Enabled(), k.onAtPress);
        move(110, 100);
        EXPECT_TRUE(k.timer.Enabled());
        // With two buttons held the move is ignored, so PointX stays at the previous move's 110
        // pixels.
        move(120, 100, 3); // with another button too: no arm runs
        EXPECT_EQ(c.PointX, tw(110));
        release(120, 100);
        EXPECT_FALSE(k.timer.Enabled());
        // Brushes is left out because its press stamps by itself.
        if (&k.timer != &c.tBrushTime) {
            EXPECT_EQ(countOf(kWhite), 0) << "a stroke released before the first tick draws nothing";
        }
    }
}

TEST_F(SpraysTest, EachTimersTickDrawsItsModesThing)
{
    struct Case {
        platform::MenuItem& item;
        Timer& timer;
        std::size_t stamps; // brush stamps or box shapes drawn by the tick
        bool paints;
    };
    const Case cases[] = {
        {c.mAir, c.tAir, 0, true},
        {c.mBrushes, c.tBrushTime, 1, true},
        {c.mBubble, c.tBrush, 1, true},
        {c.mTxBrush, c.tGrdTx, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item.Caption().toStdString());
        choose(k.item);
        press(100, 100);
        // The canvas is cleared after the press, so only the tick's drawing is counted.
        fillCanvas(kBlack); // the Brushes press stamps once itself
        stamps.clear();
        // Checks that the timer has a tick handler bound before calling it.
        ASSERT_TRUE(k.timer.Tick);
        k.timer.Tick();
        EXPECT_EQ(stamps.size(), k.stamps);
        EXPECT_EQ(countOf(kWhite) > 0, k.paints);
        release(100, 100);
    }
}

// A timer belongs to its mode: its tick draws what it was started for, the
// same whatever mode is current when it fires.
TEST_F(SpraysTest, EachTimersTickIsItsOwnModesWhateverTheCurrentMode)
{
    struct Case {
        platform::MenuItem& item;
        Timer& timer;
    };
    const Case cases[] = {{c.mAir, c.tAir}, {c.mBrushes, c.tBrushTime}, {c.mBubble, c.tBrush}, {c.mTxBrush, c.tGrdTx}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item.Caption().toStdString());
        choose(k.item);
        // The mode the timer belongs to, read right after choosing its menu item.
        const std::uint8_t own = PaintMode;
        // Each run presses afresh with the same random values and sets PaintMode to current only
        // around the tick. If the painted pixels are equal for every current mode, the tick does
        // not depend on PaintMode.
        const auto tickIn = [&](std::uint8_t current) {
            choose(k.item); // the random size walks the bar: start each run afresh
            press(100, 100);
            fillCanvas(kBlack);
            script({0.5f, 0.25f, 0.75f, 0.125f, 0.875f, 0.375f});
            PaintMode = current;
            k.timer.Tick();
            PaintMode = own;
            release(100, 100);
            return paintedPixels();
        };
        const PixelMap inItsMode = tickIn(own);
        EXPECT_FALSE(inItsMode.empty());
        EXPECT_EQ(tickIn(Eraser), inItsMode) << "Eraser has no tick of its own";
        EXPECT_EQ(tickIn(GradientSpheres), inItsMode) << "nor does the current mode's tick run";
    }
}

TEST_F(SpraysTest, BrushesStampOnceAtThePressAndRepeatOnlyWhenDragOptionIsChecked)
{
    // Choosing Brushes checks ckVal, which the ASSERT confirms.
    choose(c.mBrushes); // repeat while dragging: checked
    ASSERT_EQ(c.ckVal.Value(), 1);
    // vVal1 becomes the stamp's brush shape, vVal2 its val2, and vPencil the draw width.
    c.vVal1.setValue(12);
    c.vVal2.setValue(7);
    c.vPencil.setValue(3);
    c.lForclr.setBackColor(kRed);
    CurForeColor = kWhite;
    press(100, 50);
    ASSERT_EQ(stamps.size(), 1u);
    const StampCall& s = stamps[0];
    EXPECT_EQ(s.kind, Stamp::Brush);
    EXPECT_EQ(s.x, tw(100));
    EXPECT_EQ(s.y, tw(50));
    EXPECT_EQ(s.brushShape, 12);
    EXPECT_EQ(s.val2, 7);
    EXPECT_EQ(s.drawWidth, 3);
    EXPECT_EQ(s.colour, kWhite) << "the press stamps without a colour step";

    move(120, 60);
    EXPECT_EQ(stamps.size(), 1u) << "the move only starts the repeat";
    // Calling the handler directly stands for one tick of tBrushTime.
    c.tBrushTime_Timer();
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[1].x, tw(120));
    EXPECT_EQ(stamps[1].y, tw(60));
    EXPECT_EQ(stamps[1].colour, kRed) << "each repeated stamp takes a colour step";
    release(120, 60);

    // With the drag option clear, the new press stamps once more (3 in all), and the move starts
    // no timer.
    c.ckVal.setValue(0);
    press(10, 10);
    move(30, 30);
    release(30, 30);
    EXPECT_EQ(stamps.size(), 3u);
    EXPECT_FALSE(c.tBrushTime.Enabled());
}

TEST_F(SpraysTest, TheRandomSizeWalksFromThreeUpAndStaysInsideTheBar)
{
    struct Case {
        platform::MenuItem& item;
        void (FrmCanvas::*tick)();
        platform::ScrollBar& bar;
        int value;
        float r;
        int size;
    };
    // The sizes fit 3 plus the whole part of r times the bar's value, held at the bar's top. For
    // example, 3 + int(0.5·10) = 8, while 3 + int(0.99·20) = 22 is held at 20 and 3 + int(0.99·11)
    // = 13 is held at 12.
    const Case cases[] = {
        {c.mBrushes, &FrmCanvas::tBrushTime_Timer, c.vVal2, 10, 0.5f, 8},
        {c.mBrushes, &FrmCanvas::tBrushTime_Timer, c.vVal2, 1, 0.0f, 3},
        // Past the bar's top: held there, and the tick still stamps.
        {c.mBrushes, &FrmCanvas::tBrushTime_Timer, c.vVal2, 20, 0.99f, 20},
        {c.mBubble, &FrmCanvas::tBrush_Timer, c.vVal1, 4, 0.25f, 4},
        {c.mBubble, &FrmCanvas::tBrush_Timer, c.vVal1, 12, 0.99f, 12},
        {c.mBubble, &FrmCanvas::tBrush_Timer, c.vVal1, 11, 0.99f, 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item.Caption().toStdString() + " " + std::to_string(k.value));
        choose(k.item);
        // ckVal2 turns the random size on.
        c.ckVal2.setValue(1);
        k.bar.setValue(k.value);
        press(40, 40);
        stamps.clear();
        script({k.r});
        (c.*k.tick)();
        EXPECT_EQ(k.bar.Value(), k.size);
        ASSERT_EQ(stamps.size(), 1u) << "every tick stamps";
        // The stamp recorded the new size, so the bar is updated before the stamp is drawn.
        EXPECT_EQ(&k.bar == &c.vVal2 ? stamps[0].val2 : stamps[0].val1, k.size);
        release(40, 40);
    }
}

TEST_F(SpraysTest, BoxesTakeOneOfSeventeenShapesAtThePointerAndKeepTheirSizeWithoutTheWalk)
{
    choose(c.mBubble); // boxes, random size checked
    c.ckVal2.setValue(0);
    c.vVal1.setValue(5);
    press(100, 50);
    EXPECT_TRUE(stamps.empty()) << "the press only starts the timer";
    move(130, 70);
    struct Case {
        float r;
        int shape;
    };
    // The shapes fit 1 plus the whole part of r·17: 0 gives 1, 0.5 gives 9 and 0.999 gives 17.
    for (const Case k : {Case{0.0f, 1}, Case{0.5f, 9}, Case{0.999f, 17}}) {
        script({k.r});
        c.tBrush_Timer();
        ASSERT_FALSE(stamps.empty());
        EXPECT_EQ(stamps.back().kind, Stamp::Box);
        EXPECT_EQ(stamps.back().boxShape, k.shape);
        EXPECT_EQ(c.BoxShape, k.shape);
        // With random size off, vVal1 keeps its 5.
        EXPECT_EQ(stamps.back().val1, 5);
        EXPECT_EQ(stamps.back().x, tw(130));
        EXPECT_EQ(stamps.back().y, tw(70));
    }
}

// ---- AirBrush

TEST_F(SpraysTest, AirbrushDotsLieWholeStepsFromTheCentreInTheScriptedDirection)
{
    choose(c.mAir);
    c.vVal1.setValue(10); // spread 10: up to 180 twips, 12 pixels
    ASSERT_EQ(c.AirSpread, 10);
    press(200, 200);
    struct Case {
        float r1, r2;
        int x, y;
    };
    // A step is 18 twips, so ten steps are 180 twips (12 pixels) and five are 90 twips (6 pixels).
    // Going up takes y from 200 to 194, since y grows downward.
    const Case cases[] = {
        {0.0f, 0.3f, 200, 200},                     // no step: the centre
        {0.99f, 0.0f, 212, 200},                    // ten steps, to the right
        {0.5f, towards(kPi / 2), 200, 194},         // five steps, up
        {0.99f, towards(kPi), 188, 200},            // left
        {0.99f, towards(3 * kPi / 2), 200, 212},    // down
        {0.99f, towards(2 * kPi), 212, 200},        // past a full turn: right again
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.r1) + " " + std::to_string(k.r2));
        fillCanvas(kBlack);
        script({k.r1, k.r2});
        c.tAir_Timer();
        // With the default one-pixel pen, a dot is exactly one white pixel.
        EXPECT_EQ(pixelsOf(kWhite), (PixelSet{{k.x, k.y}}));
    }
}

TEST_F(SpraysTest, AirbrushDotsArePenWideAndKeepTheirColourUntilTheNextMove)
{
    choose(c.mAir);
    c.vPencil.setValue(3);
    press(50, 50);
    script({0.0f, 0.0f});
    c.tAir_Timer();
    // A three-pixel pen fills the centre and its four neighbours, but reaches no pixel 3 away.
    for (const Point& p : {Point{50, 50}, Point{49, 50}, Point{51, 50}, Point{50, 49}, Point{50, 51}})
        EXPECT_EQ(at(p.first, p.second), kWhite) << "three pixels wide";
    EXPECT_EQ(at(53, 50), kBlack);
    EXPECT_EQ(at(50, 53), kBlack);

    c.lForclr.setBackColor(kRed);
    script({0.0f, 0.0f});
    c.tAir_Timer();
    // The colour step happens on a move, not on a tick, so the red box shows only after the move
    // below.
    EXPECT_EQ(at(50, 50), kWhite) << "a tick takes no colour step";
    move(80, 50);
    script({0.0f, 0.0f});
    c.tAir_Timer();
    EXPECT_EQ(at(80, 50), kRed);
    EXPECT_EQ(LastX, tw(80));
}

// ---- Bubbles

TEST_F(SpraysTest, BubblesAreEllipsesOfTheScriptedRadiusAndTheBarsAspect)
{
    choose(c.mBubble);
    c.ckVal.setValue(1); // bubbles
    c.vVal1.setValue(1); // spread 1: a centre 0 or 180 twips out
    ASSERT_EQ(c.AirSpread, 1);
    // The bubble radius is taken from vVal2's 240 twips, 16 pixels.
    c.vVal2.setValue(240);
    press(200, 200);
    struct Case {
        int aspect6;       // vVal3
        float r1, r3;      // step, radius
        int cx, rx, ry;    // centre x, half-axes in pixels
    };
    const Case cases[] = {
        {6, 0.0f, 0.5f, 200, 16, 16},    // 240 twips, round
        {12, 0.0f, 0.5f, 200, 8, 16},    // twice as tall: the radius is the height
        {3, 0.0f, 0.5f, 200, 16, 8},     // half as tall
        {6, 0.0f, 0.0f, 200, 8, 8},      // the smallest: 120 twips
        {6, 0.99f, 0.0f, 212, 8, 8},     // one step of 180 twips to the right
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.aspect6) + " " + std::to_string(k.r1) + " " + std::to_string(k.r3));
        c.vVal3.setValue(k.aspect6);
        fillCanvas(kBlack);
        // The first value picks the step, the second the direction (0 points right) and the third
        // the radius. A third value of 0.5 gives the full 240 twips and 0 gives 120.
        script({k.r1, 0.0f, k.r3});
        c.tBrush_Timer();
        EXPECT_EQ(at(k.cx + k.rx, 200), kWhite);
        EXPECT_EQ(at(k.cx - k.rx, 200), kWhite);
        EXPECT_EQ(at(k.cx, 200 - k.ry), kWhite);
        EXPECT_EQ(at(k.cx, 200 + k.ry), kWhite);
        EXPECT_EQ(at(k.cx + k.rx + 2, 200), kBlack);
        EXPECT_EQ(at(k.cx, 200 - k.ry - 2), kBlack);
        // The centre stays black because a bubble is drawn as an outline only.
        EXPECT_EQ(at(k.cx, 200), kBlack) << "an outline";
    }
    EXPECT_TRUE(stamps.empty()) << "bubbles draw no box shape";
}

// ---- Text Brush

namespace {
struct TextBrushTest : SpraysTest {
    ScratchBox sb;

    TextBrushTest()
    {
        choose(c.mTxBrush);
        // A font size of 20 points, the size differencesFrom prints at unless told otherwise.
        c.vFont.setValue(20);
    }
    // The canvas as it should be: black, the text printed at each point in
    // order, each line of it starting at that point's x.
    int differencesFrom(std::initializer_list<QPointF> at, const QString& text, double size = 20)
    {
        // Start from a black box of the canvas's size and font, then match the canvas's font name,
        // since the press may change it.
        sb.like(c.PicPaint);
        sb.box.setFontName(c.PicPaint.FontName());
        sb.box.setFontSize(size);
        sb.box.setForeColor(kWhite);
        for (const QPointF& p : at) {
            sb.box.setCurrentX(p.x());
            sb.box.setCurrentY(p.y());
            sb.box.Print(text);
        }
        return sb.differences(c.PicPaint);
    }
};
} // namespace

TEST_F(TextBrushTest, TheTextStartsLeftOfThePointerAtEachTickAndThenRunsDownTheLeftEdge)
{
    EXPECT_FALSE(c.ckFreeTx.Visible()) << "the Paint w/Text option stays hidden";
    c.Text1.setText(QStringLiteral("Wx"));
    c.PicPaint.setFontName(QStringLiteral("Other Font"));
    press(100, 50);
    // The press sets the font to the font list's first entry.
    EXPECT_EQ(c.PicPaint.FontName(), QStringLiteral("Second Font")) << "the first name of the list";
    // The print position starts 100 twips left of the pointer.
    EXPECT_EQ(c.PicPaint.CurrentX(), tw(100) - 100);
    EXPECT_EQ(countOf(kWhite), 0) << "the timer prints, not the press";
    c.tGrdTx_Timer();
    const double line = c.PicPaint.TextHeight(QStringLiteral("Wx"));
    EXPECT_EQ(differencesFrom({{tw(100) - 100, tw(50)}}, QStringLiteral("Wx")), 0);
    // After printing, the position goes back to the left edge, one line down, so a tick held still
    // prints under the first text.
    EXPECT_EQ(c.PicPaint.CurrentX(), 0);
    EXPECT_NEAR(c.PicPaint.CurrentY(), tw(50) + line, 15);

    c.tGrdTx_Timer(); // held still: again, at the left edge under the first
    // The second print is expected at x 0, one line below the first.
    EXPECT_EQ(differencesFrom({{tw(100) - 100, tw(50)}, {0, c.PicPaint.CurrentY() - line}}, QStringLiteral("Wx")), 0);
    release(100, 50);
    EXPECT_FALSE(c.tGrdTx.Enabled());
}

TEST_F(TextBrushTest, EveryLineOfTheTextStartsAtThePrintPositionsX)
{
    // The text ends with a line break after its second line. ckFreeTx makes the press print at
    // once, and the timer stays off.
    c.Text1.setText(QStringLiteral("Ab\r\nCd\r\n"));
    c.ckFreeTx.setValue(1); // print at once
    press(100, 50);
    const double line = c.PicPaint.TextHeight(QStringLiteral("Ab"));
    const double x0 = tw(100) - 100;
    // Line by line at the same x, one line apart.
    sb.like(c.PicPaint);
    sb.box.setFontName(c.PicPaint.FontName());
    sb.box.setFontSize(20);
    sb.box.setForeColor(kWhite);
    sb.box.setCurrentX(x0);
    sb.box.setCurrentY(tw(50));
    sb.box.Print(QStringLiteral("Ab"));
    sb.box.setCurrentX(x0);
    sb.box.Print(QStringLiteral("Cd"));
    ASSERT_GT(countOf(kWhite), 0);
    EXPECT_EQ(sb.differences(c.PicPaint), 0);
    EXPECT_EQ(c.PicPaint.CurrentX(), 0);
    // Three line heights down: two lines of text and the empty line the last break begins.
    EXPECT_NEAR(c.PicPaint.CurrentY(), tw(50) + 3 * line, 15) << "the closing break ends a third, empty line";
    EXPECT_FALSE(c.tGrdTx.Enabled());
}

TEST_F(TextBrushTest, PaintWithTextPrintsAtThePressAndAtEveryMoveWithoutTheTimer)
{
    c.ckFreeTx.setValue(1);
    c.Text1.setText(QStringLiteral("Wx"));
    press(100, 50);
    move(160, 90);
    EXPECT_FALSE(c.tGrdTx.Enabled());
    EXPECT_EQ(differencesFrom({{tw(100) - 100, tw(50)}, {tw(160) - 100, tw(90)}}, QStringLiteral("Wx")), 0);
}

TEST_F(TextBrushTest, WithoutAFontNameThePressDoesNothingButTheMovesStillRepeat)
{
    c.PicPaint.setFontName(QStringLiteral("Other Font"));
    // With no entry selected in the font list there is no font name, so the press neither changes
    // the font nor starts the timer.
    c.lstFont.setListIndex(-1);
    press(100, 50);
    EXPECT_FALSE(c.tGrdTx.Enabled());
    EXPECT_EQ(c.PicPaint.FontName(), QStringLiteral("Other Font"));
    move(110, 50);
    EXPECT_TRUE(c.tGrdTx.Enabled());
    EXPECT_EQ(c.PicPaint.FontName(), QStringLiteral("Other Font"));
}

TEST_F(TextBrushTest, RandomSizeIsWithinFourPointsOfTheBarAndPrintsNothingAtTheLeftEdge)
{
    c.ckTx.setValue(1);
    c.Text1.setText(QStringLiteral("Wx"));
    struct Case {
        float r;
        double size;
    };
    // With the bar at 20, the random size runs from 16 to 24.
    for (const Case k : {Case{0.0f, 16}, Case{0.5f, 20}, Case{0.999f, 24}}) {
        fillCanvas(kBlack);
        press(100, 50);
        script({k.r});
        c.tGrdTx_Timer();
        EXPECT_EQ(c.PicPaint.FontSize(), k.size);
        EXPECT_EQ(differencesFrom({{tw(100) - 100, tw(50)}}, QStringLiteral("Wx"), k.size), 0) << k.r;
        // Held still: the position is at the left edge now, and nothing more prints.
        fillCanvas(kBlack);
        // The second tick finds the position at the left edge and prints nothing.
        c.tGrdTx_Timer();
        EXPECT_EQ(countOf(kWhite), 0);
        release(100, 50);
    }
    // A pointer 100 twips from the left edge prints nothing either.
    pressTw(100, tw(50));
    c.tGrdTx_Timer();
    EXPECT_EQ(countOf(kWhite), 0);
}

TEST_F(TextBrushTest, RandomColoursPickABasicColourOtherThanWhiteAfterEachPrint)
{
    c.ckTxGrad.setValue(1);
    struct Case {
        std::initializer_list<float> r; // the size first when it is random too
        bool randomSize;
        int base;
    };
    // Expected colour indices: r 0 gives 1 and r 0.999 gives 6. With random size on, the first
    // value goes to the size and 0.5 then gives 4.
    const Case cases[] = {
        {{0.0f}, false, 1},
        {{0.999f}, false, 6},
        {{0.5f, 0.5f}, true, 4},
    };
    for (const Case& k : cases) {
        c.ckTx.setValue(k.randomSize ? 1 : 0);
        c.tGrad.setEnabled(false);
        BaseColorIndex = 0;
        press(100, 50);
        script(k.r);
        c.tGrdTx_Timer();
        EXPECT_EQ(BaseColorIndex, k.base);
        // Each print also turns tGrad on.
        EXPECT_TRUE(c.tGrad.Enabled());
        EXPECT_TRUE(fake.randoms.empty());
        release(100, 50);
    }
}

// ---- the interval bar

TEST_F(SpraysTest, EveryRepeatTimerTakesTheModesIntervalButNotWhileAutoDrawRuns)
{
    struct Case {
        platform::MenuItem& item;
        int interval;
    };
    // Each mode's interval: 1 for AirBrush, 20 for Brushes and Bubbles, 200 for Text Brush. All
    // seven timers below take the same value.
    const Case cases[] = {{c.mAir, 1}, {c.mBrushes, 20}, {c.mBubble, 20}, {c.mTxBrush, 200}};
    Timer* const timers[] = {&c.tAir, &c.tDraw, &c.tGrdTx, &c.tBrushTime, &c.tBrush, &c.tSphere, &c.tPix};
    for (const Case& k : cases) {
        choose(k.item);
        for (Timer* t : timers)
            EXPECT_EQ(t->Interval(), k.interval) << k.item.Caption().toStdString() << " " << t->Name().toStdString();
    }
    // With tDraw running, the interval bar's change must not reach the timers.
    c.tDraw.setEnabled(true);
    const QString status = c.lStats.Caption();
    c.vInt.setValue(77);
    for (Timer* t : timers)
        EXPECT_EQ(t->Interval(), 200) << t->Name().toStdString();
    EXPECT_EQ(c.lStats.Caption(), status);
    EXPECT_EQ(c.vInt.Value(), 77);
}
