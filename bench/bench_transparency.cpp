// The transparency editor's costs, window on show so painting is counted.
// An eraser move with the largest round eraser on a 1920 x 1080 picture
// repaints only the footprint, at zoom 1 and at zoom 3 alike. Zoom X 3 of the
// picture and back are set beside one plain copy of the magnified bytes, into
// fresh memory and into memory already in use: each is one pass over them.
// In fresh processes: the first Zoom X 3 beside the later ones, and the
// first erase on the magnified view beside the later ones.
#include "bench_main.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "support/fake_services.h"
#include "tools/blue/frm_blue.h"

#include <QApplication>
#include <QImage>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

FakeServices g_fake;
constexpr int kW = 1920, kH = 1080;

void waitUntilExposed(FrmBlue& b)
{
    for (int i = 0; i < 100 && !(b.window()->windowHandle() && b.window()->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The editor on show with the picture, the round eraser at its largest.
FrmBlue& editor()
{
    platform::unloadAllForms();
    frmCanvas(); // the main window the editor hands its results to
    FrmBlue& b = frmBlue();
    b.Show();
    b.setWidth(12000);
    b.setHeight(9000);
    waitUntilExposed(b);
    b.pBlu.setPicture(bench::picture(kW, kH));
    b.opEr1.setValue(true);
    b.vRase.setValue(3600);
    QCoreApplication::processEvents();
    return b;
}

void EraserMove(benchmark::State& state)
{
    FrmBlue& b = editor();
    const bool zoomed = state.range(0) == 3;
    if (zoomed)
        b.mZoom3_Click();
    platform::PictureBox& surface = zoomed ? b.pZoom : b.pBlu;
    auto down = zoomed ? &FrmBlue::pZoom_MouseDown : &FrmBlue::pBlu_MouseDown;
    auto move = zoomed ? &FrmBlue::pZoom_MouseMove : &FrmBlue::pBlu_MouseMove;
    auto up = zoomed ? &FrmBlue::pZoom_MouseUp : &FrmBlue::pBlu_MouseUp;
    // Within the viewport's first screenful, where the footprints are seen.
    (b.*down)(1, 0, 2400, 2400);
    QCoreApplication::processEvents();
    bench::PaintCounter counter;
    surface.widget()->installEventFilter(&counter);
    int i = 0;
    for (auto _ : state) {
        const float x = 2400 + 15.0f * (i++ % 64);
        (b.*move)(1, 0, x, 2400);
        QCoreApplication::processEvents();
    }
    surface.widget()->removeEventFilter(&counter);
    (b.*up)(1, 0, 2400, 2400);
    state.counters["repainted"] = benchmark::Counter(counter.pixels / double(state.iterations()));
    state.SetLabel(zoomed ? "1920 x 1080 at X 3, eraser 240 px round" : "1920 x 1080, eraser 240 px round");
}
BENCHMARK(EraserMove)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void ZoomInAndBack(benchmark::State& state)
{
    FrmBlue& b = editor();
    const bool in = state.range(0) == 1;
    for (auto _ : state) {
        if (in) {
            b.mZoom3_Click();
            state.PauseTiming();
            b.mZoom1_Click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            b.mZoom3_Click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            b.mZoom1_Click();
        }
        QCoreApplication::processEvents();
    }
    state.SetLabel(in ? "X 3 of 1920 x 1080" : "back from X 3 to 1920 x 1080");
}
BENCHMARK(ZoomInAndBack)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void PlainCopyOfZoomedBytes(benchmark::State& state)
{
    const QImage src = bench::picture(kW, kH).scaled(kW * 3, kH * 3);
    for (auto _ : state) {
        QImage copy = src.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
    state.SetLabel("QImage::copy, 5760 x 3240");
}
BENCHMARK(PlainCopyOfZoomedBytes)->Unit(benchmark::kMillisecond);

// The yardstick of the zoom: one copy of the magnified bytes into memory
// already in use.
void CopyOfZoomedBytesIntoUsedMemory(benchmark::State& state)
{
    const size_t bytes = size_t(kW) * 3 * kH * 3 * 4;
    std::vector<char> from(bytes, 1), to(bytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("memcpy, 5760 x 3240");
}
BENCHMARK(CopyOfZoomedBytesIntoUsedMemory)->Unit(benchmark::kMillisecond);

using bench::Clock;
using bench::msSince;

// Zoom X 3 with its repaint, timed.
double zoomIn(FrmBlue& b)
{
    const auto t = Clock::now();
    b.mZoom3_Click();
    QCoreApplication::processEvents();
    return msSince(t);
}

// In a fresh process: the first Zoom X 3 (repaint included), then the
// slowest of the next five, each after going back to X 1.
int runZoomChild()
{
    FrmBlue& b = editor();
    const double first = zoomIn(b);
    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
        b.mZoom1_Click();
        QCoreApplication::processEvents();
        slowest = std::max(slowest, zoomIn(b));
    }
    bench::exitWithFigures({first, slowest});
}

// One erase on the magnified view at (x, y) pixels of the view: a press of
// the eraser with its repaint, timed, then the release.
double erase(FrmBlue& b, int x, int y)
{
    const auto t = Clock::now();
    b.pZoom_MouseDown(1, 0, 15.0f * x, 15.0f * y);
    QCoreApplication::processEvents();
    const double ms = msSince(t);
    b.pZoom_MouseUp(1, 0, 15.0f * x, 15.0f * y);
    QCoreApplication::processEvents();
    return ms;
}

// In a fresh process, after Zoom X 3: the first erase, then the median of
// five more, each on a part of the view not erased yet (its tiles are made
// as the first one's were); every footprint lies whole within the viewport
// (719 x 531 pixels), where it is seen. Tiles side by side share their rows'
// memory pages, so most of those five find their pages already there; the
// median of four more, each scrolled into view far from the others, is of
// erases whose pages come in as the first one's did.
int runEraseChild()
{
    FrmBlue& b = editor();
    zoomIn(b);
    const double first = erase(b, 130, 130);
    std::vector<double> later, laterFresh;
    for (const auto& [x, y] : {std::pair{360, 130}, {590, 130}, {130, 390}, {360, 390}, {590, 390}})
        later.push_back(erase(b, x, y));
    for (const auto& [x, y] : {std::pair{1400, 700}, {2600, 1300}, {3800, 1900}, {5000, 2600}}) {
        b.vWidth.setValue(std::min(b.vWidth.Max(), (x - 130) * 15));
        b.vHigh.setValue(std::min(b.vHigh.Max(), (y - 130) * 15));
        QCoreApplication::processEvents();
        laterFresh.push_back(erase(b, x, y));
    }
    bench::exitWithFigures({first, bench::median(later), bench::median(laterFresh)});
}

int runChild(const std::string& what, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setServices(&g_fake);
    return what == "erase" ? runEraseChild() : runZoomChild();
}

std::string g_self;

// The first Zoom X 3 in a fresh process, beside the later ones of the same
// process (counter later_ms): the first should cost no more than three times
// a later one.
void ColdFirstZoom(benchmark::State& state)
{
    double later = 0;
    for (auto _ : state) {
        const std::vector<double> f = bench::childFigures(state, {g_self, "--child", "zoom"}, 2);
        if (f.empty())
            return;
        state.SetIterationTime(f[0] / 1000.0);
        later = std::max(later, f[1]);
    }
    state.counters["later_ms"] = later;
    state.SetLabel("X 3 of 1920 x 1080, fresh process, first zoom");
}
BENCHMARK(ColdFirstZoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The first erase after Zoom X 3 in a fresh process, beside the later ones
// of the same process (medians over the processes, counters first_ms and
// later_ms): the first should cost no more than three times a later one.
// The first takes the view's memory, so each process starts after the same
// pause.
void ColdFirstErase(benchmark::State& state)
{
    std::vector<double> first, later, laterFresh;
    for (auto _ : state) {
        bench::settleMemory();
        const std::vector<double> f = bench::childFigures(state, {g_self, "--child", "erase"}, 3);
        if (f.empty())
            return;
        state.SetIterationTime(f[0] / 1000.0);
        first.push_back(f[0]);
        later.push_back(f[1]);
        laterFresh.push_back(f[2]);
    }
    const double m = bench::median(first), l = bench::median(later), lf = bench::median(laterFresh);
    state.counters["first_ms"] = m;
    state.counters["later_ms"] = l;
    state.counters["later_fresh_pages_ms"] = lf;
    state.counters["first_over_later"] = l > 0 ? m / l : 0;
    state.counters["first_over_later_fresh"] = lf > 0 ? m / lf : 0;
    state.SetLabel("1920 x 1080 at X 3, eraser 240 px round, fresh process, first erase");
}
BENCHMARK(ColdFirstErase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--child")
        return runChild(argv[2], argc, argv);
    g_self = bench::selfPath();
    if (g_self.empty())
        return 1;
    return runWindowBenchmarks(argc, argv, g_fake);
}
