// The blender's eraser on image two: the frame as designed, where it differs
// from the transparency editor's (units, no selection, the Ctrl press, the
// pointer, the outline's colours and visibility, the run button), the shape
// option, the size change, the swatches and the undo.
#include "blend_fixture.h"
#include "platform/style_constants.h"

using namespace blendtest;

namespace {

// Opaque grey, so it compares equal to what at() returns, which forces the alpha byte to 0xFF;
// every pixel a stroke misses keeps it.
constexpr QRgb kPaper = 0xFF808080;
// The values ShapeKind() gives for the square and the round outline, as the shape option's tests
// compare them.
constexpr int kSquare = 1, kCircle = 3;

// Each test starts in blue-screen mode with two 30 by 20 pictures, image one of one dark colour
// and image two the grey paper, so an erased pixel, a picked colour and what the overlay lets
// through can each be told apart.
class BlendEraserTest : public BlendFixture {
protected:
    BlendEraserTest()
    {
        blueScreenMode();
        // Image one's colour occurs nowhere in image two, so after a run any pixel of it in the
        // result came through an erased area.
        images(filled(30, 20, qRgb(5, 6, 7)), picture());
    }
    // Grey paper with a few marked pixels to pick from.
    static QImage picture()
    {
        QImage img = filled(30, 20, kPaper);
        // scanLine takes the row and the index the column: these are pixels (2, 2), (4, 0) and (2,
        // 1), the three the Ctrl move picks after rounding.
        reinterpret_cast<QRgb*>(img.scanLine(2))[2] = qRgb(10, 20, 30);
        reinterpret_cast<QRgb*>(img.scanLine(0))[4] = qRgb(40, 50, 60);
        reinterpret_cast<QRgb*>(img.scanLine(1))[2] = qRgb(70, 80, 90);
        return img;
    }
    void eraserSize(int pixels)
    {
        // Sets the slider, then runs ApplyEraserSize itself; the tests look at the outline only
        // after that call.
        w().vVal.setValue(pixels);
        w().ApplyEraserSize();
    }
    // A reference into the box that follows later strokes, so a test that needs the picture as it
    // was takes a copy.
    const QImage& two() { return w().pT2.Image(); }
};

// Places are in the units put() uses, 15 to a pixel; colours are 0x00BBGGRR, so 0xFF0000 is blue.
TEST_F(BlendEraserTest, FrameAsDesigned)
{
    FrmBlend& f = w();
    struct Place {
        platform::Control& c;
        double left, top, width, height;
    } const places[] = {
        {f.lBlu, 480, 0, 375, 375},     {f.lBlk, 480, 480, 375, 375},   {f.lWht, 480, 960, 375, 375},
        {f.Shadw4, 600, 120, 255, 255}, {f.Shadw5, 600, 600, 255, 255}, {f.Shadw6, 600, 1080, 255, 255},
        {f.shStyle, 1080, 600, 135, 135}, {f.ckHide, 1080, 1080, 255, 255}, {f.opEr0, 240, 1560, 375, 375},
        {f.opEr1, 840, 1560, 375, 375}, {f.lColor, 240, 2160, 975, 495}, {f.fRase, 0, 3480, 1455, 2775},
    };
    for (const Place& p : places) {
        // Name and index, so a failure says which control of the table it was.
        SCOPED_TRACE(p.c.Name().toStdString() + " " + std::to_string(p.c.Index()));
        EXPECT_EQ(p.c.Left(), p.left);
        EXPECT_EQ(p.c.Top(), p.top);
        EXPECT_EQ(p.c.Width(), p.width);
        EXPECT_EQ(p.c.Height(), p.height);
    }
    EXPECT_EQ(f.lBlu.BackColor(), 0xFF0000);
    EXPECT_EQ(f.lBlk.BackColor(), 0x0);
    EXPECT_EQ(f.lWht.BackColor(), 0xFFFFFF);
    // Shadw8 to Shadw10 are checked for colour only, not for place.
    for (platform::Shape* m : {&f.Shadw4, &f.Shadw5, &f.Shadw6, &f.Shadw8, &f.Shadw9, &f.Shadw10})
        EXPECT_EQ(m->BorderColor(), 0x808080) << m->Index();
    EXPECT_EQ(f.shStyle.ShapeKind(), kSquare);
    EXPECT_EQ(f.shStyle.BorderColor(), 0);
    EXPECT_EQ(f.ckHide.Value(), 0);
    EXPECT_TRUE(f.opEr0.Value());
    EXPECT_EQ(f.lColor.BackColor(), 0);
    // The pointer picture is hidden; a left stroke borrows it as the box's mouse icon.
    EXPECT_FALSE(f.iPnt.Visible());
    EXPECT_EQ(f.iPnt.Picture().size(), QSize(16, 16));
    EXPECT_EQ(f.EraserColor, 0);
}

// Built on ToolsTest, not BlendFixture: no mode chosen and no pictures put, so it sees the window
// as its load leaves it.
class BlendEraserAtLoad : public ToolsTest {};

TEST_F(BlendEraserAtLoad, OutlineHiddenAndWhiteFrameHidden)
{
    FrmBlend& f = frmBlend();
    EXPECT_FALSE(f.shErase.Visible());
    EXPECT_EQ(f.shErase.BorderColor(), 0xFFFFFF);
    EXPECT_FALSE(f.fRase.Visible());
    EXPECT_FALSE(f.cGo.Enabled());
}

TEST_F(BlendEraserTest, ACtrlPressDoesNothing)
{
    // Ctrl as the window's flag and as the event's shift state alike.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        w().CtrlHeld = flag;
        const bool outlineShown = w().shErase.Visible();
        const QPointF outlineAt(w().shErase.Left(), w().shErase.Top());
        // A true flag sends shift 0 and a false one sends kCtrl, so each way is tried alone, never
        // both at once.
        w().pT2_MouseDown(kLeft, flag ? 0 : kCtrl, 2, 2);
        EXPECT_TRUE(samePixels(two(), picture()));
        EXPECT_EQ(w().lColor.BackColor(), 0);
        // An empty undo picture shows the press took no copy.
        EXPECT_TRUE(w().pUn.Picture().isNull());
        EXPECT_EQ(w().shErase.Visible(), outlineShown);
        EXPECT_EQ(QPointF(w().shErase.Left(), w().shErase.Top()), outlineAt);
        EXPECT_EQ(w().pT2.MousePointer(), platform::MousePointer::Default);
    }
}

