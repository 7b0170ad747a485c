/*
 * Keeps the classic Min/Max/Value in the control's own fields and mirrors them into a Qt scroll
 * bar through syncView. A user's move in the view comes back through the valueChanged handler and
 * is mapped by fromView. While syncing_ is set, the view's own signals are not fed back. During a
 * thumb drag the value changes directly and runs Scroll; Change runs once on release, if the value
 * ends away from dragStart_.
 */
#include "platform/scrollbar.h"

#include "platform/errors.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace platform {

namespace {
// No mouse wheel: a wheel over a panel bar would change a setting unseen.
class ClassicScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};
} // namespace

ScrollBar::ScrollBar(Container& parent, QString name, Orientation o, int index)
    : Control(parent, std::move(name), index),
      view_(new ClassicScrollBar(o == Vertical ? Qt::Vertical : Qt::Horizontal))
{
    // A bar whose Min is above its Max is shown negated, so that its top or
    // left end is Min and Home/End go to Min/Max.
    QObject::connect(view_, &QScrollBar::valueChanged, view_, [this](int q) {
        // Moves made by syncView are not the user's, so they must not be written back into value_
        // or run Change.
        if (syncing_)
            return;
        const int v = fromView(q);
        AtEventBoundary({&Name(), "Change"}, [&] {
            // While the thumb is held, only Scroll runs; sliderReleased later compares with
            // dragStart_ to decide on Change.
            if (view_->isSliderDown()) {
                value_ = v;
                if (Scroll)
                    Scroll();
            } else {
                setValue(v);
            }
        });
    });
    QObject::connect(view_, &QScrollBar::sliderPressed, view_, [this] { dragStart_ = value_; });
    QObject::connect(view_, &QScrollBar::sliderReleased, view_, [this] {
        AtEventBoundary({&Name(), "Change"}, [&] {
            if (value_ != dragStart_ && Change)
                Change();
        });
    });
    attach(view_);
    syncView();
}

void ScrollBar::syncView()
{
    syncing_ = true;
    // Example: Min 10, Max 0 gives a view range of -10..0, and a value of 3 is shown at -3, so the
    // top end stands for Min.
    const int a = toView(min_), b = toView(max_);
    view_->setRange(std::min(a, b), std::max(a, b));
    view_->setSingleStep(std::max(1, small_));
    view_->setPageStep(std::max(1, large_));
    view_->setValue(toView(value_));
    syncing_ = false;
}

void ScrollBar::setValue(int v)
{
    if (v < lo() || v > hi())
        raise(err::InvalidPropertyValue);
    if (v == value_)
        return;
    value_ = v;
    syncView();
    if (Change)
        Change();
}

void ScrollBar::clampAfterRangeChange()
{
    // The first syncView shows the new range; the second shows the clamped value. Example: range
    // 0..100 with value 80, then setMax(50), moves the value to 50 and runs Change.
    const int clamped = std::clamp(value_, lo(), hi());
    syncView();
    if (clamped != value_) {
        value_ = clamped;
        syncView();
        if (Change)
            Change();
    }
}

void ScrollBar::setMin(int v)
{
    min_ = v;
    clampAfterRangeChange();
}

void ScrollBar::setMax(int v)
{
    max_ = v;
    clampAfterRangeChange();
}

void ScrollBar::setSmallChange(int v)
{
    small_ = v;
    syncView();
}

void ScrollBar::setLargeChange(int v)
{
    large_ = v;
    syncView();
}

void ScrollBar::stepTowards(int target, int amount)
{
    // Example: value 5, target 0, amount 10 gives max(0, -5) = 0, so a step stops at the end and
    // never passes it.
    const int v = value_ < target ? std::min(target, value_ + amount) : std::max(target, value_ - amount);
    setValue(v);
}

void ScrollBar::clickArrowTowardsMin() { stepTowards(min_, small_); }
void ScrollBar::clickArrowTowardsMax() { stepTowards(max_, small_); }
void ScrollBar::clickTrackTowardsMin() { stepTowards(min_, large_); }
void ScrollBar::clickTrackTowardsMax() { stepTowards(max_, large_); }

void ScrollBar::dragThumb(std::initializer_list<int> positions)
{
    const int start = value_;
    for (int p : positions) {
        // Positions outside the range are clamped here, where setValue would refuse them.
        value_ = std::clamp(p, lo(), hi());
        syncView();
        if (Scroll)
            Scroll();
    }
    if (value_ != start && Change)
        Change();
}

} // namespace platform
