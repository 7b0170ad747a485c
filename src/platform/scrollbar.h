#pragma once
// A scroll bar with the classic Min/Max/Value: Min may be above Max, and then
// the upper (or left) arrow raises the value. Change runs at once, nested,
// whenever the value really changes; Scroll runs while the thumb is dragged.
#include "platform/control.h"

#include <functional>

class QScrollBar;

namespace platform {

class ScrollBar : public Control {
public:
    enum Orientation { Horizontal, Vertical };

    ScrollBar(Container& parent, QString name, Orientation o, int index = -1);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }

    // A value outside the range is refused with a run-time error.
    void setValue(int v);
    // A new end that leaves the value outside moves it to the nearer end
    // (and so runs Change).
    void setMin(int v);
    void setMax(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    // What the arrows and the track do, as a user's click would.
    void clickArrowTowardsMin();
    void clickArrowTowardsMax();
    void clickTrackTowardsMin();
    void clickTrackTowardsMax();
    // A thumb drag: Scroll at each position, Change once at the end.
    void dragThumb(std::initializer_list<int> positions);

    std::function<void()> Change, Scroll;

private:
    int lo() const { return min_ < max_ ? min_ : max_; }
    int hi() const { return min_ < max_ ? max_ : min_; }
    void stepTowards(int target, int amount);
    void clampAfterRangeChange();
    void syncView();
    int toView(int v) const { return min_ <= max_ ? v : -v; }
    int fromView(int q) const { return min_ <= max_ ? q : -q; }

    QScrollBar* view_;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
    bool syncing_ = false;
    int dragStart_ = 0;
};

} // namespace platform
