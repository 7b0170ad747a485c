// The linear blend of Canvas Gradients on a 1600 x 1200 canvas, beside a
// plain fill of a picture that size (QImage::fill) in the same run. The
// click draws 1800 lines (one every 10 twips down the canvas) or 2400
// across it; their repaints must come as one update, not one per line, so
// the blend on show is also timed with the events it leaves.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/colour.h"
#include "platform/forms.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {
FakeServices g_fake;

// Canvas Gradients, linear blend, on a 1600 x 1200 canvas.
FrmCanvas& blendCanvas(bool vertical, bool shown)
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas();
    if (shown) {
        c.Show();
        bench::waitUntilExposed(c);
    }
    c.mtCvShapes.choose();
    ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(1600 * 15.0);
    c.PicPaint.setHeight(1200 * 15.0);
    c.Form_Resize();
    c.vVal1.setValue(3);
    c.GradVertical = vertical;
    ModGarvoth::CurForeColor = platform::RGB(255, 40, 0);
    ModGarvoth::CurBackColor = platform::RGB(0, 60, 255);
    QCoreApplication::processEvents();
    return c;
}

void LinearBlend(benchmark::State& state)
{
    const bool vertical = state.range(0) != 0;
    FrmCanvas& c = blendCanvas(vertical, false);
    for (auto _ : state)
        c.cCan_Click();
    state.SetLabel(vertical ? "1600 x 1200, vertical lines" : "1600 x 1200, horizontal lines");
}
BENCHMARK(LinearBlend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ShownLinearBlend(benchmark::State& state)
{
    FrmCanvas& c = blendCanvas(false, true);
    for (auto _ : state) {
        c.cCan_Click();
        QCoreApplication::processEvents();
    }
    state.SetLabel("1600 x 1200 on show, horizontal lines, with the repaint");
}
BENCHMARK(ShownLinearBlend)->Unit(benchmark::kMillisecond);

void PlainFill(benchmark::State& state)
{
    QImage img(1600, 1200, QImage::Format_RGB32);
    QRgb colour = 0xFF000000;
    for (auto _ : state) {
        img.fill(++colour);
        benchmark::DoNotOptimize(img.bits());
    }
    state.SetLabel("QImage::fill, 1600 x 1200");
}
BENCHMARK(PlainFill)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
