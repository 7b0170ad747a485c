#include "platform/errors.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/timer.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

TEST(Form, AssigningASizeRunsResizeCompletelyBeforeItReturns)
{
    platform::Form form(QStringLiteral("host"), true);
    std::vector<std::pair<double, double>> layouts;
    form.Resize = [&] {
        layouts.emplace_back(form.Width(), form.Height());
        // A layout that changes the size again runs a nested layout.
        if (form.Width() == 6000)
            form.setHeight(4000);
    };
    form.setWidth(6000);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0], std::make_pair(6000.0, 3600.0));
    EXPECT_EQ(layouts[1], std::make_pair(6000.0, 4000.0)) << "the nested layout ran inside the outer one";
    form.setWidth(6000);
    EXPECT_EQ(layouts.size(), 2u) << "the same size runs nothing";
    // The client area is the outer size less the frame allowance.
    EXPECT_EQ(form.ScaleHeight(), 4000 - platform::Form::kCaptionTwips - platform::Form::kMenuBarTwips);
}

TEST(Form, TheFirstShowingLaysTheWindowOut)
{
    platform::Form form(QStringLiteral("host"), false);
    int layouts = 0;
    form.Resize = [&] { ++layouts; };
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_EQ(layouts, 1);
}

TEST(Menu, ChoosingRunsClickOnlyForAnEnabledVisibleItem)
{
    platform::Form form(QStringLiteral("host"), true);
    platform::MenuItem top(*form.menuBar(), QStringLiteral("mTop"), QStringLiteral("Top"));
    platform::MenuItem item(top, QStringLiteral("mItem"), QStringLiteral("Item"));
    int clicks = 0;
    item.Click = [&] { ++clicks; };
    item.choose();
    item.setEnabled(false);
    item.choose();
    item.setEnabled(true);
    item.setVisible(false);
    item.choose();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(top.qmenu(), nullptr) << "an item with children is a submenu";
}

TEST(Timer, EnablingARunningTimerDoesNotRestartIt)
{
    platform::Timer t(QStringLiteral("t"), 150);
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    t.setEnabled(true);
    QTest::qWait(90);
    t.setEnabled(true); // would push the first tick to 240 ms if it restarted
    QTest::qWait(120);
    EXPECT_GE(ticks, 1);
    t.setEnabled(false);
    const int stopped = ticks;
    QTest::qWait(200);
    EXPECT_EQ(ticks, stopped);
}

TEST(Errors, TheEventBoundaryKeepsEveryErrorInside)
{
    const int before = platform::trappedErrorCount();
    platform::AtEventBoundary([] { platform::raise(platform::err::Overflow); });
    platform::AtEventBoundary([] { throw std::logic_error("fault"); });
    EXPECT_EQ(platform::trappedErrorCount(), before + 2);
    EXPECT_FALSE(platform::Trap([] { platform::raise(platform::err::DivisionByZero); }));
    EXPECT_TRUE(platform::Trap([] {}));
}