TEST_F(BlendEraserTest, ACtrlMovePicksThePixelAtTheRoundedPoint)
{
    struct Case {
        float x, y;
        QRgb expected;
    } const cases[] = {
        {2.5f, 1.5f, qRgb(10, 20, 30)}, // halves to even: (2, 2)
        {3.5f, 0.4f, qRgb(40, 50, 60)}, // (4, 0)
        {1.6f, 1.2f, qRgb(70, 80, 90)}, // (2, 1)
    };
    // The flag alone makes a move pick: the moves send no button and no shift state.
    w().CtrlHeld = true;
    for (const Case& c : cases) {
        // Cleared first, so the caption checked below is the one this move wrote.
        w().lHelp.setCaption(QString());
        w().pT2_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(w().lColor.BackColor(), bgr(c.expected)) << c.x << "," << c.y;
        EXPECT_TRUE(w().lHelp.Caption().startsWith("Hold Ctrl key and click paint area to select custom"));
        EXPECT_TRUE(w().lHelp.Caption().endsWith("Right-click paint area to Undo last erasure"));
    }
    // Outside the picture the last colour stays.
    w().pT2_MouseMove(0, 0, 200, 5);
    // x = 200 lies far past the 30-pixel picture; the swatch keeps the third case's colour.
    EXPECT_EQ(w().lColor.BackColor(), bgr(qRgb(70, 80, 90)));
}

