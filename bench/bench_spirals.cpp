// The cost of one point of a GeoSpiralz figure, without its pace: the
// clock is a fake one that jumps to each point's due time, after letting
// the events run, so each point's time includes repainting its segment in a
// window on show. A point must cost the same on an 800 x 584 canvas and on a
// 4000 x 3000 one: nothing per point works on the whole canvas.
// - FloatSpiralPoint: the figure in a 200 x 200 pixel box over the canvas,
//   the same figure on both canvases.
// - CanvasSpiralPoint: the figure over the whole canvas; its radius is 45 %
//   of the canvas's shorter side, so its segments grow with the canvas and
//   so does the time of a point (drawing and repainting a longer line).
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// The fake clock, with the events (the repaints) run at every wait.
struct PaintingServices : FakeServices {
    void waitUntil(double due) override
    {
        QCoreApplication::processEvents();
        FakeServices::waitUntil(due);
    }
};
PaintingServices g_fake;

// The main window on show in GeoSpiralz, its canvas w x h pixels, density 8
// (577 points), pen width 1, Standard colours.
FrmCanvas& spiralCanvas(int w, int h)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mSpir2, w, h);
    c.vColmode.setValue(ModGarvoth::Standard);
    c.vPencil.setValue(1);
    c.vVal3.setValue(8);
    // The canvas's own pixels, made once, as after any first stroke.
    c.PicPaint.PSet(0, 0);
    QCoreApplication::processEvents();
    return c;
}

std::string sizeLabel(const benchmark::State& state)
{
    return std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)) + ", on show";
}

void CanvasSpiralPoint(benchmark::State& state)
{
    FrmCanvas& c = spiralCanvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        double angle = 0.01;
        c.DrawSpiral(angle);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 577);
    state.SetLabel(sizeLabel(state));
}
BENCHMARK(CanvasSpiralPoint)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

void FloatSpiralPoint(benchmark::State& state)
{
    FrmCanvas& c = spiralCanvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    c.ckVal.setValue(1);
    c.PicPaint_MouseDown(1, 0, 15 * 100, 15 * 100);
    c.PicPaint_MouseMove(1, 0, 15 * 300, 15 * 300);
    c.PicPaint_MouseUp(1, 0, 15 * 300, 15 * 300);
    for (auto _ : state) {
        double angle = 0.01;
        c.DrawMiniSpiral(angle);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 577);
    state.SetLabel("200 x 200 box over " + sizeLabel(state));
}
BENCHMARK(FloatSpiralPoint)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
