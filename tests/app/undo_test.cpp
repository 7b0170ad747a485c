#include "platform/image_pool.h"
#include "platform/pixel_state.h"
#include "support/canvas_fixture.h"
#include "tools/blue/frm_blue.h"

#include <functional>

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
}

TEST_F(CanvasTest, TwoUndoLevelsWithBackspaceAndCtrlBackspace)
{
    FrmCanvas& c = f();
    c.mPencil.choose(); // paints on the canvas itself
    auto paint = [&](platform::Colour col) { c.PicPaint.Line(0, 0, 0, 0, col); };

    paint(kRed);
    c.SaveUndo();
    paint(kBlue);
    c.SaveUndo();
    EXPECT_EQ(px(c.PicUndo, 0, 0), kBlue);
    EXPECT_EQ(px(c.pUn2, 0, 0), kRed);
    EXPECT_EQ(px(c.pPix, 0, 0), kBlue) << "a hidden second surface gets a copy of the canvas";

    paint(kWhite);
    c.Form_KeyDown(8, 0); // Backspace
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue);
    paint(kWhite);
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue) << "the same level again: there is no redo";

    c.Form_KeyDown(17, 0); // Ctrl held
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kRed);
    c.Form_KeyUp(17, 0);
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue);
    EXPECT_EQ(px(c.pPix, 0, 0), kBlue);
}

TEST_F(CanvasTest, SavingFlattensTheShownSecondSurfaceIntoTheCanvas)
{
    FrmCanvas& c = f();
    ASSERT_TRUE(c.pPix.Visible());
    c.pPix.Line(1, 1, 1, 1, kRed); // the second surface is designed in pixels
    EXPECT_EQ(px(c.PicPaint, 1, 1), 0x000000);
    c.SaveUndo();
    EXPECT_EQ(px(c.PicPaint, 1, 1), kRed);
    EXPECT_EQ(px(c.PicUndo, 1, 1), kRed);
    EXPECT_EQ(px(c.pPix, 1, 1), kRed);
}

TEST_F(CanvasTest, TextPanelsSwitchOffTheSecondGroupOfKeys)
{
    FrmCanvas& c = f();
    c.fText.setVisible(true);
    c.Form_KeyDown(20, 0); // Caps Lock
    EXPECT_FALSE(c.lnX.Visible());
    c.Form_KeyDown(17, 0); // Ctrl still acts
    EXPECT_TRUE(c.CtrlHeld);
    c.fText.setVisible(false);
    c.Form_KeyDown('Z', 0);
    ASSERT_EQ(fake.popups.size(), 1u);
    EXPECT_EQ(fake.popups[0], QStringLiteral("mToolz"));
}

