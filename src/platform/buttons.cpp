/*
 * Wraps Qt check boxes, radio buttons and push buttons as classic controls whose own value_ is the
 * state, mirrored into the widget. A user click enters through AtEventBoundary, which calls
 * setValue or press. setValue raises on bad input, ignores a value already held, mirrors the
 * widget under a QSignalBlocker and runs Click. Option buttons keep their group exclusive
 * themselves across the parent container's children, so Click runs only for the one chosen.
 */
#include "platform/buttons.h"

#include "platform/errors.h"
#include "platform/view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

namespace {
// An option button that, given a picture, draws itself as a button face
// with the picture on it, pressed in while chosen.
class OptionView : public QRadioButton {
public:
    QImage picture;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (picture.isNull()) {
            QRadioButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionButton face;
        face.initFrom(this);
        // While chosen, the face is drawn sunken and the picture moves one pixel right and down;
        // e.g. a 16x16 picture on a 40x30 button sits at (12,7), or at (13,8) when chosen.
        face.state |= isChecked() ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &face, &p, this);
        const int shift = isChecked() ? 1 : 0;
        p.drawImage(QPoint((width() - picture.width()) / 2 + shift, (height() - picture.height()) / 2 + shift),
                    picture);
    }
};

// The caption wraps, as the classic check box's did; clicking it toggles.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QCheckBox* box) : box_(box) { setWordWrap(true); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Only a left button released inside the label, with the box enabled, counts; click() goes
        // through the box's clicked signal, so the caption takes the same path as the box.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && box_->isEnabled())
            box_->click();
    }

private:
    QCheckBox* box_;
};
} // namespace

CheckBox::CheckBox(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget), box_(new QCheckBox), label_(nullptr)
{
    auto* layout = new QHBoxLayout(view_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    label_ = new CaptionLabel(box_);
    label_->setFont(classicFont());
    box_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(box_, 0, Qt::AlignVCenter);
    layout->addWidget(label_, 1);
    // Hidden until setCaption gives a non-empty caption.
    label_->hide();
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) {
        AtEventBoundary({&Name(), "Click"}, [&] { setValue(checked ? 1 : 0); });
        // Afterwards the box shows value_ again, which also undoes Qt's toggle when the boundary
        // ran nothing or Click set another value.
        syncView();
    });
    attach(view_);
}

void CheckBox::syncView()
{
    const QSignalBlocker block(box_);
    box_->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setValue(int v)
{
    // 0 clear, 1 checked, 2 grey; anything else raises before any state changes.
    if (v < 0 || v > 2)
        raise(err::InvalidPropertyValue);
    if (v == value_)
        return;
    value_ = v;
    syncView();
    if (Click)
        Click();
}

void CheckBox::setCaption(const QString& c)
{
    caption_ = c;
    label_->setText(c);
    label_->setVisible(!c.isEmpty());
}

void CheckBox::setForeColor(Colour c)
{
    foreColor_ = c;
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    label_->setPalette(pal);
}

void CheckBox::setBackColor(Colour c)
{
    backColor_ = c;
    view_->setAutoFillBackground(true);
    QPalette pal = view_->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    view_->setPalette(pal);
}

OptionButton::OptionButton(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new OptionView)
{
    // Qt's exclusivity is off; setValue clears the container's other options itself.
    view_->setAutoExclusive(false);
    view_->setFont(classicFont());
    QObject::connect(view_, &QRadioButton::clicked, view_, [this](bool) {
        AtEventBoundary({&Name(), "Click"}, [&] { setValue(true); });
        const QSignalBlocker block(view_);
        // Qt may have toggled the widget off on its own, e.g. on a click of the chosen button,
        // which setValue(true) leaves unchanged; this restores value_.
        view_->setChecked(value_);
    });
    attach(view_);
}

void OptionButton::setValue(bool v)
{
    if (v == value_)
        return;
    value_ = v;
    {
        const QSignalBlocker block(view_);
        view_->setChecked(v);
    }
    if (!v)
        return;
    for (Control* c : parent().children())
        if (auto* o = dynamic_cast<OptionButton*>(c); o && o != this && o->value_) {
            o->value_ = false;
            const QSignalBlocker block(o->view_);
            o->view_->setChecked(false);
        }
    if (Click)
        Click();
}

void OptionButton::setCaption(const QString& c)
{
    caption_ = c;
    view_->setText(c);
}

void OptionButton::setPicture(const QImage& p)
{
    picture_ = p;
    // view_ is always the OptionView made in the constructor, so the cast holds.
    static_cast<OptionView*>(view_)->picture = p;
    view_->update();
}

CommandButton::CommandButton(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new QPushButton)
{
    view_->setFont(classicFont());
    view_->setFocusPolicy(Qt::TabFocus);
    QObject::connect(view_, &QPushButton::clicked, view_, [this] { AtEventBoundary({&Name(), "Click"}, [&] { press(); }); });
    attach(view_);
}

void CommandButton::setCaption(const QString& c)
{
    caption_ = c;
    view_->setText(c);
}

void CommandButton::setPicture(const QImage& icon)
{
    picture_ = icon;
    view_->setIcon(QPixmap::fromImage(icon));
    // A null picture leaves the previous icon size in place.
    if (!icon.isNull())
        view_->setIconSize(icon.size());
}

void CommandButton::press()
{
    // A disabled button, or one with no handler, does nothing.
    if (Enabled() && Click)
        Click();
}

} // namespace platform
