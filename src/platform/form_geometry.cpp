// A form's size and place: the changes that set them, the one fit to the
// screen's work area, at most one request to the window system per change,
// and the check of the window manager's answer to it.
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/form_window.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QAbstractNativeEventFilter>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <limits>

#if BRINDLEWICK_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// The frame of the last framed window the window system showed: the best
// guess for a window not shown yet (all are framed alike).
QMargins& lastFramed()
{
    static QMargins m;
    return m;
}

#if BRINDLEWICK_XCB
xcb_connection_t* xcbConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
#endif

// How many requests awaiting their answers are remembered: enough for the
// changes of a busy layout, not so many that an old one is mistaken for an
// answer.
constexpr std::size_t kKeptRequests = 8;

// The number of the program's last request to the X server: what the
// server tells after it has taken the next one carries a larger number.
quint32 lastRequest()
{
#if BRINDLEWICK_XCB
    if (xcb_connection_t* c = xcbConnection())
        return xcb_no_operation(c).sequence;
#endif
    return 0;
}

// Asks the window system for a shown window's client area, once: its size
// alone, or its size and place. Under X the request goes to the server
// itself: Qt skips one for the rectangle it last asked or heard of, though
// the window may be elsewhere now, and its resize sends the place too once
// the window was ever given one, which the window manager would take for
// the program's wish.
void ask(QWindow* w, const QRect& asked, bool sizeOnly)
{
#if BRINDLEWICK_XCB
    if (xcb_connection_t* c = xcbConnection()) {
        const uint32_t place[] = {uint32_t(asked.x()), uint32_t(asked.y()), uint32_t(asked.width()),
                                  uint32_t(asked.height())};
        const uint16_t size = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        xcb_configure_window(c, xcb_window_t(w->winId()), sizeOnly ? size : (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | size),
                             sizeOnly ? place + 2 : place);
        xcb_flush(c);
        return;
    }
#endif
    if (sizeOnly)
        w->resize(asked.size());
    else
        w->setGeometry(asked);
}

// A window manager runs: it is asked for what the program asks of a shown
// window, and answers. Without one the X server does what is asked at once.
bool answersAwaited()
{
#if BRINDLEWICK_XCB
    if (xcb_connection_t* c = xcbConnection()) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
        const bool redirected = a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
        free(a);
        return redirected;
    }
#endif
    return false;
}

int px(double twips) { return twipsToPixels(twips); }

// Tells the form when the window system may have framed its window: the
// frame's extents are known only once the framed window is shown, and a
// window manager's reparenting of a mapped window unmaps and maps it, which
// comes as an Expose.
class FrameWatch : public QObject {
public:
    FrameWatch(Form& f, QObject* parent) : QObject(parent), form_(f) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Expose || e->type() == QEvent::Move)
            form_.frameMayHaveChanged();
        return false;
    }

private:
    Form& form_;
};

#if BRINDLEWICK_XCB
// What the X server tells a form's window that Qt keeps to itself:
// - Configure events, each with the number of the program's last request
//   the server had taken: the first after a request is the window
//   manager's answer to it (every request gets one, real or sent).
// - A frame made known after the window's Expose: _NET_FRAME_EXTENTS
//   published later, nothing else changing (a PropertyNotify; a frame drawn
//   round the window, not a window round it, is known from this alone), or
//   a frame window of the window's size grown round it later (the window
//   moves inside it, staying put on the screen: a ConfigureNotify, no
//   Move). A reparenting needs none of this: the window is mapped afresh in
//   its frame, and exposed there.
// - The keyboard taken by the window manager (focus lost to a grab) and
//   given back: a move or resize by keys.
// The form is told after Qt has taken the event in.
class XWatch : public QAbstractNativeEventFilter {
public:
    static void install()
    {
        static XWatch* watch = nullptr;
        if (!watch && xcbConnection()) {
            watch = new XWatch;
            QCoreApplication::instance()->installNativeEventFilter(watch);
        }
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window;
            const quint32 sequence = e->full_sequence;
            tell(w, [sequence](Form* f) {
                f->configured(sequence);
                lateFrame(f);
            });
            break;
        }
        case XCB_PROPERTY_NOTIFY:
            tell(reinterpret_cast<const xcb_property_notify_event_t*>(e)->window, [](Form* f) { lateFrame(f); });
            break;
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            // Taken with a grab; given back with its end, or seen free by a
            // focus that moves with no grab (the end of a grab the window
            // did not hear, its focus gone elsewhere meanwhile).
            const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            if (f->mode != XCB_NOTIFY_MODE_WHILE_GRABBED) {
                const bool taken = f->mode == XCB_NOTIFY_MODE_GRAB;
                tell(f->event, [taken](Form* form) { form->keyboardTaken(taken); });
            }
            break;
        }
        default: break;
        }
        return false;
    }

