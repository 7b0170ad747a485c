#pragma once
// What the main window's benchmarks share: the window on show (so painting
// is counted), a canvas of a given size in a given paint mode, and a counter
// of the canvas's repaints.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QWindow>

namespace bench {

// Runs the events until the window is exposed.
inline void waitUntilExposed(FrmCanvas& c)
{
    for (int i = 0; i < 100 && !(c.window()->windowHandle() && c.window()->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A fresh main window on show with `mode` chosen and a w x h pixel canvas.
inline FrmCanvas& canvasInMode(platform::MenuItem FrmCanvas::*mode, int w, int h)
{
    platform::unloadAllForms();
    ModGarvoth::ResetState();
    FrmCanvas& c = frmCanvas();
    c.Show();
    waitUntilExposed(c);
    (c.*mode).choose();
    ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(w * 15.0);
    c.PicPaint.setHeight(h * 15.0);
    c.Form_Resize();
    return c;
}

// Counts a widget's paint events and adds up the area they repaint.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            const QRect r = static_cast<QPaintEvent*>(e)->rect();
            pixels += double(r.width()) * r.height();
        }
        return false;
    }
};

} // namespace bench
