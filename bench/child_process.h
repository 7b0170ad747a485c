#pragma once
// The cold benchmarks run their program again as a fresh process, which
// prints its figures on one line and leaves at once; the parent reads them.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <thread>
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

// Memory a process has just freed stays ready for a while (its huge pages
// free whole, and on this virtual machine still backed by the host): a child
// started within about 2 s of the last one made a large picture up to five
// times faster than one started later, so its figure was set by whichever
// child ran before it. A child whose figure depends on fresh memory starts
// after this pause instead, as a fresh session does.
inline void settleMemory() { std::this_thread::sleep_for(std::chrono::seconds(3)); }

// The middle of several children's figures.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// This process's resident memory in MB (VmRSS): the heap and the pictures'
// buffers, which are mapped outside it, alike.
inline double residentMB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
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

// One word for the shell whatever it holds (a build directory may have
// spaces or quotes in its path).
inline std::string shellQuoted(const std::string& word)
{
    std::string q = "'";
    for (const char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

namespace detail {

inline std::string readAll(FILE* f)
{
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        text.append(buf, n);
    return text;
}

// The last lines of `text`, about `chars` of them at most.
inline std::string tail(const std::string& text, size_t chars)
{
    const size_t last = text.find_last_not_of(" \n");
    if (last == std::string::npos)
        return {};
    const size_t end = last + 1;
    size_t start = 0;
    if (end > chars) {
        const size_t newline = text.find('\n', end - chars);
        start = newline < end ? newline + 1 : end - chars;
    }
    return text.substr(start, end - start);
}

inline std::string describeStatus(int status)
{
    if (status == -1)
        return "could not be waited for";
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace detail

// `args` (a program and its arguments) run in a fresh process: its first
// `count` figures. When it fails or prints fewer, none, and `failure` (if
// given) says how it ended and what it wrote to stderr last.
inline std::vector<double> childFigures(const std::vector<std::string>& args, size_t count,
                                        std::string* failure = nullptr)
{
    char errPath[] = "/tmp/brindlewick-child-XXXXXX";
    const int errFd = mkstemp(errPath);
    if (errFd < 0) {
        if (failure)
            *failure = "no temporary file for the child's stderr";
        return {};
    }
    close(errFd);
    // exec: the status read back is the child's own, not a shell's.
    std::string cmd = "exec";
    for (const std::string& a : args)
        cmd += " " + shellQuoted(a);
    cmd += " 2>" + shellQuoted(errPath);
    std::string out;
    int status = -1;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        out = detail::readAll(p);
        status = pclose(p);
    }
    std::string err;
    if (FILE* e = std::fopen(errPath, "r")) {
        err = detail::readAll(e);
        std::fclose(e);
    }
    std::remove(errPath);

    std::vector<double> figures;
    const char* at = out.c_str();
    for (char* next = nullptr; figures.size() < count; at = next) {
        const double f = std::strtod(at, &next);
        if (next == at)
            break;
        figures.push_back(f);
    }
    const bool exited = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exited && figures.size() == count)
        return figures;
    if (failure) {
        std::string why = args.empty() ? std::string("the child") : args[0];
        for (size_t i = 1; i < args.size(); ++i)
            why += " " + args[i];
        why += ": " + detail::describeStatus(status) + ", " + std::to_string(figures.size()) + " of " +
               std::to_string(count) + " figures printed";
        const std::string errTail = detail::tail(err, 1500);
        why += errTail.empty() ? "; its stderr was empty" : "; its stderr ends:\n" + errTail;
        *failure = why;
    }
    return {};
}

// The same for a benchmark, marked as failed with the reason when the child
// gave none.
inline std::vector<double> childFigures(benchmark::State& state, const std::vector<std::string>& args, size_t count)
{
    std::string failure;
    std::vector<double> figures = childFigures(args, count, &failure);
    if (figures.empty())
        state.SkipWithError(failure.c_str());
    return figures;
}

} // namespace bench