private:
    static void lateFrame(Form* f)
    {
        if (f->mayBeFramedLate())
            f->frameMayHaveChanged();
    }
    template <typename Tell>
    static void tell(xcb_window_t window, Tell what)
    {
        for (Form* f : loadedForms())
            if (f->window()->internalWinId() == window) {
                QPointer<QMainWindow> alive(f->window());
                QTimer::singleShot(0, f->window(), [f, alive, what] {
                    if (alive)
                        what(f);
                });
            }
    }
};
#endif
} // namespace

// ---- the frame's margins

QMargins FrameMargins::get(bool border) const
{
    if (known_)
        return m_;
    return border ? lastFramed() : QMargins();
}

bool FrameMargins::observe(const QWindow* w, bool border)
{
    // Hidden, a window has no frame (the window system takes it away). By
    // the time it is exposed its frame is there: none then is none at all.
    if (!w || !w->isVisible())
        return false;
    const QMargins m = w->frameMargins();
    if (m.isNull() && !w->isExposed())
        return false;
    const bool changed = !known_ || m != m_;
    m_ = m;
    known_ = true;
    if (border && !m.isNull())
        lastFramed() = m;
    return changed;
}

// ---- sizes and places of the model

double Form::allowanceH() const
{
    return (borderStyle_ == FormBorderStyle::None ? 0 : kCaptionTwips) + (menuBar() ? kMenuBarTwips : 0);
}

double Form::ScaleWidth() const { return std::max(0.0, width_ - allowanceW()); }
double Form::ScaleHeight() const { return std::max(0.0, height_ - allowanceH()); }

QSize Form::clientPixels() const { return {std::max(0, px(ScaleWidth())), std::max(0, px(ScaleHeight()))}; }

QSize Form::outerPixels() const
{
    const QSize client = clientPixels();
    return QSize(client.width(), client.height() + menuHeight()).grownBy(margins());
}

bool Form::opensCentred() const
{
    return !geometry_.placedByCode && startUpPosition_ != StartUpPosition::SystemDefault;
}

QRect Form::intendedFrame() const
{
    const QSize outer = outerPixels();
    // Until it has opened, a centred window is measured where it will open.
    if (!geometry_.shownOnce && opensCentred())
        return centredFrame(outer);
    return {QPoint(px(left_), px(top_)), outer};
}

QRect Form::centredFrame(QSize outer) const
{
    // Over the main window, or on the work area of the screen it is on (the
    // primary screen's before it has opened).
    const Form* owner = mainForm();
    const bool ownerPlaced = owner && owner != this && owner->geometry_.shownOnce;
    const QRect ownerFrame = ownerPlaced ? owner->intendedFrame() : QRect();
    const QPoint centre = startUpPosition_ == StartUpPosition::CenterOwner && ownerPlaced
                              ? ownerFrame.center()
                              : screenHolding(ownerFrame).work.center();
    return {centre - QPoint(outer.width() / 2, outer.height() / 2), outer};
}

QRect Form::areaHolding(const QRect& frame) const
{
    // A window without a border (the full-screen window) has no title bar
    // or menus to lose, and may cover its whole screen.
    const ScreenArea s = screenHolding(frame);
    return borderStyle_ == FormBorderStyle::None ? s.screen : s.work;
}

QSize Form::largestClient(const QRect& area) const
{
    const QMargins m = margins();
    return {std::max(1, area.width() - m.left() - m.right()),
            std::max(1, area.height() - m.top() - m.bottom() - menuHeight())};
}