TEST_F(BlendEraserTest, ALeftStrokeErasesInPixelsWithItsOwnPointer)
{
    // Blue as the eraser's colour, so the outline's fill and the stamp differ from the black at
    // load.
    w().lBlu_Click();
    eraserSize(4);
    w().pT2_MouseDown(kLeft, 0, 10, 10);
    EXPECT_EQ(w().pT2.MousePointer(), platform::MousePointer::Custom);
    EXPECT_EQ(w().pT2.MouseIcon(), w().iPnt.Picture());
    // The undo copy is taken at the press, before the stamp, so it is the untouched picture.
    EXPECT_TRUE(samePixels(w().pUn.Picture(), picture()));
    // The outline lies centred on the pointer, white, with the eraser's colour.
    EXPECT_EQ(w().shErase.Left(), 8);
    EXPECT_EQ(w().shErase.Top(), 8);
    EXPECT_TRUE(w().shErase.Visible());
    EXPECT_EQ(w().shErase.BorderColor(), 0xFFFFFF);
    EXPECT_EQ(w().shErase.BackColor(), 0xFF0000);
    const QRgb blue = qRgb(0, 0, 255);
    // qRgb(0, 0, 255) is the same blue as 0xFF0000 in the classic order.
    EXPECT_EQ(at(two(), 8, 8), blue);
    EXPECT_EQ(at(two(), 11, 11), blue);
    EXPECT_EQ(at(two(), 7, 10), kPaper);
    EXPECT_EQ(at(two(), 10, 7), kPaper);
    EXPECT_EQ(at(two(), 13, 13), kPaper);

    w().pT2_MouseMove(kLeft, 0, 20.5f, 10);
    // The outline follows the exact point, 20.5 - 2 = 18.5, unrounded, while the stamp lands on
    // pixel (20, 10).
    EXPECT_EQ(w().shErase.Left(), 18.5);
    EXPECT_EQ(at(two(), 20, 10), blue);
    // The run button stays off during a stroke; the release turns it on.
    EXPECT_FALSE(w().cGo.Enabled());

    w().pT2_MouseUp(kLeft, 0, 20.5f, 10);
    EXPECT_EQ(w().pT2.MousePointer(), platform::MousePointer::Default);
    EXPECT_FALSE(w().shErase.Visible());
    EXPECT_TRUE(w().cGo.Enabled());
}

TEST_F(BlendEraserTest, ACtrlReleaseAcceptsThePickedColour)
{
    // White first, so EraserColor can be seen unchanged by the picks below.
    w().lWht_Click();
    // Without a move first, the colour shown last counts: black at load.
    w().CtrlHeld = true;
    w().pT2_MouseDown(kLeft, 0, 2, 2);
    w().pT2_MouseUp(kLeft, 0, 2, 2);
    EXPECT_EQ(main.keyColor, 0);
    EXPECT_EQ(w().Caption(), "Transparent Color Selected");
    EXPECT_TRUE(w().cGo.Enabled());

    w().pT2_MouseMove(0, 0, 2, 1);
    w().pT2_MouseDown(kLeft, 0, 2, 1);
    w().pT2_MouseUp(kLeft, 0, 2, 1);
    // Released after a move, the key is the pixel at (2, 1), in the classic order.
    EXPECT_EQ(main.keyColor, bgr(qRgb(70, 80, 90)));
    // The pick sets what is left out, not what the eraser paints.
    EXPECT_EQ(w().EraserColor, 0xFFFFFF);
    EXPECT_TRUE(samePixels(two(), picture()));
    EXPECT_EQ(w().pT2.MousePointer(), platform::MousePointer::Default);
}

