// The forms under a real X server: run by the test `platform_on_x`, which
// gives this program an X server of its own (tests/smoke/xvfb.sh); under
// the offscreen platform they are skipped.
#include "platform/form.h"

#include "support/fake_services.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#ifdef BRINDLEWICK_TEST_XCB
#include <cstdlib>
#include <cstring>
#include "support/xcb_kit.h"
#endif

#ifdef BRINDLEWICK_TEST_XCB
namespace {
// Moves a window from another client, as a user's drag through the window
// system would: a configure request of a connection of its own.
void moveFromOutside(WId window, QPoint to)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const uint32_t values[] = {uint32_t(to.x()), uint32_t(to.y())};
    // Checked: the server has taken the request before this client leaves.
    xcb_generic_error_t* e = xcb_request_check(
        c, xcb_configure_window_checked(c, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values));
    EXPECT_EQ(e, nullptr);
    free(e);
    xcb_disconnect(c);
}
} // namespace
#endif

// Under an X server that no window manager runs on, nothing frames a window:
// its margins are none, and known to be none once it is shown. A window
// moved there keeps its place through a hide and a show, and Left and Top
// follow it; the same for a window without a border. (Run by the test
// `platform_on_x`, which gives this program an X server of its own; the
// offscreen platform frames every window.)
TEST(FormOnX, AWindowNothingFramesKeepsWhereItWasMoved)
{
#ifndef BRINDLEWICK_TEST_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    for (const int border : {2, 0}) {
        SCOPED_TRACE(border);
        platform::Form form(QStringLiteral("host"), border != 0);
        form.setBorderStyle(border);
        form.setLeft(150);
        form.setTop(300);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
        EXPECT_EQ(form.window()->frameGeometry().topLeft(), QPoint(10, 20)) << "placed";

        const QPoint to(200, 120);
        moveFromOutside(form.window()->winId(), to);
        for (int i = 0; i < 100 && form.window()->geometry().topLeft() != to; ++i)
            QTest::qWait(20);
        ASSERT_EQ(form.window()->geometry().topLeft(), to) << "moved";
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(to * 15)) << "Left and Top follow the move";

        form.Hide();
        QCoreApplication::processEvents();
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
        QTest::qWait(100); // anything the window system does late
        EXPECT_EQ(form.window()->frameGeometry().topLeft(), to) << "shown again where it was moved";
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(to * 15));
    }
#endif
}

#ifdef BRINDLEWICK_TEST_XCB
namespace {
// What the tests' window managers share: a connection of their own and one
// client, kept where it asks to be (the static gravity Qt asks for), in a
// frame window `margins_` wide round it when there is one; each move and
// resize is told to the client as a window manager tells it.
class TestWindowManager {
public:
    TestWindowManager() : c_(xcb_connect(nullptr, nullptr)), root_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data) {}
    virtual ~TestWindowManager() { xcb_disconnect(c_); }
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

    // Takes what the clients asked for since the last call.
    void pump()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & ~0x80) == XCB_CONFIGURE_REQUEST)
                configureRequested(*reinterpret_cast<xcb_configure_request_event_t*>(e));
            else if ((e->response_type & ~0x80) == XCB_MAP_REQUEST)
                mapRequested(reinterpret_cast<xcb_map_request_event_t*>(e)->window);
            free(e);
        }
        xcb_flush(c_);
    }
    // Runs the program's events and this window manager's until `done`;
    // false if `ms` pass first.
    bool pumpUntil(const std::function<bool()>& done, int ms = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.hasExpired(ms))
                return false;
            pump();
            QTest::qWait(10);
        }
        return true;
    }
    void pumpFor(int ms) { pumpUntil([] { return false; }, ms); }

    // The client's requests to move or resize it, counted.
    int requests = 0;
    // The window manager's own rule, applied to where the client asked to
    // be (its client area on the screen).
    std::function<void(QRect&)> rule;
    // The client resized or moved by the window manager, as a user's drag
    // of its frame does.
    void resizeClient(QRect to)
    {
        at_ = to;
        place();
        xcb_flush(c_);
    }

