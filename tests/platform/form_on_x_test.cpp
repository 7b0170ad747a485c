// The forms under a real X server: run by the test `platform_on_x`, which
// gives this program an X server of its own (tests/smoke/xvfb.sh); under
// the offscreen platform they are skipped, and built only where the tests
// link libxcb.
#ifdef BRINDLEWICK_TEST_XCB
#include "platform/form.h"

#include "support/fake_services.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "support/x_marks.h"
#include "support/xcb_kit.h"

namespace {
// How long a wait for the window system may last: far past the normal time,
// as a busy machine makes what takes milliseconds take seconds.
constexpr int kPatience = 20000;

// Every test here needs the forms on an X server.
class FormOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
    }
};

// The tests speak Qt's pixels; the X server and the tests' window managers
// speak the screen's device pixels, twice as many at a scale of 2 (the X
// tests run at 1 and at 2). The screen's origin is 0,0.
qreal scale() { return qGuiApp->devicePixelRatio(); }
int toDevice(int v) { return qRound(v * scale()); }
int fromDevice(int v) { return qRound(v / scale()); }
QPoint toDevice(QPoint p) { return {toDevice(p.x()), toDevice(p.y())}; }
QRect toDevice(const QRect& r) { return {toDevice(r.topLeft()), QSize(toDevice(r.width()), toDevice(r.height()))}; }
QMargins toDevice(const QMargins& m)
{
    return {toDevice(m.left()), toDevice(m.top()), toDevice(m.right()), toDevice(m.bottom())};
}
QRect fromDevice(const QRect& r)
{
    return {fromDevice(r.x()), fromDevice(r.y()), fromDevice(r.width()), fromDevice(r.height())};
}

// The root of the X screen the tests run on (DISPLAY's screen number).
xcb_screen_t* screenOf(xcb_connection_t* c, int number)
{
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < number && it.rem; ++i)
        xcb_screen_next(&it);
    return it.data;
}

// Moves a window from another client, as a user's drag through the window
// system would: a configure request of a connection of its own.
void moveFromOutside(WId window, QPoint to)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const QPoint at = toDevice(to);
    const uint32_t values[] = {uint32_t(at.x()), uint32_t(at.y())};
    // Checked: the server has taken the request before this client leaves.
    xcb_generic_error_t* e = xcb_request_check(
        c, xcb_configure_window_checked(c, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values));
    EXPECT_EQ(e, nullptr);
    free(e);
    xcb_disconnect(c);
}
} // namespace

namespace {
// What the tests' window managers share: a connection of their own and one
// client, kept where it asks to be (the static gravity Qt asks for), in a
// frame window `margins_` wide round it when there is one; each move and
// resize is told to the client as a window manager tells it. What they take
// and give is in Qt's pixels; what they keep, in the screen's. This alone
// redirects nothing: under no window manager, it only watches the program
// settle.
class TestWindowManager {
public:
    TestWindowManager() : c_(xcb_connect(nullptr, &screen_)), root_(screenOf(c_, screen_)), marks_(c_, root_->root)
    {
        clock_.start();
    }
    virtual ~TestWindowManager() { xcb_disconnect(c_); }
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

    // Takes what the clients asked for since the last call; requests to
    // move or resize are answered `answerAfterMs` after they came.
    void pump()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const uint8_t type = e->response_type & ~0x80;
            if (type == XCB_CONFIGURE_REQUEST || type == XCB_MAP_REQUEST || type == XCB_CLIENT_MESSAGE)
                ++taken_;
            if (type == XCB_CONFIGURE_REQUEST) {
                const auto& r = *reinterpret_cast<xcb_configure_request_event_t*>(e);
                if (r.window == client_)
                    ++requests;
                if (r.window != client_ || !busy())
                    waiting_.push_back({clock_.elapsed() + answerAfterMs, r});
            }
            else if (type == XCB_MAP_REQUEST)
                mapRequested(reinterpret_cast<xcb_map_request_event_t*>(e)->window);
            else if (type == XCB_CLIENT_MESSAGE)
                clientMessage(*reinterpret_cast<xcb_client_message_event_t*>(e));
            free(e);
        }
        while (!waiting_.empty() && waiting_.front().due <= clock_.elapsed()) {
            configureRequested(waiting_.front().request);
            waiting_.pop_front();
        }
        due();
        xcb_flush(c_);
    }
    int answerAfterMs = 0;
    // The fields the client's last request to move or resize asked for
    // (XCB_CONFIG_WINDOW_X and the rest).
    uint16_t lastAsked = 0;
    // Runs the program's events and this window manager's until `done`;
    // false if `ms` pass first.
    bool pumpUntil(const std::function<bool()>& done, int ms = kPatience)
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
    // Runs the program's events and this window manager's until neither
    // has more to do: every request the program made has come here and been
    // answered (answers put off come in their own time), the program has
    // taken in all that came of them and done what it does about it, and a
    // further round finds no new request. What a test checks then has
    // happened, and nothing more will; false if that is not so within `ms`.
    bool settle(int ms = kPatience)
    {
        const QDeadlineTimer deadline(ms);
        for (std::optional<uint32_t> last;;) {
            // The server has every request the program made, so this window
            // manager has those meant for it after a round trip of its own.
            const uint32_t now = programRoundTrip();
            sync();
            const int before = taken_;
            const bool holding = heldBack();
            pump();
            while (heldBack()) {
                if (deadline.hasExpired())
                    return false;
                QTest::qWait(10);
                pump();
            }
            // Nothing asked since the last round (its round trip the
            // program's one request), nothing taken in or put off.
            if (last && now - *last == 1 && taken_ == before && !holding)
                return true;
            last = now;
            // What the server sent the program meanwhile, taken in.
            if (!marks_.pass(deadline))
                return false;
        }
    }

    // The client's requests to move or resize it, counted as they come.
    int requests = 0;
    // The window manager's own rule, applied to where the client asked to
    // be (its client area on the screen).
    std::function<void(QRect&)> rule;
    // Requests it takes no notice of, as one busy moving the window itself
    // or killed before it answered: no answer at all.
    int dropNext = 0;
    // A size asked alone is taken about the window's centre, not its
    // top-left (as FVWM takes it, whatever the gravity asked).
    bool keepsCentre = false;
    // The client resized or moved by the window manager, as a user's drag
    // of its frame does.
    void resizeClient(QRect to) { placeClient(toDevice(to)); }
    // The same in the screen's pixels, where Qt's pixels cannot say it.
    void placeClient(QRect device)
    {
        at_ = device;
        place();
        xcb_flush(c_);
    }
    QRect client() const { return fromDevice(at_); }
    // Returns once the server has done what this window manager asked.
    void sync() { free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
    // The keyboard taken for a move or resize by keys, as a window manager
    // takes it, from the client that has the focus; and given back.
    void focusClient()
    {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, client_, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }
    void takeKeyboard()
    {
        const auto r = owned(xcb_grab_keyboard_reply(
            c_, xcb_grab_keyboard(c_, 0, root_->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr));
        EXPECT_TRUE(r && r->status == XCB_GRAB_STATUS_SUCCESS) << "keyboard taken";
    }
    // The focus given to the root, as a switcher gives it to the window it
    // chose, while it holds the keyboard.
    void focusRoot()
    {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, root_->root, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }
    void giveKeyboardBack()
    {
        xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }
    // What the X server has of a window: shown on the screen, and a child
    // of the root (no frame round it).
    bool viewable(WId window)
    {
        const auto a = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, xcb_window_t(window)), nullptr));
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    bool onRoot(WId window)
    {
        const auto t = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, xcb_window_t(window)), nullptr));
        return t && t->parent == t->root;
    }

