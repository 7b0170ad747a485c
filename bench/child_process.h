#pragma once
// The cold benchmarks run their program again as a fresh process and read
// the figures it prints on one line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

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