protected:
    virtual void mapRequested(xcb_window_t window) { xcb_map_window(c_, window); }

    // Where a window's client area is on the screen.
    QRect placeOf(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root_->root, 0, 0), nullptr);
        QRect at;
        if (g && t)
            at = QRect(t->dst_x, t->dst_y, g->width, g->height);
        else
            ADD_FAILURE() << "no geometry for window " << window;
        free(g);
        free(t);
        return at;
    }
    // A frame window round the client's place, the client in it; both
    // still to be mapped.
    void makeFrame()
    {
        frame_ = xcb_generate_id(c_);
        const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        const QRect f = at_.marginsAdded(margins_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, frame_, root_->root, int16_t(f.x()), int16_t(f.y()), uint16_t(f.width()),
                          uint16_t(f.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, root_->root_visual, XCB_CW_EVENT_MASK,
                          events);
        xcb_reparent_window(c_, client_, frame_, int16_t(margins_.left()), int16_t(margins_.top()));
    }
    // The client where `at_` says, its frame (if any) round it, and told.
    void place()
    {
        const uint32_t xywh = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        if (frame_ != XCB_NONE) {
            const QRect f = at_.marginsAdded(margins_);
            const uint32_t frameValues[] = {uint32_t(f.x()), uint32_t(f.y()), uint32_t(f.width()), uint32_t(f.height())};
            xcb_configure_window(c_, frame_, xywh, frameValues);
            const uint32_t clientValues[] = {uint32_t(margins_.left()), uint32_t(margins_.top()), uint32_t(at_.width()),
                                             uint32_t(at_.height())};
            xcb_configure_window(c_, client_, xywh, clientValues);
        } else {
            const uint32_t clientValues[] = {uint32_t(at_.x()), uint32_t(at_.y()), uint32_t(at_.width()),
                                             uint32_t(at_.height())};
            xcb_configure_window(c_, client_, xywh, clientValues);
        }
        tell();
    }
    // The synthetic configure a window manager sends: the client's place on
    // the screen.
    void tell()
    {
        xcb_configure_notify_event_t n{};
        n.response_type = XCB_CONFIGURE_NOTIFY;
        n.event = client_;
        n.window = client_;
        n.above_sibling = XCB_NONE;
        n.x = int16_t(at_.x());
        n.y = int16_t(at_.y());
        n.width = uint16_t(at_.width());
        n.height = uint16_t(at_.height());
        xcb_send_event(c_, 0, client_, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&n));
    }

    xcb_connection_t* c_;
    xcb_screen_t* root_;
    xcb_window_t client_ = XCB_NONE, frame_ = XCB_NONE;
    QMargins margins_;
    QRect at_;

private:
    // The client's requests to move and resize, taken as moves of its
    // frame; any other window's, done as asked.
    void configureRequested(const xcb_configure_request_event_t& r)
    {
        if (r.window != client_) {
            uint32_t values[4];
            int n = 0;
            if (r.value_mask & XCB_CONFIG_WINDOW_X)
                values[n++] = uint32_t(r.x);
            if (r.value_mask & XCB_CONFIG_WINDOW_Y)
                values[n++] = uint32_t(r.y);
            if (r.value_mask & XCB_CONFIG_WINDOW_WIDTH)
                values[n++] = r.width;
            if (r.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
                values[n++] = r.height;
            xcb_configure_window(c_, r.window,
                                 r.value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                                 XCB_CONFIG_WINDOW_HEIGHT),
                                 values);
            return;
        }
        if (r.value_mask & XCB_CONFIG_WINDOW_X)
            at_.moveLeft(r.x);
        if (r.value_mask & XCB_CONFIG_WINDOW_Y)
            at_.moveTop(r.y);
        if (r.value_mask & XCB_CONFIG_WINDOW_WIDTH)
            at_.setWidth(r.width);
        if (r.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            at_.setHeight(r.height);
        ++requests;
        if (rule)
            rule(at_);
        place();
    }
};

