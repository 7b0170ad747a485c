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

namespace platform {

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form& f) : form_(f) {}

protected:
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
