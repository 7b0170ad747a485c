#include "platform/errors.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/timer.h"

#include "support/expected_errors.h"
#include "support/fake_services.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QMainWindow>
#include <QPointer>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>


TEST(Form, AssigningASizeRunsResizeCompletelyBeforeItReturns)
{
    platform::Form form(QStringLiteral("host"), true);
    std::vector<std::pair<double, double>> layouts;
    form.Resize = [&] {
        layouts.emplace_back(form.Width(), form.Height());
        // A layout that changes the size again runs a nested layout.
        if (form.Width() == 6000)
            form.setHeight(4000);
    };
    form.setWidth(6000);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0], std::make_pair(6000.0, 3600.0));
    EXPECT_EQ(layouts[1], std::make_pair(6000.0, 4000.0)) << "the nested layout ran inside the outer one";
    form.setWidth(6000);
    EXPECT_EQ(layouts.size(), 2u) << "the same size runs nothing";
    // The client area is the outer size less the frame allowance.
    EXPECT_EQ(form.ScaleHeight(), 4000 - platform::Form::kCaptionTwips - platform::Form::kMenuBarTwips);
}

// A layout that asks for more than the work area every time it runs (as a
// window that follows a large picture does): each way its size can change
// ends at the work area's size, the last layout run at that size, after a
// few layouts at most and no deeper nesting than the layout's own two sizes.
TEST(Form, ALayoutAskingForMoreThanTheWorkAreaEndsThereWithNoLoop)
{
    const SmallScreen screen;
    platform::Form form(QStringLiteral("host"), true);
    int layouts = 0, depth = 0, deepest = 0;
    QSizeF lastLaidOut;
    form.Resize = [&] {
        ++layouts;
        deepest = std::max(deepest, ++depth);
        // A loop stops itself here and fails the case, rather than running
        // until the stack overflows and takes the other cases with it.
        if (depth <= 8 && layouts <= 50) {
            form.setWidth(100000);
            form.setHeight(100000);
        }
        lastLaidOut = QSizeF(form.Width(), form.Height());
        --depth;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"the first showing", [&] { form.Show(); }},
        {"a size set while shown", [&] { form.setWidth(3000); }},
        {"the user's resize", [&] { form.window()->resize(200, 150); }},
        {"moved with a size", [&] { form.Move(0, 0, 2000, 2000); }},
        {"hidden and shown", [&] { form.Hide(), form.Show(); }},
    };
    for (const Case& c : cases) {
        layouts = deepest = 0;
        c.act();
        QCoreApplication::processEvents();
        const QRect frame = form.window()->frameGeometry();
        EXPECT_TRUE(QRect(0, 0, 640, 480).contains(frame)) << c.what << ": " << frame.width() << " x " << frame.height();
        EXPECT_EQ(QSizeF(form.Width(), form.Height()), form.LargestSize()) << c.what;
        EXPECT_EQ(lastLaidOut, form.LargestSize()) << c.what << ": the last layout saw the final size";
        // Its own, two nested, one after the fit; and on the first showing
        // one more if the frame, guessed until then, is larger.
        EXPECT_LE(layouts, 5) << c.what;
        EXPECT_LE(deepest, 3) << c.what;
    }
}

// A window placed by the code before it first opens, whose first layout
// makes it larger: it opens where it fits, not first where it was placed
// and then moved, and Left and Top say so.
TEST(Form, AWindowPlacedBeforeItOpensOpensWhereItFits)
{
    const SmallScreen screen;
    {
        // The window system's frame is known once a first window has shown,
        // as the main window does before the others open.
        platform::Form first(QStringLiteral("first"), true);
        first.Show();
        QCoreApplication::processEvents();
    }
    platform::Form form(QStringLiteral("host"), true);
    form.Move(0, 0, 3000, 2250);
    form.setLeft(500 * 15);
    form.setTop(350 * 15);
    form.Resize = [&] { form.setWidth(6000), form.setHeight(4500); };
    form.Show();
    for (const char* when : {"as it opens", "once the window system has shown it"}) {
        const QRect frame = form.window()->frameGeometry();
        EXPECT_TRUE(QRect(0, 0, 640, 480).contains(frame)) << when << ": " << frame;
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(frame.topLeft() * 15)) << when;
        QCoreApplication::processEvents();
    }
}

