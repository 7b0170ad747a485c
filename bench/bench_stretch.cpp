// The stretcher's layout pass: a 4000 x 3000 source stretched smoothly over
// a 1600 x 1200 picture area, the window on show so painting is counted.
// Beside it, the smooth scaling alone, which the pass cannot beat.
#include "bench_main.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "support/fake_services.h"
#include "tools/stretch/frm_stretch.h"

#include <QApplication>
#include <QImage>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

FakeServices g_fake;
constexpr int kSrcW = 4000, kSrcH = 3000, kAreaW = 1600, kAreaH = 1200;

void StretchPass(benchmark::State& state)
{
    platform::unloadAllForms();
    frmCanvas(); // the main window's side, which the window's loads reach
    FrmStretch& s = frmStretch();
    s.Show();
    s.setWidth(kAreaW * 15 + 360);
    s.setHeight(kAreaH * 15 + 720);
    for (int i = 0; i < 100 && !(s.window()->windowHandle() && s.window()->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    s.TakeFilePicture(bench::picture(kSrcW, kSrcH));
    QCoreApplication::processEvents();
    if (s.pLO.Picture().size() != QSize(kAreaW, kAreaH)) {
        state.SkipWithError("the picture area is not 1600 x 1200");
        return;
    }
    for (auto _ : state) {
        s.Form_Resize();
        QCoreApplication::processEvents();
    }
    state.SetLabel("4000 x 3000 onto 1600 x 1200, smooth");
}
BENCHMARK(StretchPass)->Unit(benchmark::kMillisecond);

void SmoothScaleAlone(benchmark::State& state)
{
    const QImage src = bench::picture(kSrcW, kSrcH);
    for (auto _ : state) {
        QImage out = src.scaled(kAreaW, kAreaH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(out.constBits());
    }
    state.SetLabel("QImage::scaled 4000 x 3000 to 1600 x 1200, smooth");
}
BENCHMARK(SmoothScaleAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
