// Opening an 8000 x 6000 BMP (a dropped file, as the file dialog and the
// explorer load it too) in a fresh process, window on show and the canvas
// repainted, beside the yardstick measured in the same run: the same file
// read into one QImage with Qt's reader, in a fresh process too. The two
// run in pairs, in turn first (program then reader, reader then program,
// ...), each after the same pause (bench::settleMemory); the figures are
// each side's median and their ratio.
#include "app/frm_canvas.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "platform/picturefile.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <benchmark/benchmark.h>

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

// Each iteration is one pair; the iteration's time is the program's.
void Open(benchmark::State& state)
{
    std::vector<double> program, reader;
    for (auto _ : state) {
        const bool programFirst = program.size() % 2 == 0;
        for (const bool isProgram : {programFirst, !programFirst}) {
            bench::settleMemory();
            const std::vector<double> f =
                bench::childFigures(state, {g_self, "--child", isProgram ? "program" : "reader"}, 1);
            if (f.empty())
                return;
            (isProgram ? program : reader).push_back(f[0]);
        }
        state.SetIterationTime(program.back() / 1000.0);
    }
    const double p = bench::median(program), r = bench::median(reader);
    state.counters["program_ms"] = p;
    state.counters["reader_ms"] = r;
    state.counters["ratio"] = r > 0 ? p / r : 0;
    state.SetLabel("8000 x 6000 BMP dropped on the canvas (repaint included) beside QImageReader, fresh processes, "
                   "medians; ratio = program / reader");
}
BENCHMARK(Open)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char** argv)
{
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
