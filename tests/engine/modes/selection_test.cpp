// Select and Clear, Select Rectangle and the pasted picture on the canvas:
// lifting a box into a float, moving it with presses on the canvas.
#include "engine/float_fixture.h"

using namespace ModGarvoth;

namespace {
// These only fill pT1 and pSpire with pictures that stand apart from the pattern.
constexpr platform::Colour kRed = 0x0000FF, kGreen = 0x00FF00;

// name feeds SCOPED_TRACE, item is a member pointer applied to the form c, and from and to are the
// press and release points in canvas pixels.
struct SelectCase {
    const char* name;
    platform::MenuItem FrmCanvas::*item;
    QPoint from, to;
};

// Select and Clear is told apart by its menu item alone.
bool clears(const SelectCase& k) { return k.item == &FrmCanvas::mSelClr; }
} // namespace

TEST_F(FloatTest, ADraggedBoxFloatsUnderAThickBlinkingFrame)
{
    // Each mode is dragged both ways, and each drag must land on the same normalised box: 10 to 40
    // by 20 to 35 pixels, so 30 x 15.
    const SelectCase cases[] = {
        {"Select Rectangle", &FrmCanvas::mSelRect, {10, 20}, {40, 35}},
        {"Select Rectangle, dragged up and left", &FrmCanvas::mSelRect, {40, 35}, {10, 20}},
        {"Select and Clear", &FrmCanvas::mSelClr, {10, 20}, {40, 35}},
        {"Select and Clear, dragged up and left", &FrmCanvas::mSelClr, {40, 35}, {10, 20}},
    };
    for (const SelectCase& k : cases) {
        SCOPED_TRACE(k.name);
        choose(c.*k.item);
        patternCanvas();
        c.vPencil.setValue(5);
        drag(k.from.x(), k.from.y(), k.to.x(), k.to.y());

        // The float: the box's place and size, holding the canvas under it.
        EXPECT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(10), tw(20), tw(30), tw(15)));
        EXPECT_EQ(comparedWith(c.pSpire.Image(), patterned(30, 15, {10, 20})), "same");
        EXPECT_EQ(comparedWith(c.pT1.Picture(), patterned(30, 15, {10, 20})), "same");
        // The frame over it, three pixels wide, blinking; copying waits.
        EXPECT_TRUE(c.DrawShape.Visible());
        EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));
        EXPECT_EQ(c.DrawShape.BorderWidth(), 3);
        EXPECT_EQ(c.DrawShape.BorderStyle(), platform::BorderStyle::Dot);
        EXPECT_EQ(c.DrawShape.BorderColor(), 0xC0C0C0);
        EXPECT_TRUE(c.tTemp.Enabled());
        EXPECT_FALSE(c.mCopy.Enabled());
        EXPECT_EQ(c.AutoDrawX, tw(k.to.x())) << "the release ends in the common tail";

        QImage expected = patternedCanvas();
        if (clears(k)) {
            // Exactly the lifted pixels are cleared, no row or column more.
            fill(expected, QRect(10, 20, 30, 15), kBlack);
            // Select and Clear blacks the box only in the shown image, so the committed Picture
            // still has the pattern at (20,25). It also resets the pen width, its slider and its
            // label to 1.
            EXPECT_EQ(PenWidth, 1);
            EXPECT_EQ(c.vPencil.Value(), 1);
            EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 1"));
            EXPECT_EQ(platform::GetPixel(c.PicPaint.Picture(), 20, 25), pattern(20, 25))
                << "the fill is not committed";
        } else {
            // Select Rectangle keeps the width of 5 set before the drag.
            EXPECT_EQ(PenWidth, 5);
        }
        EXPECT_EQ(canvasComparedWith(expected), "same");
    }
}