// A window the user left partly off the work area stays there through its
// own later layouts, unless it outgrows the area; a place the code asks for
// and the user's resize put it back on the area.
TEST(Form, AWindowTheUserLeftPartlyOffTheAreaStaysThere)
{
    const SmallScreen screen;
    platform::Form form(QStringLiteral("host"), true);
    form.Move(0, 0, 4500, 3000);
    form.Show();
    QCoreApplication::processEvents();
    const QRect area(0, 0, 640, 480);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool pulledBack;
    };
    const std::vector<Case> cases = {
        {"a layout with a new size", [&] { form.setWidth(form.Width() + 600); }, false},
        {"a layout hidden and shown", [&] { form.Hide(), form.Show(); }, false},
        {"a layout that outgrows the area", [&] { form.setWidth(20000); }, true},
        {"a place the code asks for", [&] { form.setLeft(form.Left()); }, true},
        {"the user's resize", [&] { form.window()->resize(form.window()->size() - QSize(10, 10)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Move(form.Left(), form.Top(), 4500, 3000);
        // Dragged by its title bar past the right edge.
        form.window()->move(500, 100);
        QCoreApplication::processEvents();
        const QRect left = form.window()->frameGeometry();
        ASSERT_FALSE(area.contains(left));
        c.act();
        QCoreApplication::processEvents();
        const QRect frame = form.window()->frameGeometry();
        if (c.pulledBack)
            EXPECT_TRUE(area.contains(frame)) << frame;
        else
            EXPECT_EQ(frame.topLeft(), left.topLeft());
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(frame.topLeft() * 15));
    }
}

// A maximised window (the user's double-click on its title, say) keeps that
// state through what the program asks only to place or follow it; a size
// the code sets on purpose (a command of the user's, such as a canvas
// preset) is a new wish, which ends the state and is done. A window the
// user restores is fitted and put on the area as after any change of the
// user's, though it was left partly off it before.
TEST(Form, AMaximisedWindowKeepsItsStateUntilASizeIsWished)
{
    const SmallScreen screen;
    platform::Form form(QStringLiteral("host"), true);
    form.Move(0, 0, 4500, 3000);
    form.Show();
    QCoreApplication::processEvents();
    QMainWindow* window = form.window();
    const auto maximised = [&] { return bool(window->windowState() & Qt::WindowMaximized); };
    const auto maximise = [&] {
        window->setWindowState(Qt::WindowMaximized);
        QCoreApplication::processEvents();
        ASSERT_TRUE(maximised());
    };

    maximise();
    form.setLeft(30 * 15);
    QCoreApplication::processEvents();
    EXPECT_TRUE(maximised()) << "a place the code asks for";

    form.setWidth(6000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(maximised()) << "a size the code wished";
    EXPECT_EQ(form.Width(), 6000);
    EXPECT_EQ(window->geometry().width() * 15, 6000);
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(window->frameGeometry())) << window->frameGeometry();

    // Dragged by its title bar past the right edge, then maximised and
    // restored.
    window->move(500, 100);
    QCoreApplication::processEvents();
    ASSERT_FALSE(QRect(0, 0, 640, 480).contains(window->frameGeometry()));
    maximise();
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(window->frameGeometry())) << window->frameGeometry();
    EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
}

// The window system makes the window as short as its menu bar, or shorter,
// and wider than the screen: the client area is then no height at all, and
// the window is fitted to the screen all the same.
TEST(Form, AWindowMadeAsShortAsItsMenuBarIsFitted)
{
    FakeServices fake;
    fake.screen = QSize(1280, 1024);
    platform::setServices(&fake);
    const auto restore = qScopeGuard([] { platform::setServices(nullptr); });
    platform::Form form(QStringLiteral("host"), true);
    form.menuBar()->addAction(QStringLiteral("File"));
    ASSERT_GT(form.menuBar()->sizeHint().height(), 12);
    form.Move(0, 0, 9000, 6000);
    form.Show();
    QCoreApplication::processEvents();
    for (const QSize size : {QSize(2000, 19), QSize(2000, 1), QSize(1500, 12)}) {
        SCOPED_TRACE(testing::Message() << size);
        form.window()->windowHandle()->resize(size);
        QCoreApplication::processEvents();
        const QRect frame = form.window()->frameGeometry();
        EXPECT_LE(frame.width(), 1280);
        EXPECT_LE(form.Width(), form.LargestSize().width());
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(frame.topLeft() * 15));
        form.Move(0, 0, 9000, 6000);
        QCoreApplication::processEvents();
    }
}

