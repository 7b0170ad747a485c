// Start-up: from the start of main to the first frame of the main window on
// the screen, beside a bare Qt main window of the same size started the same
// way. Each start runs in a fresh process (this program, run again with
// --child), on the offscreen platform with a 1280 x 1024 screen, so the
// first frame is really painted. Memory is the growth of the resident set
// from the start of main to that frame, read the same way for both.
#include "app/frm_canvas.h"
#include "platform/forms.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include "child_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Ends the event loop once the first frame of the window is on the screen:
// its first paint runs inside the expose that also paints the children and
// flushes the frame, and a zero-time timer fires only after all of that.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!seen_ && e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

// One start in this process; prints microseconds, resident growth in KB and
// the window's size.
int runChild(const std::string& kind, int argc, char** argv, Clock::time_point t0, long rss0)
{
    QApplication app(argc, argv);
    QWidget* window = nullptr;
    std::unique_ptr<QMainWindow> bare;
    if (kind == "program") {
        // As main() does.
        QApplication::setApplicationName(QStringLiteral("Brindlewick"));
        QApplication::setQuitOnLastWindowClosed(false);
        FrmCanvas& c = frmCanvas();
        window = c.window();
        FirstFrame watch(window);
        c.Show();
        QApplication::exec();
    } else {
        QApplication::setQuitOnLastWindowClosed(false);
        bare = std::make_unique<QMainWindow>();
        bare->menuBar()->addMenu(QStringLiteral("File"));
        bare->setCentralWidget(new QWidget);
        // The main window's start size: 13760 x 10545 twips less the caption.
        bare->resize(917, 671);
        window = bare.get();
        FirstFrame watch(window);
        bare->show();
        QApplication::exec();
    }
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
    std::printf("%lld %ld %d %d\n", static_cast<long long>(us), residentKb() - rss0, window->width(),
                window->height());
    std::fflush(stdout);
    // Leave at once: tearing down is not part of starting.
    std::_Exit(0);
}

std::string g_self;

struct Sample {
    double ms = 0, mb = 0;
};
std::vector<Sample> g_samples[2];

void Startup(benchmark::State& state, const char* kind, int slot)
{
    double mb = 0;
    for (auto _ : state) {
        const std::vector<double> f = bench::childFigures(state, {g_self, "--child", kind}, 4);
        if (f.empty())
            return;
        const Sample s{f[0] / 1000.0, f[1] / 1024.0};
        state.SetIterationTime(s.ms / 1000.0);
        g_samples[slot].push_back(s);
        mb += s.mb;
    }
    state.counters["rss_growth_MB"] = benchmark::Counter(mb / state.iterations());
}

void BareWindow(benchmark::State& state) { Startup(state, "bare", 0); }
BENCHMARK(BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void Brindlewick(benchmark::State& state) { Startup(state, "program", 1); }
BENCHMARK(Brindlewick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// A 1280 x 1024 screen at 96 dots to the inch for the offscreen platform.
std::string writeScreenConfig()
{
    char path[] = "/tmp/bench_startup_screenXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return {};
    const std::string json = R"({"screens":[{"name":"bench","x":0,"y":0,"width":1280,"height":1024,)"
                             R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    [[maybe_unused]] const auto n = write(fd, json.data(), json.size());
    close(fd);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    const auto t0 = Clock::now();
    const long rss0 = residentKb();
    if (argc >= 3 && std::string(argv[1]) == "--child")
        return runChild(argv[2], argc, argv, t0, rss0);

    g_self = bench::selfPath();
    if (g_self.empty())
        return 1;
    const std::string config = writeScreenConfig();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(config.c_str());

    auto field = [](int slot, double Sample::*f) {
        std::vector<double> v;
        for (const Sample& s : g_samples[slot])
            v.push_back(s.*f);
        return bench::median(v);
    };
    if (!g_samples[0].empty() && !g_samples[1].empty()) {
        const double bareMs = field(0, &Sample::ms), progMs = field(1, &Sample::ms);
        const double bareMb = field(0, &Sample::mb), progMb = field(1, &Sample::mb);
        std::printf("Start-up medians (offscreen, clock from the start of main): bare window %.1f ms, %.1f MB; Brindlewick %.1f ms, %.1f MB; "
                    "over the bare window %.1f ms, %.1f MB\n",
                    bareMs, bareMb, progMs, progMb, progMs - bareMs, progMb - bareMb);
    }
    return 0;
}
