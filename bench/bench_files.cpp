// Saving and loading a 4000 x 3000 picture as BMP, beside a plain copy of
// the same file's bytes: each must stay within three times that copy.
#include "platform/picturefile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Made on first call and shared by all three benchmarks, so every file they write lands in one
// temporary folder.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QImage& picture()
{
    // The 4000 x 3000 picture is built once, on first call, and reused by every benchmark. Each
    // pixel takes the low byte of x, of y and of x ^ y, so neighbouring pixels differ.
    static const QImage img = [] {
        QImage p(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < p.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x)
                row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        return p;
    }();
    return img;
}

QString path(const char* name) { return folder().filePath(QString::fromLatin1(name)); }

void SaveBmp(benchmark::State& state)
{
    for (auto _ : state)
        platform::SavePicture(picture(), path("saved.bmp"));
}
BENCHMARK(SaveBmp)->Unit(benchmark::kMillisecond);

void LoadBmp(benchmark::State& state)
{
    // Written once before the loop, so only the loads are timed.
    platform::SavePicture(picture(), path("load.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::LoadPicture(path("load.bmp")));
}
BENCHMARK(LoadBmp)->Unit(benchmark::kMillisecond);

void PlainFileCopy(benchmark::State& state)
{
    platform::SavePicture(picture(), path("source.bmp"));
    for (auto _ : state) {
        // QFile::copy will not overwrite an existing file, so the last copy is removed first; the
        // removal is timed with the copy.
        QFile::remove(path("copy.bmp"));
        QFile::copy(path("source.bmp"), path("copy.bmp"));
    }
}
BENCHMARK(PlainFileCopy)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // Unlike runWindowBenchmarks, no platform variable or services are set here.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
