#pragma once
// The Qt window of a form: it reports what the window system does to it and
// never closes on its own.
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/native_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QMainWindow>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindow>

namespace platform {

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form& f) : form_(f) {}

protected:
    bool event(QEvent* e) override
    {
        // A new native window takes its size hints from Qt's window, whose
        // base size stays -1 x -1 unless the widget's limits are handed
        // down (a menu bar's height is; a window without one has none). At
        // a scale, Qt writes the base with an increment, and a window
        // manager adding whole increments to it unsigned opens the window
        // some 65536 pixels wide.
        if (e->type() == QEvent::WinIdChange)
            if (QWindow* w = windowHandle())
                w->setBaseSize(QSize(0, 0));
        return QMainWindow::event(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QMainWindow::resizeEvent(e);
        // From the window's own size: at a height at or below the menu
        // bar's, the layout leaves the central widget at its old size.
        const QSize client = form_.clientOf(e->size());
        form_.userResized(client.width(), client.height());
    }
    void moveEvent(QMoveEvent* e) override
    {
        QMainWindow::moveEvent(e);
        form_.userMoved();
    }
    void changeEvent(QEvent* e) override
    {
        QMainWindow::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange &&
            (static_cast<QWindowStateChangeEvent*>(e)->oldState() & kSystemStates) && !(windowState() & kSystemStates))
            form_.systemStateLeft();
    }
    bool event(QEvent* e) override
    {
        const bool done = QMainWindow::event(e);
        // Sent when Qt makes the native window (and when it makes it anew).
        if (e->type() == QEvent::WinIdChange)
            form_.nativeWindowMade();
        return done;
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The form decides; the window itself never closes on its own.
        e->ignore();
        AtEventBoundary({&form_.Name(), "Unload"}, [&] { form_.userClosing(); });
    }

private:
    Form& form_;
};

} // namespace platform
