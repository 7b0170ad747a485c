// What a long session keeps: the heap and the resident memory after 1,000
// diagonal pencil strokes on a canvas holding a picture, with the picture
// sent to the stash first and without, window on show (offscreen). A probe
// of memory, not of time: each case runs in a fresh process (this program
// again with --child) and prints the heap (in use, from mallinfo2) and the
// resident memory (VmRSS) after the first stroke, after 60, 500 and 1,000.
// The heap holds when its last figure is at most the first plus three
// canvases (the stash and the two undo levels may each differ from the
// canvas by a whole canvas) and strokes 500 to 1,000 add at most 2 MB. The
// large picture buffers are mapped outside the heap, so the resident memory
// must be as flat: strokes 500 to 1,000 add at most 2 MB to it too. It has
// no bound of its own against the canvases, as the buffer pool keeps up to
// 256 MB of released buffers by design, whatever the canvas's size.
//
// Then the first stroke, corner to corner, on a blank 8000 x 6000 canvas, in
// fresh processes: it holds when none adds more than 40 MB resident (the
// pages it writes, not whole huge pages around every tile it crosses).
//
//   bench_memory                 every case, a table and whether each holds
//   bench_memory --strokes N     fewer strokes (a quick look)
//   bench_memory --first-stroke [N]  the first stroke only, in N processes
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "platform/pixel_state.h"
#include "support/fake_services.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

FakeServices g_fake;

double heapMB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// A drag from (x0, y0) to (x1, y1) in pixels, in `moves` moves, with its
// repaint.
void drag(FrmCanvas& c, int x0, int y0, int x1, int y1, int moves)
{
    c.PicPaint_MouseDown(1, 0, 15.0f * x0, 15.0f * y0);
    for (int k = 1; k <= moves; ++k)
        c.PicPaint_MouseMove(1, 0, 15.0f * (x0 + (x1 - x0) * k / moves), 15.0f * (y0 + (y1 - y0) * k / moves));
    c.PicPaint_MouseUp(1, 0, 15.0f * x1, 15.0f * y1);
    QCoreApplication::processEvents();
}

// A user's drag from near the top-left to near the bottom-right, shifted a
// little each time so that strokes cover other tiles: in 24 moves, and every
// other stroke in one long move (whose line keeps every tile it spans).
void stroke(FrmCanvas& c, int w, int h, int i)
{
    const int dx = (i * 37) % (w / 4), dy = (i * 53) % (h / 4);
    drag(c, 10 + dx, 10 + dy, w - 10 - (w / 4 - dx), h - 10 - (h / 4 - dy), i % 2 ? 1 : 24);
}

// In a fresh process: the heap and the resident memory after strokes 1, 60,
// 500 and the last; a run whose heap passes 8 GB stops there and says at
// which stroke.
int runChild(int w, int h, bool stash, int strokes, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setServices(&g_fake);
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mPencil, w, h);
    c.PicPaint.setPicture(bench::picture(w, h));
    QCoreApplication::processEvents();
    if (stash)
        c.mSendStash_Click();
    double heap[3] = {}, resident[3] = {};
    int done = 0;
    for (int i = 1; i <= strokes; ++i) {
        stroke(c, w, h, i);
        done = i;
        const double mb = heapMB();
        const int slot = i == 1 ? 0 : i == 60 ? 1 : i == 500 ? 2 : -1;
        if (slot >= 0) {
            heap[slot] = mb;
            resident[slot] = bench::residentMB();
        }
        if (mb > 8192)
            break;
    }
    bench::exitWithFigures({heap[0], heap[1], heap[2], heapMB(), double(done), resident[0], resident[1],
                            resident[2], bench::residentMB()});
}

// In a fresh process: what the first stroke, corner to corner, adds to a
// blank w x h canvas (made only when first drawn on): resident, heap, and
// the bytes of the canvas's tiles it wrote.
int runFirstStroke(int w, int h, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setServices(&g_fake);
    FrmCanvas& c = bench::canvasInMode(&FrmCanvas::mPencil, w, h);
    QCoreApplication::processEvents();
    const double resident = bench::residentMB(), heap = heapMB();
    const qint64 written = platform::PixelState::writtenBlankBytes();
    drag(c, 10, 10, w - 10, h - 10, 24);
    const double addedResident = bench::residentMB() - resident, addedHeap = heapMB() - heap;
    const double tilesMB = double(platform::PixelState::writtenBlankBytes() - written) / (1024.0 * 1024.0);
    // A canvas that could not be had is not drawn on, and adds nothing.
    if (tilesMB <= 0) {
        std::fprintf(stderr, "the stroke wrote nothing on the blank %d x %d canvas\n", w, h);
        return 1;
    }
    bench::exitWithFigures({addedResident, addedHeap, tilesMB});
}