protected:
    virtual void mapRequested(xcb_window_t window) { xcb_map_window(c_, window); }
    virtual void clientMessage(const xcb_client_message_event_t&) {}
    // What the window manager has put off till now, and whether it is
    // still doing something of its own: the client's requests then are
    // dropped, as KWin drops them while it moves a window itself.
    virtual void due() {}
    virtual bool busy() const { return false; }
    // Something of its own it will do later, requests answered meanwhile.
    virtual bool later() const { return false; }
    // Answers put off: due later, or a restore halfway done.
    bool heldBack() const { return !waiting_.empty() || busy() || later(); }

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
        // As a window manager keeps its clients: one that goes away leaves
        // them on the root, not destroyed with its frames.
        xcb_change_save_set(c_, XCB_SET_MODE_INSERT, client_);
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

    struct Waiting {
        qint64 due;
        xcb_configure_request_event_t request;
    };
    std::deque<Waiting> waiting_;
    QElapsedTimer clock_;
    int screen_ = 0;
    xcb_connection_t* c_;
    xcb_screen_t* root_;
    XMarks marks_;
    // The clients' requests and messages taken in, answered or not.
    int taken_ = 0;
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
        lastAsked = r.value_mask;
        if (dropNext > 0) {
            --dropNext;
            return;
        }
        if (r.value_mask & XCB_CONFIG_WINDOW_X)
            at_.moveLeft(r.x);
        if (r.value_mask & XCB_CONFIG_WINDOW_Y)
            at_.moveTop(r.y);
        const QPoint centre = at_.center();
        if (r.value_mask & XCB_CONFIG_WINDOW_WIDTH)
            at_.setWidth(r.width);
        if (r.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            at_.setHeight(r.height);
        if (keepsCentre && !(r.value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y)))
            at_.moveCenter(centre);
        if (rule) {
            QRect at = fromDevice(at_);
            rule(at);
            at_ = toDevice(at);
        }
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
        margins_ = toDevice(margins);
        at_ = placeOf(client);
        makeFrame();
        xcb_map_window(c_, frame_);
        tell();
        xcb_flush(c_);
    }
};

// A window manager of the EWMH kind, there before the window shows. It
// says it publishes frames' extents (and answers requests for them), so Qt
// reads a window's margins from _NET_FRAME_EXTENTS (and walks the window
// tree only while the window has none); it frames the first window that
// asks to be shown, before mapping it, and publishes the extents only when
// told to.
class EwmhFramer : public TestWindowManager {
public:
    enum class Frame {
        Decorated, // a frame window round the client from the start
        Bare,      // a frame window the client's size, decorated when the extents come
        Drawn,     // no frame window: the frame drawn round the client, as a compositor may
    };
    EwmhFramer(Frame how, QMargins margins) : how_(how), decorated_(toDevice(margins))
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
        const xcb_atom_t supported[] = {supported_, check_, extents_, atom("_NET_REQUEST_FRAME_EXTENTS")};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_->root, supported_, XCB_ATOM_ATOM, 32, 4, supported);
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

    // Where its own rule puts the client it shows first (its client area's
    // top-left); where the client asked, when not set.
    std::optional<QPoint> mapAt;
    // Takes no notice of so many of the client's requests to be shown, as
    // one killed before it got to it, or Openbox while it starts.
    int mapsIgnored = 0;

    void publishExtents()
    {
        margins_ = decorated_;
        if (frame_ != XCB_NONE)
            place();
        tellExtents();
        xcb_flush(c_);
    }
    // The client maximised (both _NET_WM_STATE atoms) or not, as the
    // window manager says on its own.
    void setMaximised(bool on)
    {
        const xcb_atom_t states[] = {atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ")};
        if (on)
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, client_, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
        else
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, client_, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 0, states);
        xcb_flush(c_);
    }
    // Where the client asking to leave the maximised state is restored to,
    // in two steps as Openbox does: moved there at its maximised size at
    // once, resized `restoreAfterMs` later; a request for the frame's
    // extents that comes meanwhile is answered after that, a request to
    // move or resize not at all.
    std::optional<QRect> restoreTo;
    int restoreAfterMs = 150;
    // The frame the restored client gets with its second step, as Openbox
    // gives a window back its borders once it is no longer maximised.
    std::optional<QMargins> restoreFrame;
    // Restored in one step instead, its frame given back `restoreAfterMs`
    // later, requests answered meanwhile.
    bool restoreInOneStep = false;
    // Another frame from now on, its extents published at once; the frame
    // window takes it when the client is next placed.
    void reframe(QMargins margins)
    {
        decorated_ = margins_ = toDevice(margins);
        tellExtents();
    }

protected:
    void mapRequested(xcb_window_t window) override
    {
        if (client_ != XCB_NONE) {
            xcb_map_window(c_, window);
            return;
        }
        if (mapsIgnored > 0) {
            --mapsIgnored;
            return;
        }
        client_ = window;
        at_ = placeOf(window);
        if (mapAt)
            at_.moveTopLeft(toDevice(*mapAt));
        if (how_ != Frame::Drawn) {
            margins_ = how_ == Frame::Decorated ? decorated_ : QMargins();
            makeFrame();
        }
        xcb_map_window(c_, client_);
        if (frame_ != XCB_NONE)
            xcb_map_window(c_, frame_);
        tell();
    }

    // A client asks for its frame's extents: told once all asked before is
    // done.
    void clientMessage(const xcb_client_message_event_t& m) override
    {
        if (m.window != client_)
            return;
        if (m.type == atom("_NET_REQUEST_FRAME_EXTENTS")) {
            if (restoreDue_)
                extentsOwed_ = true;
            else
                tellExtents();
            xcb_flush(c_);
        }
        constexpr uint32_t remove = 0;
        if (m.type == atom("_NET_WM_STATE") && m.data.data32[0] == remove && restoreTo) {
            if (restoreInOneStep) {
                resizeClient(*std::exchange(restoreTo, std::nullopt));
                setMaximised(false);
                frameDue_ = clock_.elapsed() + restoreAfterMs;
                return;
            }
            resizeClient(QRect(restoreTo->topLeft(), client().size()));
            setMaximised(false);
            restoreDue_ = clock_.elapsed() + restoreAfterMs;
        }
    }
    bool busy() const override { return restoreDue_.has_value(); }
    bool later() const override { return frameDue_.has_value(); }
    void due() override
    {
        if (frameDue_ && *frameDue_ <= clock_.elapsed()) {
            frameDue_.reset();
            reframe(*std::exchange(restoreFrame, std::nullopt));
        }
        if (!restoreDue_ || *restoreDue_ > clock_.elapsed())
            return;
        restoreDue_.reset();
        if (restoreFrame)
            reframe(*std::exchange(restoreFrame, std::nullopt));
        resizeClient(*std::exchange(restoreTo, std::nullopt));
        if (std::exchange(extentsOwed_, false))
            tellExtents();
    }

