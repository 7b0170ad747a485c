#pragma once
// Counts the paint events a widget gets, for tests that a change repaints
// only when what is shown changes.
#include <QEvent>
#include <QObject>

struct PaintCount : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::Paint;
        return false;
    }
};