namespace {
QImage stripes(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgb((x / 7) & 0xFF, (y / 5) & 0xFF, (x ^ y) & 0xFF);
    return img;
}

// What the user sees of the canvas: the second surface when it is shown.
QImage seen(FrmCanvas& c) { return (c.pPix.Visible() ? c.pPix.Image() : c.PicPaint.Image()).copy(); }

// A blank canvas of w x h pixels, as Screen Size or a preset leaves it, in
// the mode of `item`.
FrmCanvas& blankCanvasIn(platform::MenuItem& item, int w, int h)
{
    FrmCanvas& c = frmCanvas();
    item.choose();
    FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(w * 15.0);
    c.PicPaint.setHeight(h * 15.0);
    c.Form_Resize();
    return c;
}

// A canvas of w x h pixels holding a picture, in the mode of `item`.
FrmCanvas& largeCanvasIn(platform::MenuItem& item, int w, int h)
{
    FrmCanvas& c = blankCanvasIn(item, w, h);
    c.PicPaint.setPicture(stripes(w, h));
    c.PicPaint.commit();
    c.pPix.setPictureFromImage(c.PicPaint);
    return c;
}

// The timers a paint mode draws by (the sprays, the rings, the stamps),
// fired as if the user held the button a while.
void tick(FrmCanvas& c)
{
    struct Repeat {
        platform::Timer& timer;
        void (FrmCanvas::*handler)();
    };
    const Repeat repeats[] = {{c.tAir, &FrmCanvas::tAir_Timer},     {c.tBrushTime, &FrmCanvas::tBrushTime_Timer},
                              {c.tBrush, &FrmCanvas::tBrush_Timer}, {c.tGrdTx, &FrmCanvas::tGrdTx_Timer},
                              {c.tSphere, &FrmCanvas::tSphere_Timer}, {c.tPix, &FrmCanvas::tPix_Timer}};
    for (int k = 0; k < 3; ++k)
        for (const Repeat& r : repeats)
            if (r.timer.Enabled())
                (c.*r.handler)();
}

void stroke(FrmCanvas& c, int x0, int y0, int x1, int y1)
{
    const bool surface = c.pPix.Visible();
    auto down = surface ? &FrmCanvas::pPix_MouseDown : &FrmCanvas::PicPaint_MouseDown;
    auto move = surface ? &FrmCanvas::pPix_MouseMove : &FrmCanvas::PicPaint_MouseMove;
    auto up = surface ? &FrmCanvas::pPix_MouseUp : &FrmCanvas::PicPaint_MouseUp;
    // The points in pixels, given in the scale the box has now (the canvas
    // counts in twips, the second surface as its last mode left it).
    const platform::PictureBox& box = surface ? c.pPix : c.PicPaint;
    auto at = [&](int x, int y, void (FrmCanvas::*handler)(int, int, float, float)) {
        (c.*handler)(1, 0, float(box.userX(x)), float(box.userY(y)));
    };
    at(x0, y0, down);
    tick(c);
    at((x0 + x1) / 2, (y0 + y1) / 2, move);
    tick(c);
    at(x1, y1, move);
    tick(c);
    at(x1, y1, up);
    // A box that floats what the stroke made is dropped, as the user would.
    if (c.pSpire.Visible()) {
        c.pSpire_MouseDown(1, 0, 0, 0);
        c.pSpire_MouseUp(1, 0, 0, 0);
    }
}

// A selection dragged and carried a little way by a press on the canvas:
// what the user does before dropping it (each press saves an undo level,
// and Select and Clear's release clears the area).
void selectAndCarry(FrmCanvas& c, int, QRect at)
{
    c.PicPaint_MouseDown(1, 0, at.left() * 15.0f, at.top() * 15.0f);
    c.PicPaint_MouseMove(1, 0, at.right() * 15.0f, at.bottom() * 15.0f);
    c.PicPaint_MouseUp(1, 0, at.right() * 15.0f, at.bottom() * 15.0f);
    ASSERT_TRUE(c.pSpire.Visible());
    c.PicPaint_MouseDown(1, 0, (at.right() + 40) * 15.0f, (at.bottom() + 30) * 15.0f);
    c.PicPaint_MouseUp(1, 0, (at.right() + 40) * 15.0f, (at.bottom() + 30) * 15.0f);
}

// The float dropped where it is.
void drop(FrmCanvas& c, int, QRect)
{
    c.pSpire_MouseDown(1, 0, 0, 0);
    c.pSpire_MouseUp(1, 0, 0, 0);
}

// A stripe of key colour with a red edge and a blue dot: what the
// transparency editor hands back to stamp with.
QImage cutOut()
{
    QImage cut(100, 80, QImage::Format_RGB32);
    cut.fill(platform::toPixel(0x00FF00));
    for (int y = 0; y < 80; ++y)
        platform::SetPixel(cut, 99, y, kRed);
    platform::SetPixel(cut, 50, 40, kBlue);
    return cut;
}

// How each paint mode's stroke is made to draw, where a drag alone with the
// Standard colour mode does not: what the mode needs first (`ready`), and
// what stands for the n-th stroke (`stroke`; a drag by default). A mode
// whose stroke only hands the selection on changes nothing by design.
struct ModeRow {
    const char* caption;
    std::function<void(FrmCanvas&)> ready;
    std::function<void(FrmCanvas&, int n, QRect from)> stroke;
    bool handsOn = false;
    // What the user does before the n-th stroke that the stroke's undo
    // levels keep (3D Text's typed text, shown on the surface; a selection
    // lifted and carried before it is dropped).
    std::function<void(FrmCanvas&, int n, QRect at)> prepare = nullptr;
    // The stroke sets what the surface shows into the canvas: it is the
    // canvas that changes.
    bool setsCanvas = false;
    // The press saves an undo level and so does the drop of the float it
    // leaves (or a press carries it first): one stroke takes both levels,
    // each the picture before the drop.
    bool savesTwice = false;
};

// Two white diagonals, so that a selection anywhere holds something to
// move or clear.
void crossed(FrmCanvas& c)
{
    const double w = c.PicPaint.ScaleWidth(), h = c.PicPaint.ScaleHeight();
    c.PicPaint.Line(0, 0, w, h, kWhite);
    c.PicPaint.Line(w, 0, 0, h, kWhite);
}

const ModeRow* rowOf(const QString& caption)
{
    static const ModeRow rows[] = {
        {"GeoSpiralz", [](FrmCanvas& c) {
             c.ckVal.setValue(1); // a spiral in the dragged box
             c.vVal3.setValue(1);
         }, nullptr, false, nullptr, false, true},
        {"Gradient Shapes", [](FrmCanvas& c) {
             c.vVal1.setValue(0); // diamonds
             BaseColorIndex = 3;
         }, nullptr, false, nullptr, false, true},
        {"3D Text", nullptr,
         [](FrmCanvas& c, int, QRect at) {
             c.CtrlHeld = false;
             c.pPix_MouseDown(1, 0, float(c.pPix.userX(at.left())), float(c.pPix.userY(at.top())));
             c.pPix_MouseUp(1, 0, float(c.pPix.userX(at.left())), float(c.pPix.userY(at.top())));
         }, false,
         [](FrmCanvas& c, int n, QRect) {
             static const char* const kTexts[] = {"Undo", "Wq", "Ink"};
             c.Text1.setText(QString::fromLatin1(kTexts[n % 3]));
             c.RenderGradientText();
         }, true},
        {"Collage Mode", [](FrmCanvas& c) {
             c.pT1.setPicture(cutOut());
             c.cCan.setEnabled(true);
         }, nullptr},
        {"Transparent Mode", [](FrmCanvas& c) {
             c.pT1.setPicture(cutOut());
             c.pT1.setScaleWidth(100);
             c.pT1.setScaleHeight(80);
             TransKeyColor = 0x00FF00;
         }, nullptr},
        {"FloodFill", nullptr,
         [](FrmCanvas& c, int n, QRect at) {
             CurForeColor = n % 2 ? kBlue : kRed; // the next fill differs from the last
             stroke(c, at.left(), at.top(), at.right(), at.bottom());
         }},
        {"Canvas Gradients", nullptr,
         [](FrmCanvas& c, int n, QRect) {
             c.vVal1.setValue(n % 3); // diamonds, squares, circles: each differs from the last
             c.cCan_Click();
         }},
        {"Select Rectangle", crossed, drop, false, selectAndCarry, false, true},
        {"Select and Copy", crossed, drop, false, selectAndCarry, false, true},
        {"Select and Clear", crossed, drop, false, selectAndCarry, false, true},
        {"Select for Tranparency", nullptr, nullptr, true},
    };
    for (const ModeRow& r : rows)
        if (caption == QLatin1String(r.caption))
            return &r;
    return nullptr;
}

// The n-th stroke of the mode, from the top-left to the bottom-right of
// `at` (a drag may go either way: `at` is not normalised), after what the
// user does before it. Returns what the user saw just before the stroke,
// and whether the stroke changed the picture.
struct Stroked {
    QImage before;
    bool drew;
};
Stroked strokeOf(FrmCanvas& c, const ModeRow* row, int n, QRect at)
{
    if (row && row->prepare)
        row->prepare(c, n, at);
    const auto changing = [&] { return row && row->setsCanvas ? c.PicPaint.Image().copy() : seen(c); };
    Stroked s{seen(c), false};
    const QImage was = changing();
    if (row && row->stroke)
        row->stroke(c, n, at);
    else
        stroke(c, at.left(), at.top(), at.right(), at.bottom());
    s.drew = changing() != was;
    return s;
}

// A drag from (x0, y0) to (x1, y1) as a rectangle whose corners they are.
QRect drag(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }
} // namespace

