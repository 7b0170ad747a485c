#include "platform/form.h"

#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/units.h"
#include "platform/view.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTimer>
#include <QScopeGuard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define BRINDLEWICK_XCB_EVENTS 1
#else
#define BRINDLEWICK_XCB_EVENTS 0
#endif

namespace platform {

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form& f) : form_(f) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QMainWindow::resizeEvent(e);
        if (QWidget* c = centralWidget())
            form_.userResized(c->width(), c->height());
    }
    void moveEvent(QMoveEvent* e) override
    {
        QMainWindow::moveEvent(e);
        form_.userMoved();
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The form decides; the window itself never closes on its own.
        e->ignore();
        AtEventBoundary({&form_.Name(), "Unload"}, [&] { form_.userClosing(); });
    }

private:
    Form& form_;
};

namespace {

// Tells the form when the window system may have framed its window: the
// frame's extents are known only once the framed window is shown.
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

#if BRINDLEWICK_XCB_EVENTS
// Under X a window manager may make a shown window's frame known after
// the window's Expose, by events that Qt turns into nothing the window
// sees: _NET_FRAME_EXTENTS published later, nothing else changing (a
// PropertyNotify; a frame drawn round the window, not a window round it,
// is known from this alone), or a frame window of the window's size grown
// round it later (the window moves inside it, staying put on the screen:
// a ConfigureNotify, no Move). A reparenting needs none of this: the
// window is mapped afresh in its frame, and exposed there. A window that
// may still get a frame is told after Qt has taken such an event in.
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
        case XCB_REPARENT_NOTIFY: window = reinterpret_cast<const xcb_reparent_notify_event_t*>(e)->window; break;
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

// Routes key events to the form that previews them: once per key event,
// before the focused control sees it.
class KeyPreviewFilter : public QObject {
public:
    static KeyPreviewFilter& instance()
    {
        static KeyPreviewFilter* f = [] {
            auto* k = new KeyPreviewFilter;
            qApp->installEventFilter(k);
            return k;
        }();
        return *f;
    }
    void add(Form* f, QWidget* w) { forms_.push_back({f, w}); }
    void remove(Form* f)
    {
        forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [f](const auto& p) { return p.first == f; }),
                     forms_.end());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // A key that a widget does not take travels on to its parents as the
        // same event: the form sees it once, at its first receiver.
        const Seen seen{e, e->type(), ke->key(), ke->timestamp(), ke->isAutoRepeat()};
        if (seen == last_)
            return false;
        last_ = seen;
        for (const auto& entry : forms_) {
            Form* form = entry.first;
            if (w->window() != entry.second || !form->KeyPreview())
                continue;
            if (e->type() == QEvent::KeyRelease && ke->isAutoRepeat())
                return true; // held keys: presses repeat, releases do not
            const int code = keyCode(*ke);
            const bool press = e->type() == QEvent::KeyPress;
            if (code)
                AtEventBoundary({&form->Name(), press ? "KeyDown" : "KeyUp"},
                                [&] { form->keyEvent(press, code, shiftCode(ke->modifiers())); });
            // A handler that ran a modal box saw other keys meanwhile; this
            // key, travelling on to the parents when no widget takes it, is
            // still the one already handled.
            last_ = seen;
            return programEnding();
        }
        return false;
    }

private:
    struct Seen {
        QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 timestamp = 0;
        bool repeat = false;
        bool operator==(const Seen&) const = default;
    };
    std::vector<std::pair<Form*, QWidget*>> forms_;
    Seen last_;
};

} // namespace

namespace {
// Every window alive, so that an unloaded window's dialogs can be told.
std::vector<Form*>& liveForms()
{
    static std::vector<Form*> forms;
    return forms;
}
} // namespace

