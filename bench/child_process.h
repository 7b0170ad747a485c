#pragma once
// The cold benchmarks run their program again as a fresh process and read
// the figures it prints on one line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

// This program's own path, to run it again as a child; empty when it
// cannot be read.
inline std::string selfPath()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    return n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
}

// `cmd` run in a fresh process: its first `count` figures, or none (and the
// benchmark marked as failed) when it printed fewer.
inline std::vector<double> childFigures(benchmark::State& state, const std::string& cmd, size_t count)
{
    std::vector<double> figures(count);
    FILE* p = popen((cmd + " 2>/dev/null").c_str(), "r");
    bool read = p != nullptr;
    for (size_t i = 0; read && i < count; ++i)
        read = std::fscanf(p, "%lf", &figures[i]) == 1;
    if (p)
        pclose(p);
    if (!read) {
        state.SkipWithError("the child gave no figures");
        figures.clear();
    }
    return figures;
}

} // namespace bench