private:
    xcb_atom_t atom(const char* name) { return internAtom(c_, name); }
    void tellExtents()
    {
        // _NET_FRAME_EXTENTS: left, right, top, bottom.
        const uint32_t extents[] = {uint32_t(margins_.left()), uint32_t(margins_.right()), uint32_t(margins_.top()),
                                    uint32_t(margins_.bottom())};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, client_, extents_, XCB_ATOM_CARDINAL, 32, 4, extents);
    }

    Frame how_;
    QMargins decorated_;
    std::optional<qint64> restoreDue_, frameDue_;
    bool extentsOwed_ = false;
    xcb_atom_t extents_ = XCB_ATOM_NONE, supported_ = XCB_ATOM_NONE, check_ = XCB_ATOM_NONE;
    xcb_window_t checkWindow_ = XCB_NONE;
};

// The window manager most tests run: a frame of a 20-pixel title bar and
// 4-pixel borders round the window from the start, its extents published.
struct DecoratedFramer : EwmhFramer {
    DecoratedFramer() : EwmhFramer(Frame::Decorated, QMargins(4, 20, 4, 4)) { publishExtents(); }
};
} // namespace

// Under an X server that no window manager runs on, nothing frames a window:
// its margins are none, and known to be none once it is shown. A window
// moved there keeps its place through a hide and a show, and Left and Top
// follow it; the same for a window without a border. (Run by the test
// `platform_on_x`, which gives this program an X server of its own; the
// offscreen platform frames every window.)
TEST_F(FormOnX, AWindowNothingFramesKeepsWhereItWasMoved)
{
    TestWindowManager none; // redirects nothing
    for (const int border : {2, 0}) {
        SCOPED_TRACE(border);
        platform::Form form(QStringLiteral("host"), border != 0);
        form.setBorderStyle(border);
        form.setLeft(150);
        form.setTop(300);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window(), kPatience));
        ASSERT_TRUE(none.settle());
        EXPECT_EQ(form.window()->frameGeometry().topLeft(), QPoint(10, 20)) << "placed";

        const QPoint to(200, 120);
        moveFromOutside(form.window()->winId(), to); // done by the server when it returns
        ASSERT_TRUE(none.settle());
        ASSERT_EQ(form.window()->geometry().topLeft(), to) << "moved";
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(to * 15)) << "Left and Top follow the move";

        form.Hide();
        QCoreApplication::processEvents();
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window(), kPatience));
        ASSERT_TRUE(none.settle()); // anything the window system does late
        EXPECT_EQ(form.window()->frameGeometry().topLeft(), to) << "shown again where it was moved";
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(to * 15));
    }
}

// A window manager that frames a window after its first showing: the
// window, placed while it had no frame, ends with its frame where it was
// asked for, title bar and all, and Left and Top say so. (Run by
// `platform_on_x`, under an X server no other window manager runs on.)
TEST_F(FormOnX, AFrameThatComesLateGoesWhereTheWindowWasAsked)
{
    LateFramer framer; // framing nothing till told
    platform::Form form(QStringLiteral("host"), true);
    form.setLeft(150);
    form.setTop(300);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window(), kPatience));
    ASSERT_TRUE(framer.settle());
    ASSERT_EQ(form.window()->windowHandle()->frameGeometry().topLeft(), QPoint(10, 20)) << "no frame yet";

    const QMargins margins(4, 20, 4, 4);
    framer.frame(xcb_window_t(form.window()->winId()), margins);
    ASSERT_TRUE(framer.settle());
    EXPECT_EQ(form.window()->windowHandle()->frameMargins(), margins);
    EXPECT_EQ(form.window()->windowHandle()->frameGeometry().topLeft(), QPoint(10, 20)) << "the frame where the window was asked";
    EXPECT_EQ(form.window()->geometry().topLeft(), QPoint(14, 40));
    EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(150, 300));
}

// A window manager that publishes a frame's extents some time after the
// window shows, with no unmapping, so the window is not exposed again: a
// frame drawn round the window (no frame window) is told by the property
// alone; a bare frame window that grows round the window then moves it
// inside, but not on the screen (no Move). Either way, and with a frame
// window round it from the start (seen as it shows), a window placed
// before the extents come ends with its frame where it was asked, Left
// and Top saying so.
TEST_F(FormOnX, FrameExtentsPublishedLatePutTheFrameWhereTheWindowWasAsked)
{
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
        // All of the showing taken in before the extents come.
        ASSERT_TRUE(wm.settle());

        wm.publishExtents();
        ASSERT_TRUE(wm.settle()); // and anything the window system does late
        EXPECT_EQ(window->frameMargins(), margins);
        EXPECT_EQ(frameAt(), asked) << "the frame where the window was asked";
        EXPECT_EQ(form.window()->geometry().topLeft(), asked + QPoint(margins.left(), margins.top()));
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(asked * 15));
    }
}

namespace {
// On the 640 x 480 screen of the fake services (SmallScreen), inside the
// X server's.
bool onArea(const QWindow& w) { return QRect(0, 0, 640, 480).contains(w.frameGeometry()); }
} // namespace

// Whatever a change does to a window (a size set, the sizes its layout asks
// for, the fit to the work area with its held layout, the place), the
// window manager gets one request, for size and place together; a change
// that leaves the window as it is gets none. The window follows a picture,
// as the overview does: its layout asks for the picture's size whatever it
// was given.
TEST_F(FormOnX, EachChangeAsksTheWindowManagerOnce)
{
    const SmallScreen area;
    DecoratedFramer wm;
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
    ASSERT_TRUE(wm.settle());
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
        {"a place set in pieces in one change",
         [&] {
             form.inOneChange([&] {
                 form.setLeft(120 * 15);
                 form.setTop(60 * 15);
             });
         },
         1, size},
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
        wm.requests = 0;
        c.act();
        ASSERT_TRUE(wm.settle()); // the answers, and the check after them
        EXPECT_EQ(wm.requests, c.requests);
        EXPECT_TRUE(onArea(*window)) << window->frameGeometry();
        EXPECT_EQ(window->frameGeometry().size(), c.frame.isEmpty() ? QSize(640, 480) : c.frame);
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
    }
}