QSizeF Form::LargestSize()
{
    const QRect area = areaHolding(intendedFrame());
    if (area.isEmpty())
        return {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const QSize most = largestClient(area);
    return {most.width() * kTwipsPerPixel + allowanceW(), most.height() * kTwipsPerPixel + allowanceH()};
}

ScreenArea Form::screen() const { return screenHolding(intendedFrame()); }

double Form::LeastWidth() const
{
    return borderStyle_ == FormBorderStyle::None ? 0 : captionBarWidth(QString()) * kTwipsPerPixel + allowanceW();
}

QRect Form::systemGeometry() const
{
    const QWindow* w = window_->windowHandle();
    if (!w || !w->isVisible())
        return window_->geometry();
#if BRINDLEWICK_XCB
    // The X server's word: Qt's copy holds a request's rectangle as soon as
    // it is made, before the window manager has answered it.
    if (xcb_connection_t* c = xcbConnection()) {
        const xcb_window_t id = xcb_window_t(w->winId());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const auto geometry = xcb_get_geometry(c, id);
        const auto place = xcb_translate_coordinates(c, id, root, 0, 0);
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometry, nullptr);
        xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(c, place, nullptr);
        const auto done = qScopeGuard([&] {
            free(g);
            free(t);
        });
        if (g && t)
            return {t->dst_x, t->dst_y, g->width, g->height};
    }
#endif
    // Qt's window holds the window system's last word; the widget may not
    // have heard it (Qt tells no move when the place is the one it last
    // reported, even if a request went elsewhere meanwhile).
    return w->geometry();
}

