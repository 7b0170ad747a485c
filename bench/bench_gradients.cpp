// The cost of the canvas gradients on a 1600 x 1200 canvas in a window on
// show: the diamond fill, the box fill and the circle gradient, each with the
// repaint that follows when control returns to the event loop, beside a plain
// QImage::fill of the same picture (alone, and with the same repaint). The
// counter "paints" is how many times the canvas was painted per fill: the
// rings' changes must reach the screen as one update, not one per ring.
#include "bench_main.h"
#include "canvas_bench.h"
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"
#include "platform/picturebox.h"
#include "render/circle_gradient.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {
FakeServices g_fake;

constexpr int kW = 1600, kH = 1200;

// A fresh main window on show with a committed 1600 x 1200 canvas.
FrmCanvas& shownCanvas()
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas();
    c.Show();
    c.mtCvShapes.choose();
    ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(kW * 15.0);
    c.PicPaint.setHeight(kH * 15.0);
    c.Form_Resize();
    QImage pic(kW, kH, QImage::Format_RGB32);
    pic.fill(0xFF204060u);
    c.PicPaint.setPicture(pic);
    bench::waitUntilExposed(c);
    QCoreApplication::processEvents();
    return c;
}

// One drawing, then the events it leaves (its repaint) run.
template <typename Draw>
void drawsWithPainting(benchmark::State& state, FrmCanvas& c, Draw draw)
{
    bench::PaintCounter counter;
    c.PicPaint.widget()->installEventFilter(&counter);
    for (auto _ : state) {
        draw();
        QCoreApplication::processEvents();
    }
    c.PicPaint.widget()->removeEventFilter(&counter);
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.SetLabel("1600 x 1200, on show");
}

void PlainFill(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    QImage& img = c.PicPaint.imageForWriting();
    QRgb colour = 0xFF000000u;
    for (auto _ : state) {
        colour ^= 0x00FFFFFFu;
        img.fill(colour);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel("1600 x 1200, QImage::fill alone");
}
BENCHMARK(PlainFill)->Unit(benchmark::kMillisecond);

void PlainFillShown(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    QRgb colour = 0xFF000000u;
    drawsWithPainting(state, c, [&] {
        colour ^= 0x00FFFFFFu;
        c.PicPaint.imageForWriting().fill(colour);
        c.PicPaint.imageChanged(QRect(0, 0, kW, kH));
    });
}
BENCHMARK(PlainFillShown)->Unit(benchmark::kMillisecond);

void DiamondFill(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    drawsWithPainting(state, c, [&] { c.DrawDiamondGradientBlue(); });
}
BENCHMARK(DiamondFill)->Unit(benchmark::kMillisecond);

void BoxFill(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    c.SquaresIntensity = 2;
    drawsWithPainting(state, c, [&] { c.DrawBoxGradientBlue(); });
}
BENCHMARK(BoxFill)->Unit(benchmark::kMillisecond);

void CircleGradient(benchmark::State& state)
{
    FrmCanvas& c = shownCanvas();
    drawsWithPainting(state, c, [&] { ModGarvoth::DrawCircleGradient(c.PicPaint, 0xFF0000, 0); });
}
BENCHMARK(CircleGradient)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
