// What a press costs on canvases of 800 x 584, 4000 x 3000 and 8000 x 6000,
// window on show (offscreen), repaint included: the press takes the undo
// snapshot and draws a dot, a move then draws a line.
// - Cold: a fresh process (this program run again with --child) whose
//   first press is timed, and then the slowest of the next 10 presses and
//   moves. The canvas holds a picture of its size, as an opened file gives,
//   or is blank, as Screen Size leaves it (made only when first drawn on).
// - Warm: presses and moves over and over in this process; for a blank
//   canvas, each the first press after the canvas was cleared.
// - The yardstick, in the same run: one copy of the canvas's bytes into
//   memory already in use.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::msSince;

FakeServices g_fake;

// A canvas of w x h pixels holding a picture, in Freehand Pencil, on show.
FrmCanvas& pictureCanvas(int w, int h)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mPencil, w, h);
    c.PicPaint.setPicture(bench::picture(w, h));
    QCoreApplication::processEvents();
    return c;
}

// One press and release, a short way from the last, with its repaint.
double press(FrmCanvas& c, int i)
{
    const float x = 15.0f * (20 + (i * 37) % 400), y = 15.0f * (20 + (i * 53) % 400);
    const auto t = Clock::now();
    c.PicPaint_MouseDown(1, 0, x, y);
    QCoreApplication::processEvents();
    const double ms = msSince(t);
    c.PicPaint_MouseUp(1, 0, x, y);
    return ms;
}

// A press held, then one move, with its repaint; the move's time.
double move(FrmCanvas& c, int i)
{
    const float x = 15.0f * (20 + (i * 41) % 400), y = 15.0f * (20 + (i * 29) % 400);
    c.PicPaint_MouseDown(1, 0, x, y);
    QCoreApplication::processEvents();
    const auto t = Clock::now();
    c.PicPaint_MouseMove(1, 0, x + 15 * 30, y + 15 * 10);
    QCoreApplication::processEvents();
    const double ms = msSince(t);
    c.PicPaint_MouseUp(1, 0, x, y);
    return ms;
}

// In a fresh process: the first press, then the slowest of 10 presses and
// of 10 moves after it.
int runChild(int w, int h, bool blank, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setServices(&g_fake);
    FrmCanvas& c = blank ? bench::canvasInMode(&FrmCanvas::mPencil, w, h) : pictureCanvas(w, h);
    QCoreApplication::processEvents();
    const double first = press(c, 0);
    double slowestPress = 0, slowestMove = 0;
    for (int i = 1; i <= 10; ++i) {
        slowestPress = std::max(slowestPress, press(c, i));
        slowestMove = std::max(slowestMove, move(c, i));
    }
    bench::exitWithFigures({first, slowestPress, slowestMove});
}

std::string g_self;

void ColdFirstPress(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool blank = state.range(2) == 1;
    double slowestPress = 0, slowestMove = 0;
    for (auto _ : state) {
        std::vector<std::string> args{g_self, "--child", std::to_string(w), std::to_string(h)};
        if (blank)
            args.push_back("blank");
        const std::vector<double> f = bench::childFigures(state, args, 3);
        if (f.empty())
            return;
        state.SetIterationTime(f[0] / 1000.0);
        slowestPress = std::max(slowestPress, f[1]);
        slowestMove = std::max(slowestMove, f[2]);
    }
    state.counters["slowest_press_ms"] = slowestPress;
    state.counters["slowest_move_ms"] = slowestMove;
    state.SetLabel(std::to_string(w) + " x " + std::to_string(h) + (blank ? " blank" : " picture") +
                   ", fresh process, first press");
}
BENCHMARK(ColdFirstPress)->Args({800, 584, 0})->Args({4000, 3000, 0})->Args({8000, 6000, 0})
    ->Args({4000, 3000, 1})->Args({8000, 6000, 1})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One stroke timed over and over in this process, each `stroke(c, i)`.
template <class Stroke>
void warm(benchmark::State& state, FrmCanvas& c, Stroke stroke, const std::string& what)
{
    int i = 0;
    double slowest = 0;
    for (auto _ : state) {
        const double ms = stroke(c, ++i);
        slowest = std::max(slowest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["slowest_ms"] = slowest;
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)) + what);
}

void WarmPress(benchmark::State& state)
{
    warm(state, pictureCanvas(int(state.range(0)), int(state.range(1))), press, "");
}
BENCHMARK(WarmPress)->Args({800, 584})->Args({4000, 3000})->Args({8000, 6000})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The first press after "Clear Canvas", over and over: the canvas is blank
// again at its size, the undo levels keep what was drawn.
void WarmBlankPress(benchmark::State& state)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mPencil, int(state.range(0)), int(state.range(1)));
    QCoreApplication::processEvents();
    const auto pressAfterClear = [](FrmCanvas& canvas, int i) {
        canvas.mClear_Click();
        QCoreApplication::processEvents();
        return press(canvas, i);
    };
    warm(state, c, pressAfterClear, " blank, the first press after a clear");
}
BENCHMARK(WarmBlankPress)->Args({800, 584})->Args({4000, 3000})->Args({8000, 6000})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

void WarmMove(benchmark::State& state)
{
    warm(state, pictureCanvas(int(state.range(0)), int(state.range(1))), move, ", the first move after a press");
}
BENCHMARK(WarmMove)->Args({800, 584})->Args({4000, 3000})->Args({8000, 6000})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The yardstick: one copy of the canvas's bytes into memory already in use.
void CopyOfTheCanvasIntoUsedMemory(benchmark::State& state)
{
    const size_t bytes = size_t(state.range(0)) * size_t(state.range(1)) * 4;
    std::vector<char> from(bytes, 1), to(bytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)));
}
BENCHMARK(CopyOfTheCanvasIntoUsedMemory)->Args({800, 584})->Args({4000, 3000})->Args({8000, 6000})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--child")
        return runChild(std::atoi(argv[2]), std::atoi(argv[3]), argc >= 5 && std::string(argv[4]) == "blank", argc,
                        argv);
    if (!bench::startParent(g_self))
        return 1;
    QApplication app(argc, argv);
    platform::setServices(&g_fake);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    platform::unloadAllForms();
    return 0;
}
