// Through the real menu actions and the real scroll bar widget.
#include "support/canvas_fixture.h"
#include "tools/blue/frm_blue.h"

#include <QAction>
#include <QScrollBar>

TEST_F(CanvasTest, EveryToolzItemThroughItsMenuActionGivesItsPanel)
{
    FrmCanvas& c = f();
    c.Show();
    const std::vector<platform::MenuItem*> items = modeItems(c);
    EXPECT_EQ(items.size(), 29u);
    for (platform::MenuItem* item : items) {
        c.vInt.setValue(33);
        item->action()->trigger();
        // Every item rebuilds the panel, but "Select for Tranparency" keeps the previous one.
        EXPECT_EQ(c.vInt.Value() != 33, item != &c.mTrans) << item->Caption().toStdString();
        if (!c.Visible()) // the transparency window took over; closing it brings the main window back
            frmBlue().userClosing();
        EXPECT_TRUE(c.Visible()) << item->Caption().toStdString();
    }
    c.mCrazyLn.action()->trigger();
    auto* bar = static_cast<QScrollBar*>(c.vVal1.widget());
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // the upper arrow
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Equation : 2"));
    EXPECT_EQ(c.lStatsB.Caption(), QStringLiteral("Equation : 2"));
    EXPECT_EQ(c.CrazyLineEquation, 2);
}