// After two strokes of any paint mode on a large canvas, each of which
// changes what the user sees, the first undo level is the canvas before the
// second stroke and the second level the canvas before the first, pixel for
// pixel; both undos give them back, and a stroke after an undo keeps the
// levels exact. No run-time error ends any of it.
TEST_F(CanvasTest, BothUndoLevelsAreExactAfterStrokesOfEveryModeOnALargeCanvas)
{
    const size_t modes = modeItems(f()).size();
    ASSERT_EQ(modes, 29u);
    for (size_t i = 0; i < modes; ++i) {
        platform::unloadAllForms();
        ResetState();
        platform::MenuItem& item = *modeItems(frmCanvas())[i];
        SCOPED_TRACE(item.Caption().toStdString());
        const ModeRow* row = rowOf(item.Caption());
        FrmCanvas& c = largeCanvasIn(item, 1500, 1100);
        c.vColmode.setValue(Standard);
        if (row && row->ready)
            row->ready(c);
        const Stroked first = strokeOf(c, row, 0, drag(100, 100, 700, 500));
        if (row && row->handsOn) {
            EXPECT_FALSE(first.drew) << "the selection is handed on, the canvas left as it was";
            EXPECT_TRUE(frmBlue().Visible());
            EXPECT_TRUE(frmBlue().pBlu.Picture() == stripes(1500, 1100).copy(100, 100, 600, 400));
            continue;
        }
        const Stroked second = strokeOf(c, row, 1, drag(900, 800, 200, 300));
        const QImage &s0 = first.before, &s1 = second.before;
        ASSERT_TRUE(first.drew) << "the first stroke drew";
        ASSERT_TRUE(second.drew) << "the second stroke drew";
        // A stroke that saves twice takes both levels.
        const QImage& level2 = row && row->savesTwice ? s1 : s0;
        EXPECT_TRUE(c.PicUndo.Image() == s1) << "level 1";
        EXPECT_TRUE(c.pUn2.Image() == level2) << "level 2";
        // Backspace and Ctrl+Backspace (the text panels take the keys themselves).
        c.RestoreUndo();
        EXPECT_TRUE(c.PicPaint.Image() == s1);
        c.CtrlHeld = true;
        c.RestoreUndo();
        EXPECT_TRUE(c.PicPaint.Image() == level2);
        c.CtrlHeld = false;
        const Stroked third = strokeOf(c, row, 2, drag(300, 900, 1300, 80));
        ASSERT_TRUE(third.drew) << "the stroke after the undos drew";
        EXPECT_TRUE(c.PicUndo.Image() == third.before) << "level 1 after the undo";
        EXPECT_TRUE(c.pUn2.Image() == (row && row->savesTwice ? third.before : s1)) << "level 2 after the undo";
    }
}

