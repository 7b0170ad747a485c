// Opening an 8000 x 6000 BMP (a dropped file, as the file dialog and the
// explorer load it too) in a fresh process, window on show and the canvas
// repainted, beside the yardstick measured in the same run: the same file
// read into one QImage with Qt's reader, in a fresh process too. The two
// run in pairs, in turn first (program then reader, reader then program,
// ...), each after the same pause (bench::settleMemory); the figures are
// each side's median and their ratio.
//
// Then the memory such a picture is read into: an 8000 x 6000 buffer taken
// from the pool and written whole (acquire and fill timed), when it is new
// (the yardstick) and when it is one kept after being made blank and drawn on
// tile by tile (a stroke across a blank canvas), as opening a picture after
// that canvas was dropped takes it. Cold: in fresh processes, in pairs as
// above; warm: over and over in this process.
#include "app/frm_canvas.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "platform/image_pool.h"
#include "platform/picturefile.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::msSince;

FakeServices g_fake;
std::string g_self;
const QString kFile = QDir::temp().filePath(QStringLiteral("brindlewick-bench-8000x6000.bmp"));

int runChild(bool program, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double ms = 0;
    if (program) {
        platform::setServices(&g_fake);
        FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mPencil, 800, 584);
        QCoreApplication::processEvents();
        const auto t = Clock::now();
        c.PicPaint_OLEDragDrop({kFile});
        QCoreApplication::processEvents();
        ms = msSince(t);
        if (c.PicPaint.pixelWidth() != 8000)
            return 1;
    } else {
        const auto t = Clock::now();
        QImageReader reader(kFile);
        reader.setAllocationLimit(0);
        const QImage img = reader.read();
        ms = msSince(t);
        if (img.width() != 8000)
            return 1;
    }
    bench::exitWithFigures({ms});
}

// Each iteration one pair of fresh processes, the measured one's child and
// the yardstick's, each after the same pause, the two in turn first; the
// iteration's time is the measured one's. The medians and their ratio go
// into the counters named.
void pairsInTurn(benchmark::State& state, const std::vector<std::string>& measured,
                 const std::vector<std::string>& yardstick, const char* measuredName, const char* yardstickName)
{
    std::vector<double> m, y;
    for (auto _ : state) {
        const bool measuredFirst = m.size() % 2 == 0;
        for (const bool isMeasured : {measuredFirst, !measuredFirst}) {
            bench::settleMemory();
            const std::vector<double> f = bench::childFigures(state, isMeasured ? measured : yardstick, 1);
            if (f.empty())
                return;
            (isMeasured ? m : y).push_back(f[0]);
        }
        state.SetIterationTime(m.back() / 1000.0);
    }
    const double a = bench::median(m), b = bench::median(y);
    state.counters[measuredName] = a;
    state.counters[yardstickName] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
}

void Open(benchmark::State& state)
{
    pairsInTurn(state, {g_self, "--child", "program"}, {g_self, "--child", "reader"}, "program_ms", "reader_ms");
    state.SetLabel("8000 x 6000 BMP dropped on the canvas (repaint included) beside QImageReader, fresh processes, "
                   "medians; ratio = program / reader");
}
BENCHMARK(Open)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

constexpr int kW = 8000, kH = 6000;

// A blank buffer of the picture's size drawn on as a stroke corner to corner
// draws: a tile of 64 x 64 in every row of tiles; released to the pool, its
// address.
const uchar* keepBlankDrawnOn()
{
    QImage blank = platform::recycledImage(kW, kH, false);
    for (int y = 0; y < blank.height(); ++y) {
        const int x0 = std::min(kW - 64, y / 64 * 64 * kW / kH / 64 * 64);
        std::fill_n(reinterpret_cast<QRgb*>(blank.scanLine(y)) + x0, 64, qRgb(1, 2, 3));
    }
    return blank.constBits();
}

// A buffer of the picture's size taken and written whole, row by row as a
// picture is read; the picture and the milliseconds.
QImage takeAndWrite(double& ms)
{
    const auto t = Clock::now();
    QImage img = platform::recycledImage(kW, kH);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x)
            row[x] = qRgb(x & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF);
    }
    ms = msSince(t);
    return img;
}

// In a fresh process: a new buffer written whole, or one kept after being
// made blank and drawn on.
int runWholeWriteChild(bool reused)
{
    const uchar* kept = reused ? keepBlankDrawnOn() : nullptr;
    double ms = 0;
    const QImage img = takeAndWrite(ms);
    if (img.isNull() || (reused && img.constBits() != kept))
        return 1;
    bench::exitWithFigures({ms});
}

// Pairs in fresh processes, as Open's; the iteration's time is the reused
// buffer's.
void ColdWholeWrite(benchmark::State& state)
{
    pairsInTurn(state, {g_self, "--child", "whole-write", "reused"}, {g_self, "--child", "whole-write", "fresh"},
                "reused_ms", "fresh_ms");
    state.SetLabel("8000 x 6000 buffer taken and written whole, kept after a stroke on it blank beside new, fresh "
                   "processes, medians; ratio = reused / new");
}
BENCHMARK(ColdWholeWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// The same in this process: 0, a new buffer (the yardstick); 1, one kept
// after being made blank and drawn on.
void WarmWholeWrite(benchmark::State& state)
{
    const bool reused = state.range(0) == 1;
    std::vector<double> times;
    for (auto _ : state) {
        // A released buffer of the largest size pushes every other out of
        // the pool (it is mapped, never written: it costs no pages).
        platform::recycledImage(8192, 8192, false);
        const uchar* kept = reused ? keepBlankDrawnOn() : nullptr;
        double ms = 0;
        const QImage img = takeAndWrite(ms);
        if (img.isNull() || (reused && img.constBits() != kept)) {
            state.SkipWithError("the buffer was not had, or not the kept one");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    // The odd one whose pages the system had to find afresh sets the mean.
    state.counters["median_ms"] = bench::median(times);
    state.SetLabel(reused ? "8000 x 6000 kept after a stroke on it blank, taken and written whole"
                          : "8000 x 6000 new, taken and written whole");
}
BENCHMARK(WarmWholeWrite)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--child" && std::string(argv[2]) == "whole-write")
        return runWholeWriteChild(std::string(argv[3]) == "reused");
    if (argc >= 3 && std::string(argv[1]) == "--child")
        return runChild(std::string(argv[2]) == "program", argc, argv);
    if (!bench::startParent(g_self))
        return 1;
    {
        QApplication app(argc, argv);
        if (!QFileInfo::exists(kFile))
            platform::SavePicture(bench::picture(8000, 6000), kFile);
        // Read through once so that neither side's first child reads the disk.
        QFile file(kFile);
        if (file.open(QIODevice::ReadOnly))
            while (!file.read(1 << 20).isEmpty()) {
            }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