namespace {
// A window on the small screen, its frame placed at 100,100, shown under
// `wm`, which has answered everything the showing asked.
struct ShownWindow {
    explicit ShownWindow(TestWindowManager& wm) : form(QStringLiteral("host"), true)
    {
        form.setLeft(100 * 15);
        form.setTop(100 * 15);
        form.setWidth(4500);
        form.setHeight(3000);
        form.Show();
        window = form.window()->windowHandle();
        EXPECT_TRUE(wm.pumpUntil([&] { return window->isExposed(); }));
        EXPECT_TRUE(wm.settle());
    }
    // The layout keeps the designed size, as the overview keeps its
    // picture's.
    void keepDesignedSize()
    {
        form.Resize = [this] {
            form.setWidth(4500);
            form.setHeight(3000);
        };
    }
    // Left and Top say where the frame is.
    void expectPlaceFollowsTheFrame() const
    {
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
    }
    platform::Form form;
    QWindow* window = nullptr;
};
} // namespace

// A window manager that leaves a window elsewhere than asked, off the work
// area (its own rule): the window is put right once the answer has come,
// however late it comes. One that keeps doing it is left to its way after
// that one try, with no fight.
TEST_F(FormOnX, AWindowLeftOffTheAreaIsPutRightOnce)
{
    struct Case {
        const char* what;
        int times; // requests the window manager moves off the area
        int answerAfterMs;
        bool putRight;
        // Requests the program made before: past 65,536 the number of the
        // program's request no longer fits the 16 bits an event carries.
        int madeBefore = 0;
    };
    const std::vector<Case> cases = {
        {"once, answered at once", 1, 0, true},
        {"once, answered 150 ms late", 1, 150, true},
        {"once, answered 400 ms late", 1, 400, true},
        {"once, answered 800 ms late", 1, 800, true},
        {"once, answered 2 s late", 1, 2000, true},
        {"always", 1000, 0, false},
        {"always, answered 800 ms late", 1000, 800, false},
        {"once, answered 400 ms late, after 70,000 requests", 1, 400, true, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        DecoratedFramer wm;
        ShownWindow shown(wm);
        if (c.madeBefore > 0) {
            xcb_connection_t* own = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            for (int i = 0; i < c.madeBefore; ++i)
                xcb_no_operation(own);
            free(xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr));
        }
        int left = c.times;
        wm.rule = [&](QRect& at) {
            if (left-- > 0)
                at.moveTopLeft(QPoint(560, 420));
        };
        wm.answerAfterMs = c.answerAfterMs;
        wm.requests = 0;
        shown.form.setLeft(50 * 15);
        // The answers in their time, the correction's too, and any request
        // too many.
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.requests, 2);
        EXPECT_EQ(onArea(*shown.window), c.putRight) << shown.window->frameGeometry();
        shown.expectPlaceFollowsTheFrame();
    }
}

// Resizes from outside come while the program's requests to put the size
// back wait for their answers, and the window manager, busy with them, drops
// the program's requests (as KWin does while it resizes a window itself):
// by its number each such resize is the answer, the window manager's own
// doing, and is put right. However many came before, the last one, past the
// area, is fitted too: a correction made once does not leave later changes
// to the window manager.
TEST_F(FormOnX, AWindowResizedFromOutsideIsFittedWhateverCameBefore)
{
    const SmallScreen area;
    DecoratedFramer wm;
    ShownWindow shown(wm);
    shown.keepDesignedSize();
    const QRect designed = wm.client();
    wm.dropNext = 2;
    wm.requests = 0;
    for (int i = 1; i <= 2; ++i) {
        wm.resizeClient(QRect(designed.topLeft(), designed.size() + QSize(30, 20) * i));
        ASSERT_TRUE(wm.pumpUntil([&] { return wm.requests == i; })) << "the size put back, asked";
    }
    wm.resizeClient(QRect(designed.topLeft(), QSize(1500, 1250)));
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(wm.requests, 3);
    EXPECT_EQ(wm.client().size(), designed.size()) << "the designed size, put back";
    EXPECT_TRUE(onArea(*shown.window)) << shown.window->frameGeometry();
    shown.expectPlaceFollowsTheFrame();
}

// The user moves the window through the window manager after the program
// asked for a place: once the answer has come, the move is the user's, and
// stays where the user left it (partly off the area, here) with no request,
// a single move and a drag of 4 s alike; while the drag lasts, nothing is
// asked, even when the answer comes during it.
TEST_F(FormOnX, AUsersMoveAfterARequestStaysWhereTheUserLeftIt)
{
    struct Case {
        const char* what;
        int answerAfterMs;
        int dragMs; // 0: one move, with no pointer held
    };
    const std::vector<Case> cases = {
        // A move that reaches the server before the answer is taken for the
        // answer, and put back once: nothing tells the two apart.
        {"one move once the answer is in", 0, 0},
        {"a drag of 4 s from 50 ms after the request", 0, 4000},
        {"a drag of 4 s, the answer coming 400 ms late, during it", 400, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallScreen area;
        DecoratedFramer wm;
        ShownWindow shown(wm);
        wm.answerAfterMs = c.answerAfterMs;
        wm.requests = 0;
        shown.form.setLeft(150 * 15);
        if (c.dragMs == 0) {
            ASSERT_TRUE(wm.settle());
        } else {
            wm.pumpFor(50); // the drag begins 50 ms after the request
        }
        const QSize size = wm.client().size();
        const QPoint leftAt(504, 120); // partly off the 640 x 480 area
        if (c.dragMs == 0) {
            wm.resizeClient(QRect(leftAt, size));
        } else {
            area.fake.pointerDown = true;
            QElapsedTimer drag;
            drag.start();
            for (int step = 0; !drag.hasExpired(c.dragMs); ++step) {
                // Partly off the area all along, where a correction would
                // pull it back.
                wm.resizeClient(QRect(QPoint(480 + step % 40, 100 + step % 20), size));
                wm.pumpFor(50);
            }
            wm.resizeClient(QRect(leftAt, size));
            ASSERT_TRUE(wm.settle());
            EXPECT_EQ(wm.requests, 1) << "asked while the drag lasted";
            area.fake.releasePointer();
        }
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.requests, 1);
        EXPECT_EQ(shown.window->geometry().topLeft(), leftAt) << "where the user left it";
        shown.expectPlaceFollowsTheFrame();
    }
}

// The window manager moves the window just before the program's request
// reaches it: told after the request went out, that move is not the answer,
// which comes later and puts the window where it was asked, with no
// correction.
TEST_F(FormOnX, AMoveMadeBeforeARequestIsNotItsAnswer)
{
    const SmallScreen area;
    DecoratedFramer wm;
    ShownWindow shown(wm);
    wm.answerAfterMs = 400;
    wm.requests = 0;
    // Partly off the area: a correction would follow if it were the answer.
    // Done by the server before the program's request comes (a round trip
    // of the window manager's), and not yet read by the program.
    wm.resizeClient(QRect(QPoint(504, 120), wm.client().size()));
    wm.sync();
    shown.form.setLeft(150 * 15);
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(wm.requests, 1);
    EXPECT_EQ(shown.window->frameGeometry().topLeft(), QPoint(150, 100)) << "where the program asked";
    shown.expectPlaceFollowsTheFrame();
}

