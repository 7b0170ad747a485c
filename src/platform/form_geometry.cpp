// A form's size and place: the changes that set them, the one fit to the
// screen's work area, at most one request to the window system per change,
// and the check of the window manager's answer to it. All in Qt's logical
// pixels; what crosses to the X server goes through NativeWindow.
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/form_window.h"
#include "platform/native_window.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

namespace {

// The frame of the last framed window the window system showed: the best
// guess for a window not shown yet (all are framed alike).
QMargins& lastFramed()
{
    static QMargins m;
    return m;
}

// How many requests awaiting their answers are remembered: enough for the
// changes of a busy layout, not so many that an old one is mistaken for an
// answer.
constexpr std::size_t kKeptRequests = 8;
// How often a window whose answers are awaited looks whether its window
// manager is still there.
constexpr int kAnswerWatchMs = 1000;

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

} // namespace

// ---- the frame's margins

QMargins FrameMargins::get(bool border) const
{
    if (known_)
        return m_;
    return border ? lastFramed() : QMargins();
}

bool FrameMargins::observe(const QWindow* w, const QMargins& m, bool border)
{
    // Hidden, a window has no frame (the window system takes it away). By
    // the time it is exposed its frame is there: none then is none at all.
    if (!w || !w->isVisible())
        return false;
    if (m.isNull() && !w->isExposed())
        return false;
    const bool inState = w->windowStates() & kSystemStates;
    if (left_ && m == *left_ && !inState)
        return false; // still the frame of the state it left
    left_.reset();
    const bool changed = !known_ || m != m_;
    m_ = m;
    known_ = true;
    if (border && !m.isNull() && !inState)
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
    return geometry_.place != Place::Code && startUpPosition_ != StartUpPosition::SystemDefault;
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
    // The X server's word, in Qt's pixels: Qt's copy may be a rectangle it
    // asked for itself (a showing, a change of the window's type), before
    // the window manager has answered.
    if (const std::optional<QRect> now = native_.geometry())
        return *now;
    // Qt's window holds the window system's last word; the widget may not
    // have heard it (Qt tells no move when the place is the one it last
    // reported, even if a request went elsewhere meanwhile).
    return w->geometry();
}

bool Form::stateFromSystem() const
{
    const QWindow* w = window_->windowHandle();
    return w && (w->windowStates() & kSystemStates);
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
        st.sizeWished = false;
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
    // The sizes a layout sets are the layout's (the overview follows its
    // picture), not a wish of the code's that ends a maximised state.
    const bool wished = geometry_.sizeWished;
    const auto done = qScopeGuard([this, wished] { geometry_.sizeWished = wished; });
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
        if (pull && st.place != Place::System) {
            QPoint at = frame.topLeft();
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
            frame.moveTopLeft(at);
            st.userOffArea = false;
        }
        if (frame.topLeft() != QPoint(px(left_), px(top_))) {
            takePlace(frame.topLeft());
            moved = true;
            if (st.place == Place::Taken)
                st.place = Place::Code;
        }
    }
    // A user's change that the fit did not move keeps the window where the
    // window system has it, asking for the size alone: a place worked out
    // again from the frame's margins could move it, as the window manager
    // may tell a new frame only after the size (a maximised window restored).
    applyGeometry(st.cause == Cause::User && !moved && !opening);
    if (opening) {
        st.shownOnce = true;
        const RequestMark mark = RequestMark::now();
        st.applying = true;
        window_->setVisible(true);
        st.applying = false;
        // The window manager's placing and framing answer the showing.
        if (native_.windowManagerRuns())
            awaitAnswer(st.asked, mark);
    }
}