// While the user holds a pointer button, nothing is asked of the window
// system, whether the user's resize asked for it (here a layout that puts
// its size back, as the overview does) or the code; once let go, the window
// gets what was asked, once.
TEST(Form, NothingIsAskedWhileThePointerIsHeld)
{
    SmallScreen screen;
    platform::Form form(QStringLiteral("host"), true);
    form.setLeft(100 * 15);
    form.setTop(100 * 15);
    form.Resize = [&] { form.setWidth(4500), form.setHeight(3000); };
    form.Show();
    QCoreApplication::processEvents();
    QWindow* window = form.window()->windowHandle();
    const QRect designed = window->geometry();
    struct Case {
        const char* what;
        std::function<void()> act;
        QRect held; // where the window is while the pointer is held
    };
    const std::vector<Case> cases = {
        {"the user's resize", [&] { window->resize(designed.size() + QSize(40, 30)); },
         QRect(designed.topLeft(), designed.size() + QSize(40, 30))},
        {"a place the code sets", [&] { form.setLeft(150 * 15); }, designed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.fake.pointerDown = true;
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->geometry(), c.held) << "asked while the pointer was held";
        screen.fake.releasePointer();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->geometry().size(), designed.size());
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
        form.setLeft(100 * 15);
    }
}

// An error in the layout of a change leaves the window as the model says:
// shown when Visible says so, at the model's size fitted to the area.
TEST(Form, AnErrorInALayoutLeavesTheWindowAsTheModelSays)
{
    const SmallScreen screen;
    platform::Form form(QStringLiteral("host"), true);
    form.setLeft(100 * 15);
    form.setTop(100 * 15);
    bool fail = true;
    form.Resize = [&] {
        form.setWidth(20000); // larger than the area: fitted
        if (fail)
            platform::raise(platform::err::InvalidPropertyValue);
    };
    EXPECT_THROW(form.Show(), platform::RuntimeError);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.window()->isVisible()) << "shown, as Visible says";
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(form.window()->frameGeometry())) << form.window()->frameGeometry();
    EXPECT_EQ(form.window()->geometry().width() * 15, form.Width());
}