// While the user holds a pointer button no request goes out, whatever asks
// for one: the user's resize that the layout puts back, and a size the
// code sets. Once the pointer is let go, one request.
TEST_F(FormOnX, NothingIsAskedWhileThePointerIsHeld)
{
    SmallScreen area;
    DecoratedFramer wm;
    ShownWindow shown(wm);
    shown.keepDesignedSize();
    const QRect designed = wm.client();
    struct Case {
        const char* what;
        std::function<void()> act;
        // The request's fields: the user's change is asked its size alone,
        // so the window manager keeps it where it has it (a place worked out
        // from the frame would move a window whose frame changed late).
        uint16_t fields;
    };
    constexpr uint16_t size = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    constexpr uint16_t place = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    const std::vector<Case> cases = {
        {"the user's resize", [&] { wm.resizeClient(QRect(designed.topLeft(), designed.size() + QSize(40, 30))); }, size},
        {"a place the code sets", [&] { shown.form.setLeft(150 * 15); }, uint16_t(size | place)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area.fake.pointerDown = true;
        wm.requests = 0;
        c.act();
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.requests, 0) << "asked while the pointer was held";
        area.fake.releasePointer();
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.requests, 1);
        EXPECT_EQ(wm.lastAsked & (size | place), c.fields);
        EXPECT_EQ(wm.client().size(), designed.size()) << "the designed size, put back once";
        shown.expectPlaceFollowsTheFrame();
    }
}

// The user's resize that the layout puts back keeps the window's top-left,
// also under a window manager that takes a size asked alone about the
// window's centre: the window is put back where it was, once.
TEST_F(FormOnX, AWindowPutBackToItsSizeKeepsItsPlace)
{
    SmallScreen area;
    for (const bool keepsCentre : {false, true}) {
        SCOPED_TRACE(keepsCentre ? "the window manager keeps the centre" : "the window manager keeps the top-left");
        DecoratedFramer wm;
        ShownWindow shown(wm);
        shown.keepDesignedSize();
        const QRect designed = wm.client();
        wm.keepsCentre = keepsCentre;
        wm.requests = 0;
        wm.resizeClient(QRect(designed.topLeft(), designed.size() + QSize(40, 30)));
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.client(), designed);
        EXPECT_EQ(wm.requests, keepsCentre ? 2 : 1) << "the size, then the place when it moved";
        shown.expectPlaceFollowsTheFrame();
    }
}

// A move or resize by keys: the window manager takes the keyboard while it
// lasts. The window is not asked anything meanwhile; once the keyboard is
// back, it is fitted and put on the area once, as after a drag: grown past
// the area's edge, or resized when its layout keeps its size.
TEST_F(FormOnX, AResizeByKeysIsFittedOnceItEnds)
{
    struct Case {
        const char* what;
        bool keepsSize; // the layout puts back its size
        QPoint step;    // each step's growth, up and left when negative
    };
    const std::vector<Case> cases = {
        {"grown down past the area, kept size", true, QPoint(0, 24)},
        {"grown up past the area", false, QPoint(0, -24)},
        {"grown left past the area", false, QPoint(-16, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        DecoratedFramer wm;
        platform::Form form(QStringLiteral("host"), true);
        // Its frame along the area's edges, as a window made as large as the
        // area is.
        form.Move(0, 0, 640 * 15, 480 * 15);
        const QSizeF designed(form.Width(), form.Height());
        if (c.keepsSize)
            form.Resize = [&] {
                form.setWidth(designed.width());
                form.setHeight(designed.height());
            };
        form.Show();
        QWindow* window = form.window()->windowHandle();
        ASSERT_TRUE(wm.pumpUntil([&] { return window->isExposed(); }));
        ASSERT_TRUE(wm.settle());
        wm.focusClient();
        ASSERT_TRUE(wm.pumpUntil([&] { return window->isActive(); })) << "the keyboard's focus";
        const QRect before = wm.client();
        const QRect frameBefore = window->frameGeometry();
        ASSERT_TRUE(onArea(*window)) << frameBefore;
        wm.takeKeyboard();
        ASSERT_TRUE(wm.settle()); // the grab told
        wm.requests = 0;
        QRect at = before;
        for (int i = 0; i < 4; ++i) {
            at.setBottom(at.bottom() + std::max(0, c.step.y()));
            at.setTop(at.top() + std::min(0, c.step.y()));
            at.setLeft(at.left() + std::min(0, c.step.x()));
            wm.resizeClient(at);
            ASSERT_TRUE(wm.settle()); // each step taken in, as each key's is
        }
        EXPECT_EQ(wm.requests, 0) << "asked while the keys resized it";
        wm.giveKeyboardBack();
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.requests, 1) << "fitted once";
        EXPECT_TRUE(onArea(*window)) << window->frameGeometry();
        if (c.keepsSize) {
            EXPECT_EQ(window->frameGeometry().size(), frameBefore.size());
        }
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
    }
}

// Answers that come late, to two requests made one after the other: the
// answer to the first comes after the second went out, and is taken neither
// for the user's resize nor for the second's answer; the window ends at the
// second's size, laid out for nothing else, with no request more.
TEST_F(FormOnX, AnAnswerToAnEarlierRequestIsNotTheUsers)
{
    const SmallScreen area;
    DecoratedFramer wm;
    ShownWindow shown(wm);
    std::vector<double> laidOut; // the widths the layout was run for
    shown.form.Resize = [&] { laidOut.push_back(shown.form.Width()); };
    wm.answerAfterMs = 300;
    wm.requests = 0;
    shown.form.setWidth(6000);
    // The first request taken, its answer due 300 ms on: it can come only
    // when this window manager runs again, after the second request.
    ASSERT_TRUE(wm.pumpUntil([&] { return wm.requests == 1; }));
    QTest::qWait(150); // the program's events alone: each answer comes alone
    shown.form.setWidth(3000);
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(laidOut, (std::vector<double>{6000, 3000})) << "laid out again for an answer";
    EXPECT_EQ(wm.requests, 2);
    EXPECT_EQ(shown.form.Width(), 3000);
    EXPECT_EQ(wm.client().width(), 200) << "the second request's width";
}

// A window whose place is the window system's choice is asked its size
// alone, so the window manager keeps its place.
TEST_F(FormOnX, AWindowTheSystemPlacesIsAskedItsSizeAlone)
{
    const SmallScreen area;
    DecoratedFramer wm;
    platform::Form form(QStringLiteral("host"), true);
    form.setStartUpPosition(platform::StartUpPosition::SystemDefault);
    form.setWidth(4500);
    form.setHeight(3000);
    form.Show();
    QWindow* window = form.window()->windowHandle();
    ASSERT_TRUE(wm.pumpUntil([&] { return window->isExposed(); }));
    ASSERT_TRUE(wm.settle());
    wm.requests = 0;
    form.setWidth(3000);
    ASSERT_TRUE(wm.pumpUntil([&] { return wm.requests == 1; }));
    EXPECT_EQ(wm.lastAsked & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y), 0) << "a place asked";
    EXPECT_EQ(wm.lastAsked & (XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT),
              XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT);
}

