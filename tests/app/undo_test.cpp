#include "platform/image_pool.h"
#include "platform/pixel_state.h"
#include "support/canvas_fixture.h"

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

void stroke(FrmCanvas& c, int x0, int y0, int x1, int y1)
{
    const bool surface = c.pPix.Visible();
    auto down = surface ? &FrmCanvas::pPix_MouseDown : &FrmCanvas::PicPaint_MouseDown;
    auto move = surface ? &FrmCanvas::pPix_MouseMove : &FrmCanvas::PicPaint_MouseMove;
    auto up = surface ? &FrmCanvas::pPix_MouseUp : &FrmCanvas::PicPaint_MouseUp;
    // The second surface counts in pixels, the canvas in twips.
    const float k = surface ? 1.0f : 15.0f;
    (c.*down)(1, 0, x0 * k, y0 * k);
    (c.*move)(1, 0, (x0 + x1) / 2 * k, (y0 + y1) / 2 * k);
    (c.*move)(1, 0, x1 * k, y1 * k);
    (c.*up)(1, 0, x1 * k, y1 * k);
}
} // namespace

// After two strokes of any paint mode on a large canvas, the first undo
// level is the canvas before the second stroke and the second level the
// canvas before the first, pixel for pixel; both undos give them back, and
// a stroke after an undo keeps the levels exact.
TEST_F(CanvasTest, BothUndoLevelsAreExactAfterStrokesOfEveryModeOnALargeCanvas)
{
    std::vector<platform::MenuItem*> items = modeItems(f());
    int trapped = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        platform::unloadAllForms();
        ResetState();
        platform::MenuItem& item = *modeItems(frmCanvas())[i];
        SCOPED_TRACE(item.Caption().toStdString());
        const int before = platform::trappedErrorCount();
        FrmCanvas& c = largeCanvasIn(item, 1500, 1100);
        if (!c.Visible() && !c.pPix.Visible() && !c.PicPaint.Visible())
            continue;
        const QImage s0 = seen(c);
        stroke(c, 100, 100, 700, 500);
        const QImage s1 = seen(c);
        stroke(c, 900, 800, 200, 300);
        EXPECT_TRUE(c.PicUndo.Image() == s1) << "level 1";
        EXPECT_TRUE(c.pUn2.Image() == s0) << "level 2";
        // Backspace and Ctrl+Backspace (the text panels take the keys themselves).
        c.RestoreUndo();
        EXPECT_TRUE(c.PicPaint.Image() == s1);
        c.CtrlHeld = true;
        c.RestoreUndo();
        EXPECT_TRUE(c.PicPaint.Image() == s0);
        c.CtrlHeld = false;
        const QImage s3 = seen(c);
        stroke(c, 50, 1000, 1400, 60);
        EXPECT_TRUE(c.PicUndo.Image() == s3) << "level 1 after the undo";
        EXPECT_TRUE(c.pUn2.Image() == s1) << "level 2 after the undo";
        trapped += platform::trappedErrorCount() - before;
    }
    expectTrappedErrors(trapped); // some modes stop at an empty clipboard or float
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
// a stroke after them.
TEST_F(CanvasTest, EveryModeDrawsOnABlankCanvasAsOnOneMadeWhole)
{
    constexpr int kW = 750, kH = 550; // 12 x 9 tiles
    struct Seen {
        std::vector<QImage> images;
        int trapped = 0;
    };
    auto run = [&](size_t i, bool madeWhole) {
        platform::unloadAllForms();
        ResetState();
        platform::MenuItem& item = *modeItems(frmCanvas())[i];
        const int before = platform::trappedErrorCount();
        Seen s;
        FrmCanvas& c = blankCanvasIn(item, kW, kH);
        if (!c.Visible() && !c.pPix.Visible() && !c.PicPaint.Visible())
            return s;
        usedBufferFor(kW, kH);
        if (madeWhole) {
            (void)c.PicPaint.Image();
            (void)c.pPix.Image();
        }
        stroke(c, 50, 50, 350, 250);
        stroke(c, 450, 400, 100, 150);
        s.images = {seen(c), c.PicUndo.Image().copy(), c.pUn2.Image().copy()};
        c.RestoreUndo();
        s.images.push_back(seen(c));
        c.CtrlHeld = true;
        c.RestoreUndo();
        c.CtrlHeld = false;
        s.images.push_back(seen(c));
        stroke(c, 25, 500, 700, 30);
        s.images.insert(s.images.end(), {seen(c), c.PicUndo.Image().copy(), c.pUn2.Image().copy()});
        s.trapped = platform::trappedErrorCount() - before;
        return s;
    };
    const size_t modes = modeItems(f()).size();
    int trapped = 0;
    for (size_t i = 0; i < modes; ++i) {
        const Seen blank = run(i, false), whole = run(i, true);
        SCOPED_TRACE(modeItems(frmCanvas())[i]->Caption().toStdString());
        ASSERT_EQ(blank.images.size(), whole.images.size());
        for (size_t k = 0; k < blank.images.size(); ++k)
            EXPECT_TRUE(blank.images[k] == whole.images[k]) << "picture " << k;
        EXPECT_EQ(blank.trapped, whole.trapped);
        trapped += blank.trapped + whole.trapped;
    }
    expectTrappedErrors(trapped);
}