// A window manager that frames a window only once it is shown, as one
// started late does: a frame `margins` wide round the client where it
// stands.
class LateFramer : public TestWindowManager {
public:
    void frame(xcb_window_t client, QMargins margins)
    {
        client_ = client;
        margins_ = margins;
        at_ = placeOf(client);
        makeFrame();
        xcb_map_window(c_, frame_);
        tell();
        xcb_flush(c_);
    }
};

// A window manager of the EWMH kind, there before the window shows. It
// says it publishes frames' extents, so Qt reads a window's margins from
// _NET_FRAME_EXTENTS (and walks the window tree only while the window has
// none); it frames the first window that asks to be shown, before mapping
// it, and publishes the extents only when told to.
class EwmhFramer : public TestWindowManager {
public:
    enum class Frame {
        Decorated, // a frame window round the client from the start
        Bare,      // a frame window the client's size, decorated when the extents come
        Drawn,     // no frame window: the frame drawn round the client, as a compositor may
    };
    EwmhFramer(Frame how, QMargins margins) : how_(how), decorated_(margins)
    {
        extents_ = atom("_NET_FRAME_EXTENTS");
        supported_ = atom("_NET_SUPPORTED");
        check_ = atom("_NET_SUPPORTING_WM_CHECK");
        const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_generic_error_t* e = xcb_request_check(
            c_, xcb_change_window_attributes_checked(c_, root_->root, XCB_CW_EVENT_MASK, events));
        EXPECT_EQ(e, nullptr) << "another window manager runs";
        free(e);
        checkWindow_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, checkWindow_, root_->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const xcb_window_t w : {root_->root, checkWindow_})
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, check_, XCB_ATOM_WINDOW, 32, 1, &checkWindow_);
        const xcb_atom_t supported[] = {supported_, check_, extents_};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_->root, supported_, XCB_ATOM_ATOM, 32, 3, supported);
        // Taken in before the window asks to be shown: Qt reads the root's
        // events in the order the server made them.
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~EwmhFramer() override
    {
        // The next window manager (or none) starts from a bare screen.
        xcb_delete_property(c_, root_->root, supported_);
        xcb_delete_property(c_, root_->root, check_);
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

    void publishExtents()
    {
        margins_ = decorated_;
        if (frame_ != XCB_NONE)
            place();
        // _NET_FRAME_EXTENTS: left, right, top, bottom.
        const uint32_t extents[] = {uint32_t(margins_.left()), uint32_t(margins_.right()), uint32_t(margins_.top()),
                                    uint32_t(margins_.bottom())};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, client_, extents_, XCB_ATOM_CARDINAL, 32, 4, extents);
        xcb_flush(c_);
    }

protected:
    void mapRequested(xcb_window_t window) override
    {
        if (client_ != XCB_NONE) {
            xcb_map_window(c_, window);
            return;
        }
        client_ = window;
        at_ = placeOf(window);
        if (how_ != Frame::Drawn) {
            margins_ = how_ == Frame::Decorated ? decorated_ : QMargins();
            makeFrame();
        }
        xcb_map_window(c_, client_);
        if (frame_ != XCB_NONE)
            xcb_map_window(c_, frame_);
        tell();
    }

private:
    xcb_atom_t atom(const char* name) { return internAtom(c_, name); }

    Frame how_;
    QMargins decorated_;
    xcb_atom_t extents_ = XCB_ATOM_NONE, supported_ = XCB_ATOM_NONE, check_ = XCB_ATOM_NONE;
    xcb_window_t checkWindow_ = XCB_NONE;
};
} // namespace
#endif