Form::Form(QString name, bool hasMenuBar) : name_(std::move(name)), window_(new FormWindow(*this))
{
    liveForms().push_back(this);
    auto* central = new ViewWidget([this](QPainter& p, QWidget& w) { p.fillRect(w.rect(), toQColor(backColor_)); });
    central->setMouseTracking(true);
    central_ = central;
    window_->setCentralWidget(central_);
    if (hasMenuBar)
        window_->setMenuBar(new QMenuBar);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);

    // The bare background: only events aimed at the central widget itself.
    class BackgroundRelay : public QObject {
    public:
        explicit BackgroundRelay(Form& f) : QObject(f.central_), f_(f) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o != f_.central_)
                return false;
            auto fire = [&](std::function<void(int, int, float, float)>& h, const char* event, int button) {
                auto* me = static_cast<QMouseEvent*>(e);
                if (!h)
                    return;
                const float x = std::floor(me->position().x()) * kTwipsPerPixel;
                const float y = std::floor(me->position().y()) * kTwipsPerPixel;
                AtEventBoundary({&f_.Name(), event}, [&] { h(button, shiftCode(me->modifiers()), x, y); });
            };
            switch (e->type()) {
            case QEvent::MouseButtonPress: fire(f_.MouseDown, "MouseDown", buttonCode(static_cast<QMouseEvent*>(e)->button())); break;
            case QEvent::MouseButtonRelease: fire(f_.MouseUp, "MouseUp", buttonCode(static_cast<QMouseEvent*>(e)->button())); break;
            case QEvent::MouseMove: fire(f_.MouseMove, "MouseMove", buttonCode(static_cast<QMouseEvent*>(e)->buttons())); break;
            default: break;
            }
            return false;
        }

    private:
        Form& f_;
    };
    central_->installEventFilter(new BackgroundRelay(*this));
    KeyPreviewFilter::instance().add(this, window_);
    applyGeometry();
}

Form::~Form()
{
    auto& live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (Form* f : live)
        if (f->owner_ == this)
            f->owner_ = nullptr;
    KeyPreviewFilter::instance().remove(this);
    delete window_;
}

void Form::setOwner(Form* owner)
{
    if (owner == this)
        owner = nullptr;
    owner_ = owner;
    applyOwner();
}

