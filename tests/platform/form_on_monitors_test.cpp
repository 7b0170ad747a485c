// The forms on the right-hand of two monitors of one X screen (RandR
// monitors, as two screens side by side on one graphics card are): run by
// the test `platform_on_x_monitor2_scale2`, whose X server has two monitors
// (tests/smoke/two_monitors.sh) and no window manager; skipped elsewhere.
#ifdef BRINDLEWICK_TEST_XCB
#include "platform/form.h"

#include "support/fake_services.h"
#include "support/xcb_kit.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The X server's word, on a connection of the test's own: where a window's
// client area is on the screen, in the server's pixels.
QRect onServer(WId window)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto g = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr));
    const auto t = owned(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xcb_window_t(window), root, 0, 0), nullptr));
    QRect r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    xcb_disconnect(c);
    return r;
}

// Asked of the X server from another client, as a user's drag through the
// window system would: the program hears of it from the server alone.
void configureFromOutside(WId window, uint16_t fields, const std::vector<uint32_t>& values)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    owned(xcb_request_check(c, xcb_configure_window_checked(c, xcb_window_t(window), fields, values.data())));
    xcb_disconnect(c);
}

} // namespace

// A monitor's pixels start at its own top-left in Qt's pixels and the
// server's alike: a window placed, moved and resized on the right-hand
// monitor at a scale of 2 is where the code and the user put it, in both.
TEST(FormOnXMonitors, AWindowOnTheRightMonitorIsWhereAsked)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    // Two X screens are two desktops, each at 0,0: only monitors of one
    // screen lie side by side.
    const QList<QScreen*> screens = QGuiApplication::primaryScreen()->virtualSiblings();
    const QScreen* right = *std::max_element(screens.begin(), screens.end(), [](QScreen* a, QScreen* b) {
        return a->geometry().x() < b->geometry().x();
    });
    const QRect area = right->geometry();
    if (area.x() <= 0)
        GTEST_SKIP() << "needs two monitors side by side on one X screen";
    const qreal f = right->devicePixelRatio();
    // Qt's pixels on that monitor in the server's: about the monitor's corner.
    const auto device = [&](const QRect& r) {
        const QPoint at = r.topLeft() - area.topLeft();
        return QRect(area.topLeft() + QPoint(qRound(at.x() * f), qRound(at.y() * f)),
                     QSize(qRound(r.width() * f), qRound(r.height() * f)));
    };
    SmallScreen services;
    services.fake.screens.clear();
    for (const QScreen* s : screens)
        services.fake.screens.push_back({s->geometry(), s->geometry()});

    platform::Form form(QStringLiteral("host"), false);
    const QPoint placed = area.topLeft() + QPoint(40, 30);
    form.setLeft(placed.x() * 15.0);
    form.setTop(placed.y() * 15.0);
    form.setWidth(3000);
    form.setHeight(2400);
    form.Show();
    QWindow* window = form.window()->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // No window manager: nothing frames the window, and the server does what
    // is asked at once.
    const QRect client(placed, QSize(200, 160 - 31));
    EXPECT_EQ(window->geometry(), client) << "where the code placed it, in Qt's pixels";
    EXPECT_EQ(onServer(form.window()->winId()), device(client)) << "and in the server's";

    // Moved by the user: Left and Top follow, in Qt's pixels.
    const QPoint movedTo = area.topLeft() + QPoint(100, 60);
    const QRect moved = device(QRect(movedTo, client.size()));
    configureFromOutside(form.window()->winId(), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         {uint32_t(moved.x()), uint32_t(moved.y())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry().topLeft() == movedTo; }, 10000))
        << "told of the move: " << window->geometry().x() << "," << window->geometry().y();
    EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(movedTo * 15)) << "Left and Top follow";

    // Made larger than the monitor by the user: fitted to it, where it is.
    configureFromOutside(form.window()->winId(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         {uint32_t(device(area).width() + 200), uint32_t(device(area).height() + 200)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window->geometry()) && window->geometry().size() == area.size(); },
                                10000))
        << "fitted: " << window->geometry().width() << "x" << window->geometry().height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return onServer(form.window()->winId()) == device(area); }, 10000))
        << "the server has it on the monitor";
}

#endif // BRINDLEWICK_TEST_XCB
