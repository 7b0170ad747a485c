// Opening an 8000 x 6000 BMP (a dropped file, as the file dialog and the
// explorer load it too) in a fresh process, window on show and the canvas
// repainted, beside the yardstick measured in the same run: the same file
// read into one QImage with Qt's reader, in a fresh process too.
#include "app/frm_canvas.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "platform/picturefile.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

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

void Open(benchmark::State& state)
{
    const bool program = state.range(0) == 1;
    for (auto _ : state) {
        const std::vector<double> f =
            bench::childFigures(state, {g_self, "--child", program ? "program" : "reader"}, 1);
        if (f.empty())
            return;
        state.SetIterationTime(f[0] / 1000.0);
    }
    state.SetLabel(program ? "8000 x 6000 BMP dropped on the canvas, fresh process, repaint included"
                           : "the same file into one QImage with QImageReader, fresh process");
}
BENCHMARK(Open)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
