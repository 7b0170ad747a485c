#pragma once
// Records the paint events a widget gets, for tests that a change repaints
// only when, and only where, what is shown changes.
//
// Qt paints a change on a later turn of the event loop, paced by the window
// system: on a busy machine that can be long after any fixed wait. So a test
// waits for the paint it looks for, and before it starts counting has the
// window paint what it still owes; a fixed wait is only for checking that
// nothing more comes.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <vector>

struct PaintCount : QObject {
    int n = 0;
    QRegion painted;
    // Each paint event's number of rectangles.
    std::vector<int> rects;

    void clear()
    {
        n = 0;
        painted = QRegion();
        rects.clear();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            const QRegion& r = static_cast<QPaintEvent*>(e)->region();
            ++n;
            painted += r;
            rects.push_back(r.rectCount());
        }
        return false;
    }
};

// Long enough for a loaded machine under a sanitizer; a paint that comes at
// all comes well within it.
inline constexpr int kPaintPatience = 10000; // ms

// Waits until `seen` holds, false if it never does.
template <class Seen>
bool waitForPaint(Seen seen)
{
    return QTest::qWaitFor(seen, kPaintPatience);
}

// Waits for `w`'s window to be on screen, then has it paint at once what it
// still owes (updates already asked for and those queued behind them), so
// that whatever a count sees after it comes from what the test does next.
// Qt paints nothing of a window before it is exposed.
inline bool paintWhatIsOwed(QWidget* w)
{
    if (!QTest::qWaitForWindowExposed(w->window(), kPaintPatience))
        return false;
    QCoreApplication::sendPostedEvents();
    w->window()->repaint();
    return true;
}