TEST(Form, WithoutABorderTheWholeOuterSizeIsClientArea)
{
    platform::Form form(QStringLiteral("host"), false);
    form.Move(0, 0, 1500, 1200);
    int layouts = 0;
    form.Resize = [&] { ++layouts; };
    form.setBorderStyle(0);
    EXPECT_EQ(layouts, 1) << "the client area grew: a layout ran";
    EXPECT_EQ(form.ScaleWidth(), 1500);
    EXPECT_EQ(form.ScaleHeight(), 1200);
    EXPECT_EQ(form.clientWidget()->size(), QSize(100, 80));
    EXPECT_TRUE(form.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    form.setBorderStyle(2);
    EXPECT_EQ(form.ScaleHeight(), 1200 - platform::Form::kCaptionTwips);
    EXPECT_FALSE(form.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(Form, TheFirstShowingLaysTheWindowOut)
{
    platform::Form form(QStringLiteral("host"), false);
    int layouts = 0;
    form.Resize = [&] { ++layouts; };
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_EQ(layouts, 1);
}

TEST(Menu, ChoosingRunsClickOnlyForAnEnabledVisibleItem)
{
    platform::Form form(QStringLiteral("host"), true);
    platform::MenuItem top(*form.menuBar(), QStringLiteral("mTop"), QStringLiteral("Top"));
    platform::MenuItem item(top, QStringLiteral("mItem"), QStringLiteral("Item"));
    int clicks = 0;
    item.Click = [&] { ++clicks; };
    item.choose();
    item.setEnabled(false);
    item.choose();
    item.setEnabled(true);
    item.setVisible(false);
    item.choose();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(top.qmenu(), nullptr) << "an item with children is a submenu";
}

// Qt fires the timers that are due in the order of their due times, however
// late the event loop gets to them: a reference timer due between the first
// tick and the tick a restart would give tells the two apart at any load.
TEST(Timer, EnablingARunningTimerDoesNotRestartIt)
{
    constexpr int interval = 400;
    // The second Enabled must come well before the first tick; a busy machine
    // may oversleep the short wait before it, and then it is tried again.
    for (int trial = 0; trial < 5; ++trial) {
        platform::Timer t(QStringLiteral("t"), interval);
        int ticks = 0;
        t.Tick = [&] { ++ticks; };
        QElapsedTimer clock;
        clock.start();
        t.setEnabled(true);
        QTest::qWait(interval / 4);
        const qint64 at = clock.elapsed();
        if (at >= interval * 3 / 4)
            continue;
        t.setEnabled(true);
        // Due at interval + at / 2: after the first tick, before a restarted
        // timer's (at + interval).
        int ticksAtReference = -1;
        QTimer reference;
        reference.setSingleShot(true);
        reference.setTimerType(Qt::PreciseTimer);
        QObject::connect(&reference, &QTimer::timeout, [&] { ticksAtReference = ticks; });
        reference.start(static_cast<int>(interval - at / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticksAtReference >= 0; }, 10000));
        EXPECT_GE(ticksAtReference, 1) << "enabled again after " << at << " ms, the timer started its count over";

        // A running timer ticks again within an interval: a reference due
        // later shows whether it did.
        t.setEnabled(false);
        const int stopped = ticks;
        bool later = false;
        QTimer after;
        after.setSingleShot(true);
        after.setTimerType(Qt::PreciseTimer);
        QObject::connect(&after, &QTimer::timeout, [&] { later = true; });
        after.start(interval * 3 / 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 10000));
        EXPECT_EQ(ticks, stopped) << "the disabled timer ticked";
        return;
    }
    FAIL() << "a wait of " << interval / 4 << " ms never ended within " << interval * 3 / 4 << " ms";
}

namespace {
const QString kSite = QStringLiteral("cGo");

// Collects what the program logs as critical.
struct CriticalLog {
    CriticalLog() { previous = qInstallMessageHandler(&CriticalLog::handle); }
    ~CriticalLog() { qInstallMessageHandler(previous); }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtCriticalMsg)
            lines().push_back(text);
    }
    static std::vector<QString>& lines()
    {
        static std::vector<QString> l;
        return l;
    }
    QtMessageHandler previous;
};
} // namespace

TEST(Errors, TheEventBoundaryKeepsEveryErrorInsideAndReportsFaults)
{
    CriticalLog log;
    CriticalLog::lines().clear();
    expectTrappedErrors(2);
    expectFaults(1);
    const int trapped = platform::trappedErrorCount(), faults = platform::faultCount();
    // A classic run-time error ends the event silently.
    platform::AtEventBoundary({&kSite, "Click"}, [] { platform::raise(platform::err::Overflow); });
    EXPECT_TRUE(CriticalLog::lines().empty());
    EXPECT_EQ(platform::trappedErrorCount(), trapped + 1);
    EXPECT_EQ(platform::faultCount(), faults);
    // A fault of the program passes a handler's trap and is reported where it
    // entered; it counts as a fault, never as a trapped run-time error.
    bool afterTrap = false;
    platform::AtEventBoundary({&kSite, "Click"}, [&] {
        platform::Trap([] { throw std::logic_error("index past the end"); });
        afterTrap = true;
    });
    EXPECT_FALSE(afterTrap);
    ASSERT_EQ(CriticalLog::lines().size(), 1u);
    EXPECT_TRUE(CriticalLog::lines()[0].contains(QStringLiteral("cGo_Click"))) << CriticalLog::lines()[0].toStdString();
    EXPECT_TRUE(CriticalLog::lines()[0].contains(QStringLiteral("index past the end")));
    EXPECT_EQ(platform::trappedErrorCount(), trapped + 1);
    EXPECT_EQ(platform::faultCount(), faults + 1);
    EXPECT_FALSE(platform::Trap([] { platform::raise(platform::err::DivisionByZero); }));
    EXPECT_TRUE(platform::Trap([] {}));
    EXPECT_EQ(platform::trappedErrorCount(), trapped + 2);
    EXPECT_EQ(platform::faultCount(), faults + 1);
}