TEST_F(FloatTest, ABoxUnderTwelvePixelsEitherWayFloatsNothingAndChangesNothing)
{
    struct Case {
        SelectCase box;
        bool floats;
    };
    // A box floats only when both sides reach 12 pixels. From 10 to 21 is 11 and fails; from 10 to
    // 22 in both directions floats, whichever way it is dragged.
    const Case cases[] = {
        {{"a click, Select Rectangle", &FrmCanvas::mSelRect, {10, 10}, {10, 10}}, false},
        {{"a click, Select and Clear", &FrmCanvas::mSelClr, {10, 10}, {10, 10}}, false},
        {{"no height", &FrmCanvas::mSelClr, {10, 10}, {60, 10}}, false},
        {{"11 wide", &FrmCanvas::mSelClr, {10, 10}, {21, 40}}, false},
        {{"11 high", &FrmCanvas::mSelRect, {40, 21}, {10, 10}}, false},
        {{"12 x 12", &FrmCanvas::mSelClr, {10, 10}, {22, 22}}, true},
        {{"12 x 12 up and left", &FrmCanvas::mSelRect, {22, 22}, {10, 10}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.box.name);
        choose(c.*k.box.item);
        patternCanvas();
        c.vPencil.setValue(5);
        // The picture Paint w/Pix paints, and the last selection's picture.
        c.pT1.setPicture(filled(3, 3, kRed));
        c.pSpire.setPicture(filled(4, 4, kGreen));
        c.tTemp.setEnabled(true);
        c.AutoDrawX = -1;
        drag(k.box.from.x(), k.box.from.y(), k.box.to.x(), k.box.to.y());

        EXPECT_EQ(c.pSpire.Visible(), k.floats);
        if (k.floats) {
            EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(10), tw(10), tw(12), tw(12)));
            continue;
        }
        // The release still hides the frame and stops the blinking before it returns.
        EXPECT_FALSE(c.DrawShape.Visible());
        EXPECT_FALSE(c.tTemp.Enabled());
        EXPECT_EQ(c.AutoDrawX, -1) << "the release ends before the common tail";
        EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");
        // Even Select and Clear keeps the width of 5 here.
        EXPECT_EQ(PenWidth, 5);
        EXPECT_EQ(comparedWith(c.pT1.Picture(), filled(3, 3, kRed)), "same");
        EXPECT_EQ(comparedWith(c.pSpire.Picture(), filled(4, 4, kGreen)), "same");
        EXPECT_TRUE(c.mCopy.Enabled());
    }
}

TEST_F(FloatTest, PressesOnTheCanvasCarryTheSelectionOneSixthInFromItsCorner)
{
    for (platform::MenuItem FrmCanvas::*item : {&FrmCanvas::mSelRect, &FrmCanvas::mSelClr}) {
        const bool clearing = item == &FrmCanvas::mSelClr;
        SCOPED_TRACE(clearing ? "Select and Clear" : "Select Rectangle");
        choose(c.*item);
        patternCanvas();
        drag(10, 20, 130, 80); // 1800 x 900 twips
        QImage expected = patternedCanvas();
        if (clearing)
            fill(expected, QRect(10, 20, 120, 60), kBlack);

        // The box is 120 x 60 pixels, which is 1800 x 900 twips. Its corner is placed a sixth of
        // its size up and left of the press: 3000 - 300 = 2700 and 3000 - 150 = 2850.
        pressTw(3000, 3000);
        EXPECT_EQ(placeOf(c.pSpire), QRectF(2700, 2850, 1800, 900));
        EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));
        // Moving is the float's widget moving: no picture is made again.
        const qint64 floatPixels = c.pSpire.Image().cacheKey(), canvasPixels = c.PicPaint.Image().cacheKey();
        // The move gives 4500 - 300 = 4200 and 3600 - 150 = 3450; the release at (4515, 3615)
        // gives 4215 and 3465.
        moveTw(4500, 3600);
        EXPECT_EQ(placeOf(c.pSpire), QRectF(4200, 3450, 1800, 900));
        EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));
        c.vPencil.setValue(7);
        releaseTw(4515, 3615);
        EXPECT_EQ(placeOf(c.pSpire), QRectF(4215, 3465, 1800, 900));
        EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));

        EXPECT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(comparedWith(c.pSpire.Image(), patterned(120, 60, {10, 20})), "same");
        EXPECT_EQ(canvasComparedWith(expected), "same") << "moving draws nothing";
        EXPECT_EQ(c.pSpire.Image().cacheKey(), floatPixels);
        EXPECT_EQ(c.PicPaint.Image().cacheKey(), canvasPixels);
        EXPECT_FALSE(c.mCopy.Enabled());
        // Every release in Select and Clear sets the width back to 1.
        EXPECT_EQ(PenWidth, clearing ? 1 : 7);
    }
}

