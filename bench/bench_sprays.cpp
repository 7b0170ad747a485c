// The cost of one AirBrush tick, repainting included: the window is on
// show and the events run after each tick. A tick must cost the same on an
// 800 x 584 canvas and on a 4000 x 3000 one: one dot, one small rectangle
// repainted, nothing over the whole canvas.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <string>

namespace {

FakeServices g_fake;

// The main window on show in AirBrush, its canvas w x h pixels, spread 20,
// pen width 3, the button held at the middle of the canvas.
FrmCanvas& airBrushCanvas(int w, int h)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mAir, w, h);
    c.vColmode.setValue(ModGarvoth::Standard);
    c.vPencil.setValue(3);
    c.vVal1.setValue(20);
    c.PicPaint_MouseDown(1, 0, w * 15 / 2.0f, h * 15 / 2.0f);
    c.tAir.setEnabled(false); // ticks are run by hand
    // The canvas's own pixels, made once, as after the first dot.
    c.tAir_Timer();
    QCoreApplication::processEvents();
    return c;
}

void AirBrushTick(benchmark::State& state)
{
    FrmCanvas& c = airBrushCanvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int i = 0;
    for (auto _ : state) {
        // Spread over the directions and distances.
        g_fake.defaultRandom = static_cast<float>((i++ * 37) % 100) / 100.0f;
        c.tAir_Timer();
        QCoreApplication::processEvents();
    }
    c.PicPaint_MouseUp(1, 0, 0, 0);
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)) + ", on show");
}
BENCHMARK(AirBrushTick)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