bool Form::mustWait() const
{
    // A pointer held stops every request (the user may be dragging the
    // frame); the keyboard taken by the window manager (a move or resize by
    // keys) only what the user's own change asked. The program's own menus
    // take it too, but are no hold (see XWatch).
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

void Form::awaitAnswer(const QRect& asked, RequestMark mark, bool sizeAlone)
{
    auto& pending = geometry_.pending;
    if (pending.size() >= kKeptRequests)
        pending.erase(pending.begin());
    std::optional<QMargins> in;
    if (sizeAlone && frame_.known())
        in = margins();
    pending.push_back({asked, mark, in, std::nullopt, false});
    watchAnswers();
}

void Form::watchAnswers()
{
    // A window manager that goes away never answers; nothing tells the
    // program so when the window was not framed yet (its showing never
    // reached the screen). One that runs may have dropped the showing:
    // Openbox, starting, takes no notice of a window that asks to be shown
    // meanwhile, and it stayed off the screen. Looked at while answers are
    // awaited.
    if (!answerWatch_) {
        answerWatch_ = new QTimer(window_);
        answerWatch_->setInterval(kAnswerWatchMs);
        QObject::connect(answerWatch_, &QTimer::timeout, window_, [this] {
            if (!awaitingAnswer())
                answerWatch_->stop();
            else if (native_.windowManagerRuns())
                native_.mapIfLost();
            else
                windowManagerMayBeGone();
        });
    }
    if (!answerWatch_->isActive())
        answerWatch_->start();
}

void Form::windowManagerMayBeGone()
{
    auto& st = geometry_;
    if (!awaitingAnswer() || !window_->isVisible() || native_.windowManagerRuns())
        return;
    // What was awaited is done again without one: the window shown, where
    // the model has it. (A keyboard it held is free: the server tells the
    // grab's end as it goes.)
    st.pending.clear();
    st.endingState.reset();
    native_.mapIfLost();
    placeAgain();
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
    if (geometry_.place != Place::System) {
        takePlace(framePlace());
        geometry_.place = Place::Taken;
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
    if (onShow && stateFromSystem()) {
        // A state the window manager chose (maximised) is the user's: what
        // the user or the window system changed keeps it. A size the code
        // set on purpose (a command of the user's) is a new wish, which
        // ends it; what the code asks only to fit or follow is asked as it
        // is, and the window manager's answer keeps the state.
        if (st.cause != Cause::Code) {
            const QRect now = systemGeometry();
            if (!st.toldInState)
                st.toldInState = GeometryState::Told{now.size(), now};
            st.toldInState->last = now;
            return;
        }
        if (st.sizeWished && !mustWait())
            endSystemState();
    }
    // The state's end asked: the window manager puts back the size from
    // before it, and only then is the wished one asked (asked at once, a
    // busy Openbox restored the old size over it).
    if (onShow && st.endingState)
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
    const bool sizeOnly = st.place == Place::System || (!st.shownOnce && st.place == Place::Design &&
                                                        startUpPosition_ == StartUpPosition::SystemDefault);
    if (sizeOnly)
        st.place = Place::System;
    // Where the window is: a request still unanswered may never be (the
    // window manager busy, or gone), so it holds back no later one.
    const QRect was = systemGeometry();
    const bool sizeAlone = sizeOnly || (keepPlace && onShow);
    const QRect asked =
        native_.clamped(sizeAlone ? QRect(was.topLeft(), size) : want, window_->minimumSize(), window_->maximumSize());
    if (was != asked) {
        st.applying = true;
        const auto done = qScopeGuard([&] { st.applying = false; });
        if (onShow && window_->windowHandle()) {
            const RequestMark mark = RequestMark::now();
            // The window itself is asked, once: the widget may not know where
            // the window is (see systemGeometry) and would ask again. A window
            // whose place is the system's choice is asked no place. Through
            // Qt's window (no X), the widget hears of it only later: told now.
            if (!native_.ask(asked, sizeAlone))
                syncWidget();
            if (native_.windowManagerRuns())
                awaitAnswer(asked, mark, sizeAlone);
        } else if (sizeAlone) {
            window_->resize(asked.size());
        } else {
            window_->setGeometry(asked);
        }
    }
    st.asked = asked;
    st.marginsUsed = m;
}

void Form::endSystemState()
{
    auto& st = geometry_;
    // The state's frame goes with it: the request is worked out with the
    // frame the window had before (all framed alike), until it is seen.
    frame_.leaving(margins());
    const RequestMark mark = RequestMark::now();
    st.applying = true;
    window_->setWindowState(window_->windowState() & ~kSystemStates);
    st.applying = false;
    if (native_.windowManagerRuns()) {
        st.endingState = mark;
        watchAnswers();
    }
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
        geometry_.sizeWished = true;
        central_->resize(clientPixels());
        runResize();
    });
}