TEST_F(FloatTest, ABoxReachingPastTheCanvasKeepsItsSizeWithTheCanvasColourOutside)
{
    constexpr platform::Colour kCanvasColour = 0x204080;
    struct Case {
        SelectCase box;
        QRect float_;  // canvas pixels
        QRect onCanvas; // the part of it on the canvas
    };
    // On the 800 x 584 canvas, a box from (780,570) to (830,600) keeps 20 x 14 pixels on the
    // canvas. A box from (20,10) to (-10,-20) keeps 20 x 10 at the top-left.
    const Case cases[] = {
        {{"past the bottom right, Select and Clear", &FrmCanvas::mSelClr, {780, 570}, {830, 600}},
         {780, 570, 50, 30}, {780, 570, 20, 14}},
        {{"past the top left, Select and Clear", &FrmCanvas::mSelClr, {20, 10}, {-10, -20}},
         {-10, -20, 30, 30}, {0, 0, 20, 10}},
        {{"past the bottom right, Select Rectangle", &FrmCanvas::mSelRect, {780, 570}, {830, 600}},
         {780, 570, 50, 30}, {780, 570, 20, 14}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.box.name);
        choose(c.*k.box.item);
        c.PicPaint.setBackColor(kCanvasColour);
        patternCanvas();
        drag(k.box.from.x(), k.box.from.y(), k.box.to.x(), k.box.to.y());

        ASSERT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(k.float_.x()), tw(k.float_.y()), tw(k.float_.width()),
                                            tw(k.float_.height())));
        // The expected float is the canvas colour throughout, with the on-canvas part of the
        // pattern copied in at its offset inside the float.
        QImage lifted = filled(k.float_.width(), k.float_.height(), kCanvasColour);
        place(lifted, k.onCanvas.translated(-k.float_.topLeft()), k.onCanvas.topLeft());
        EXPECT_EQ(comparedWith(c.pSpire.Image(), lifted), "same");

        QImage expected = patternedCanvas();
        // The fill covers what was lifted, cut at the edges.
        if (clears(k.box))
            fill(expected, k.float_, kCanvasColour);
        EXPECT_EQ(canvasComparedWith(expected), "same");
    }
}

TEST_F(FloatTest, APastedPictureFollowsThePointerUnderAThickFrame)
{
    choose(c.mPencil);
    fake.clipboard = filled(60, 30, kRed);
    c.PasteFromClipboard();
    // The border is narrowed first, so the press can be seen setting it back to 3.
    c.DrawShape.setBorderWidth(1);
    ASSERT_EQ(PaintMode, PasteImage);

    press(100, 100); // 1500 twips, less a sixth of 900 and of 450
    EXPECT_EQ(placeOf(c.pTemp), QRectF(1350, 1425, 900, 450));
    EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pTemp));
    EXPECT_EQ(c.DrawShape.BorderWidth(), 3);
    move(200, 150);
    // The 60 x 30 picture is 900 x 450 twips, so at (200,150) its corner is 3000 - 150 = 2850 and
    // 2250 - 75 = 2175.
    EXPECT_EQ(placeOf(c.pTemp), QRectF(2850, 2175, 900, 450));
    EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pTemp));
    release(210, 160);
    // The release at (210,160) gives 3150 - 150 = 3000 and 2400 - 75 = 2325.
    EXPECT_EQ(placeOf(c.pTemp), QRectF(3000, 2325, 900, 450));
    EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pTemp));
    EXPECT_EQ(c.AutoDrawX, tw(210)) << "the release ends in the common tail";

    EXPECT_TRUE(c.pTemp.Visible());
    EXPECT_EQ(PaintMode, PasteImage);
    EXPECT_EQ(countOf(kBlack), 800 * 584) << "the canvas is untouched until the drop";
}