// A window manager that frames a window after its first showing: the
// window, placed while it had no frame, ends with its frame where it was
// asked for, title bar and all, and Left and Top say so. (Run by
// `platform_on_x`, under an X server no other window manager runs on.)
TEST(FormOnX, AFrameThatComesLateGoesWhereTheWindowWasAsked)
{
#ifndef BRINDLEWICK_TEST_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    platform::Form form(QStringLiteral("host"), true);
    form.setLeft(150);
    form.setTop(300);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    QTest::qWait(100);
    ASSERT_EQ(form.window()->windowHandle()->frameGeometry().topLeft(), QPoint(10, 20)) << "no frame yet";

    LateFramer framer;
    const QMargins margins(4, 20, 4, 4);
    framer.frame(xcb_window_t(form.window()->winId()), margins);
    const auto settled = [&] {
        return form.window()->windowHandle()->frameMargins() == margins &&
               form.window()->windowHandle()->frameGeometry().topLeft() == QPoint(10, 20);
    };
    for (int i = 0; i < 200 && !settled(); ++i) {
        framer.pump();
        QTest::qWait(10);
    }
    EXPECT_EQ(form.window()->windowHandle()->frameMargins(), margins);
    EXPECT_EQ(form.window()->windowHandle()->frameGeometry().topLeft(), QPoint(10, 20)) << "the frame where the window was asked";
    EXPECT_EQ(form.window()->geometry().topLeft(), QPoint(14, 40));
    EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(150, 300));
#endif
}

// A window manager that publishes a frame's extents some time after the
// window shows, with no unmapping, so the window is not exposed again: a
// frame drawn round the window (no frame window) is told by the property
// alone; a bare frame window that grows round the window then moves it
// inside, but not on the screen (no Move). Either way, and with a frame
// window round it from the start (seen as it shows), a window placed
// before the extents come ends with its frame where it was asked, Left
// and Top saying so.
TEST(FormOnX, FrameExtentsPublishedLatePutTheFrameWhereTheWindowWasAsked)
{
#ifndef BRINDLEWICK_TEST_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    const QMargins margins(4, 20, 4, 4);
    const QPoint asked(10, 20);
    struct Case {
        const char* what;
        EwmhFramer::Frame frame;
        QMargins seenBefore; // what Qt makes of the frame before the extents come
    };
    const std::vector<Case> cases = {
        {"a frame window from the start", EwmhFramer::Frame::Decorated, margins},
        {"a bare frame window, decorated late", EwmhFramer::Frame::Bare, {}},
        {"no frame window", EwmhFramer::Frame::Drawn, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EwmhFramer wm(c.frame, margins);
        platform::Form form(QStringLiteral("host"), true);
        form.setLeft(asked.x() * 15);
        form.setTop(asked.y() * 15);
        form.Show();
        QWindow* window = form.window()->windowHandle();
        const auto frameAt = [&] { return window->frameGeometry().topLeft(); };
        // Placed, with the frame Qt makes out before the extents come (a
        // frame window round it is found once Qt looks again: with no
        // margins yet, the client alone may stand where the frame was asked).
        ASSERT_TRUE(wm.pumpUntil(
            [&] { return window->isExposed() && window->frameMargins() == c.seenBefore && frameAt() == asked; }))
            << "placed before the extents come: " << frameAt() << ", " << window->frameMargins();
        // Several turns of the event loop with the window shown.
        wm.pumpFor(250);

        wm.publishExtents();
        wm.pumpUntil([&] { return window->frameMargins() == margins && frameAt() == asked; });
        wm.pumpFor(100); // anything the window system does late
        EXPECT_EQ(window->frameMargins(), margins);
        EXPECT_EQ(frameAt(), asked) << "the frame where the window was asked";
        EXPECT_EQ(form.window()->geometry().topLeft(), asked + QPoint(margins.left(), margins.top()));
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(asked * 15));
    }
#endif
}

#ifdef BRINDLEWICK_TEST_XCB
namespace {
// On the 640 x 480 screen of the fake services (SmallScreen), inside the
// X server's.
bool onArea(const QWindow& w) { return QRect(0, 0, 640, 480).contains(w.frameGeometry()); }
} // namespace
#endif

