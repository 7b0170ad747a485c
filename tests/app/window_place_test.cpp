// Where windows open: centred over the main window unless their place is
// given; and the main window stays where it was when another window closes.
#include "app/frm_file.h"
#include "app/frm_lo.h"
#include "support/canvas_fixture.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include "platform/units.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <deque>
#include <functional>
#include <map>
#include <set>

#ifdef BRINDLEWICK_TEST_XCB
#include <QDeadlineTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include "support/x_marks.h"
#include "support/xcb_kit.h"
#endif

TEST_F(CanvasTest, WindowsWithoutAPlaceOfTheirOwnOpenCentredOverTheMainWindow)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint centre = c.window()->frameGeometry().center();

    c.mLo_Click();
    ASSERT_TRUE(frmLO().Visible());
    // Centred, give or take the window system's frame round the new window.
    EXPECT_LE((frmLO().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the overview";

    c.mnuSave_Click();
    ASSERT_TRUE(frmFile().Visible());
    EXPECT_LE((frmFile().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the file dialog";
}

TEST_F(CanvasTest, TheMainWindowStaysWhereItWasWhileAToolWindowComesAndGoes)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint was = c.window()->pos();
    // The transparency mode hands over to its window and hides the main window.
    c.mBluScrn.choose();
    ASSERT_FALSE(c.Visible());
    ASSERT_TRUE(frmBlue().Visible());
    frmBlue().userClosing();
    ASSERT_TRUE(c.Visible());
    EXPECT_EQ(c.window()->pos(), was);
}

namespace {

// One thing a person does in a window on show: a menu choice, by the
// captions from the menu bar down, or a key.
struct Step {
    QString form;
    QStringList menu;
    int key = 0;
};
// How a window is reached from a freshly started program.
using Opener = std::vector<Step>;

platform::Form* shownForm(const QString& name)
{
    for (platform::Form* f : platform::loadedForms())
        if (f->Name() == name && f->Visible())
            return f;
    return nullptr;
}

std::set<QString> shownNames()
{
    std::set<QString> names;
    for (platform::Form* f : platform::loadedForms())
        if (f->Visible())
            names.insert(f->Name());
    return names;
}

void actionLeaves(const QList<QAction*>& actions, const QStringList& path, std::vector<QStringList>& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QStringList here = path + QStringList{a->text()};
        if (a->menu())
            actionLeaves(a->menu()->actions(), here, out);
        else
            out.push_back(here);
    }
}

QAction* menuAction(const QList<QAction*>& actions, const QStringList& path)
{
    for (QAction* a : actions)
        if (!a->isSeparator() && a->text() == path.front())
            return path.size() == 1 ? a : a->menu() ? menuAction(a->menu()->actions(), path.mid(1)) : nullptr;
    return nullptr;
}

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// How long the window system may take over what the program asked of it:
// under X a window manager, a process of its own, frames, places and sizes
// a window some time later, and a busy machine makes that many times longer.
constexpr int kPatience = 15000;

// Does what a person would; false when the window or the item is not there
// to use, after waiting up to `patience` ms for them (the program may show
// them only once the window system has told it its window's size).
bool take(const Step& s, int patience = 0)
{
    platform::Form* f = nullptr;
    QAction* a = nullptr;
    const auto there = [&] {
        f = shownForm(s.form);
        if (!f || s.key)
            return f != nullptr;
        a = f->menuBar() ? menuAction(f->menuBar()->actions(), s.menu) : nullptr;
        return a && a->isVisible() && a->isEnabled();
    };
    if (!there() && !(patience > 0 && QTest::qWaitFor(there, patience)))
        return false;
    if (s.key) {
        platform::AtEventBoundary({&f->Name(), "KeyDown"}, [&] { f->keyEvent(true, s.key, 0); });
        platform::AtEventBoundary({&f->Name(), "KeyUp"}, [&] { f->keyEvent(false, s.key, 0); });
    } else {
        a->trigger();
    }
    QCoreApplication::processEvents();
    return true;
}

#ifdef BRINDLEWICK_TEST_XCB
// The X server as the test sees it, on a connection of its own beside the
// program's (Qt's); the frames the program knows are checked against it.
class XServer {
public:
    static XServer& get()
    {
        static XServer x;
        return x;
    }
    ~XServer() { xcb_disconnect(c_); }

    // In the X server's pixels, which at Qt's scale of 2 are half of Qt's.
    struct View {
        bool viewable = false; // mapped, and so is the frame round it
        bool framed = false; // a window manager has taken it into a frame
        QRect frame; // the frame on the screen, its border included
    };
    View view(QWindow* window)
    {
        View v;
        const auto client = xcb_window_t(window->winId());
        const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, client), nullptr));
        if (!attributes)
            return v;
        v.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        // The frame is the window manager's window that holds the client:
        // the child of the root it lies in.
        xcb_window_t top = client;
        for (;;) {
            const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, top), nullptr));
            if (!tree)
                return v;
            if (tree->parent == tree->root)
                break;
            top = tree->parent;
        }
        v.framed = top != client;
        if (const auto g = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, top), nullptr)))
            v.frame = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
        return v;
    }

    // The base size the window's WM_NORMAL_HINTS give, if they give one. A
    // window manager sizes the window as the base plus whole increments, some
    // in unsigned arithmetic, where a negative base is a size of near 65536.
    std::optional<QSize> baseSize(QWindow* window)
    {
        // ICCCM's WM_SIZE_HINTS: flags, x, y, width, height, the minimum,
        // maximum and increment (two each), two aspects (two each), the base
        // (two), the gravity; all 32 bits.
        constexpr uint32_t kBaseSizeFlag = 1u << 8;
        constexpr int kBase = 15, kFields = 18;
        const auto reply = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, kFields),
            nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(kFields * sizeof(uint32_t)))
            return std::nullopt;
        const auto* hints = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        if (!(hints[0] & kBaseSizeFlag))
            return std::nullopt;
        return QSize(int32_t(hints[kBase]), int32_t(hints[kBase + 1]));
    }

    // Returns once the window manager has answered every request the
    // program had made and the program has taken in every event that came
    // of them (when it asks for more on the way, those may still be going);
    // false if that is not so by the deadline. A window manager answers in
    // its own time, so a moment of still frames says nothing of it.
    bool catchUp(QDeadlineTimer deadline)
    {
        // The server has taken the program's requests, and so the window
        // manager has those meant for it before the question below...
        programRoundTrip();
        if (!windowManagerAnswers(deadline))
            return false;
        // ... and what it did reaches the program before a mark.
        return marks_.pass(deadline);
    }

    // A new size for the window asked from outside the program, as a
    // person's drag through the window manager is: the program hears of it
    // from the window system alone.
    void resize(QWindow* window, QSize size)
    {
        size = (QSizeF(size) * window->devicePixelRatio()).toSize();
        const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
        xcb_configure_window(c_, xcb_window_t(window->winId()), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(c_);
    }

private:
    XServer()
        : c_(xcb_connect(nullptr, nullptr)), root_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root),
          marks_(c_, root_)
    {
        requestExtents_ = atom("_NET_REQUEST_FRAME_EXTENTS");
        extents_ = atom("_NET_FRAME_EXTENTS");
        // A window of the test's own, never shown, whose frame the window
        // manager is asked about.
        probe_ = xcb_generate_id(c_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_flush(c_);
    }
    xcb_atom_t atom(const char* name) { return internAtom(c_, name); }
    // Asks the window manager the probe's frame extents, which it answers
    // after whatever it was asked before.
    bool windowManagerAnswers(QDeadlineTimer deadline)
    {
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = probe_;
        ask.type = requestExtents_;
        xcb_send_event(c_, false, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c_);
        do {
            while (const auto e = owned(xcb_poll_for_event(c_))) {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e.get());
                if ((e->response_type & ~0x80) == XCB_PROPERTY_NOTIFY && p->window == probe_ && p->atom == extents_)
                    return true;
            }
            pollfd in{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&in, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 100)));
        } while (!deadline.hasExpired());
        return false;
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    XMarks marks_;
    xcb_window_t probe_ = XCB_NONE;
    xcb_atom_t requestExtents_ = XCB_ATOM_NONE, extents_ = XCB_ATOM_NONE;
};

