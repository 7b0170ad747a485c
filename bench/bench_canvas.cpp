// The cost of painting: one Freehand Pencil move on a small and on a large
// canvas (it must not grow with the canvas); one press, whose undo snapshot
// must stay within three plain copies of the canvas; one Freehand Spiralz
// move of 72 lines per pass at the widest pen, beside a pencil move; and the
// transparent copy of a large picture, beside a plain copy; one tSphere tick
// of Gradient Spheres and of Circle FX at their largest settings; a line
// from millions of twips away, passing the canvas by and crossing it.
// The Shown* benchmarks move in a window on show (the offscreen platform
// paints it as a screen would) and let the events run after each move, so
// a move's time includes repainting what it changed: a pencil move, a
// spiral move of 72 lines per pass, a Crazy Linez move, the move of a
// 1600 x 1200 float over a 1920 x 1080 canvas beside one repaint of what a
// move changes. The float's drop comes beside a plain copy of its bytes.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/picturebox.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
FakeServices g_fake;

// A main window whose canvas has the given size in pixels, in Freehand Pencil.
FrmCanvas& canvasOf(int w, int h)
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas();
    c.mPencil.choose();
    ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(w * 15.0);
    c.PicPaint.setHeight(h * 15.0);
    c.Form_Resize();
    c.PicPaint_MouseDown(1, 0, 15 * 10, 15 * 10);
    return c;
}

void PencilMove(benchmark::State& state)
{
    FrmCanvas& c = canvasOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    float x = 150;
    for (auto _ : state) {
        // A short segment, back and forth, as a hand moves the mouse.
        x = x == 150 ? 450 : 150;
        c.PicPaint_MouseMove(1, 0, x, 300);
    }
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)));
}
BENCHMARK(PencilMove)->Args({800, 584})->Args({4000, 3000});

void PressWithUndoSnapshot(benchmark::State& state)
{
    FrmCanvas& c = canvasOf(4000, 3000);
    for (auto _ : state) {
        c.PicPaint_MouseDown(1, 0, 300, 300);
        c.PicPaint_MouseUp(1, 0, 300, 300);
    }
}
BENCHMARK(PressWithUndoSnapshot)->Unit(benchmark::kMillisecond);

void SpiralMove(benchmark::State& state)
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas(); // starts in Freehand Spiralz, 800 x 584
    c.vVal1.setValue(72);
    c.vPencil.setValue(160);
    c.pPix_MouseDown(1, 0, 400, 292);
    float x = 150;
    for (auto _ : state) {
        x = x == 150 ? 170 : 150;
        c.pPix_MouseMove(1, 0, x, 120);
    }
    state.SetLabel("72 lines, width 160, 800 x 584");
}
BENCHMARK(SpiralMove)->Unit(benchmark::kMicrosecond);

// One line on an 800 x 584 canvas from millions of twips away, as a spiral
// draws near a pole: one passing the canvas by, one crossing it.
void FarLine(benchmark::State& state)
{
    FrmCanvas& c = canvasOf(800, 584);
    c.PicPaint.setDrawWidth(1);
    const bool crossing = state.range(0) == 1;
    const double y1 = crossing ? -2995620 : -3e6, y2 = crossing ? 3004380 : 5e6;
    for (auto _ : state)
        c.PicPaint.Line(-1e7, y1, 1e7, y2, 0xFFFFFF);
    state.SetLabel(crossing ? "(-1e7,-2995620)-(1e7,3004380) twips, crossing it"
                            : "(-1e7,-3e6)-(1e7,5e6) twips, passing by");
}
BENCHMARK(FarLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A fresh main window in the mode of the given menu item, 800 x 584, with the
// repeat option on and the button held at the middle of the canvas.
FrmCanvas& ringsCanvas(platform::MenuItem FrmCanvas::*item)
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas();
    (c.*item).choose();
    c.ckVal2.setValue(1);
    return c;
}

void SphereTick(benchmark::State& state)
{
    FrmCanvas& c = ringsCanvas(&FrmCanvas::mBallz);
    c.vVal1.setValue(500); // Limit
    c.vVal2.setValue(1);   // Step: 251 rings before the intensity runs out
    c.PicPaint_MouseDown(1, 0, 400 * 15, 292 * 15);
    for (auto _ : state)
        c.tSphere_Timer();
    state.SetLabel("Limit 500, Step 1: 251 rings, 800 x 584");
}
BENCHMARK(SphereTick)->Unit(benchmark::kMillisecond);

