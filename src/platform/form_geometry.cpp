// A form's size and place: the changes that set them, the one fit to the
// screen's work area, and the one request to the window system per change.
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

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

double secondsNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The window system has answered a request once it has said nothing of the
// window for this long (a busy machine's window manager may take a while
// to answer the first word); and it is not waited for longer than this.
constexpr int kAnswerQuietMs = 250;
constexpr double kAnswerLongestSeconds = 3;
// How often a held pointer is looked at while a request waits for a drag
// to end.
constexpr int kDragPollMs = 50;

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
// Under X a window manager may make a shown window's frame known after the
// window's Expose, by events that Qt turns into nothing the window sees:
// _NET_FRAME_EXTENTS published later, nothing else changing (a
// PropertyNotify; a frame drawn round the window, not a window round it, is
// known from this alone), or a frame window of the window's size grown
// round it later (the window moves inside it, staying put on the screen: a
// ConfigureNotify, no Move). A reparenting needs none of this: the window
// is mapped afresh in its frame, and exposed there. A window that may still
// get a frame is told after Qt has taken such an event in.
class LateFrameWatch : public QAbstractNativeEventFilter {
public:
    static void install()
    {
        static LateFrameWatch* watch = nullptr;
        if (!watch && QGuiApplication::platformName() == QLatin1String("xcb")) {
            watch = new LateFrameWatch;
            QCoreApplication::instance()->installNativeEventFilter(watch);
        }
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_NONE;
        switch (e->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY: window = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window; break;
        case XCB_PROPERTY_NOTIFY: window = reinterpret_cast<const xcb_property_notify_event_t*>(e)->window; break;
        default: return false;
        }
        for (Form* f : loadedForms())
            if (f->mayBeFramedLate() && f->window()->internalWinId() == window)
                QTimer::singleShot(0, f->window(), [f] { f->frameMayHaveChanged(); });
        return false;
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
    return !g_.placedByCode && startUpPosition_ != StartUpPosition::SystemDefault;
}

QRect Form::intendedFrame() const
{
    const QSize outer = outerPixels();
    // Until it has opened, a centred window is measured where it will open.
    if (!g_.shownOnce && opensCentred())
        return centredFrame(outer);
    return {QPoint(px(left_), px(top_)), outer};
}

QRect Form::centredFrame(QSize outer) const
{
    // Over the main window, or on the work area of the screen it is on (the
    // primary screen's before it has opened).
    const Form* owner = mainForm();
    const bool ownerPlaced = owner && owner != this && owner->g_.shownOnce;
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
    // Qt's window holds the window system's last word; the widget may not
    // have heard it (Qt tells no move when the place is the one it last
    // reported, even if a request went elsewhere meanwhile).
    const QWindow* w = window_->windowHandle();
    return w && w->isVisible() ? w->geometry() : window_->geometry();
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
    if (g_.changes == 0) {
        g_.cause = cause;
        g_.placeAsked = false;
        // A new wish of the code's: what the window system does with it is
        // checked anew.
        if (cause == Cause::Code)
            g_.corrected = false;
    }
    ++g_.changes;
    const auto done = qScopeGuard([this] { --g_.changes; });
    try {
        body();
        if (g_.changes == 1)
            settle();
    } catch (...) {
        // What was done stands: the window takes the model as it is, with no
        // more layouts run for it, and the error goes on to the caller's trap.
        if (g_.changes == 1 && !programEnding())
            applyGeometry();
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
    const bool was = g_.holding;
    g_.holding = true;
    const auto done = qScopeGuard([this, was] { g_.holding = was; });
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

void Form::settle()
{
    if (!visible_) {
        // Hidden first, so that nothing is asked of a window on show; the
        // window takes the model's size and place when it is shown again.
        if (window_->isVisible()) {
            g_.applying = true;
            window_->setVisible(false);
            g_.applying = false;
        }
        g_.awaiting = false;
        g_.recent.clear();
        applyGeometry();
        return;
    }
    const bool opening = !window_->isVisible();
    QRect frame = intendedFrame();
    const QRect area = areaHolding(frame);
    if (!area.isEmpty()) {
        const bool fitted = fitSize(area);
        if (fitted)
            holdingLayout();
        frame = intendedFrame();
        // A place the code asked for, a window that outgrew the area or was
        // resized by the user, and a window opening for the first time: on
        // the area as far as it fits. A window the user left partly off the
        // area stays there through its own later layouts and showings.
        const bool pull = g_.placeAsked || fitted || !g_.shownOnce || g_.cause == Cause::User || !g_.userOffArea;
        if (pull && !g_.placeFromSystem) {
            QPoint at = frame.topLeft();
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
            frame.moveTopLeft(at);
            g_.userOffArea = false;
        }
        if (frame.topLeft() != QPoint(px(left_), px(top_)))
            takePlace(frame.topLeft());
    }
    applyGeometry();
    if (opening) {
        g_.shownOnce = true;
        g_.applying = true;
        window_->setVisible(true);
        g_.applying = false;
        watchFrame();
#if BRINDLEWICK_XCB
        LateFrameWatch::install();
#endif
        // The window manager's placing and framing answer the showing.
        awaitAnswer();
    }
}

void Form::applyGeometry()
{
    const QSize client = clientPixels();
    central_->resize(client);
    const bool onShow = window_->isVisible();
    // While the user drags the window's frame the window manager resizes it
    // at every move: a size put back meanwhile would fight it, so the
    // request waits until the drag ends.
    if (onShow && (g_.cause == Cause::User || g_.deferred) && pointerHeld()) {
        g_.deferred = true;
        if (!dragTimer_) {
            dragTimer_ = new QTimer(window_);
            dragTimer_->setInterval(kDragPollMs);
            QObject::connect(dragTimer_, &QTimer::timeout, window_, [this] {
                if (pointerHeld() || g_.changes > 0)
                    return;
                dragTimer_->stop();
                AtEventBoundary({&name_, "Resize"}, [&] { change(Cause::User, [] {}); });
            });
        }
        dragTimer_->start();
        return;
    }
    g_.deferred = false;
    if (dragTimer_)
        dragTimer_->stop();
    const QSize size(client.width(), client.height() + menuHeight());
    const QMargins m = margins();
    const QRect want(QPoint(px(left_), px(top_)) + QPoint(m.left(), m.top()), size);
    // A window that opens where the window system puts it is only sized.
    const bool sizeOnly = g_.placeFromSystem || (!g_.shownOnce && !g_.placeGiven &&
                                                 startUpPosition_ == StartUpPosition::SystemDefault);
    if (sizeOnly)
        g_.placeFromSystem = true;
    const QRect was = systemGeometry();
    const QRect asked = sizeOnly ? QRect(was.topLeft(), size) : want;
    if (was != asked) {
        g_.applying = true;
        QWindow* w = window_->windowHandle();
        if (sizeOnly) {
            // No place given: the window system keeps its choice of one.
            window_->resize(size);
            if (onShow && w && w->geometry().size() != size)
                w->resize(size);
        } else {
            window_->setGeometry(asked);
            // A widget that did not hear where the window went thinks it
            // is there already and asks nothing: the window is asked itself.
            if (onShow && w && w->geometry() != asked)
                w->setGeometry(asked);
        }
        g_.applying = false;
        if (onShow) {
            if (g_.recent.size() >= 8)
                g_.recent.erase(g_.recent.begin());
            g_.recent.push_back(asked);
            awaitAnswer();
        }
    }
    g_.asked = asked;
    g_.marginsUsed = m;
}

QSizeF Form::mostAsked()
{
    constexpr double any = std::numeric_limits<double>::max();
    return g_.holding ? LargestSize() : QSizeF(any, any);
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
    g_.placeAsked = true;
    g_.placeGiven = true;
    g_.placeFromSystem = false;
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
        g_.placedByCode = true;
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
        if (!v && shown && g_.placeFromSystem) {
            // Where the window system put it, kept for the next showing.
            takePlace(framePlace());
            g_.placeFromSystem = false;
        }
        visible_ = v;
        if (v && !g_.shownOnce && !shown) {
            // The first showing lays the window out, measured on the screen
            // it opens on; the end of the change places it by its final size.
            runResize();
        }
    });
}

// ---- what the window system does

bool Form::answering(bool place, bool size) const
{
    if (!g_.awaiting)
        return false;
    const QRect now = systemGeometry();
    return std::any_of(g_.recent.begin(), g_.recent.end(), [&](const QRect& r) {
        return (!place || r.topLeft() == now.topLeft()) && (!size || r.size() == now.size());
    });
}

void Form::userResized(int clientW, int clientH)
{
    if (g_.applying)
        return;
    if (answering(false, true)) {
        // A size this program asked for: the answer to a request, the last
        // one or an earlier one; the check sees to it once all have come.
        awaitAnswer();
        return;
    }
    if (QSize(clientW, clientH) == clientPixels())
        return; // our own size arriving late from the window system
    AtEventBoundary({&name_, "Resize"}, [&] {
        change(Cause::User, [&] {
            // A drag of a top or left edge moves the window too.
            if (!g_.placeFromSystem)
                takePlace(framePlace());
            width_ = clientW * kTwipsPerPixel + allowanceW();
            height_ = clientH * kTwipsPerPixel + allowanceH();
            central_->resize(clientPixels());
            runResize();
        });
    });
}

void Form::userMoved()
{
    // A hidden window is moved by the window system alone (taking its frame
    // away).
    if (g_.applying || !window_->isVisible())
        return;
    observeFrame();
    if (answering(true, false)) {
        // A place this program asked for: Left and Top keep the last one.
        awaitAnswer();
        return;
    }
    const QPoint at = framePlace();
    takePlace(at);
    g_.placeFromSystem = false;
    if (g_.awaiting) {
        // The window manager's own doing, most likely: checked with the rest.
        awaitAnswer();
        return;
    }
    const QRect frame(at, outerPixels());
    g_.userOffArea = !areaHolding(frame).contains(frame);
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
    if (!frame_.known() || g_.placeFromSystem || g_.changes > 0 || margins() == g_.marginsUsed)
        return;
    // Placed with other margins than the frame it has now (guessed before
    // it was seen, or a window manager framed it late): placed again at Left
    // and Top, so that the frame, title bar and all, is where it was asked.
    placeAgain();
}

void Form::placeAgain()
{
    AtEventBoundary({&name_, "Resize"}, [&] { change(Cause::Frame, [&] { g_.placeAsked = true; }); });
}

void Form::awaitAnswer()
{
    if (offscreen() || !window_->isVisible())
        return;
    if (!g_.awaiting) {
        g_.awaiting = true;
        answerSince_ = secondsNow();
    }
    if (!answerTimer_) {
        answerTimer_ = new QTimer(window_);
        answerTimer_->setSingleShot(true);
        QObject::connect(answerTimer_, &QTimer::timeout, window_, [this] { checkAnswer(); });
    }
    // Quiet for a while, or waited for long enough: answered.
    if (!answerTimer_->isActive() || secondsNow() - answerSince_ < kAnswerLongestSeconds)
        answerTimer_->start(kAnswerQuietMs);
}

void Form::checkAnswer()
{
    if (!g_.awaiting)
        return;
    if (g_.changes > 0 || g_.deferred) {
        answerTimer_->start(kAnswerQuietMs);
        return;
    }
    syncWidget();
    const QRect now = systemGeometry();
    const bool stale = answering(true, true);
    g_.awaiting = false;
    g_.recent.clear();
    if (!window_->isVisible())
        return;
    frame_.observe(window_->windowHandle(), borderStyle_ != FormBorderStyle::None);
    if (now == g_.asked) {
        g_.corrected = false;
        observeFrame();
        return;
    }
    // The window system did otherwise than asked last: an answer to an
    // earlier request came last, or it went its own way (a window manager's
    // rule, or the user meanwhile). Put right once; a window system that
    // keeps its own way is then left to it.
    const bool again = !g_.corrected;
    g_.corrected = true;
    g_.placeFromSystem = false;
    if (!stale && now.size() != g_.asked.size()) {
        // Another size: taken as the user's resize is (which fits it again).
        if (again)
            userResized(now.width(), now.height() - menuHeight());
        return;
    }
    if (stale) {
        // Left, Top and the size still hold what was asked last.
        if (again)
            placeAgain();
        return;
    }
    // Another place (Left and Top have followed it): put on the work area
    // if the window system left it off.
    const QRect frame(framePlace(), outerPixels());
    g_.userOffArea = !areaHolding(frame).contains(frame);
    if (g_.userOffArea && again)
        placeAgain();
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

bool Form::pointerHeld()
{
#if BRINDLEWICK_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    if (!r)
        return false;
    const bool held = r->mask & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3);
    free(r);
    return held;
#else
    return false;
#endif
}

} // namespace platform
