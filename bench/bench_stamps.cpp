// The cost of one brush stamp, the largest shape (Scope: two arms, a circle
// and eight ticks, 640 pixels across) at the largest size with the widest
// pen of the panel's default, in the main window on show, with the repaint
// it asks for. A stamp must cost the same on an 800 x 584 canvas and on a
// 4000 x 3000 one: nothing works on the whole canvas, and only the stamp's
// rectangle is repainted (counted as `repainted`, pixels per stamp).
// BrushStampDrawOnly times the drawing into the image alone.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <string>

namespace {

FakeServices g_fake;

FrmCanvas& brushCanvas(int w, int h)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mBrushes, w, h);
    c.vColmode.setValue(ModGarvoth::Standard);
    c.vPencil.setValue(1);
    c.PicPaint.setDrawWidth(1);
    c.BrushShape = 55;
    c.vVal2.setValue(20);
    // Near the top-left corner, whole on both canvases and in view.
    c.PointX = 15 * 360;
    c.PointY = 15 * 330;
    // The canvas's own pixels, made once, as after any first stroke.
    c.PicPaint.PSet(0, 0);
    QCoreApplication::processEvents();
    return c;
}

void BrushStamp(benchmark::State& state)
{
    FrmCanvas& c = brushCanvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench::PaintCounter counter;
    c.PicPaint.widget()->installEventFilter(&counter);
    for (auto _ : state) {
        c.DrawBrushStamp();
        QCoreApplication::processEvents();
    }
    c.PicPaint.widget()->removeEventFilter(&counter);
    state.counters["repainted"] = benchmark::Counter(counter.pixels / double(state.iterations()));
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)) + ", on show");
}
BENCHMARK(BrushStamp)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);

void BrushStampDrawOnly(benchmark::State& state)
{
    FrmCanvas& c = brushCanvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        c.DrawBrushStamp();
    QCoreApplication::processEvents();
}
BENCHMARK(BrushStampDrawOnly)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
