// The cost of painting on the canvas: one Freehand Pencil move on a small
// and on a large canvas (it must not grow with the canvas), and one press,
// whose undo snapshot must stay within three plain copies of the canvas.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setServices(&g_fake);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    platform::unloadAllForms();
    return 0;
}