void Form::setWidth(double v) { setOuterSize(width_, v); }
void Form::setHeight(double v) { setOuterSize(height_, v); }

void Form::askPlace()
{
    auto& st = geometry_;
    st.placeAsked = true;
    st.place = st.place == Place::Design || st.place == Place::Moved ? Place::Moved : Place::Code;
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
        geometry_.sizeWished = true;
        central_->resize(clientPixels());
        runResize();
    });
}

void Form::inOneChange(const std::function<void()>& body) { change(Cause::Code, body); }

void Form::setPlace(double& field, double v)
{
    change(Cause::Code, [&] {
        field = v;
        askPlace();
        // A window placed by the code opens there, not centred.
        geometry_.place = Place::Code;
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
        central_->resize(clientPixels());
        runResize();
    });
}

void Form::setVisible(bool v)
{
    change(Cause::Code, [&] {
        const bool shown = window_->isVisible();
        if (!v && shown && geometry_.place == Place::System) {
            // Where the window system put it, kept for the next showing.
            takePlace(framePlace());
            geometry_.place = Place::Code;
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
    // What comes before the window manager's word on a state the program
    // ended is the size from before the state: the wish stands.
    if (geometry_.applying || awaitingAnswer())
        return;
    if (QSize(clientW, clientH) == clientPixels())
        return; // the size the model has already
    AtEventBoundary({&name_, "Resize"}, [&] { change(Cause::User, [&] { takeUsersSize(QSize(clientW, clientH)); }); });
}

void Form::systemStateLeft()
{
    auto& st = geometry_;
    const auto told = std::exchange(st.toldInState, std::nullopt);
    // Ended by the program's own wish: its request sees to the window.
    if (st.applying || st.endingState || !window_->isVisible())
        return;
    // Restored by the user or the window manager: fitted to the area as any
    // change of the user's. One that tells the state's end first then tells
    // the size, a change of the user's like any other. One that tells the
    // restored size first (xfwm4) did so while the state still held, when
    // nothing could be asked: a window told outside the area then is
    // fitted, once the window manager has answered a request for the
    // frame's extents, after all it does for the restore. Only a size other
    // than the state's own is such a restore: Openbox moves the window at
    // that size while the state holds (or tells the maximised size at the
    // old place before the move), and resizes it after the state's end,
    // when a busy Openbox may already have answered the request; fitting
    // that halfway window undid the restore.
    if (told && told->last.size() != told->first && !areaHolding(told->last).contains(told->last))
        st.fitOnExtents = native_.requestFrameExtents();
}

void Form::frameExtentsTold(quint32 sequence)
{
    auto& st = geometry_;
    // Told after the request was taken: the answer (the restore may have
    // told other extents before).
    if (!st.fitOnExtents || !st.fitOnExtents->passed(sequence))
        return;
    st.fitOnExtents.reset();
    if (!window_->isVisible() || stateFromSystem())
        return;
    const QRect now = systemGeometry();
    if (!areaHolding(now).contains(now))
        fitRestored();
}

void Form::fitRestored()
{
    auto& st = geometry_;
    AtEventBoundary({&name_, "Resize"}, [&] {
        change(Cause::User, [&] {
            // Pulled onto the area as far as it fits, wherever the user left
            // it before the state.
            st.userOffArea = false;
            takeUsersSize(clientOf(systemGeometry().size()));
        });
    });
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
    if (awaitingAnswer())
        return;
    takeUsersPlace();
}

void Form::takeUsersPlace()
{
    const QPoint at = framePlace();
    takePlace(at);
    geometry_.place = Place::Taken;
    const QRect frame(at, outerPixels());
    geometry_.userOffArea = !areaHolding(frame).contains(frame);
}

void Form::watchFrame()
{
    QWindow* w = window_->windowHandle();
    if (!w || w->findChild<FrameWatch*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    w->installEventFilter(new FrameWatch(*this, w));
}

void Form::nativeWindowMade()
{
    QWindow* w = window_->windowHandle();
    native_.made(w);
    watchFrame();
    // A new native window takes its size hints from Qt's window, whose base
    // size stays -1 x -1 unless the widget's limits are handed down (a menu
    // bar's height is; a window without one has none). At a scale, Qt writes
    // the base with an increment, and a window manager adding whole
    // increments to it unsigned (Fluxbox) opened the window some 65536
    // pixels wide.
    if (w)
        w->setBaseSize(QSize(0, 0));
}

void Form::framedLate(bool extents, quint32 sequence)
{
    if (mayBeFramedLate())
        frameMayHaveChanged();
    if (extents)
        frameExtentsTold(sequence);
}

void Form::mappedWhileHidden()
{
    // Mapped by the X server alone (a window manager that went away maps
    // the windows it kept): the program holds it hidden, and so it stays.
    native_.unmap();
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
    frame_.observe(window_->windowHandle(), native_.frameMargins(), borderStyle_ != FormBorderStyle::None);
    const auto& st = geometry_;
    if (!frame_.known() || st.place == Place::System || st.changes > 0 || margins() == st.marginsUsed)
        return;
    // A maximised window's frame is the window manager's to change; before
    // the window manager's word, the answer's check looks again.
    if (stateFromSystem() || awaitingAnswer())
        return;
    if (st.place == Place::Taken) {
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
    auto& st = geometry_;
    if (st.endingState && st.endingState->passed(sequence)) {
        // The window manager's word on the state's end: the model's size
        // and place are asked now. Openbox restores in steps (it moves the
        // window, then resizes it), so its old size may still overtake
        // that request: an answer of another size asks it again.
        st.endingState.reset();
        markRequests([this] { placeAgain(); }, [](Request& r) { r.wish = true; });
        return;
    }
    // Told after the last request went out: the window manager's answer to
    // it, if it answers (or to an earlier one, which the check tells apart).
    if (!st.pending.empty() && st.pending.back().mark.passed(sequence))
        checkAnswer();
}

void Form::keyboardTaken(bool taken)
{
    geometry_.keyboardTaken = taken;
    if (!taken)
        userLetGo();
}

void Form::markRequests(const std::function<void()>& body, const std::function<void(Request&)>& mark)
{
    auto& pending = geometry_.pending;
    pending.clear();
    body();
    for (Request& r : pending)
        mark(r);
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
    const Request last = st.pending.back();
    if (!window_->isVisible()) {
        st.pending.clear();
        return;
    }
    {
        // The widget told where the window is; what it reports is not the
        // user's.
        st.applying = true;
        const auto done = qScopeGuard([&] { st.applying = false; });
        syncWidget();
    }
    const bool asAsked = now == st.asked || (st.place == Place::System && now.size() == st.asked.size());
    // The window system did otherwise than asked last. The user holding the
    // window, or a state the window manager chose: the user's doing. A
    // correction answered as it was before: the window manager's way, left
    // to it.
    const bool users = !asAsked && (services().pointerHeld() || st.keyboardTaken || stateFromSystem());
    const bool leftToIt = !asAsked && !users && last.corrects == now;
    st.pending.clear();
    if (asAsked) {
        // Where it was asked, but maybe in another frame than the request
        // was worked out with (the frame's events before the answer were
        // not looked at): placed again if so.
        observeFrame();
    } else if (users) {
        takeUsers(now);
    } else if (leftToIt) {
        takeUsersPlace();
    } else {
        markRequests([&] { correct(now, last); }, [&](Request& r) { r.corrects = now; });
    }
}

void Form::correct(const QRect& now, const Request& last)
{
    auto& st = geometry_;
    // The wish after a state's end, overtaken by the old size restored late:
    // asked again.
    if (last.wish && now.size() != st.asked.size()) {
        placeAgain();
        return;
    }
    if (now.size() != st.asked.size()) {
        // Another size: taken as the user's resize is (which fits it again).
        takeUsers(now);
        return;
    }
    // Moved in answer to a size alone, in the same frame: a window manager
    // that keeps the centre rather than the place (FVWM), not a frame grown
    // round the window. Put back where it was; that request asks the place
    // too, so this is done once.
    if (last.sizeAloneIn && now.size() == last.asked.size() && *last.sizeAloneIn == margins() &&
        native_.frameMargins() == margins()) {
        placeAgain();
        return;
    }
    // Another place (Left and Top follow it): put on the work area if the
    // window system left it off.
    takeUsersPlace();
    if (st.userOffArea)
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