namespace {
// A window that closes itself from its own handler and then lets pending
// events run, as paced drawings and tool windows do.
struct SelfClosing : platform::Form {
    SelfClosing() : Form(QStringLiteral("frmSelf"), false) { alive() = true; }
    ~SelfClosing() override { alive() = false; }
    static bool& alive()
    {
        static bool a = false;
        return a;
    }
    int Answer = 42;
    int CloseAndWait()
    {
        platform::formSlot<SelfClosing>().unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return Answer;
    }
};
} // namespace

TEST(Forms, AWindowThatUnloadsItselfLivesUntilItsOutermostHandlerReturns)
{
    SelfClosing& w = platform::formSlot<SelfClosing>().get();
    int seen = 0;
    bool aliveInside = false;
    platform::AtEventBoundary({&w.Name(), "Click"}, [&] {
        // A nested handler (a timer tick inside the wait) returns first.
        platform::AtEventBoundary({&w.Name(), "Timer"}, [] {});
        seen = w.CloseAndWait();
        aliveInside = SelfClosing::alive();
    });
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(aliveInside) << "deleted while its handler still ran";
    EXPECT_FALSE(platform::formSlot<SelfClosing>().loaded());
    QCoreApplication::processEvents();
    EXPECT_FALSE(SelfClosing::alive()) << "deleted once the event loop found no handler running";
}

// A window closed while a change of the user's waits for the pointer to be
// let go: the change that runs then leaves it closed, though the window is
// not deleted yet.
TEST(Forms, AWindowUnloadedWhileAChangeWaitsStaysClosed)
{
    SmallScreen screen;
    auto* form = new platform::Form(QStringLiteral("host"), true);
    form->setLeft(100 * 15);
    form->setTop(100 * 15);
    form->Resize = [form] { form->setWidth(4500), form->setHeight(3000); };
    form->Show();
    QCoreApplication::processEvents();
    screen.fake.pointerDown = true;
    form->window()->windowHandle()->resize(form->window()->size() + QSize(40, 30));
    QCoreApplication::processEvents();
    const QPointer<QMainWindow> window(form->window());
    platform::retireForm(form);
    screen.fake.releasePointer();
    EXPECT_FALSE(window && window->isVisible()) << "shown again by the change that waited";
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << "deleted once no handler runs";
}

// A key that a handler answers with a modal box (K: the shortcut list) is
// handled once: the keys the box sees before it closes must not make the
// same key, travelling on to the window's parents, count as a new one.
TEST(Form, AKeyIsPreviewedOnceEvenWhenItsHandlerSeesOtherKeys)
{
    platform::Form form(QStringLiteral("host"), false);
    form.setKeyPreview(true);
    auto* inner = new QWidget(form.clientWidget()); // takes no keys: they go on to its parents
    int kPresses = 0;
    form.KeyDown = [&](int& code, int) {
        if (code != Qt::Key_K)
            return;
        ++kPresses;
        // What a modal box's own keys do while the handler waits for it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(inner, &enter);
    };
    QKeyEvent k(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QCoreApplication::sendEvent(inner, &k);
    EXPECT_EQ(kPresses, 1);
}

// Left and Top place the outer frame, title bar included: a window placed at
// the screen's corner, hidden, resized and shown again has its whole frame
// on the screen, its client area inside by the frame's extents.
TEST(Form, LeftAndTopPlaceTheOuterFrame)
{
    platform::Form form(QStringLiteral("host"), true);
    form.setStartUpPosition(platform::StartUpPosition::SystemDefault);
    form.Show();
    QCoreApplication::processEvents();
    const QMargins frame = form.window()->windowHandle()->frameMargins();
    struct Case {
        const char* what;
        std::function<void()> act;
        QPoint frameAt;
    };
    const std::vector<Case> cases = {
        {"shown", [&] { form.setLeft(0), form.setTop(0); }, {0, 0}},
        {"moved with its size", [&] { form.Move(300, 150, 6000, 4500); }, {20, 10}},
        {"hidden, resized, shown", [&] { form.Hide(), form.setLeft(0), form.setTop(0), form.setWidth(7000), form.Show(); }, {0, 0}},
        {"hidden and shown", [&] { form.Hide(), form.Show(); }, {0, 0}},
    };
    for (const Case& c : cases) {
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(form.window()->frameGeometry().topLeft(), c.frameAt) << c.what;
        EXPECT_EQ(form.window()->geometry().topLeft(), c.frameAt + QPoint(frame.left(), frame.top())) << c.what;
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(c.frameAt * 15)) << c.what;
    }
}