TEST_F(BlendEraserTest, EveryReleaseGivesBackTheArrow)
{
    // What each release does besides: the run button, the key colour, the
    // outline.
    struct Case {
        const char* name;
        int button, shift;
        bool runEnabled;
        bool keyTaken;
        bool outlineShown;
    } const cases[] = {
        {"left", kLeft, 0, true, false, false},
        {"left with Ctrl", kLeft, kCtrl, true, true, true},
        {"right", kRight, 0, false, false, false},
        {"right with Ctrl", kRight, kCtrl, false, false, false},
    };
    // Each case starts from a disabled run button, a key of 0x123456 and a red swatch (0x0000FF in
    // the classic order), so a release that takes the swatch as key shows 0x0000FF.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w().cGo.setEnabled(false);
        main.keyColor = 0x123456;
        w().lColor.setBackColor(0x0000FF);
        w().pT2_MouseDown(kLeft, 0, 10, 10);
        ASSERT_EQ(w().pT2.MousePointer(), platform::MousePointer::Custom);
        // kRight and kCtrl are both 2 but fill different arguments, button then shift state; a
        // right release, with Ctrl or not, leaves the run button off.
        w().pT2_MouseUp(c.button, c.shift, 10, 10);
        EXPECT_EQ(w().pT2.MousePointer(), platform::MousePointer::Default);
        EXPECT_EQ(w().shErase.Visible(), c.outlineShown);
        EXPECT_EQ(w().cGo.Enabled(), c.runEnabled);
        EXPECT_EQ(main.keyColor, c.keyTaken ? 0x0000FF : 0x123456);
    }
}

TEST_F(BlendEraserTest, ARightClickUndoesTheLastStrokeAndLeavesTheRunButton)
{
    eraserSize(3);
    w().pT2_MouseDown(kLeft, 0, 5, 5);
    w().pT2_MouseUp(kLeft, 0, 5, 5);
    // copy() keeps this picture apart from the box, which two() follows.
    const QImage afterFirst = two().copy();
    w().pT2_MouseDown(kLeft, 0, 15, 15);
    w().pT2_MouseMove(kLeft, 0, 20, 15);
    ASSERT_FALSE(samePixels(two(), afterFirst));
    // The second pass undoes with the picture already back and it stays afterFirst: one undo goes
    // back one stroke only, whatever the run button was.
    for (bool enabled : {true, false}) {
        w().cGo.setEnabled(enabled);
        w().shErase.setVisible(true);
        w().pT2_MouseUp(kRight, 0, 20, 15);
        EXPECT_TRUE(samePixels(two(), afterFirst));
        EXPECT_FALSE(w().shErase.Visible());
        EXPECT_EQ(w().cGo.Enabled(), enabled);
    }
}

TEST_F(BlendEraserTest, HideCheckedHidesTheOutlineUntilTheNextSizeChange)
{
    w().ckHide.setValue(1);
    eraserSize(4);
    // A size change shows the outline even with Hide checked; only the stamp and the move hide it.
    EXPECT_TRUE(w().shErase.Visible());
    w().pT2_MouseDown(kLeft, 0, 10, 10);
    EXPECT_FALSE(w().shErase.Visible());
    EXPECT_EQ(w().shErase.BorderColor(), 0xFFFFFF);
    w().pT2_MouseMove(kLeft, 0, 12, 10);
    EXPECT_FALSE(w().shErase.Visible());
    w().pT2_MouseUp(kLeft, 0, 12, 10);
    eraserSize(5);
    EXPECT_TRUE(w().shErase.Visible());
    // Unchecked, the next stamp shows it again.
    w().ckHide.setValue(0);
    w().shErase.setVisible(false);
    w().pT2_MouseDown(kLeft, 0, 10, 10);
    EXPECT_TRUE(w().shErase.Visible());
}

TEST_F(BlendEraserTest, ASizeChangeMovesTheOutlineToTheCorner)
{
    w().lBlu_Click();
    w().pT2_MouseDown(kLeft, 0, 20, 15);
    w().pT2_MouseUp(kLeft, 0, 20, 15);
    // The 7 by 7 outline goes to (10, 10) whatever the last stroke's place, (20, 15), and is
    // filled with the eraser's blue.
    eraserSize(7);
    EXPECT_EQ(w().shErase.Left(), 10);
    EXPECT_EQ(w().shErase.Top(), 10);
    EXPECT_EQ(w().shErase.Width(), 7);
    EXPECT_EQ(w().shErase.Height(), 7);
    EXPECT_TRUE(w().shErase.Visible());
    EXPECT_EQ(w().shErase.BorderColor(), 0xFFFFFF);
    EXPECT_EQ(w().shErase.FillColor(), 0xFF0000);
}