void CircleFxTick(benchmark::State& state)
{
    FrmCanvas& c = ringsCanvas(&FrmCanvas::mCircFx);
    c.vVal4.setValue(60); // Depth
    c.vVal2.setValue(static_cast<int>(state.range(0))); // Radius
    c.vVal1.setValue(static_cast<int>(state.range(1))); // Step
    c.PicPaint_MouseDown(1, 0, 400 * 15, 292 * 15);
    for (auto _ : state)
        c.tSphere_Timer();
    state.SetLabel("Depth 60, Radius " + std::to_string(state.range(0)) + ", Step " + std::to_string(state.range(1)) +
                   ", 800 x 584");
}
BENCHMARK(CircleFxTick)->Args({50, 3})->Args({500, 1})->Unit(benchmark::kMillisecond);

// A fresh main window at its start size, on show and painted once.
FrmCanvas& shownCanvas()
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas();
    c.Show();
    bench::waitUntilExposed(c);
    QCoreApplication::processEvents();
    return c;
}

// One move, then the events it leaves (its repaint) run.
template <typename Move>
void movesWithPainting(benchmark::State& state, Move move)
{
    bool there = false;
    for (auto _ : state) {
        there = !there;
        move(there);
        QCoreApplication::processEvents();
    }
}

void ShownPencilMove(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    c.mPencil.choose();
    c.PicPaint_MouseDown(1, 0, 150, 300);
    movesWithPainting(state, [&](bool there) { c.PicPaint_MouseMove(1, 0, there ? 450 : 150, 300); });
    c.PicPaint_MouseUp(1, 0, 150, 300);
    state.SetLabel("800 x 584, on show");
}
BENCHMARK(ShownPencilMove)->Unit(benchmark::kMicrosecond);

void ShownSpiralMove(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas(); // starts in Freehand Spiralz, pen width 1
    c.vVal1.setValue(72);
    c.pPix_MouseDown(1, 0, 400, 292);
    movesWithPainting(state, [&](bool there) { c.pPix_MouseMove(1, 0, there ? 170 : 150, 120); });
    c.pPix_MouseUp(1, 0, 150, 120);
    state.SetLabel("72 lines, width 1, 800 x 584, on show");
}
BENCHMARK(ShownSpiralMove)->Unit(benchmark::kMicrosecond);

void ShownCrazyLinezMove(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    c.mCrazyLn.choose(); // equation 1
    c.PicPaint_MouseDown(1, 0, 400 * 15, 292 * 15);
    movesWithPainting(state, [&](bool there) {
        c.PicPaint_MouseMove(1, 0, (there ? 600 : 200) * 15, (there ? 400 : 200) * 15);
    });
    c.PicPaint_MouseUp(1, 0, 200 * 15, 200 * 15);
    state.SetLabel("equation 1, 800 x 584, on show");
}
BENCHMARK(ShownCrazyLinezMove)->Unit(benchmark::kMicrosecond);

// A 1920 x 1080 canvas of stripes in Select Rectangle, with a 1600 x 1200
// selection lifted from its top (the box reaching past its bottom edge)
// and waiting; on show or not.
FrmCanvas& floatOverCanvas(bool shown)
{
    FrmCanvas& c = shown ? shownCanvas() : canvasOf(800, 584);
    c.mSelRect.choose();
    ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(1920 * 15.0);
    c.PicPaint.setHeight(1080 * 15.0);
    c.Form_Resize();
    QImage pic(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(pic.scanLine(y)), pic.width(), y % 20 < 10 ? 0xFF204060u : 0xFF80C0E0u);
    c.PicPaint.setPicture(pic);
    c.PicPaint_MouseDown(1, 0, 100 * 15, 0);
    c.PicPaint_MouseMove(1, 0, 1700 * 15, 1200 * 15);
    c.PicPaint_MouseUp(1, 0, 1700 * 15, 1200 * 15);
    QCoreApplication::processEvents();
    return c;
}