void Form::applyOwner()
{
    // The window system's own tie (a transient window): the owner's native
    // window is made if it has none yet, so the tie holds from the first showing.
    QWindow* parent = nullptr;
    if (owner_) {
        owner_->window_->winId();
        parent = owner_->window_->windowHandle();
        // Window systems keep only a dialog above its owner.
        if (window_->windowType() != Qt::Dialog) {
            const bool shown = window_->isVisible();
            window_->setWindowFlags((window_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            watchFrame();
            if (shown)
                window_->show();
        }
    }
    if (!parent && !window_->windowHandle())
        return;
    window_->winId();
    if (QWindow* w = window_->windowHandle())
        w->setTransientParent(parent);
}

void Form::retiring()
{
    retired_ = true;
    // A copy: a dialog told here may unload itself.
    const std::vector<Form*> live = liveForms();
    for (Form* f : live) {
        if (f->owner_ != this || f->retired_)
            continue;
        f->setOwner(nullptr);
        if (f->OwnerGone)
            f->OwnerGone();
    }
}

void Form::BringToFront()
{
    if (!window_->isVisible())
        return;
    // Off screen there is no stacking to change (and Qt would complain).
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window_->raise();
    window_->activateWindow();
}

QWidget* Form::clientWidget() const { return central_; }
QMainWindow* Form::window() const { return window_; }
QMenuBar* Form::menuBar() const { return window_->menuWidget() ? window_->menuBar() : nullptr; }

double Form::allowanceH() const
{
    return (borderStyle_ == 0 ? 0 : kCaptionTwips) + (menuBar() ? kMenuBarTwips : 0);
}

void Form::setBorderStyle(int s)
{
    if (s == borderStyle_)
        return;
    borderStyle_ = s;
    window_->setWindowFlag(Qt::FramelessWindowHint, s == 0);
    frameKnown_ = false;
    watchFrame();
    applyGeometry();
    runResize();
}

int Form::menuHeight() const { return menuBar() ? menuBar()->sizeHint().height() : 0; }

double Form::ScaleWidth() const { return std::max(0.0, width_ - allowanceW()); }
double Form::ScaleHeight() const { return std::max(0.0, height_ - allowanceH()); }

void Form::applyGeometry()
{
    applying_ = true;
    const int cw = std::max(0, twipsToPixels(ScaleWidth()));
    const int ch = std::max(0, twipsToPixels(ScaleHeight()));
    window_->resize(cw, ch + menuHeight());
    central_->resize(cw, ch);
    applying_ = false;
}

void Form::runResize(bool fitAfter)
{
    const double wasW = width_, wasH = height_;
    {
        ++layouts_;
        const auto done = qScopeGuard([this] { --layouts_; });
        if (Resize)
            Resize();
    }
    // A size asked for inside a layout is taken as it is: a fit there would
    // run the layout again from inside itself, which may ask again, without
    // end. The outermost layout of a window on show that changed its size
    // fits it, once.
    if (layouts_ == 0 && !holding_ && window_->isVisible() && (fitAfter || width_ != wasW || height_ != wasH))
        placeFrame(framePlace());
}

QSizeF Form::mostAsked()
{
    constexpr double any = std::numeric_limits<double>::max();
    return holding_ ? LargestSize() : QSizeF(any, any);
}

void Form::holdingLayout()
{
    const bool was = holding_;
    holding_ = true;
    const auto done = qScopeGuard([this, was] { holding_ = was; });
    runResize();
}

void Form::setOuterSize(double& field, double v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    const QSizeF most = mostAsked();
    v = std::min(v, &field == &width_ ? most.width() : most.height());
    if (v == field)
        return;
    field = v;
    applyGeometry();
    // A window on show that grows past the work area is held inside it
    // before its layout; a hidden one is when it is placed or shown.
    if (window_->isVisible() && layouts_ == 0)
        placeFrame(framePlace(), false);
    runResize();
}

void Form::setWidth(double v) { setOuterSize(width_, v); }
void Form::setHeight(double v) { setOuterSize(height_, v); }

namespace {
// The frame of the last framed window the window system showed: the best
// guess for a window not shown yet (all are framed alike).
QMargins& lastFrame()
{
    static QMargins m;
    return m;
}
} // namespace

QMargins Form::frameExtents()
{
    if (window_->isVisible())
        if (QWindow* w = window_->windowHandle()) {
            // Hidden, a window has no frame (the window system takes it
            // away), so only a shown window's extents are kept. By the time
            // it is exposed its frame is there: none then is no frame at all
            // (no window manager, or a window without a border), which must
            // count as known too, or every later move would wait for it.
            const QMargins m = w->frameMargins();
            if (!m.isNull() || w->isExposed()) {
                // A window manager may frame a window after showing it: a
                // framed window's first margins after none are taken, and
                // its place is checked again then, once.
                if (!m.isNull() && frameKnown_ && frame_.isNull() && borderStyle_ != 0 && !framed_)
                    lateFrame_ = true;
                if (!m.isNull())
                    framed_ = true;
                frame_ = m;
                frameKnown_ = true;
                if (borderStyle_ != 0)
                    lastFrame() = m;
            }
        }
    if (frameKnown_)
        return frame_;
    return borderStyle_ == 0 ? QMargins() : lastFrame();
}

QPoint Form::framePlace()
{
    const QMargins m = frameExtents();
    return window_->geometry().topLeft() - QPoint(m.left(), m.top());
}

QSize Form::outerSize() { return window_->size().grownBy(frameExtents()); }

QSize Form::largestClient(const QRect& area)
{
    const QMargins m = frameExtents();
    return {std::max(1, area.width() - m.left() - m.right()),
            std::max(1, area.height() - m.top() - m.bottom() - menuHeight())};
}

QRect Form::areaHolding(const QRect& frame)
{
    // A window without a border (the full-screen window) has no title bar
    // or menus to lose, and may cover its whole screen.
    const ScreenArea s = screenHolding(frame);
    return borderStyle_ == 0 ? s.screen : s.work;
}

QSizeF Form::LargestSize()
{
    const QRect area = areaHolding(frameRect());
    if (area.isEmpty())
        return {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const QSize most = largestClient(area);
    return {most.width() * kTwipsPerPixel + allowanceW(), most.height() * kTwipsPerPixel + allowanceH()};
}

bool Form::fitWorkArea(QPoint& frameAt)
{
    const QRect area = areaHolding(QRect(frameAt, outerSize()));
    if (area.isEmpty())
        return false;
    bool resized = false;
    if (layouts_ == 0) {
        const QSize most = largestClient(area);
        if (twipsToPixels(ScaleWidth()) > most.width()) {
            width_ = most.width() * kTwipsPerPixel + allowanceW();
            resized = true;
        }
        if (twipsToPixels(ScaleHeight()) > most.height()) {
            height_ = most.height() * kTwipsPerPixel + allowanceH();
            resized = true;
        }
        if (resized)
            applyGeometry();
    }
    const QSize outer = outerSize();
    frameAt.setX(std::max(area.left(), std::min(frameAt.x(), area.right() + 1 - outer.width())));
    frameAt.setY(std::max(area.top(), std::min(frameAt.y(), area.bottom() + 1 - outer.height())));
    return resized;
}

bool Form::placeFrame(QPoint to, bool layout)
{
    const QPoint asked = to;
    const bool resized = fitWorkArea(to);
    if (to != asked) {
        left_ = to.x() * kTwipsPerPixel;
        top_ = to.y() * kTwipsPerPixel;
    }
    // The client area is placed, by the frame's extents inside the frame:
    // asking for the frame's place instead leaves the window system to
    // work the frame out, and a hidden window, having none, then gets its
    // client area there with the title bar above it.
    const QMargins m = frameExtents();
    applying_ = true;
    window_->setGeometry(QRect(to + QPoint(m.left(), m.top()), window_->size()));
    applying_ = false;
    if (frameKnown_)
        pendingFrame_.reset();
    else
        pendingFrame_ = to;
    if (resized && layout)
        holdingLayout();
    return resized;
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
    return borderStyle_ != 0 && !framed_ && window_->isVisible();
}

void Form::frameMayHaveChanged()
{
    if (!window_->isVisible())
        return;
    frameExtents();
    if (lateFrame_) {
        // Placed while it had no frame: the frame now goes where the window
        // was asked for (or last moved), instead of round it.
        lateFrame_ = false;
        if (!pendingFrame_)
            pendingFrame_ = QPoint(twipsToPixels(left_), twipsToPixels(top_));
    }
    if (!pendingFrame_ || !frameKnown_)
        return;
    const QPoint want = *pendingFrame_;
    pendingFrame_.reset();
    // Placed again with the frame it really has, which may also make it
    // smaller to fit the work area (a layout, run as the user's resize is).
    AtEventBoundary({&name_, "Resize"}, [&] { placeFrame(want); });
}

void Form::Move(double left, double top, double width, double height)
{
    if (width < 0 || height < 0)
        raise(err::InvalidPropertyValue);
    left_ = left;
    top_ = top;
    const QSizeF most = mostAsked();
    width = std::min(width, most.width());
    height = std::min(height, most.height());
    const bool sized = width != width_ || height != height_;
    width_ = width;
    height_ = height;
    if (sized)
        applyGeometry();
    // Placed at its new size, which the work area may make smaller still:
    // either way one layout.
    if (placeFrame({twipsToPixels(left_), twipsToPixels(top_)}, false) || sized)
        runResize();
}

void Form::setLeft(double v)
{
    left_ = v;
    placedByCode_ = true;
    placeFrame({twipsToPixels(left_), twipsToPixels(top_)});
}

void Form::setTop(double v)
{
    top_ = v;
    placedByCode_ = true;
    placeFrame({twipsToPixels(left_), twipsToPixels(top_)});
}

namespace {
Form* g_mainForm = nullptr;
} // namespace

void setMainForm(Form* f) { g_mainForm = f; }
Form* mainForm() { return g_mainForm; }
const std::vector<Form*>& loadedForms() { return liveForms(); }

QRect Form::frameRect()
{
    if (window_->isVisible())
        return {framePlace(), outerSize()};
    if (shownOnce_ || placedByCode_ || startUpPosition_ == StartUpPosition::SystemDefault)
        return {QPoint(twipsToPixels(left_), twipsToPixels(top_)), outerSize()};
    return centredFrame();
}

QRect Form::centredFrame()
{
    // Over the main window, or on the work area of the screen it is on (the
    // primary screen's before it has opened).
    Form* owner = mainForm();
    const bool ownerPlaced = owner && owner != this && owner->shownOnce_;
    const QRect ownerFrame = ownerPlaced ? owner->frameRect() : QRect();
    const QPoint centre = startUpPosition_ == StartUpPosition::CenterOwner && ownerPlaced
                              ? ownerFrame.center()
                              : screenHolding(ownerFrame).work.center();
    const QSize size = outerSize();
    return {centre - QPoint(size.width() / 2, size.height() / 2), size};
}

void Form::placeForFirstShowing()
{
    if (!placedByCode_ && startUpPosition_ == StartUpPosition::SystemDefault) {
        // Where the window system puts it, no larger than the work area.
        QPoint at = framePlace();
        if (fitWorkArea(at))
            holdingLayout();
        return;
    }
    if (!placedByCode_) {
        // Made to fit the work area it opens on first, then centred at the
        // size it ends with.
        QPoint probe = centredFrame().topLeft();
        if (fitWorkArea(probe))
            holdingLayout();
        const QPoint at = centredFrame().topLeft();
        left_ = at.x() * kTwipsPerPixel;
        top_ = at.y() * kTwipsPerPixel;
    }
    // On the work area as far as it fits, where it then stays.
    placeFrame({twipsToPixels(left_), twipsToPixels(top_)});
}

void Form::setCaption(const QString& c)
{
    caption_ = c;
    window_->setWindowTitle(c);
}

void Form::setBackColor(Colour c)
{
    backColor_ = c;
    central_->update();
}

void Form::setVisible(bool v)
{
    const bool wasShown = window_->isVisible();
    if (!v && wasShown && !pendingFrame_) {
        // Where the frame is now, with the frame known while it is shown.
        const QPoint at = framePlace();
        left_ = at.x() * kTwipsPerPixel;
        top_ = at.y() * kTwipsPerPixel;
    }
    visible_ = v;
    if (v && !shownOnce_) {
        shownOnce_ = true;
        // The first showing lays the window out, then places it by its
        // final size.
        runResize();
        placeForFirstShowing();
    } else if (v && !wasShown) {
        // Asked for again: a window system may otherwise place a window
        // that comes back anew, away from where the user left it.
        placeFrame({twipsToPixels(left_), twipsToPixels(top_)});
    }
    window_->setVisible(v);
    if (v)
        watchFrame();
#if BRINDLEWICK_XCB_EVENTS
    if (v)
        LateFrameWatch::install();
#endif
}

void Form::Refresh() { window_->repaint(); }

void Form::userResized(int clientW, int clientH)
{
    if (applying_)
        return;
    if (clientW == twipsToPixels(ScaleWidth()) && clientH == twipsToPixels(ScaleHeight()))
        return; // our own size arriving late from the window system
    width_ = clientW * kTwipsPerPixel + allowanceW();
    height_ = clientH * kTwipsPerPixel + allowanceH();
    // Dragged past the work area, it is held there as a size of the code's
    // would be.
    AtEventBoundary({&name_, "Resize"}, [&] { runResize(true); });
}

void Form::userMoved()
{
    // A hidden window is moved by the window system alone (taking its frame
    // away); a place asked for holds until the frame is known.
    if (applying_ || !window_->isVisible())
        return;
    frameExtents();
    if (pendingFrame_ || lateFrame_) {
        frameMayHaveChanged();
        return;
    }
    const QPoint at = framePlace();
    left_ = at.x() * kTwipsPerPixel;
    top_ = at.y() * kTwipsPerPixel;
}

void Form::userClosing()
{
    if (Unload)
        Unload();
    else
        Hide();
}

void Form::keyEvent(bool press, int code, int shift)
{
    int k = code;
    if (press && KeyDown)
        KeyDown(k, shift);
    else if (!press && KeyUp)
        KeyUp(k, shift);
}

} // namespace platform