// A pencil press and move on a 4000 x 3000 canvas keep the few tiles they
// change for the undo level, not a copy of the canvas.
TEST_F(CanvasTest, APressKeepsOnlyWhatItsStrokeChanges)
{
    FrmCanvas& c = largeCanvasIn(f().mPencil, 4000, 3000);
    stroke(c, 10, 10, 20, 15); // the first snapshot of the picture
    const qint64 before = platform::PixelState::keptTileBytes();
    stroke(c, 2000, 1500, 2100, 1530);
    const qint64 kept = platform::PixelState::keptTileBytes() - before;
    const qint64 tile = qint64(platform::PixelState::kTile) * platform::PixelState::kTile * 4;
    // From (2000, 1500) to (2100, 1530): tile columns 31 and 32 of tile row 23.
    EXPECT_EQ(kept, 2 * tile);
    EXPECT_TRUE(c.PicUndo.Image().copy(1990, 1490, 130, 50) == stripes(4000, 3000).copy(1990, 1490, 130, 50));
}

namespace {

// Memory that held something else, for the next buffer of w x h pixels: a
// blank canvas must never show what its memory held.
void usedBufferFor(int w, int h)
{
    QImage used = platform::recycledImage(w, h);
    used.fill(0xFFABCDEFu);
}

qint64 tileBytes() { return qint64(platform::PixelState::kTile) * platform::PixelState::kTile * 4; }
} // namespace

