// What a long session keeps: the heap after 1,000 diagonal pencil strokes on
// a canvas holding a picture, with the picture sent to the stash first and
// without, window on show (offscreen). A probe of memory, not of time: each
// case runs in a fresh process (this program again with --child) and prints
// the heap (in use, from mallinfo2) after the first stroke, after 60, 500
// and 1,000. It holds when the last figure is at most the first plus three
// canvases (the stash and the two undo levels may each differ from the
// canvas by a whole canvas) and strokes 500 to 1,000 add at most 2 MB.
//
//   bench_memory                 every case, a table and whether each holds
//   bench_memory --strokes N     fewer strokes (a quick look)
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "bench_pictures.h"
#include "canvas_bench.h"
#include "child_process.h"
#include "support/fake_services.h"

#include <QApplication>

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

// A user's drag from near the top-left to near the bottom-right, shifted a
// little each time so that strokes cover other tiles: in 24 moves, and every
// other stroke in one long move (whose line keeps every tile it spans).
void stroke(FrmCanvas& c, int w, int h, int i)
{
    const int dx = (i * 37) % (w / 4), dy = (i * 53) % (h / 4);
    const int x0 = 10 + dx, y0 = 10 + dy, x1 = w - 10 - (w / 4 - dx), y1 = h - 10 - (h / 4 - dy);
    const int kMoves = i % 2 ? 1 : 24;
    c.PicPaint_MouseDown(1, 0, 15.0f * x0, 15.0f * y0);
    for (int k = 1; k <= kMoves; ++k)
        c.PicPaint_MouseMove(1, 0, 15.0f * (x0 + (x1 - x0) * k / kMoves), 15.0f * (y0 + (y1 - y0) * k / kMoves));
    c.PicPaint_MouseUp(1, 0, 15.0f * x1, 15.0f * y1);
    QCoreApplication::processEvents();
}

// In a fresh process: the heap after strokes 1, 60, 500 and the last; a
// run that passes 8 GB stops there and says at which stroke.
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
    double first = 0, at60 = 0, at500 = 0;
    for (int i = 1; i <= strokes; ++i) {
        stroke(c, w, h, i);
        const double mb = heapMB();
        if (i == 1)
            first = mb;
        if (i == 60)
            at60 = mb;
        if (i == 500)
            at500 = mb;
        if (mb > 8192) {
            bench::exitWithFigures({first, at60, at500, mb, double(i)});
        }
    }
    bench::exitWithFigures({first, at60, at500, heapMB(), double(strokes)});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 6 && std::string(argv[1]) == "--child")
        return runChild(std::atoi(argv[2]), std::atoi(argv[3]), std::string(argv[4]) == "stash", std::atoi(argv[5]),
                        argc, argv);
    int strokes = 1000;
    if (argc >= 3 && std::string(argv[1]) == "--strokes")
        strokes = std::max(1, std::atoi(argv[2]));
    const std::string me = bench::selfPath();
    if (me.empty())
        return 1;
    struct Case {
        int w, h;
        bool stash;
    };
    const std::vector<Case> cases{{2000, 1500, true}, {2000, 1500, false}, {4000, 3000, true}, {4000, 3000, false}};
    std::printf("%-22s %9s %9s %9s %9s %8s  %s\n", "canvas", "stroke 1", "60", "500", "last", "strokes",
                "heap in MB; holds?");
    bool allHold = true;
    for (const Case& k : cases) {
        std::string failure;
        const std::vector<double> f = bench::childFigures(
            {me, "--child", std::to_string(k.w), std::to_string(k.h), k.stash ? "stash" : "none",
             std::to_string(strokes)},
            5, &failure);
        const std::string name =
            std::to_string(k.w) + " x " + std::to_string(k.h) + (k.stash ? ", stash" : ", no stash");
        if (f.empty()) {
            std::printf("%-22s %s\n", name.c_str(), failure.c_str());
            allHold = false;
            continue;
        }
        const double first = f[0], at60 = f[1], at500 = f[2], last = f[3];
        const int done = static_cast<int>(f[4]);
        const double canvas = double(k.w) * k.h * 4 / (1024.0 * 1024.0);
        const bool bounded = last <= first + 3 * canvas;
        const bool flat = done < 1000 || last - at500 <= 2.0;
        const bool holds = done == strokes && bounded && flat;
        allHold = allHold && holds;
        std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %8d  %s (first + 3 canvases = %.1f", name.c_str(), first, at60,
                    at500, last, done, holds ? "holds" : "FAILS", first + 3 * canvas);
        if (done >= 1000)
            std::printf("; 500 to last: %+.1f", last - at500);
        std::printf(")\n");
    }
    return allHold ? 0 : 1;
}