bool Form::stateFromSystem() const
{
    const QWindow* w = window_->windowHandle();
    return w && (w->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Form::takePlace(QPoint frameAt)
{
    left_ = frameAt.x() * kTwipsPerPixel;
    top_ = frameAt.y() * kTwipsPerPixel;
}

QPoint Form::framePlace() const
{
    const QMargins m = margins();
    return systemGeometry().topLeft() - QPoint(m.left(), m.top());
}

// ---- changes

void Form::change(Cause cause, const std::function<void()>& body)
{
    auto& st = geometry_;
    if (st.changes == 0) {
        st.cause = cause;
        st.placeAsked = false;
        // A new wish of the code's: what the window system does with it is
        // checked anew.
        if (cause == Cause::Code)
            st.corrected = false;
    }
    ++st.changes;
    const auto done = qScopeGuard([this] { --geometry_.changes; });
    try {
        body();
        if (st.changes == 1)
            settle();
    } catch (...) {
        // What was done stands: the window is fitted, placed and shown or
        // hidden as the model says, with no more layouts run for it, so the
        // two agree; the error goes on to the caller's trap.
        if (st.changes == 1 && !programEnding())
            settle(false);
        throw;
    }
}

void Form::runResize()
{
    if (Resize)
        Resize();
}

void Form::holdingLayout()
{
    const bool was = geometry_.holding;
    geometry_.holding = true;
    const auto done = qScopeGuard([this, was] { geometry_.holding = was; });
    runResize();
}

bool Form::fitSize(const QRect& area)
{
    const QSize most = largestClient(area), now = clientPixels();
    bool fitted = false;
    if (now.width() > most.width()) {
        width_ = most.width() * kTwipsPerPixel + allowanceW();
        fitted = true;
    }
    if (now.height() > most.height()) {
        height_ = most.height() * kTwipsPerPixel + allowanceH();
        fitted = true;
    }
    if (fitted)
        central_->resize(clientPixels());
    return fitted;
}

void Form::settle(bool layouts)
{
    auto& st = geometry_;
    if (!visible_) {
        // Hidden first, so that nothing is asked of a window on show; the
        // window takes the model's size and place when it is shown again.
        if (window_->isVisible()) {
            st.applying = true;
            window_->setVisible(false);
            st.applying = false;
        }
        st.pending.clear();
        applyGeometry();
        return;
    }
    const bool opening = !window_->isVisible();
    bool moved = false;
    QRect frame = intendedFrame();
    const QRect area = areaHolding(frame);
    if (!area.isEmpty()) {
        const bool fitted = fitSize(area);
        if (fitted && layouts)
            holdingLayout();
        frame = intendedFrame();
        // A place the code asked for, a window that outgrew the area or was
        // resized by the user, and a window opening for the first time: on
        // the area as far as it fits. A window the user left partly off the
        // area stays there through its own later layouts and showings.
        const bool pull = st.placeAsked || fitted || !st.shownOnce || st.cause == Cause::User || !st.userOffArea;
        if (pull && !st.placeFromSystem) {
            QPoint at = frame.topLeft();
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
            frame.moveTopLeft(at);
            st.userOffArea = false;
        }
        if (frame.topLeft() != QPoint(px(left_), px(top_))) {
            takePlace(frame.topLeft());
            moved = true;
            st.placeTaken = false;
        }
    }
    // A user's change that the fit did not move keeps the window where the
    // window system has it, asking for the size alone: a place worked out
    // again from the frame's margins could move it, as the window manager
    // may tell a new frame only after the size (a maximised window restored).
    applyGeometry(st.cause == Cause::User && !moved && !opening);
    if (opening) {
        st.shownOnce = true;
        const quint32 after = lastRequest();
        st.applying = true;
        window_->setVisible(true);
        st.applying = false;
        watchFrame();
#if BRINDLEWICK_XCB
        XWatch::install();
#endif
        // The window manager's placing and framing answer the showing.
        if (answersAwaited())
            awaitAnswer(st.asked, after);
    }
}

bool Form::mustWait() const
{
    // A pointer held stops every request (the user may be dragging the
    // frame); the keyboard taken only what the user's own change asked
    // (the program's menus take it too while they are open).
    if (!window_->isVisible())
        return false;
    if (services().pointerHeld())
        return true;
    return geometry_.keyboardTaken && (geometry_.cause != Cause::Code || geometry_.waiting);
}

void Form::waitForUser()
{
    auto& st = geometry_;
    const bool watching = st.waiting.has_value();
    // A user's change waited for keeps its cause: once let go, the window is
    // fitted and put on the area as after any resize of the user's.
    if (!st.waiting || st.cause == Cause::User)
        st.waiting = st.cause;
    if (!watching && services().pointerHeld())
        services().whenPointerReleased(window_, [this] { userLetGo(); });
}

void Form::awaitAnswer(const QRect& asked, quint32 after)
{
    auto& pending = geometry_.pending;
    if (pending.size() >= kKeptRequests)
        pending.erase(pending.begin());
    pending.push_back({asked, after});
}

void Form::userLetGo()
{
    auto& st = geometry_;
    if (!st.waiting)
        return;
    if (st.changes > 0) {
        QTimer::singleShot(0, window_, [this] { userLetGo(); });
        return;
    }
    if (services().pointerHeld()) {
        services().whenPointerReleased(window_, [this] { userLetGo(); });
        return;
    }
    if (st.keyboardTaken)
        return; // the keyboard's return goes on from here
    const Cause cause = *st.waiting;
    AtEventBoundary({&name_, "Resize"}, [&] {
        change(cause, [&] {
            // Where the user left the window is the user's choice, whatever
            // came since the wait began (a maximised window restored, say):
            // the window is fitted from there.
            if (cause == Cause::User && window_->isVisible())
                takeUsersSize(clientOf(systemGeometry().size()));
        });
    });
}

void Form::takeUsersSize(QSize client)
{
    // A drag of a top or left edge moves the window too.
    if (!geometry_.placeFromSystem) {
        takePlace(framePlace());
        geometry_.placeTaken = true;
    }
    if (client == clientPixels())
        return;
    width_ = client.width() * kTwipsPerPixel + allowanceW();
    height_ = client.height() * kTwipsPerPixel + allowanceH();
    central_->resize(clientPixels());
    runResize();
}

void Form::applyGeometry(bool keepPlace)
{
    auto& st = geometry_;
    const QSize client = clientPixels();
    central_->resize(client);
    const bool onShow = window_->isVisible();
    // A state the window manager chose (maximised) is the user's: a request
    // of the window's own would end it.
    if (onShow && st.cause != Cause::Code && stateFromSystem())
        return;
    if (mustWait()) {
        waitForUser();
        return;
    }
    st.waiting.reset();
    const QSize size(client.width(), client.height() + menuHeight());
    const QMargins m = margins();
    const QRect want(QPoint(px(left_), px(top_)) + QPoint(m.left(), m.top()), size);
    // A window that opens where the window system puts it is only sized.
    const bool sizeOnly = st.placeFromSystem || (!st.shownOnce && !st.placeGiven &&
                                                 startUpPosition_ == StartUpPosition::SystemDefault);
    if (sizeOnly)
        st.placeFromSystem = true;
    // Where the window is, or is about to be once the answer awaited comes.
    const QRect was = onShow && !st.pending.empty() ? st.pending.back().asked : systemGeometry();
    const bool sizeAlone = sizeOnly || (keepPlace && onShow);
    const QRect asked = sizeAlone ? QRect(was.topLeft(), size) : want;
    if (was != asked) {
        st.applying = true;
        const auto done = qScopeGuard([&] { st.applying = false; });
        QWindow* w = window_->windowHandle();
        if (onShow && w) {
            const quint32 after = lastRequest();
            // The window itself is asked, once: the widget may not know where
            // the window is (see systemGeometry) and would ask again. A window
            // whose place is the system's choice is asked no place.
            ask(w, asked, sizeAlone);
            syncWidget();
            if (answersAwaited())
                awaitAnswer(asked, after);
        } else if (sizeAlone) {
            window_->resize(size);
        } else {
            window_->setGeometry(asked);
        }
    }
    st.asked = asked;
    st.marginsUsed = m;
}

QSizeF Form::mostAsked()
{
    constexpr double any = std::numeric_limits<double>::max();
    return geometry_.holding ? LargestSize() : QSizeF(any, any);
}

void Form::setOuterSize(double& field, double v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    change(Cause::Code, [&] {
        const QSizeF most = mostAsked();
        v = std::min(v, &field == &width_ ? most.width() : most.height());
        if (v == field)
            return;
        field = v;
        central_->resize(clientPixels());
        runResize();
    });
}

void Form::setWidth(double v) { setOuterSize(width_, v); }
void Form::setHeight(double v) { setOuterSize(height_, v); }

void Form::askPlace()
{
    geometry_.placeTaken = false;
    geometry_.placeAsked = true;
    geometry_.placeGiven = true;
    geometry_.placeFromSystem = false;
}

void Form::Move(double left, double top, double width, double height)
{
    if (width < 0 || height < 0)
        raise(err::InvalidPropertyValue);
    change(Cause::Code, [&] {
        // A place for the window system, but not one that keeps a window
        // that opens centred from opening so.
        left_ = left;
        top_ = top;
        askPlace();
        const QSizeF most = mostAsked();
        width = std::min(width, most.width());
        height = std::min(height, most.height());
        if (width == width_ && height == height_)
            return;
        width_ = width;
        height_ = height;
        central_->resize(clientPixels());
        runResize();
    });
}

void Form::setPlace(double& field, double v)
{
    change(Cause::Code, [&] {
        field = v;
        geometry_.placedByCode = true;
        askPlace();
    });
}

void Form::setLeft(double v) { setPlace(left_, v); }
void Form::setTop(double v) { setPlace(top_, v); }

void Form::setBorderStyle(int s)
{
    if (s == borderStyle_)
        return;
    change(Cause::Code, [&] {
        borderStyle_ = s;
        window_->setWindowFlag(Qt::FramelessWindowHint, s == FormBorderStyle::None);
        frame_.forget();
        watchFrame();
        central_->resize(clientPixels());
        runResize();
    });
}

void Form::setVisible(bool v)
{
    change(Cause::Code, [&] {
        const bool shown = window_->isVisible();
        if (!v && shown && geometry_.placeFromSystem) {
            // Where the window system put it, kept for the next showing.
            takePlace(framePlace());
            geometry_.placeFromSystem = false;
        }
        visible_ = v;
        if (v && !geometry_.shownOnce && !shown) {
            // The first showing lays the window out, measured on the screen
            // it opens on; the end of the change places it by its final size.
            runResize();
        }
    });
}

// ---- what the window system does

void Form::userResized(int clientW, int clientH)
{
    // Our own request going out, or a size told before the window manager
    // answered the last request (the answer's check sees to it).
    if (geometry_.applying || !geometry_.pending.empty())
        return;
    if (QSize(clientW, clientH) == clientPixels())
        return; // the size the model has already
    AtEventBoundary({&name_, "Resize"}, [&] { change(Cause::User, [&] { takeUsersSize(QSize(clientW, clientH)); }); });
}

void Form::userMoved()
{
    // A hidden window is moved by the window system alone (taking its frame
    // away).
    if (geometry_.applying || !window_->isVisible())
        return;
    observeFrame();
    // Before the answer to the last request, Left and Top keep what was
    // asked: the answer's check sees to where the window went.
    if (!geometry_.pending.empty())
        return;
    takeUsersPlace();
}

void Form::takeUsersPlace()
{
    const QPoint at = framePlace();
    takePlace(at);
    geometry_.placeTaken = true;
    geometry_.placeFromSystem = false;
    const QRect frame(at, outerPixels());
    geometry_.userOffArea = !areaHolding(frame).contains(frame);
}

void Form::watchFrame()
{
    QWindow* w = window_->windowHandle();
    if (!w || w == watched_)
        return;
    watched_ = w;
    w->installEventFilter(new FrameWatch(*this, w));
}

bool Form::mayBeFramedLate() const
{
    return borderStyle_ != FormBorderStyle::None && window_->isVisible() &&
           (!frame_.known() || frame_.get(true).isNull());
}

void Form::frameMayHaveChanged()
{
    if (window_->isVisible())
        observeFrame();
}

void Form::observeFrame()
{
    frame_.observe(window_->windowHandle(), borderStyle_ != FormBorderStyle::None);
    const auto& st = geometry_;
    if (!frame_.known() || st.placeFromSystem || st.changes > 0 || margins() == st.marginsUsed)
        return;
    // A maximised window's frame is the window manager's to change; before
    // the answer to a request, the answer's check looks again.
    if (stateFromSystem() || !st.pending.empty())
        return;
    if (st.placeTaken) {
        // Left and Top were taken from the window (a maximised window
        // restored, its frame told after its size): they follow the frame
        // round the window, which stays where the user has it.
        takePlace(framePlace());
        return;
    }
    // Placed with other margins than the frame it has now (guessed before
    // it was seen, or a window manager framed it late): placed again at Left
    // and Top, so that the frame, title bar and all, is where it was asked.
    placeAgain();
}

void Form::placeAgain()
{
    AtEventBoundary({&name_, "Resize"}, [&] { change(Cause::Frame, [&] { geometry_.placeAsked = true; }); });
}

void Form::configured(quint32 sequence)
{
    const auto& pending = geometry_.pending;
    // Told after the last request went out: the window manager's answer to
    // it (or to an earlier one, which the check tells apart).
    if (!pending.empty() && qint32(sequence - pending.back().after) > 0)
        checkAnswer();
}

void Form::keyboardTaken(bool taken)
{
    geometry_.keyboardTaken = taken;
    if (!taken)
        userLetGo();
}

void Form::checkAnswer()
{
    auto& st = geometry_;
    if (st.pending.empty())
        return;
    if (st.changes > 0) {
        // A change is running (a layout's message box, say): after it.
        QTimer::singleShot(0, window_, [this] { checkAnswer(); });
        return;
    }
    const QRect now = systemGeometry();
    // Where an earlier request asked: its answer came after the last request
    // went out, and the last one's is still to come.
    if (now != st.pending.back().asked &&
        std::any_of(st.pending.begin(), st.pending.end() - 1, [&](const Request& r) { return r.asked == now; }))
        return;
    st.pending.clear();
    if (!window_->isVisible())
        return;
    {
        // The widget told where the window is; what it reports is not the
        // user's.
        st.applying = true;
        const auto done = qScopeGuard([&] { st.applying = false; });
        syncWidget();
    }
    if (now == st.asked || (st.placeFromSystem && now.size() == st.asked.size())) {
        st.corrected = false;
        // Where it was asked, but maybe in another frame than the request
        // was worked out with (the frame's events before the answer were
        // not looked at): placed again if so.
        observeFrame();
        return;
    }
    // The window system did otherwise than asked last. The user holding the
    // window, or a state the window manager chose: the user's doing.
    if (services().pointerHeld() || st.keyboardTaken || stateFromSystem()) {
        takeUsers(now);
        return;
    }
    // Otherwise the window manager's own way (its rule): put right once; one
    // that keeps its own way is then left to it.
    const bool again = !st.corrected;
    st.corrected = true;
    if (now.size() != st.asked.size() && again) {
        // Another size: taken as the user's resize is (which fits it again).
        takeUsers(now);
        return;
    }
    // Another place (Left and Top follow it): put on the work area if the
    // window system left it off.
    takeUsersPlace();
    if (st.userOffArea && again)
        placeAgain();
}

QSize Form::clientOf(QSize window) const { return {window.width(), std::max(0, window.height() - menuHeight())}; }

void Form::takeUsers(const QRect& now)
{
    const QSize client = clientOf(now.size());
    if (client != clientPixels())
        userResized(client.width(), client.height()); // the place too
    else
        takeUsersPlace();
}

void Form::syncWidget()
{
    QWindow* w = window_->windowHandle();
    if (!w || !w->isVisible())
        return;
    // What Qt itself sends its window when the window system moves it.
    const QRect widget = window_->geometry(), now = w->geometry();
    if (now.size() != widget.size()) {
        QResizeEvent e(now.size(), widget.size());
        QCoreApplication::sendEvent(w, &e);
    }
    if (now.topLeft() != widget.topLeft()) {
        QMoveEvent e(now.topLeft(), widget.topLeft());
        QCoreApplication::sendEvent(w, &e);
    }
}

} // namespace platform
