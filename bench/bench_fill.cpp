// The flood fill over a 4000 x 3000 picture: an open area (the whole
// picture one colour) and a maze (a wall pixel at every odd x of every odd
// row, so the open pixels are one-pixel corridors: every other row a full
// run, the rows between them runs of one pixel). Each iteration fills the
// area with the other of two colours, so every pass fills all of it.
// Pixels per second count the pixels filled. A plain fill of the same
// picture (QImage::fill) in the same run gives the ratio.
#include "platform/colour.h"
#include "platform/gdi.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {
constexpr int kW = 4000, kH = 3000;
constexpr platform::Colour kFirst = 0x203040, kSecond = 0x405060, kWall = 0xFFFFFF;

void fillAndCount(benchmark::State& state, QImage& img, qint64 area)
{
    bool second = true;
    for (auto _ : state) {
        const QRect r = platform::FloodFillSurface(img, 0, 0, second ? kSecond : kFirst);
        benchmark::DoNotOptimize(r);
        second = !second;
    }
    state.SetItemsProcessed(state.iterations() * area);
}

void FloodFillOpen(benchmark::State& state)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(platform::toPixel(kFirst));
    fillAndCount(state, img, qint64(kW) * kH);
    state.SetLabel("4000 x 3000, open");
}
BENCHMARK(FloodFillOpen)->Unit(benchmark::kMillisecond);

void FloodFillMaze(benchmark::State& state)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(platform::toPixel(kFirst));
    qint64 walls = 0;
    for (int y = 1; y < kH; y += 2) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 1; x < kW; x += 2, ++walls)
            row[x] = platform::toPixel(kWall);
    }
    fillAndCount(state, img, qint64(kW) * kH - walls);
    state.SetLabel("4000 x 3000, one-pixel corridors");
}
BENCHMARK(FloodFillMaze)->Unit(benchmark::kMillisecond);

void PlainFill(benchmark::State& state)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    QRgb colour = 0xFF000000;
    // Written once first, as the flood fills' pictures are: the first write
    // to fresh memory makes its pages, and cost 100 to 300 times the fill.
    img.fill(colour);
    for (auto _ : state) {
        img.fill(++colour);
        benchmark::DoNotOptimize(img.bits());
    }
    state.SetItemsProcessed(state.iterations() * qint64(kW) * kH);
    state.SetLabel("QImage::fill, 4000 x 3000");
}
BENCHMARK(PlainFill)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