// The window manager has done what the program last asked of the window:
// it is on the screen in its frame, and the frame the program knows is the
// one there (a move or a size asked for is the program's at once, the
// screen's only once the window manager has taken it).
// At a scale, the server's frame has edges between Qt's pixels (Openbox's
// 1-pixel border is half of one at 2, and Qt rounds it up to a whole one):
// each edge then lies within one of Qt's pixels of where Qt has it.
QRect inServersPixels(const QRect& r, qreal ratio)
{
    return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect();
}
bool landed(QWindow* window, const XServer::View& v)
{
    const qreal r = window->devicePixelRatio();
    const QRect qt = inServersPixels(window->frameGeometry(), r);
    const auto near = [&](int a, int b) { return a == b || (r > 1 && std::abs(a - b) <= std::ceil(r)); };
    return v.viewable && v.framed && window->isExposed() && near(qt.left(), v.frame.left()) &&
           near(qt.top(), v.frame.top()) && near(qt.right(), v.frame.right()) && near(qt.bottom(), v.frame.bottom());
}
#endif

QString describe(const Opener& opener)
{
    QStringList parts;
    for (const Step& s : opener)
        parts << s.form + QStringLiteral(": ") + (s.key ? QStringLiteral("key %1").arg(s.key) : s.menu.join(QStringLiteral(" > ")));
    return parts.join(QStringLiteral(", "));
}

