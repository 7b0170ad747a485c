// The cost of one box figure of Boxes N Bubblez at the largest size (figure
// 11, the largest square, at size 12: 256 x 256 pixels), with the repaint
// that follows when control returns to the event loop, in a window on show.
// It must cost the same on an 800 x 584 canvas and on a 4000 x 3000 one:
// a figure works only on its own edges. The counter "paints" is how many
// times the canvas was painted per figure.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <string>

namespace {
FakeServices g_fake;

// The main window on show in Boxes N Bubblez, its canvas w x h pixels, its
// own pixels made once, as after any first stroke.
FrmCanvas& boxCanvas(int w, int h)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mBubble, w, h);
    c.vColmode.setValue(ModGarvoth::Standard);
    c.vPencil.setValue(1);
    c.PicPaint.PSet(0, 0);
    QCoreApplication::processEvents();
    return c;
}

void BoxFigure(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    FrmCanvas& c = boxCanvas(w, h);
    c.vVal1.setValue(12);
    c.BoxShape = 11;
    // Near the top left, where the canvas's view shows it on both sizes.
    c.PointX = 300 * 15;
    c.PointY = 40 * 15;
    bench::PaintCounter counter;
    c.PicPaint.widget()->installEventFilter(&counter);
    platform::Colour colour = 0x0080FF;
    for (auto _ : state) {
        ModGarvoth::CurForeColor = colour ^= 0xFFFFFF;
        c.DrawBoxShape();
        QCoreApplication::processEvents();
    }
    c.PicPaint.widget()->removeEventFilter(&counter);
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(w) + " x " + std::to_string(h) + ", on show");
}
BENCHMARK(BoxFigure)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