// One move of the float: a press on the canvas carries it, the frame with
// it, and Qt repaints what the move uncovered and covered.
void ShownFloatMove(benchmark::State& state)
{
    FrmCanvas& c = floatOverCanvas(true);
    c.PicPaint_MouseDown(1, 0, 300 * 15, 300 * 15);
    movesWithPainting(state, [&](bool there) {
        c.PicPaint_MouseMove(1, 0, (there ? 340 : 300) * 15, (there ? 320 : 300) * 15);
    });
    c.PicPaint_MouseUp(1, 0, 300 * 15, 300 * 15);
    state.SetLabel("1600 x 1200 over 1920 x 1080, on show");
}
BENCHMARK(ShownFloatMove)->Unit(benchmark::kMicrosecond);

// Beside it, one repaint of all that a move changes, nothing moved: the
// float where it is, its frame, the strips of canvas a move uncovers. (Qt
// paints nothing of a parent's area that an opaque child covers unless the
// child itself is to be painted, so the float asks for its own repaint.)
void ShownRepaintOfTheFloat(benchmark::State& state)
{
    FrmCanvas& c = floatOverCanvas(true);
    c.PicPaint_MouseDown(1, 0, 300 * 15, 300 * 15);
    const QRect from = c.pSpire.widget()->geometry();
    const QRect to = from.translated(40, 20);
    for (auto _ : state) {
        c.pSpire.widget()->update();
        c.DrawShape.widget()->update();
        c.PicPaint.widget()->update(QRegion(to) - QRegion(from));
        QCoreApplication::processEvents();
    }
    c.PicPaint_MouseUp(1, 0, 300 * 15, 300 * 15);
    state.SetLabel("1600 x 1200 over 1920 x 1080, on show");
}
BENCHMARK(ShownRepaintOfTheFloat)->Unit(benchmark::kMicrosecond);

// The left press on the waiting float that paints it into the canvas,
// undo snapshot included, beside a plain copy of its bytes; a new selection
// is lifted between the presses.
void FloatDrop(benchmark::State& state)
{
    FrmCanvas& c = floatOverCanvas(false);
    for (auto _ : state) {
        if (!c.pSpire.Visible()) {
            state.PauseTiming();
            c.PicPaint_MouseDown(1, 0, 100 * 15, 0);
            c.PicPaint_MouseMove(1, 0, 1700 * 15, 1200 * 15);
            c.PicPaint_MouseUp(1, 0, 1700 * 15, 1200 * 15);
            state.ResumeTiming();
        }
        c.pSpire_MouseDown(1, 0, 0, 0);
    }
    state.SetLabel("1600 x 1200 into 1920 x 1080");
}
BENCHMARK(FloatDrop)->Unit(benchmark::kMillisecond);

void PlainCopyOfTheFloatsBytes(benchmark::State& state)
{
    const size_t bytes = size_t(1600) * 1200 * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopyOfTheFloatsBytes)->Unit(benchmark::kMicrosecond);

// Two 1600 x 1200 pictures; half of the source's pixels are the key colour.
struct BlitPictures {
    platform::Form host{QStringLiteral("host"), false};
    platform::PictureBox dest{host, QStringLiteral("dest")};
    platform::PictureBox src{host, QStringLiteral("src")};
    BlitPictures()
    {
        for (platform::PictureBox* b : {&dest, &src}) {
            b->setVisible(false);
            b->setScaleMode(platform::PictureBox::Pixels);
            b->Move(0, 0, 1600 * 15, 1200 * 15);
        }
        QImage pic(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                pic.setPixel(x, y, (x / 16 + y / 16) % 2 ? 0xFF00FF00u : 0xFF204060u);
        src.setPicture(pic);
    }
};

void BlitTransparentLarge(benchmark::State& state)
{
    BlitPictures p;
    for (auto _ : state)
        ModGarvoth::BlitTransparent(p.dest, p.src, 0x00FF00);
    state.SetItemsProcessed(state.iterations() * 1600 * 1200);
    state.SetLabel("1600 x 1200, items = pixels");
}
BENCHMARK(BlitTransparentLarge)->Unit(benchmark::kMillisecond);

void PlainCopyLarge(benchmark::State& state)
{
    BlitPictures p;
    for (auto _ : state)
        p.dest.PaintPicture(p.src.Image(), 0, 0);
    state.SetItemsProcessed(state.iterations() * 1600 * 1200);
    state.SetLabel("1600 x 1200 through PaintPicture, items = pixels");
}
BENCHMARK(PlainCopyLarge)->Unit(benchmark::kMillisecond);

void PlainCopyOfTheCanvasBytes(benchmark::State& state)
{
    const size_t bytes = size_t(4000) * 3000 * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopyOfTheCanvasBytes)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