platform::ScreenArea wholeScreen(int width, int height) { return {QRect(0, 0, width, height), QRect(0, 0, width, height)}; }

// The screens the windows are checked on. Offscreen, small ones of the
// test's choosing. Under X, the X server's own (the tests
// `app_windows_on_x_*` give it each small size in turn): the program told
// of a screen smaller than the one the window manager places windows on
// would be checked against a screen nobody has.
std::vector<platform::ScreenArea> screensToCheck()
{
    if (onX()) {
        const QScreen* s = QGuiApplication::primaryScreen();
        return {{s->geometry(), s->availableGeometry()}};
    }
    return {wholeScreen(640, 480), wholeScreen(800, 600)};
}

} // namespace

// Every window the program can show, found by walking the menus of every
// window on show and the function keys of the main window (so a window added
// later is walked too), over a large picture (4000 x 3000) so the "Layout"
// item is there. On small screens, each window's frame lies on the work area
// and is no larger than it: once shown, after the user makes it smaller and
// larger, and hidden and shown again; and the program is still running. The
// tests `app_windows_on_x_*` run it again under X with a window manager,
// where each window's size hints also give no negative base size.
class EveryWindowTest : public CanvasTest {
protected:
    void freshProgram(const platform::ScreenArea& screen)
    {
        platform::unloadAllForms();
        tools::resetToolFields();
        ModGarvoth::ResetState();
        platform::setProgramEnding(false);
        fake.ended = false;
        fake.screens = {screen};
        FrmCanvas& c = f();
        c.Show();
        ModGarvoth::FilePath = QStringLiteral("Untitled.bmp");
        c.PicPaint.setWidth(4000 * 15.0);
        c.PicPaint.setHeight(3000 * 15.0);
        c.Form_Resize();
        QCoreApplication::processEvents();
    }
    bool open(const Opener& opener)
    {
        for (const Step& s : opener)
            if (!take(s, kPatience))
                return false;
        return true;
    }