// The window manager answers a request for a size as asked, but in a frame
// of another size, its extents published with the answer. The frame is
// drawn round the window (no frame window), which does not move on the
// screen: only the check of the answer sees the new frame, and places the
// window again, its frame where it was asked.
TEST_F(FormOnX, AFrameChangedWithTheAnswerIsPlacedAgain)
{
    const SmallScreen area;
    const QMargins thicker(4, 30, 4, 4);
    EwmhFramer wm(EwmhFramer::Frame::Drawn, QMargins(4, 20, 4, 4));
    ShownWindow shown(wm);
    wm.publishExtents();
    ASSERT_TRUE(wm.pumpUntil([&] {
        return shown.window->frameMargins() == QMargins(4, 20, 4, 4) &&
               shown.window->frameGeometry().topLeft() == QPoint(100, 100);
    }));
    bool reframed = false;
    wm.rule = [&](QRect&) {
        if (!std::exchange(reframed, true))
            wm.reframe(thicker);
    };
    wm.requests = 0;
    // A size: the client stays where it is on the screen, its frame growing
    // upward.
    shown.form.setWidth(3000);
    ASSERT_TRUE(wm.settle()); // the placing again, and no more
    EXPECT_EQ(wm.requests, 2);
    EXPECT_EQ(shown.window->frameMargins(), thicker);
    EXPECT_EQ(shown.window->frameGeometry().topLeft(), QPoint(100, 100));
    shown.expectPlaceFollowsTheFrame();
}

// The window manager shows the window elsewhere than it was asked, off the
// work area (its own placing rule): the showing's answer is checked as any
// request's, and the window put on the area once, from where it was shown.
TEST_F(FormOnX, AWindowShownOffTheAreaIsPutRightOnce)
{
    const SmallScreen area;
    {
        // A window framed alike shown before: the frame is known, so only
        // the answer's check can see where this one was shown.
        EwmhFramer first(EwmhFramer::Frame::Decorated, QMargins(4, 20, 4, 4));
        first.publishExtents();
        ShownWindow shown(first);
    }
    DecoratedFramer wm;
    wm.mapAt = QPoint(560, 420);
    platform::Form form(QStringLiteral("host"), true);
    form.setLeft(100 * 15);
    form.setTop(100 * 15);
    form.setWidth(4500);
    form.setHeight(3000);
    form.Show();
    QWindow* window = form.window()->windowHandle();
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(wm.requests, 1) << "one correction";
    EXPECT_TRUE(onArea(*window)) << window->frameGeometry();
    EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(window->frameGeometry().topLeft() * 15));
}

// Grabs of the keyboard that are no move or resize by keys of the window
// manager's hold nothing back: a window resized from outside is fitted at
// once. The program's own pop-up menu takes the keyboard while it is open
// (fitted with the menu still open, and nothing more once it closes); a
// switcher takes it, focuses another window and only then lets it go,
// telling the end of its grab to the other window alone.
TEST_F(FormOnX, AGrabThatIsNoMoveByKeysHoldsNothingBack)
{
    struct Case {
        const char* what;
        // Takes the keyboard; returns what ends the grab, run after the
        // resize, or nothing when the grab ended already.
        std::function<std::function<void()>(TestWindowManager&, platform::Form&)> grab;
    };
    const std::vector<Case> cases = {
        {"the program's menu open",
         [](TestWindowManager& wm, platform::Form& form) -> std::function<void()> {
             auto menu = std::make_shared<QMenu>(form.window());
             menu->addAction(QStringLiteral("Toolz"));
             menu->popup(form.window()->mapToGlobal(QPoint(20, 20)));
             EXPECT_TRUE(wm.pumpUntil([&] { return QApplication::activePopupWidget() == menu.get(); }));
             EXPECT_TRUE(wm.settle()); // the focus lost to the menu's grab, told
             return [menu] {
                 EXPECT_TRUE(menu->isVisible()) << "fitted while the menu was open";
                 menu->close();
             };
         }},
        {"a switcher that focused another window",
         [](TestWindowManager& wm, platform::Form&) -> std::function<void()> {
             // Each step told before the next.
             wm.takeKeyboard();
             EXPECT_TRUE(wm.settle());
             wm.focusRoot();
             EXPECT_TRUE(wm.settle());
             wm.giveKeyboardBack();
             EXPECT_TRUE(wm.settle());
             return {};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        DecoratedFramer wm;
        ShownWindow shown(wm);
        shown.keepDesignedSize();
        const QRect designed = wm.client();
        wm.focusClient();
        ASSERT_TRUE(wm.pumpUntil([&] { return shown.window->isActive(); })) << "the keyboard's focus";
        const std::function<void()> end = c.grab(wm, shown.form);
        wm.requests = 0;
        wm.resizeClient(QRect(designed.topLeft(), designed.size() + QSize(300, 200)));
        ASSERT_TRUE(wm.settle());
        EXPECT_EQ(wm.requests, 1) << "fitted at once";
        EXPECT_EQ(wm.client().size(), designed.size());
        EXPECT_TRUE(onArea(*shown.window)) << shown.window->frameGeometry();
        if (end) {
            end();
            ASSERT_TRUE(wm.settle());
            EXPECT_EQ(wm.requests, 1) << "nothing more once the grab ended";
        }
    }
}

// Requests the window manager never answers (one busy moving the window
// itself drops them; one killed never answers) hold back no later request:
// the same place asked again is asked again. A size X would refuse (a width
// of 0) is held as Qt holds it, so the window takes what was asked.
TEST_F(FormOnX, RequestsNeverAnsweredOrRefusedHoldNothingBack)
{
    const SmallScreen area;
    DecoratedFramer wm;
    ShownWindow shown(wm);
    wm.requests = 0;
    wm.dropNext = 1;
    shown.form.setLeft(150 * 15);
    ASSERT_TRUE(wm.settle());
    ASSERT_EQ(shown.window->frameGeometry().topLeft(), QPoint(100, 100)) << "the request was dropped";
    shown.form.setLeft(150 * 15);
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(wm.requests, 2);
    EXPECT_EQ(shown.window->frameGeometry().topLeft(), QPoint(150, 100));
    shown.expectPlaceFollowsTheFrame();

    shown.form.setWidth(0);
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(shown.form.Width(), 0);
    EXPECT_EQ(wm.client().width(), std::max(1, shown.form.window()->minimumWidth())) << "held as Qt holds it";
    EXPECT_EQ(shown.window->geometry().width(), wm.client().width());

    // The widget's least size, which Qt holds the widget to, is the least
    // the window is asked for.
    shown.form.window()->setMinimumSize(250, 120);
    shown.form.setWidth(200 * 15);
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(wm.client().width(), 250) << "held to the widget's least size";
    EXPECT_EQ(shown.window->geometry().width(), wm.client().width());
}

// A window manager that goes away (killed) while a request waits for its
// answer: once nobody redirects the root any more, the window is placed
// where the model has it, by the X server alone.
TEST_F(FormOnX, AWindowManagerThatGoesAwayLeavesNothingWaiting)
{
    const SmallScreen area;
    auto wm = std::make_unique<DecoratedFramer>();
    ShownWindow shown(*wm);
    wm->dropNext = 1;
    shown.form.setLeft(150 * 15);
    ASSERT_TRUE(wm->settle());
    ASSERT_EQ(shown.window->frameGeometry().topLeft(), QPoint(100, 100)) << "the request was dropped";
    wm.reset();
    // Found gone once the window is put back on the root, or when the
    // program next looks (each second).
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.window->frameGeometry().topLeft() == QPoint(150, 100); }, kPatience))
        << shown.window->frameGeometry();
    TestWindowManager none; // redirects nothing
    ASSERT_TRUE(none.settle());
    EXPECT_EQ(shown.window->frameGeometry(), shown.window->geometry()) << "no frame left round it";
    EXPECT_TRUE(shown.window->isExposed());
    shown.expectPlaceFollowsTheFrame();
}