TEST_F(BlendEraserTest, TheShapeOptionChangesOnlyThePreviewUntilTheOutlineIsUsed)
{
    eraserSize(5);
    w().opEr1.setValue(true);
    // The option reshapes the preview at once; the outline keeps its square until the next round
    // press.
    w().opEr_Click(1);
    EXPECT_EQ(w().shStyle.ShapeKind(), kCircle);
    EXPECT_EQ(w().shErase.ShapeKind(), kSquare);

    // A round press: the outline becomes a circle, the disc's radius is 2.5
    // rounded to 2.
    w().pT2_MouseDown(kLeft, 0, 10, 10);
    EXPECT_EQ(w().shErase.ShapeKind(), kCircle);
    // Black is the eraser colour at load; with radius 2, (12, 10) lies on the disc and (13, 10)
    // and (10, 13) off it.
    EXPECT_EQ(at(two(), 10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(at(two(), 12, 10), qRgb(0, 0, 0));
    EXPECT_EQ(at(two(), 13, 10), kPaper);
    EXPECT_EQ(at(two(), 10, 13), kPaper);
    w().pT2_MouseUp(kLeft, 0, 10, 10);

    // A square stamp leaves the outline's shape alone; the size change
    // reshapes it.
    w().opEr0.setValue(true);
    w().opEr_Click(0);
    EXPECT_EQ(w().shStyle.ShapeKind(), kSquare);
    // A square press does not turn the outline back; only the size change below does.
    w().pT2_MouseDown(kLeft, 0, 20, 10);
    EXPECT_EQ(w().shErase.ShapeKind(), kCircle);
    w().pT2_MouseUp(kLeft, 0, 20, 10);
    eraserSize(6);
    EXPECT_EQ(w().shErase.ShapeKind(), kSquare);
}

TEST_F(BlendEraserTest, SwatchesMarkOnlyTheChosenOne)
{
    FrmBlend& f = w();
    struct Case {
        void (FrmBlend::*click)();
        platform::Colour colour;
        platform::Shape* mark;
        const char* caption;
    } const cases[] = {
        {&FrmBlend::lBlu_Click, 0xFF0000, &f.Shadw4, "Transparent Color : Blue"},
        {&FrmBlend::lBlk_Click, 0x0, &f.Shadw5, "Transparent Color : Black"},
        {&FrmBlend::lWht_Click, 0xFFFFFF, &f.Shadw6, "Transparent Color : White"},
        {&FrmBlend::lBlu_Click, 0xFF0000, &f.Shadw4, "Transparent Color : Blue"},
    };
    // The last case repeats blue after white, so a mark left from an earlier click would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Reset before each click, so the check shows that each click sets the key.
        main.keyColor = 0x123456;
        (f.*c.click)();
        EXPECT_EQ(f.EraserColor, c.colour);
        EXPECT_EQ(main.keyColor, c.colour);
        EXPECT_EQ(f.shStyle.BorderColor(), c.colour);
        EXPECT_EQ(f.Caption(), c.caption);
        for (platform::Shape* m : {&f.Shadw4, &f.Shadw5, &f.Shadw6})
            EXPECT_EQ(m->BorderColor(), m == c.mark ? 0xFF8080 : 0x808080) << m->Index();
    }
    // The eraser then paints the colour the overlay leaves out.
    eraserSize(2);
    // Size 2 at (5, 5) stamps the blue the last case chose.
    f.pT2_MouseDown(kLeft, 0, 5, 5);
    EXPECT_EQ(at(two(), 5, 5), qRgb(0, 0, 255));
}

TEST_F(BlendEraserTest, ErasedAreasLetImageOneThroughTheOverlay)
{
    w().lWht_Click();
    eraserSize(4);
    w().pT2_MouseDown(kLeft, 0, 10, 10);
    w().pT2_MouseUp(kLeft, 0, 10, 10);
    // In this mode the run overlays at once and puts the result in image one's box: (10, 10),
    // erased to the white key, lets image one's colour through, and (20, 10) keeps the paper.
    w().cGo_Click();
    EXPECT_EQ(at(w().pT1.Image(), 10, 10), qRgb(5, 6, 7));
    EXPECT_EQ(at(w().pT1.Image(), 20, 10), kPaper);
}

} // namespace