    // Every window and the first way found to it.
    std::map<QString, Opener> walk()
    {
        std::map<QString, Opener> found{{QStringLiteral("frmCanvas"), {}}};
        std::deque<QString> queue{QStringLiteral("frmCanvas")};
        // Under X the screen there is (see screensToCheck); a 4000 x 3000
        // canvas is taller than the viewport on any of them.
        const platform::ScreenArea screen = onX() ? screensToCheck().front() : wholeScreen(1024, 768);
        while (!queue.empty()) {
            const QString name = queue.front();
            queue.pop_front();
            const Opener way = found[name];
            freshProgram(screen);
            EXPECT_TRUE(open(way)) << describe(way).toStdString();
            platform::Form* form = shownForm(name);
            if (!form)
                continue;
            // The function keys first, as the program starts (F9 asks for
            // the start's paint mode).
            std::vector<Step> steps;
            if (form == &f())
                for (int key = 112; key <= 123; ++key)
                    steps.push_back({name, {}, key});
            std::vector<QStringList> leaves;
            if (form->menuBar())
                actionLeaves(form->menuBar()->actions(), {}, leaves);
            for (const QStringList& path : leaves)
                steps.push_back({name, path});
            for (const Step& s : steps) {
                if (platform::programEnding() || !shownForm(name)) {
                    freshProgram(screen);
                    open(way);
                }
                std::set<QString> before = shownNames();
                if (!take(s)) {
                    // An item the earlier steps hid or disabled (a canvas
                    // preset hides "Layout"; under X the window manager's
                    // late answer to one lands in some later step) is
                    // tried again from a fresh start.
                    freshProgram(screen);
                    open(way);
                    before = shownNames();
                    if (!take(s))
                        continue;
                }
                for (const QString& now : shownNames())
                    if (!before.count(now) && !found.count(now)) {
                        Opener to = way;
                        to.push_back(s);
                        found[now] = to;
                        queue.push_back(now);
                    }
                // Back to the window walked: the others closed as a person
                // closes them (the main window's close would end the program).
                for (platform::Form* other : std::vector<platform::Form*>(platform::loadedForms()))
                    if (other->Visible() && other->Name() != name && other != &f())
                        platform::AtEventBoundary({&other->Name(), "Unload"}, [&] { other->userClosing(); });
                QCoreApplication::processEvents();
            }
        }
        return found;
    }
};

TEST_F(EveryWindowTest, EveryWindowKeepsItsFrameOnASmallWorkArea)
{
#ifndef BRINDLEWICK_TEST_XCB
    if (onX())
        GTEST_SKIP() << "built without xcb, which the check of the frames on the X server needs";
#endif
    const std::map<QString, Opener> windows = walk();
    // The walk is the list; this only says it reached them all.
    for (const char* name : {"frmCanvas", "frmFile", "frmLO", "frmFull", "frmBlue", "frmTile", "frmStretch", "frmBlend"})
        EXPECT_TRUE(windows.count(QString::fromLatin1(name))) << name << " was not reached";
    for (const platform::ScreenArea& screen : screensToCheck()) {
        SCOPED_TRACE(screen.screen.width());
        for (const auto& [name, opener] : windows) {
            SCOPED_TRACE(name.toStdString() + " (" + describe(opener).toStdString() + ")");
            freshProgram(screen);
            ASSERT_TRUE(open(opener));
            platform::Form* w = shownForm(name);
            ASSERT_NE(w, nullptr);
            // A window without a border may cover its whole screen.
            const QRect area = w->BorderStyle() == 0 ? screen.screen : screen.work;
            const auto onArea = [&](const char* when) {
                QCoreApplication::processEvents();
                EXPECT_FALSE(fake.ended) << when;
                EXPECT_FALSE(platform::programEnding()) << when;
                ASSERT_TRUE(w->Visible()) << when;
                QWindow* window = w->window()->windowHandle();
                const QRect frame = window->frameGeometry();
#ifdef BRINDLEWICK_TEST_XCB
                if (onX()) {
                    // The frame on the screen, once the window manager has
                    // done what was asked and the program has put the
                    // window on the work area (which may take it more than
                    // one answer).
                    XServer& x = XServer::get();
                    const QDeadlineTimer deadline(kPatience);
                    bool answered = false;
                    XServer::View v;
                    const QRect onServer = inServersPixels(area, window->devicePixelRatio());
                    while (x.catchUp(deadline)) {
                        answered = true;
                        v = x.view(window);
                        if (landed(window, v) && onServer.contains(v.frame))
                            break;
                    }
                    ASSERT_TRUE(answered) << when << ": the window manager did not answer";
                    EXPECT_TRUE(landed(window, v)) << when << ": the program has its frame at " << window->frameGeometry()
                                                   << ", the X server at " << v.frame << (v.viewable ? "" : ", not viewable")
                                                   << (v.framed ? "" : ", not framed")
                                                   << (window->isExposed() ? "" : ", not exposed");
                    EXPECT_TRUE(onServer.contains(v.frame)) << when << ": " << v.frame << " in the server's pixels";
                    if (const auto base = x.baseSize(window)) {
                        EXPECT_TRUE(base->width() >= 0 && base->height() >= 0)
                            << when << ": a base size of " << *base << " in the window's size hints";
                    }
                    return;
                }
#endif
                EXPECT_TRUE(area.contains(frame)) << when << ": " << frame;
            };
            onArea("shown");
            // Under X, with SCREENSHOT set to a folder, each window as it
            // opened: walk-<window>-<screen width>.png.
            if (onX() && qEnvironmentVariableIsSet("SCREENSHOT"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/walk-%2-%3.png")
                                                                         .arg(qEnvironmentVariable("SCREENSHOT"), name)
                                                                         .arg(screen.screen.width()));
            // Offscreen the window takes the size at once; under X it is
            // asked of the window manager, which a person's drag goes
            // through (the program then hears of it as of any drag).
            const auto userResizes = [&](QSize to) {
#ifdef BRINDLEWICK_TEST_XCB
                if (onX())
                    return XServer::get().resize(w->window()->windowHandle(), to);
#endif
                w->window()->resize(to);
            };
            const QSize size = w->window()->size();
            userResizes(size / 2);
            onArea("made smaller by the user");
            userResizes(screen.screen.size() + QSize(100, 100));
            onArea("made larger by the user");
            w->Hide();
#ifdef BRINDLEWICK_TEST_XCB
            // Shown again only once it is off the screen, so that what is
            // checked is a window mapped anew, not the frame it still had.
            if (onX()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !XServer::get().view(w->window()->windowHandle()).viewable; }, kPatience))
                    << "hidden";
            }
#endif
            w->Show();
            onArea("hidden and shown again");
        }
    }
}