// A window manager that goes away where nothing tells the program so: one
// killed after it took the window's request to be shown but before it
// showed it, and one that frames no window (nothing is put back on the
// root) killed while a request waits. The program looks each second while
// answers are awaited: the window is shown, and placed where the model has
// it, by the X server alone.
TEST_F(FormOnX, AWindowManagerThatGoesAwayUnseenLeavesNothingWaiting)
{
    struct Case {
        const char* what;
        bool mapsNothing;
    };
    const std::vector<Case> cases = {
        {"killed before it showed the window", true},
        {"framing nothing, killed while a request waits", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        auto wm = std::make_unique<EwmhFramer>(EwmhFramer::Frame::Drawn, QMargins());
        wm->mapsIgnored = c.mapsNothing ? 1000 : 0;
        platform::Form form(QStringLiteral("host"), true);
        form.setLeft(100 * 15);
        form.setTop(100 * 15);
        form.Show();
        QWindow* window = form.window()->windowHandle();
        ASSERT_TRUE(wm->settle());
        if (!c.mapsNothing) {
            ASSERT_TRUE(window->isExposed());
            wm->dropNext = 1;
            form.setLeft(150 * 15);
            ASSERT_TRUE(wm->settle());
            ASSERT_EQ(window->geometry().topLeft(), QPoint(100, 100)) << "the request was dropped";
        } else {
            ASSERT_FALSE(wm->viewable(form.window()->winId())) << "not shown yet";
        }
        const QPoint asked(c.mapsNothing ? 100 : 150, 100);
        wm.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isExposed() && window->geometry().topLeft() == asked; },
                                    kPatience))
            << window->geometry();
        TestWindowManager none; // redirects nothing
        ASSERT_TRUE(none.settle());
        EXPECT_TRUE(none.viewable(form.window()->winId()));
        EXPECT_EQ(QPointF(form.Left(), form.Top()), QPointF(asked * 15));
    }
}

// A window manager that takes no notice of a window's request to be shown
// (Openbox, while it starts): the window asks again while its showing is
// unanswered, and is shown, framed and placed as asked.
TEST_F(FormOnX, AShowingTheWindowManagerTookNoNoticeOfIsAskedAgain)
{
    const SmallScreen area;
    DecoratedFramer wm;
    wm.mapsIgnored = 1;
    platform::Form form(QStringLiteral("host"), true);
    form.setLeft(100 * 15);
    form.setTop(100 * 15);
    form.Show();
    QWindow* window = form.window()->windowHandle();
    EXPECT_TRUE(wm.pumpUntil([&] { return window->isExposed(); })) << "never shown";
    ASSERT_TRUE(wm.settle());
    EXPECT_EQ(window->frameMargins(), QMargins(4, 20, 4, 4));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(100, 100));
}

// A window manager that goes away gives back the windows it kept (its
// save-set), mapping each on the root, hidden or not: a window the program
// holds hidden is hidden again.
TEST_F(FormOnX, AHiddenWindowMappedByAWindowManagerThatGoesAwayIsHiddenAgain)
{
    const SmallScreen area;
    auto wm = std::make_unique<DecoratedFramer>();
    ShownWindow shown(*wm);
    const WId id = shown.form.window()->winId();
    shown.form.Hide();
    ASSERT_TRUE(wm->settle());
    ASSERT_FALSE(wm->viewable(id));
    ASSERT_FALSE(wm->onRoot(id)) << "kept in its frame, as the test's window manager keeps a hidden window";
    wm.reset();
    TestWindowManager none; // redirects nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return none.onRoot(id); }, kPatience)) << "given back";
    ASSERT_TRUE(none.settle()); // the server's mapping of it taken in, and what the program does about it
    EXPECT_FALSE(none.viewable(id)) << "shown behind the program's back";
    EXPECT_FALSE(shown.form.Visible());
}

// The window manager holds the keyboard (a resize by keys) when it goes
// away: the hold goes with it, and the window is fitted as after any resize
// of the user's.
TEST_F(FormOnX, AKeyboardHeldByAWindowManagerThatGoesAwayIsFree)
{
    const SmallScreen area;
    auto wm = std::make_unique<DecoratedFramer>();
    ShownWindow shown(*wm);
    shown.keepDesignedSize();
    const QRect designed = wm->client();
    wm->focusClient();
    ASSERT_TRUE(wm->pumpUntil([&] { return shown.window->isActive(); })) << "the keyboard's focus";
    wm->takeKeyboard();
    ASSERT_TRUE(wm->settle()); // the grab told
    wm->requests = 0;
    wm->resizeClient(QRect(designed.topLeft(), designed.size() + QSize(100, 80)));
    ASSERT_TRUE(wm->settle());
    ASSERT_EQ(wm->requests, 0) << "asked while the keys resized it";
    wm.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.window->geometry().size() == designed.size(); }, kPatience))
        << "fitted once the hold ended: " << shown.window->geometry();
    TestWindowManager none; // redirects nothing
    ASSERT_TRUE(none.settle());
    EXPECT_EQ(shown.window->geometry().size(), designed.size());
    shown.expectPlaceFollowsTheFrame();
}

// A maximised window's frame is its own (Openbox draws no borders round
// it): no guess for the frame of a window shown after it, which opens where
// it is asked with no request more.
TEST_F(FormOnX, AMaximisedWindowsFrameIsNoGuessForTheNext)
{
    const SmallScreen area;
    {
        DecoratedFramer wm;
        ShownWindow first(wm);
        wm.reframe(QMargins(0, 20, 0, 0));
        wm.setMaximised(true);
        wm.resizeClient(QRect(0, 20, 640, 460));
        ASSERT_TRUE(wm.pumpUntil([&] {
            return (first.window->windowStates() & Qt::WindowMaximized) &&
                   first.window->frameMargins() == QMargins(0, 20, 0, 0);
        }));
        ASSERT_TRUE(wm.settle());
    }
    DecoratedFramer wm;
    wm.requests = 0;
    ShownWindow next(wm);
    EXPECT_EQ(wm.requests, 0) << "placed again: its frame guessed wrong";
    EXPECT_EQ(next.window->frameGeometry().topLeft(), QPoint(100, 100));
    next.expectPlaceFollowsTheFrame();
}

