/*
 * Checks how the ScrollBar wrapper keeps its Value inside a range whose Min may lie above Max, and
 * when its Change and Scroll handlers run. Each test sets the ends and the value through the bar's
 * setters. It then drives the bar through its own click and drag methods or through actions on the
 * underlying QScrollBar, and compares Value and the logged events. The fixture's handlers log each
 * event with the value read at the moment the handler runs, so the log shows both order and value.
 */
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/scrollbar.h"

#include <QScrollBar>
#include <gtest/gtest.h>
#include <vector>

using platform::ScrollBar;

namespace {
struct BarTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
    ScrollBar bar{form, QStringLiteral("bar"), ScrollBar::Vertical};
    // Each entry pairs the event letter with bar.Value() as read inside the handler.
    std::vector<std::pair<char, int>> events; // 'C' change, 'S' scroll, with the value seen

    void SetUp() override
    {
        bar.Change = [this] { events.emplace_back('C', bar.Value()); };
        bar.Scroll = [this] { events.emplace_back('S', bar.Value()); };
    }
    // Gives direct access to the Qt widget, so actions go through the real slider instead of the
    // bar's own methods.
    QScrollBar& view() { return *static_cast<QScrollBar*>(bar.widget()); }
};
} // namespace

TEST_F(BarTest, MinAboveMaxMakesTheUpperArrowRaiseTheValue)
{
    bar.setMin(72);
    bar.setMax(6);
    bar.setValue(12);
    bar.setSmallChange(6);
    bar.setLargeChange(6);
    // Setting up the range and value logs Change events of its own, so the log is emptied before
    // the checked actions.
    events.clear();

    // The upper arrow of the real widget moves towards Min, which is the larger end.
    view().triggerAction(QAbstractSlider::SliderSingleStepSub);
    // 12 plus the small change 6 gives 18; two adds then give 12 and 6.
    EXPECT_EQ(bar.Value(), 18);
    view().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    view().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.Value(), 6);
    // Home goes to Min, End to Max.
    view().triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(bar.Value(), 72);
    view().triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar.Value(), 6);
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'C', 18}, {'C', 12}, {'C', 6}, {'C', 72}, {'C', 6}}));
}

TEST_F(BarTest, ArrowsStopAtTheEnds)
{
    bar.setMin(160);
    bar.setMax(1);
    bar.setValue(159);
    bar.setSmallChange(1);
    bar.setLargeChange(10);
    bar.clickArrowTowardsMin();
    // The first click reaches Min 160; the second would pass it, so the value stays at 160.
    bar.clickArrowTowardsMin();
    EXPECT_EQ(bar.Value(), 160);
    bar.clickTrackTowardsMax();
    EXPECT_EQ(bar.Value(), 150);
    bar.setValue(3);
    bar.clickTrackTowardsMax();
    // 3 minus the large change 10 would be -7, which is past Max 1, so the value stops at 1.
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(BarTest, AValueOutsideTheRangeIsRefusedAndChangesNothing)
{
    bar.setMin(0);
    bar.setMax(255);
    bar.setValue(10);
    events.clear();
    for (int v : {-1, 256, 100000}) {
        try {
            bar.setValue(v);
            ADD_FAILURE() << "value " << v << " was accepted";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::err::InvalidPropertyValue);
        }
    }
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_TRUE(events.empty());
}

TEST_F(BarTest, ChangeRunsOnlyOnARealChange)
{
    bar.setMin(0);
    bar.setMax(100);
    bar.setValue(50);
    bar.setValue(50);
    bar.setMax(100);
    // The repeated setValue(50) and setMax(100) change nothing, so only the first setValue logs a
    // Change.
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'C', 50}}));
}

TEST_F(BarTest, NewEndsMoveTheValueToTheNearerEndAndRunChangeNested)
{
    bar.setMin(0);
    bar.setMax(3000);
    bar.setValue(2500);
    events.clear();
    bar.setMax(240); // the value now lies outside: it moves to Max
    EXPECT_EQ(bar.Value(), 240);
    bar.setMin(300); // range 240..300 (Max below Min): 240 is still inside
    EXPECT_EQ(bar.Value(), 240);
    bar.setMax(400); // range 300..400: the nearer end is 300
    EXPECT_EQ(bar.Value(), 300);
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'C', 240}, {'C', 300}}));
}

TEST_F(BarTest, AThumbDragScrollsAtEachPositionAndChangesOnceAtTheEnd)
{
    bar.setMin(0);
    bar.setMax(100);
    bar.dragThumb({10, 20, 30});
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'S', 10}, {'S', 20}, {'S', 30}, {'C', 30}}));
    events.clear();
    bar.dragThumb({60, 30});
    // The drag starts at 30, where the last one left the value, and ends there, so only Scroll
    // events are logged.
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'S', 60}, {'S', 30}})) << "back where it started: no Change";
}