// Two screens side by side: the main window moved to the second stays there
// through the transparency editor's hide and show, a size the code sets and
// a layout, and the windows that open over it or centred open there too,
// centred on that screen's work area, not the first's.
TEST_F(CanvasTest, AWindowOnTheSecondScreenStaysThere)
{
    const QRect first(0, 0, 1280, 1024), second(1280, 0, 1280, 1024);
    const QRect secondWork = second.adjusted(0, 0, 0, -40); // a panel along its foot
    fake.screens = {{first, first}, {second, secondWork}};
    FrmCanvas& c = f();
    c.Show();
    QCoreApplication::processEvents();
    c.window()->move(1400, 60);
    QCoreApplication::processEvents();
    const QPoint at = c.window()->frameGeometry().topLeft();
    ASSERT_TRUE(secondWork.contains(c.window()->frameGeometry()));
    const auto onSecond = [&](platform::Form& w, const char* what) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.Visible()) << what;
        EXPECT_TRUE(secondWork.contains(w.window()->frameGeometry())) << what << ": " << w.window()->frameGeometry();
    };
    const auto mainStayed = [&](const char* what) {
        onSecond(c, what);
        EXPECT_EQ(c.window()->frameGeometry().topLeft(), at) << what;
    };

    c.mBluScrn.choose();
    onSecond(frmBlue(), "the transparency editor");
    EXPECT_LE((frmBlue().window()->frameGeometry().center() - secondWork.center()).manhattanLength(), 6)
        << "centred on the work area";
    frmBlue().userClosing();
    mainStayed("shown again by the transparency editor");

    c.setWidth(c.Width() + 1500);
    mainStayed("a wider size set by the code");
    c.Form_Resize();
    mainStayed("a layout");

    c.mLo_Click();
    onSecond(frmLO(), "the overview");
    EXPECT_LE((frmLO().window()->frameGeometry().center() - c.window()->frameGeometry().center()).manhattanLength(), 6)
        << "centred over the main window";
    c.mnuSave_Click();
    onSecond(frmFile(), "the file dialog");
    c.mTileSet.choose();
    onSecond(frmTile(), "the tiler");
}
