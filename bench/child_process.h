#pragma once
// The cold benchmarks run their program again as a fresh process, which
// prints its figures on one line and leaves at once; the parent reads them.
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// This program's own path, to run it again as a child; empty when it
// cannot be read.
inline std::string selfPath()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    return n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
}

// The parent's start: its own path for the children (false when it cannot
// be read), and its windows offscreen unless the caller chose a platform.
inline bool startParent(std::string& self)
{
    self = selfPath();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return !self.empty();
}

// The child's end: its figures on one line, then out at once (tearing down
// is not what is measured).
[[noreturn]] inline void exitWithFigures(std::initializer_list<double> figures)
{
    for (const double f : figures)
        std::printf("%.3f ", f);
    std::printf("\n");
    std::fflush(stdout);
    std::_Exit(0);
}

// `cmd` run in a fresh process: its first `count` figures, or none when it
// printed fewer.
inline std::vector<double> childFigures(const std::string& cmd, size_t count)
{
    std::vector<double> figures(count);
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    bool read = p != nullptr;
    for (size_t i = 0; read && i < count; ++i)
        read = std::fscanf(p, "%lf", &figures[i]) == 1;
    if (p)
        pclose(p);
    if (!read)
        figures.clear();
    return figures;
}

// The same for a benchmark, marked as failed when the child gave none.
inline std::vector<double> childFigures(benchmark::State& state, const std::string& cmd, size_t count)
{
    std::vector<double> figures = childFigures(cmd, count);
    if (figures.empty())
        state.SkipWithError("the child gave no figures");
    return figures;
}

} // namespace bench
