// One move of a Freehand Spiralz drag at 72 lines per pass and pen width 160
// on a 1920 x 1080 surface on show: the new ring, each point joined to the
// ring of the previous move, and its repaint. A move must repaint only the
// part of the surface the two rings cover, not the whole surface.
// - FullScreenRingMove: the full-screen window's surface.
// - MainSurfaceRingMove: the same move on the main window's second surface.
// The counters give the repainted pixels per move beside the surface's.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/frm_full.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 1920, kH = 1080;
FakeServices g_fake;

// Moves back and forth between two points near the centre: each ring is
// about 40 % of the surface's height across and moves a little.
template <class Move>
void runMoves(benchmark::State& state, platform::PictureBox& surface, Move move)
{
    bench::PaintCounter counter;
    surface.widget()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.pixels = 0;
    bool there = false;
    for (auto _ : state) {
        there = !there;
        move(there ? 300.0f : 310.0f, there ? 250.0f : 262.0f);
        QCoreApplication::processEvents();
    }
    surface.widget()->removeEventFilter(&counter);
    state.counters["repainted px/move"] = counter.pixels / static_cast<double>(state.iterations());
    state.counters["surface px"] = double(kW) * kH;
}

FrmCanvas& spiralWindow()
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mSpr3, kW, kH);
    c.vColmode.setValue(ModGarvoth::Standard);
    c.vVal1.setValue(72);
    c.vMax.setValue(160);
    c.vPencil.setValue(160);
    c.ckVal.setValue(0);
    return c;
}

void FullScreenRingMove(benchmark::State& state)
{
    FrmCanvas& c = spiralWindow();
    // The surface lies 64 pixels inside the screen each way.
    g_fake.screen = QSize(kW + 64, kH + 64);
    c.Form_KeyDown(120, 0);
    FrmFull& w = frmFull();
    for (int i = 0; i < 100 && !(w.window()->windowHandle() && w.window()->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    w.pPix_MouseDown(1, 0, 310, 262);
    runMoves(state, w.pPix, [&](float x, float y) { w.pPix_MouseMove(1, 0, x, y); });
    w.pPix_MouseUp(1, 0, 310, 262);
    state.SetLabel("1920 x 1080 full-screen surface, on show");
}
BENCHMARK(FullScreenRingMove)->Unit(benchmark::kMillisecond);

void MainSurfaceRingMove(benchmark::State& state)
{
    g_fake.screen = QSize(kW + 64, kH + 64);
    FrmCanvas& c = spiralWindow();
    // The surface in its spiral scale already, as after a first stroke.
    c.toSpiralScale(0, 0);
    c.pPix_MouseDown(1, 0, 310, 262);
    runMoves(state, c.pPix, [&](float x, float y) { c.pPix_MouseMove(1, 0, x, y); });
    c.pPix_MouseUp(1, 0, 310, 262);
    state.SetLabel("1920 x 1080 second surface of the main window, on show");
}
BENCHMARK(MainSurfaceRingMove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
