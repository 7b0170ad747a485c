#pragma once
// Base of every control: a model that keeps the classic properties (position
// and size in the container's units, Visible as the control's own flag,
// Enabled, ToolTipText) and drives a thin Qt widget. Positions are stored as
// twips inside the container's client area, so a container that changes its
// user scale leaves its children where they are.
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace platform {

class Control;
class Form;

// Anything that holds controls: forms, frames and picture boxes.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* clientWidget() const = 0;

    // Positions and sizes in the container's user units <-> client twips.
    virtual double toTwipsX(double u) const { return u; }
    virtual double toTwipsY(double u) const { return u; }
    virtual double fromTwipsX(double t) const { return t; }
    virtual double fromTwipsY(double t) const { return t; }
    virtual double toTwipsW(double u) const { return u; }
    virtual double toTwipsH(double u) const { return u; }
    virtual double fromTwipsW(double t) const { return t; }
    virtual double fromTwipsH(double t) const { return t; }

    const std::vector<Control*>& children() const { return children_; }
    void adopt(Control* c);
    void forget(Control* c);
    // Lightweight controls (labels, shapes, lines, images) lie under the
    // windowed ones, each group in creation order: places c's new widget so.
    void stack(Control* c);
    // Places every child widget again (after a change of scale).
    void replaceChildren();

private:
    std::vector<Control*> children_;
};

class Control {
public:
    Control(Container& parent, QString name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    Container& parent() const { return *parent_; }
    QWidget* widget() const { return widget_; }
    virtual bool lightweight() const { return false; }

    double Left() const { return parent_->fromTwipsX(leftTw_); }
    double Top() const { return parent_->fromTwipsY(topTw_); }
    double Width() const { return parent_->fromTwipsW(widthTw_); }
    double Height() const { return parent_->fromTwipsH(heightTw_); }
    void setLeft(double v);
    void setTop(double v);
    // A negative size is refused with a run-time error.
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // Geometry in client twips of the container, whatever its scale.
    double leftTwips() const { return leftTw_; }
    double topTwips() const { return topTw_; }
    double widthTwips() const { return widthTw_; }
    double heightTwips() const { return heightTw_; }

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    const QString& ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& t);

    // Gives the control the keyboard focus.
    void SetFocus();

    // Event handlers; the form wires them to its member functions.
    std::function<void(int, int, float, float)> MouseDown, MouseMove, MouseUp;
    std::function<void()> Click, DblClick;

    // Mouse position inside the widget (pixels) -> the control's own units.
    virtual QPointF mouseToUser(QPointF px) const;
    // Whether the relay reports presses as they arrive (a list reports them
    // itself, once the press has selected its item).
    virtual bool relaysPress() const { return true; }

protected:
    // Concrete controls create their widget, then call attach().
    void attach(QWidget* w);
    // For controls whose widget is costly to build (text and list boxes):
    // the widget comes from makeView() when the container first shows, so a
    // hidden panel is only its models until then.
    void attachWhenShown();
    virtual QWidget* makeView() { return nullptr; }
    virtual void geometryChanged(bool sizeChanged);
    void syncWidgetGeometry();

    double leftTw_ = 0, topTw_ = 0, widthTw_ = 0, heightTw_ = 0;

private:
    friend class Container;
    Container* parent_;
    QString name_;
    int index_;
    QPointer<QWidget> widget_;
    QObject* relay_ = nullptr;
    std::unique_ptr<QObject> showWatch_;
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTip_;
};

// Mouse buttons and shift state in the classic codes.
int buttonCode(int qtButtons);
int shiftCode(int qtModifiers);

} // namespace platform