// The first stroke on a blank 8000 x 6000 canvas, in `runs` fresh processes.
bool firstStroke(const std::string& me, int runs)
{
    constexpr int kW = 8000, kH = 6000;
    constexpr double kLimitMB = 40;
    std::vector<double> resident, heap, tiles;
    for (int i = 0; i < runs; ++i) {
        std::string failure;
        const std::vector<double> f = bench::childFigures(
            {me, "--child", "first-stroke", std::to_string(kW), std::to_string(kH)}, 3, &failure);
        if (f.empty()) {
            std::printf("first stroke on a blank %d x %d canvas: %s\n", kW, kH, failure.c_str());
            return false;
        }
        resident.push_back(f[0]);
        heap.push_back(f[1]);
        tiles.push_back(f[2]);
    }
    const double most = *std::max_element(resident.begin(), resident.end());
    const bool holds = most <= kLimitMB;
    std::printf("first stroke on a blank %d x %d canvas, %d fresh processes: resident %+.1f MB (median; most "
                "%+.1f), heap %+.1f MB, tiles written %.1f MB: %s (at most %+.0f MB resident)\n",
                kW, kH, runs, bench::median(resident), most, bench::median(heap), bench::median(tiles),
                holds ? "holds" : "FAILS", kLimitMB);
    return holds;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 7 && std::string(argv[1]) == "--child" && std::string(argv[2]) == "session")
        return runChild(std::atoi(argv[3]), std::atoi(argv[4]), std::string(argv[5]) == "stash", std::atoi(argv[6]),
                        argc, argv);
    if (argc >= 5 && std::string(argv[1]) == "--child" && std::string(argv[2]) == "first-stroke")
        return runFirstStroke(std::atoi(argv[3]), std::atoi(argv[4]), argc, argv);
    const std::string me = bench::selfPath();
    if (me.empty())
        return 1;
    if (argc >= 2 && std::string(argv[1]) == "--first-stroke")
        return firstStroke(me, argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5) ? 0 : 1;
    int strokes = 1000;
    if (argc >= 3 && std::string(argv[1]) == "--strokes")
        strokes = std::max(1, std::atoi(argv[2]));
    struct Case {
        int w, h;
        bool stash;
    };
    const std::vector<Case> cases{{2000, 1500, true}, {2000, 1500, false}, {4000, 3000, true}, {4000, 3000, false}};
    std::printf("%-22s %33s   %33s\n", "", "heap in MB", "resident in MB");
    std::printf("%-22s %9s %7s %7s %7s   %9s %7s %7s %7s %8s  %s\n", "canvas", "stroke 1", "60", "500", "last",
                "stroke 1", "60", "500", "last", "strokes", "holds?");
    bool allHold = true;
    for (const Case& k : cases) {
        std::string failure;
        const std::vector<double> f = bench::childFigures({me, "--child", "session", std::to_string(k.w),
                                                           std::to_string(k.h), k.stash ? "stash" : "none",
                                                           std::to_string(strokes)},
                                                          9, &failure);
        const std::string name =
            std::to_string(k.w) + " x " + std::to_string(k.h) + (k.stash ? ", stash" : ", no stash");
        if (f.empty()) {
            std::printf("%-22s %s\n", name.c_str(), failure.c_str());
            allHold = false;
            continue;
        }
        const double first = f[0], at60 = f[1], at500 = f[2], last = f[3];
        const int done = static_cast<int>(f[4]);
        const double rFirst = f[5], r60 = f[6], r500 = f[7], rLast = f[8];
        const double canvas = double(k.w) * k.h * 4 / (1024.0 * 1024.0);
        const bool bounded = last <= first + 3 * canvas;
        const bool flat = done < 1000 || (last - at500 <= 2.0 && rLast - r500 <= 2.0);
        const bool holds = done == strokes && bounded && flat;
        allHold = allHold && holds;
        std::printf("%-22s %9.1f %7.1f %7.1f %7.1f   %9.1f %7.1f %7.1f %7.1f %8d  %s (heap: first + 3 canvases = "
                    "%.1f",
                    name.c_str(), first, at60, at500, last, rFirst, r60, r500, rLast, done, holds ? "holds" : "FAILS",
                    first + 3 * canvas);
        if (done >= 1000)
            std::printf("; 500 to last: heap %+.1f, resident %+.1f", last - at500, rLast - r500);
        std::printf(")\n");
    }
    return firstStroke(me, 5) && allHold ? 0 : 1;
}