// The first presses on a blank 4000 x 3000 canvas write only the tiles their
// strokes touch, and the canvas and the undo levels read back exactly.
TEST_F(CanvasTest, TheFirstPressesOnABlankLargeCanvasWriteOnlyTheTilesTheyTouch)
{
    FrmCanvas& c = blankCanvasIn(f().mPencil, 4000, 3000);
    c.vColmode.setValue(Standard); // white on black
    ASSERT_TRUE(c.PicPaint.ImageIsPlain());
    const QRgb back = platform::toPixel(c.PicPaint.BackColor());
    usedBufferFor(4000, 3000);
    const qint64 written0 = platform::PixelState::writtenBlankBytes(), kept0 = platform::PixelState::keptTileBytes();

    stroke(c, 10, 10, 20, 15);
    EXPECT_EQ(platform::PixelState::writtenBlankBytes() - written0, tileBytes()) << "the stroke lies in one tile";
    EXPECT_EQ(platform::PixelState::keptTileBytes() - kept0, 0) << "the undo levels are still blank";
    // The first tile as the stroke left it, read without writing anything.
    QImage first(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            reinterpret_cast<QRgb*>(first.scanLine(y))[x] = platform::toPixel(px(c.PicPaint, x, y));
    EXPECT_EQ(px(c.PicPaint, 10, 10), kWhite) << "the stroke is drawn";
    EXPECT_EQ(px(c.PicPaint, 19, 14), kWhite);
    EXPECT_EQ(platform::toPixel(px(c.PicPaint, 64, 0)), back);
    EXPECT_EQ(platform::toPixel(px(c.PicPaint, 3999, 2999)), back);

    stroke(c, 2000, 1500, 2100, 1530);
    const qint64 written = platform::PixelState::writtenBlankBytes() - written0;
    // From (2000, 1500) to (2100, 1530): tile columns 31 and 32 of tile row 23.
    EXPECT_EQ(written, 3 * tileBytes());
    EXPECT_EQ(platform::PixelState::keptTileBytes() - kept0, written - tileBytes())
        << "the undo level keeps the tiles the second stroke changes, as they were";

    QImage level1(4000, 3000, QImage::Format_RGB32);
    level1.fill(back);
    for (int y = 0; y < 64; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(first.constScanLine(y)), 64,
                    reinterpret_cast<QRgb*>(level1.scanLine(y)));
    EXPECT_TRUE(c.PicUndo.Image() == level1);
    QImage level2(4000, 3000, QImage::Format_RGB32);
    level2.fill(back);
    EXPECT_TRUE(c.pUn2.Image() == level2);
    c.RestoreUndo();
    EXPECT_TRUE(c.PicPaint.Image() == level1);
}

// Every paint mode's strokes on a blank canvas, whose tiles are written as
// they are drawn on, leave the canvas and both undo levels exactly as on a
// blank canvas made whole before the first stroke, also after the undos and
// a stroke after them; each stroke changes what the user sees. No run-time
// error ends any of it.
TEST_F(CanvasTest, EveryModeDrawsOnABlankCanvasAsOnOneMadeWhole)
{
    constexpr int kW = 750, kH = 550; // 12 x 9 tiles
    auto run = [&](size_t i, bool madeWhole) {
        platform::unloadAllForms();
        ResetState();
        platform::MenuItem& item = *modeItems(frmCanvas())[i];
        const ModeRow* row = rowOf(item.Caption());
        std::vector<QImage> images;
        FrmCanvas& c = blankCanvasIn(item, kW, kH);
        c.vColmode.setValue(Standard);
        if (row && row->ready)
            row->ready(c);
        usedBufferFor(kW, kH);
        if (madeWhole) {
            (void)c.PicPaint.Image();
            (void)c.pPix.Image();
        }
        const Stroked first = strokeOf(c, row, 0, drag(50, 50, 350, 250));
        const Stroked second = strokeOf(c, row, 1, drag(450, 400, 100, 150));
        images.insert(images.end(), {first.before, second.before, seen(c), c.PicUndo.Image().copy(),
                                     c.pUn2.Image().copy()});
        c.RestoreUndo();
        images.push_back(seen(c));
        c.CtrlHeld = true;
        c.RestoreUndo();
        c.CtrlHeld = false;
        const Stroked third = strokeOf(c, row, 2, drag(25, 500, 700, 30));
        images.insert(images.end(), {third.before, seen(c), c.PicUndo.Image().copy(), c.pUn2.Image().copy()});
        if (!row || !row->handsOn) {
            EXPECT_TRUE(first.drew) << "the first stroke drew";
            EXPECT_TRUE(second.drew) << "the second stroke drew";
            EXPECT_TRUE(third.drew) << "the stroke after the undos drew";
        }
        return images;
    };
    const size_t modes = modeItems(f()).size();
    for (size_t i = 0; i < modes; ++i) {
        SCOPED_TRACE(modeItems(frmCanvas())[i]->Caption().toStdString());
        const std::vector<QImage> blank = run(i, false), whole = run(i, true);
        ASSERT_EQ(blank.size(), whole.size());
        for (size_t k = 0; k < blank.size(); ++k)
            EXPECT_TRUE(blank[k] == whole[k]) << "picture " << k;
    }
}