// Whatever a change does to a window (a size set, the sizes its layout asks
// for, the fit to the work area with its held layout, the place), the
// window manager gets one request, for size and place together; a change
// that leaves the window as it is gets none. The window follows a picture,
// as the overview does: its layout asks for the picture's size whatever it
// was given.
TEST(FormOnX, EachChangeAsksTheWindowManagerOnce)
{
#ifndef BRINDLEWICK_TEST_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    const SmallScreen area;
    EwmhFramer wm(EwmhFramer::Frame::Decorated, QMargins(4, 20, 4, 4));
    wm.publishExtents();
    platform::Form form(QStringLiteral("host"), true);
    QSizeF picture(6000, 4500);
    form.Resize = [&] {
        form.setWidth(picture.width());
        form.setHeight(picture.height());
    };
    form.setLeft(100 * 15);
    form.setTop(100 * 15);
    form.Show();
    QWindow* window = form.window()->windowHandle();
    ASSERT_TRUE(wm.pumpUntil([&] { return window->isExposed(); }));
    wm.pumpFor(400);
    const QSize size = window->frameGeometry().size();

    struct Case {
        const char* what;
        std::function<void()> act;
        int requests;
        QSize frame; // empty: the work area's largest
    };
    const std::vector<Case> cases = {
        {"a size the layout puts back", [&] { form.setWidth(3000); }, 0, size},
        {"a place", [&] { form.setLeft(200 * 15); }, 1, size},
        {"a place and a size the layout puts back", [&] { form.Move(150 * 15, 50 * 15, 3000, 3000); }, 1, size},
        {"a picture larger than the area, near its corner",
         [&] {
             picture = QSizeF(12000, 9000);
             form.Move(500 * 15, 300 * 15, 3000, 3000);
         },
         1, {}},
        {"the user's resize at the area's edge, put back",
         [&] { wm.resizeClient(QRect(window->geometry().topLeft() + QPoint(300, 200), QSize(200, 150))); }, 1, {}},
        {"hidden and shown again", [&] { form.Hide(), form.Show(); }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm.pump();
        wm.requests = 0;
        c.act();
        wm.pumpFor(700); // the answers, and the check after them
        EXPECT_EQ(wm.requests, c.requests);
        EXPECT_TRUE(onArea(*window)) << window->frameGeometry();
        EXPECT_EQ(window->frameGeometry().size(), c.frame.isEmpty() ? QSize(640, 480) : c.frame);
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
    }
#endif
}

// A window manager that leaves a window elsewhere than asked, off the work
// area (its own rule, or an answer to an earlier request coming last): the
// window is put right once the answers have come. One that keeps doing it
// is left to its way after that one try, with no fight.
TEST(FormOnX, AWindowLeftOffTheAreaIsPutRightOnce)
{
#ifndef BRINDLEWICK_TEST_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    struct Case {
        const char* what;
        int times; // requests the window manager moves off the area
        int requests;
        bool putRight;
    };
    const std::vector<Case> cases = {
        {"once", 1, 2, true},
        {"always", 1000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        EwmhFramer wm(EwmhFramer::Frame::Decorated, QMargins(4, 20, 4, 4));
        wm.publishExtents();
        platform::Form form(QStringLiteral("host"), true);
        form.Move(100 * 15, 100 * 15, 4500, 3000);
        form.Show();
        QWindow* window = form.window()->windowHandle();
        ASSERT_TRUE(wm.pumpUntil([&] { return window->isExposed(); }));
        wm.pumpFor(400);
        int left = c.times;
        wm.rule = [&](QRect& at) {
            if (left-- > 0)
                at.moveTopLeft(QPoint(560, 420));
        };
        wm.requests = 0;
        form.setLeft(50 * 15);
        wm.pumpFor(1200);
        EXPECT_EQ(wm.requests, c.requests);
        EXPECT_EQ(onArea(*window), c.putRight) << window->frameGeometry();
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
    }
#endif
}
