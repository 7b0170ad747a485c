// The forms under a real X server: run by the test `platform_on_x`, which
// gives this program an X server of its own (tests/smoke/xvfb.sh); under
// the offscreen platform they are skipped.
#include "platform/form.h"

#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#ifdef BRINDLEWICK_TEST_XCB
#include <cstdlib>
#include <xcb/xcb.h>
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
// A window manager that frames a window only once it is shown, as one
// started late does: a frame `margins` wide round the client where it
// stands, then the client's requests to move and resize taken as moves of
// the frame, the client's own place kept (the static gravity Qt asks for),
// each told to the client as a window manager tells it.
class LateFramer {
public:
    LateFramer() : c_(xcb_connect(nullptr, nullptr)), root_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data) {}
    ~LateFramer() { xcb_disconnect(c_); }
    LateFramer(const LateFramer&) = delete;
    LateFramer& operator=(const LateFramer&) = delete;

    void frame(xcb_window_t client, QMargins margins)
    {
        client_ = client;
        m_ = margins;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, client), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, client, root_->root, 0, 0), nullptr);
        ASSERT_TRUE(g && t);
        at_ = QRect(t->dst_x, t->dst_y, g->width, g->height);
        free(g);
        free(t);
        frame_ = xcb_generate_id(c_);
        const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        const QRect f = at_.marginsAdded(m_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, frame_, root_->root, int16_t(f.x()), int16_t(f.y()), uint16_t(f.width()),
                          uint16_t(f.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, root_->root_visual, XCB_CW_EVENT_MASK,
                          events);
        xcb_reparent_window(c_, client, frame_, int16_t(m_.left()), int16_t(m_.top()));
        xcb_map_window(c_, frame_);
        tell();
        xcb_flush(c_);
    }
    // Takes what the client asked for since the last call.
    void pump()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & ~0x80) == XCB_CONFIGURE_REQUEST) {
                const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
                if (r->value_mask & XCB_CONFIG_WINDOW_X)
                    at_.moveLeft(r->x);
                if (r->value_mask & XCB_CONFIG_WINDOW_Y)
                    at_.moveTop(r->y);
                if (r->value_mask & XCB_CONFIG_WINDOW_WIDTH)
                    at_.setWidth(r->width);
                if (r->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
                    at_.setHeight(r->height);
                const QRect f = at_.marginsAdded(m_);
                const uint32_t frameValues[] = {uint32_t(f.x()), uint32_t(f.y()), uint32_t(f.width()), uint32_t(f.height())};
                xcb_configure_window(c_, frame_,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                         XCB_CONFIG_WINDOW_HEIGHT,
                                     frameValues);
                const uint32_t clientValues[] = {uint32_t(m_.left()), uint32_t(m_.top()), uint32_t(at_.width()),
                                                 uint32_t(at_.height())};
                xcb_configure_window(c_, client_,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                         XCB_CONFIG_WINDOW_HEIGHT,
                                     clientValues);
                tell();
            } else if ((e->response_type & ~0x80) == XCB_MAP_REQUEST) {
                xcb_map_window(c_, reinterpret_cast<xcb_map_request_event_t*>(e)->window);
            }
            free(e);
        }
        xcb_flush(c_);
    }

private:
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
    QMargins m_;
    QRect at_;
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
