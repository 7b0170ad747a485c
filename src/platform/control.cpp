#include "platform/control.h"

#include "platform/errors.h"
#include "platform/units.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

// Passes the widget's mouse events to the control's handlers and lets the
// widget go on with them (a scroll bar still scrolls, a box still toggles).
class EventRelay : public QObject {
public:
    explicit EventRelay(Control& c) : QObject(c.widget()), c_(c) {}

    void watch(QWidget* w)
    {
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            handleMouse(static_cast<QWidget*>(o), static_cast<QMouseEvent*>(e));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void handleMouse(QWidget* from, QMouseEvent* me)
    {
        QWidget* w = c_.widget();
        const QPointF local = from == w ? me->position() : QPointF(from->mapTo(w, me->position().toPoint()));
        // The classic kit reports whole pixels.
        const QPointF px(std::floor(local.x()), std::floor(local.y()));
        const int shift = shiftCode(me->modifiers());
        switch (me->type()) {
        case QEvent::MouseButtonDblClick:
            pressed_ |= buttonCode(me->button());
            if (c_.DblClick) {
                AtEventBoundary({&c_.Name(), "DblClick"}, [&] { c_.DblClick(); });
                return;
            }
            [[fallthrough]];
        case QEvent::MouseButtonPress: {
            const int b = buttonCode(me->button());
            pressed_ |= b;
            if (c_.MouseDown && c_.relaysPress()) {
                const QPointF u = c_.mouseToUser(px);
                AtEventBoundary({&c_.Name(), "MouseDown"}, [&] { c_.MouseDown(b, shift, float(u.x()), float(u.y())); });
            }
            return;
        }
        case QEvent::MouseMove: {
            const int held = buttonCode(me->buttons());
            pressed_ &= held;
            // A button still held from a press that another control took
            // belongs to that control, as under the classic kit's capture:
            // Qt hands the rest of the gesture to the widget under the
            // pointer when the pressed one hides (a float dropped by its
            // press), and the canvas must not see it as a drag of its own.
            if (held & ~pressed_)
                return;
            if (c_.MouseMove) {
                const QPointF u = c_.mouseToUser(px);
                AtEventBoundary({&c_.Name(), "MouseMove"}, [&] { c_.MouseMove(held, shift, float(u.x()), float(u.y())); });
            }
            return;
        }
        case QEvent::MouseButtonRelease: {
            const int b = buttonCode(me->button());
            // Only the control that took the press hears its release.
            if (!(pressed_ & b))
                return;
            pressed_ &= ~b;
            if (c_.MouseUp) {
                const QPointF u = c_.mouseToUser(px);
                AtEventBoundary({&c_.Name(), "MouseUp"}, [&] { c_.MouseUp(b, shift, float(u.x()), float(u.y())); });
            }
            const bool click = b == 1 && w->rect().contains(local.toPoint());
            // Buttons and boxes report their clicks through their own signals.
            if (click && c_.Click && c_.lightweight())
                AtEventBoundary({&c_.Name(), "Click"}, [&] { c_.Click(); });
            return;
        }
        default:
            return;
        }
    }

    Control& c_;
    // The buttons pressed on this control and not yet released.
    int pressed_ = 0;
};

int buttonCode(int qtButtons) { return qtButtons & 7; }

int shiftCode(int qtModifiers)
{
    int s = 0;
    if (qtModifiers & Qt::ShiftModifier)
        s |= 1;
    if (qtModifiers & Qt::ControlModifier)
        s |= 2;
    if (qtModifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

// --- Container -------------------------------------------------------------

void Container::adopt(Control* c)
{
    children_.push_back(c);
}

void Container::forget(Control* c)
{
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Container::stack(Control* c)
{
    // Under the next widget in that order; on top when there is none. Only
    // the new widget moves: restacking every sibling for each control added
    // made building a window quadratic.
    QWidget* above = nullptr;
    auto it = std::find(children_.begin(), children_.end(), c);
    for (auto next = it == children_.end() ? it : std::next(it); next != children_.end() && !above; ++next)
        if ((*next)->widget() && (*next)->lightweight() == c->lightweight())
            above = (*next)->widget();
    if (!above && c->lightweight())
        for (Control* d : children_)
            if (d->widget() && !d->lightweight()) {
                above = d->widget();
                break;
            }
    if (above)
        c->widget()->stackUnder(above);
    else
        c->widget()->raise();
}

void Container::replaceChildren()
{
    for (Control* c : children_)
        c->geometryChanged(false);
}

// --- Control ---------------------------------------------------------------

Control::Control(Container& parent, QString name, int index)
    : parent_(&parent), name_(std::move(name)), index_(index)
{
    parent_->adopt(this);
}

Control::~Control()
{
    parent_->forget(this);
    delete widget_.data();
}

void Control::attach(QWidget* w)
{
    widget_ = w;
    w->setParent(parent_->clientWidget());
    // The classic controls have no context menu of Qt's own ("Scroll here",
    // "Copy", ...): a right click goes to the control's mouse handlers only,
    // and no further, to the container, either.
    for (QWidget* part : QList<QWidget*>{w} + w->findChildren<QWidget*>()) {
        part->setMouseTracking(true);
        part->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    auto* relay = new EventRelay(*this);
    relay->watch(w);
    relay_ = relay;
    syncWidgetGeometry();
    w->setVisible(visible_);
    w->setEnabled(enabled_);
    if (!toolTip_.isEmpty())
        w->setToolTip(toolTip_);
    parent_->stack(this);
}

namespace {
// Runs its task once, when the watched widget is first shown.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget* host, std::function<void()> task) : task_(std::move(task)) { host->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && task_) {
            o->removeEventFilter(this);
            auto task = std::move(task_);
            task_ = nullptr;
            task();
        }
        return false;
    }

private:
    std::function<void()> task_;
};
} // namespace

void Control::attachWhenShown()
{
    QWidget* host = parent_->clientWidget();
    if (host->isVisible()) {
        attach(makeView());
        return;
    }
    showWatch_ = std::make_unique<ShowWatch>(host, [this] { attach(makeView()); });
}

void Control::setLeft(double v)
{
    leftTw_ = parent_->toTwipsX(v);
    geometryChanged(false);
}

void Control::setTop(double v)
{
    topTw_ = parent_->toTwipsY(v);
    geometryChanged(false);
}

void Control::setWidth(double v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    const double t = parent_->toTwipsW(v);
    const bool changed = t != widthTw_;
    widthTw_ = t;
    geometryChanged(changed);
}

void Control::setHeight(double v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    const double t = parent_->toTwipsH(v);
    const bool changed = t != heightTw_;
    heightTw_ = t;
    geometryChanged(changed);
}

void Control::Move(double left, double top)
{
    leftTw_ = parent_->toTwipsX(left);
    topTw_ = parent_->toTwipsY(top);
    geometryChanged(false);
}

void Control::Move(double left, double top, double width, double height)
{
    if (width < 0 || height < 0)
        raise(err::InvalidPropertyValue);
    leftTw_ = parent_->toTwipsX(left);
    topTw_ = parent_->toTwipsY(top);
    const double w = parent_->toTwipsW(width), h = parent_->toTwipsH(height);
    const bool changed = w != widthTw_ || h != heightTw_;
    widthTw_ = w;
    heightTw_ = h;
    geometryChanged(changed);
}

void Control::geometryChanged(bool) { syncWidgetGeometry(); }

void Control::syncWidgetGeometry()
{
    if (!widget_)
        return;
    widget_->setGeometry(twipsToPixels(leftTw_), twipsToPixels(topTw_), std::max(0, twipsToPixels(widthTw_)),
                         std::max(0, twipsToPixels(heightTw_)));
}

void Control::setVisible(bool v)
{
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
}

void Control::setEnabled(bool v)
{
    enabled_ = v;
    if (widget_)
        widget_->setEnabled(v);
}

void Control::setToolTipText(const QString& t)
{
    toolTip_ = t;
    if (widget_)
        widget_->setToolTip(t);
}

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

QPointF Control::mouseToUser(QPointF px) const
{
    return {px.x() * kTwipsPerPixel, px.y() * kTwipsPerPixel};
}

} // namespace platform
