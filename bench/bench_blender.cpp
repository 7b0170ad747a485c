// The blender's run on two 1920 x 1080 pictures: the blend through the
// window (timer tick included) and the mix alone, beside QPainter compositing
// the same two pictures (SourceOver at a constant opacity, onto a fresh copy
// of image one, as the blend makes a fresh result); and the key-colour
// overlay through the window.
#include "bench_main.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "support/fake_services.h"
#include "tools/blend/blend_mix.h"
#include "tools/blend/frm_blend.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

FakeServices g_fake;
constexpr int kW = 1920, kH = 1080;

void countPixels(benchmark::State& state)
{
    state.counters["pixels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kW * kH, benchmark::Counter::kIsRate);
}

// The blender with its two images in place, the pictures' boxes of their size.
FrmBlend& blender(bool blueScreen)
{
    platform::unloadAllForms();
    frmCanvas(); // the main window holds the key colour
    FrmBlend& b = frmBlend();
    for (platform::PictureBox* box : {&b.pT1, &b.pT2}) {
        box->Move(0, 0, kW * 15.0, kH * 15.0);
        box->setPicture(bench::picture(kW, kH, box == &b.pT1 ? 0 : 90));
    }
    b.lPath2.setCaption(QStringLiteral("two"));
    b.BlueScreenMode = blueScreen;
    b.vVal.setMax(10);
    b.vVal.setMin(90);
    b.vVal.setValue(30);
    return b;
}

void BlendThroughWindow(benchmark::State& state)
{
    FrmBlend& b = blender(false);
    for (auto _ : state) {
        b.cGo_Click();
        b.tGo_Timer();
        benchmark::DoNotOptimize(b.pTemp.Image().constBits());
    }
    countPixels(state);
    state.SetLabel("1920 x 1080 at 30%");
}
BENCHMARK(BlendThroughWindow)->Unit(benchmark::kMillisecond);

void BlendPictures(benchmark::State& state)
{
    const QImage one = bench::picture(kW, kH, 0), two = bench::picture(kW, kH, 90);
    for (auto _ : state) {
        QImage out = tools::blendPictures(one, two, 30);
        benchmark::DoNotOptimize(out.constBits());
    }
    countPixels(state);
    state.SetLabel("1920 x 1080 at 30%, the mix alone");
}
BENCHMARK(BlendPictures)->Unit(benchmark::kMillisecond);

void QPainterSourceOver(benchmark::State& state)
{
    const QImage one = bench::picture(kW, kH, 0), two = bench::picture(kW, kH, 90);
    for (auto _ : state) {
        QImage out = one.copy();
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setOpacity(0.3);
        p.drawImage(0, 0, two);
        p.end();
        benchmark::DoNotOptimize(out.constBits());
    }
    countPixels(state);
    state.SetLabel("1920 x 1080, opacity 0.3, onto a copy");
}
BENCHMARK(QPainterSourceOver)->Unit(benchmark::kMillisecond);

void OverlayThroughWindow(benchmark::State& state)
{
    FrmBlend& b = blender(true);
    for (auto _ : state) {
        b.cGo_Click();
        benchmark::DoNotOptimize(b.pT1.Image().constBits());
    }
    countPixels(state);
    state.SetLabel("1920 x 1080, key colour black");
}
BENCHMARK(OverlayThroughWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, g_fake); }
