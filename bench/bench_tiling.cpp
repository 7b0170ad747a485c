// Tiling a 1920 x 1080 picture in the densest style: twelve by twelve cells
// and three passes (two pictures laced), the result as large as the picture.
// Beside it one plain copy of the picture, the yardstick: a run should cost
// a small multiple of it, since each picture is scaled once per run.
#include "bench_main.h"
#include "bench_pictures.h"
#include "support/fake_services.h"
#include "tools/tile/frm_tile.h"
#include "tools/tile/tile_engine.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {
constexpr int kW = 1920, kH = 1080;

void TileDensest(benchmark::State& state)
{
    platform::PictureBox& pLO = frmTile().pLO;
    pLO.setPicture(bench::picture(kW, kH, 0));
    tools::tile::TileInputs in;
    in.TileStyle = static_cast<int>(tools::tile::TileStyleKind::DblLaced);
    in.vTW = in.vTH = 12;
    in.ckVals = false;
    in.iPre1 = bench::picture(kW, kH, 1);
    in.iPre2 = bench::picture(kW, kH, 2);
    in.lT2ToolTip = QStringLiteral("1");
    for (auto _ : state) {
        const tools::tile::TileRun run = tools::tile::TileImages(in, pLO);
        if (run.outcome != tools::tile::TileOutcome::Finished)
            state.SkipWithError("the run did not finish");
        benchmark::DoNotOptimize(pLO.Image().constBits());
    }
    state.SetLabel("1920 x 1080, 12 x 12 cells, three passes");
}
BENCHMARK(TileDensest)->Unit(benchmark::kMillisecond);

void PlainCopy(benchmark::State& state)
{
    const QImage src = bench::picture(kW, kH, 0);
    for (auto _ : state) {
        QImage copy = src.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
    state.SetLabel("QImage::copy, 1920 x 1080");
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    FakeServices services;
    return runWindowBenchmarks(argc, argv, services);
}
