// The cost of drawing the 3D text again at its greatest depth (60 layers) on
// the second surface of a window on show, the repaint included, on the
// designed canvas and on a large one: each render clears the surface back to
// the canvas copy and prints every layer. A typed character costs one render
// (the counter "renders" per keystroke).
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <string>

namespace {
FakeServices g_fake;

// A window on show in 3D Text over a drawn w x h canvas, depth 60.
FrmCanvas& text3D(int w, int h)
{
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mPencil, w, h);
    c.PicPaint.Line(0, 0, w * 15.0, h * 15.0, 0x3060C0);
    c.mText.choose();
    c.HScroll1.setValue(60);
    QCoreApplication::processEvents();
    return c;
}

void Render3DText(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    FrmCanvas& c = text3D(w, h);
    for (auto _ : state) {
        c.RenderGradientText();
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::to_string(w) + " x " + std::to_string(h) + ", depth 60, on show");
}
BENCHMARK(Render3DText)->Args({800, 584})->Args({4000, 3000})->Unit(benchmark::kMicrosecond);

void TypeACharacter(benchmark::State& state)
{
    FrmCanvas& c = text3D(800, 584);
    const QString base = c.Text1.Text();
    const auto before = c.pPix.Generation();
    std::int64_t keys = 0;
    for (auto _ : state) {
        c.Text1.setText(base + QStringLiteral("x").repeated(1 + keys++ % 8));
        QCoreApplication::processEvents();
    }
    state.counters["renders"] = static_cast<double>(c.pPix.Generation() - before) / static_cast<double>(keys);
    state.SetLabel("800 x 584, depth 60, on show");
}
BENCHMARK(TypeACharacter)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
