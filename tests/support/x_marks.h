#pragma once
// Waiting for what the X server did rather than for a time: a test that
// talks to the server on a connection of its own knows when the program
// (Qt's connection) has taken in everything that came of it. A busy machine
// stretches any time guessed for that many times over.
#include "support/xcb_kit.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <qguiapplication_platform.h>

// The program's connection to the X server: Qt's.
inline xcb_connection_t* programConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Returns once the X server has taken every request the program made
// before: a round trip of the program's own. Its request's number tells
// whether the program made any other since the last one.
inline uint32_t programRoundTrip()
{
    xcb_connection_t* c = programConnection();
    const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(c);
    std::free(xcb_get_input_focus_reply(c, ask, nullptr));
    return ask.sequence;
}

// Marks put among the events the X server sends the program, from another
// connection: a property changed on a window of that connection's own that
// the program listens to. Qt takes in the server's events in the order they
// were sent, so once the program has taken a mark in, it has taken in
// everything the server sent it before: all that came of the requests the
// other connection made before the mark.
class XMarks : public QAbstractNativeEventFilter {
public:
    XMarks(xcb_connection_t* from, xcb_window_t root)
        : c_(from), atom_(internAtom(from, "_BRINDLEWICK_TEST_MARK"))
    {
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        // The window exists before the program asks for its events, and
        // they are asked for before the first mark.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        const uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_change_window_attributes(programConnection(), window_, XCB_CW_EVENT_MASK, events);
        programRoundTrip();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XMarks() override
    {
        // Marks kept to the program's end (a static's) outlive the
        // application.
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }
    XMarks(const XMarks&) = delete;
    XMarks& operator=(const XMarks&) = delete;

    // Sends a mark and runs the program's events until it has taken it in,
    // then the zero-time timers those events set (the kit tells a form of
    // an event through one) and those they set in turn, three deep; false
    // if the deadline passes first.
    bool pass(QDeadlineTimer deadline)
    {
        const uint32_t mark = ++sent_;
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, atom_, XCB_ATOM_CARDINAL, 32, 1, &mark);
        xcb_flush(c_);
        if (!QTest::qWaitFor([&] { return seen_ >= mark; }, int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
            if (p->window == window_ && p->atom == atom_)
                ++seen_;
        }
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_atom_t atom_;
    xcb_window_t window_ = XCB_NONE;
    uint32_t sent_ = 0, seen_ = 0;
};