// A size the code sets while the window manager has the window maximised
// ends the state and is done, though the window manager restores the size
// from before in two steps (as Openbox does: moved first, resized later),
// and with the frame from before: Openbox draws a maximised window without
// borders, and gives them back as it restores it. The request for the wish
// is worked out with that frame, not the maximised one.
TEST_F(FormOnX, ASizeWishedWhileMaximisedIsDoneAfterTheRestore)
{
    struct Case {
        const char* what;
        std::optional<QMargins> maximisedFrame;
        bool oneStep = false; // restored in one step, its borders given back after it
        int requests = 2; // the wish, dropped while the restore lasted, and asked again
    };
    const std::vector<Case> cases = {
        {"the same frame maximised", std::nullopt},
        {"no borders maximised", QMargins(0, 20, 0, 0)},
        {"no borders maximised, restored in one step", QMargins(0, 20, 0, 0), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        DecoratedFramer wm;
        ShownWindow shown(wm);
        const QRect before = wm.client();
        const auto maximised = [&] { return bool(shown.window->windowStates() & Qt::WindowMaximized); };
        if (c.maximisedFrame) {
            wm.reframe(*c.maximisedFrame);
            wm.restoreFrame = QMargins(4, 20, 4, 4);
        }
        wm.restoreInOneStep = c.oneStep;
        wm.setMaximised(true);
        wm.resizeClient(QRect(0, 20, 640, 460));
        ASSERT_TRUE(wm.pumpUntil(maximised));
        ASSERT_TRUE(wm.settle());
        wm.restoreTo = before;
        wm.requests = 0;
        shown.form.Move(100 * 15, 100 * 15, 4500 - 40 * 15, 3000);
        ASSERT_TRUE(wm.settle()); // the restore's steps in their time, and the wish after them
        EXPECT_FALSE(maximised());
        EXPECT_EQ(wm.client(), QRect(before.topLeft(), before.size() - QSize(40, 0))) << "the wished size, where it was";
        EXPECT_EQ(shown.form.Width(), 4500 - 40 * 15);
        EXPECT_EQ(shown.window->frameGeometry().topLeft(), QPoint(100, 100));
        EXPECT_EQ(wm.requests, c.requests);
        shown.expectPlaceFollowsTheFrame();
    }
}

// The window manager maximises a window and restores it on its own (the
// user's double-click on the title). Restored inside the area, it keeps the
// size and place from before, whatever the window manager tells first; a
// window restored partly off the area (as xfwm4 restores a window that
// mapped as large as the screen) is fitted and put on it, whether the
// window manager tells the new size before the state's end, while the state
// still holds, or after it. Maximised, the client's top is on an odd pixel
// of the screen's, as Openbox has it at a scale of 2: read in Qt's pixels,
// its bottom comes out one past the area's, and is no cause for a fit.
TEST_F(FormOnX, AWindowRestoredByTheWindowManagerIsFittedOnlyWhenOffTheArea)
{
    enum class Order {
        StateFirst,
        SizeFirst,
        MovedFirst, // moved at its maximised size while the state holds, resized after it, as Openbox does
        // The same, the frame's extents told between the two, as a busy
        // Openbox may tell them.
        MovedFirstExtentsBetween,
    };
    struct Case {
        const char* what;
        Order order;
        QPoint restoredAt; // the client's top-left
        bool fitted;
        // Maximised as a busy Openbox may tell it: the maximised size where
        // the window was, then the move to the screen's top-left.
        bool maximisedInSteps = false;
    };
    const std::vector<Case> cases = {
        {"inside the area, state first", Order::StateFirst, QPoint(104, 120), false},
        {"inside the area, size first", Order::SizeFirst, QPoint(104, 120), false},
        {"inside the area, moved first", Order::MovedFirst, QPoint(104, 120), false},
        {"inside the area, moved first, extents between", Order::MovedFirstExtentsBetween, QPoint(104, 120), false},
        {"maximised in steps, moved first, extents between", Order::MovedFirstExtentsBetween, QPoint(104, 120), false,
         true},
        {"off the area, state first", Order::StateFirst, QPoint(500, 400), true},
        {"off the area, size first", Order::SizeFirst, QPoint(500, 400), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallScreen area;
        DecoratedFramer wm;
        ShownWindow shown(wm);
        const QSize size = wm.client().size();
        const auto maximised = [&] { return bool(shown.window->windowStates() & Qt::WindowMaximized); };
        // Its frame's borders off the screen's edges, as Openbox has it.
        const int top = toDevice(20) - 1;
        const QSize whole(toDevice(640), toDevice(480) - top);
        wm.setMaximised(true);
        if (c.maximisedInSteps) {
            wm.placeClient(QRect(toDevice(c.restoredAt), whole));
            ASSERT_TRUE(wm.pumpUntil(maximised));
            ASSERT_TRUE(wm.settle()); // taken in before the move
        }
        wm.placeClient(QRect(QPoint(0, top), whole));
        ASSERT_TRUE(wm.pumpUntil(maximised));
        ASSERT_TRUE(wm.settle());
        wm.requests = 0;
        switch (c.order) {
        case Order::SizeFirst:
            wm.resizeClient(QRect(c.restoredAt, size));
            wm.setMaximised(false);
            break;
        case Order::StateFirst:
            wm.setMaximised(false);
            ASSERT_TRUE(wm.settle()); // the state's end taken in before the size
            wm.resizeClient(QRect(c.restoredAt, size));
            break;
        case Order::MovedFirst:
        case Order::MovedFirstExtentsBetween:
            wm.placeClient(QRect(toDevice(c.restoredAt), whole));
            wm.setMaximised(false);
            if (c.order == Order::MovedFirstExtentsBetween) {
                ASSERT_TRUE(wm.settle()); // the program's request for the extents answered
            }
            wm.resizeClient(QRect(c.restoredAt, size));
            break;
        }
        ASSERT_TRUE(wm.settle());
        EXPECT_FALSE(maximised());
        EXPECT_EQ(wm.requests, c.fitted ? 1 : 0);
        EXPECT_TRUE(onArea(*shown.window)) << shown.window->frameGeometry();
        if (!c.fitted) {
            EXPECT_EQ(wm.client(), QRect(c.restoredAt, size)) << "restored as the window manager restored it";
        }
        EXPECT_EQ(wm.client().size(), size);
        shown.expectPlaceFollowsTheFrame();
    }
}

#endif // BRINDLEWICK_TEST_XCB
