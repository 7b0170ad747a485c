// A right click on the colour panel's controls, through real Qt mouse events:
// each control does what is its own, and only the bare panel opens the
// "Toolz" pop-up menu.
#include "support/canvas_fixture.h"

#include <QTest>

using namespace ModGarvoth;

TEST_F(CanvasTest, ARightClickOnAColourControlDoesItsOwnThingAndOpensNoMenu)
{
    FrmCanvas& c = f();
    c.Show();
    constexpr platform::Colour kOption = 0x00FF00, kFore = 0xFFFFFF, kBack = 0x808080;
    struct Case {
        const char* name;
        platform::Control& control;
        platform::Colour fore, back; // the colour boxes afterwards
    };
    const Case cases[] = {
        {"swatches", c.pColor, kFore, kOption},    // back colour from the colour-option box
        {"colour-option box", c.lColor, kFore, kOption},
        {"fore-colour box", c.lForclr, kBack, kFore}, // the two colours swap
        {"back-colour box", c.lBkclr, kFore, kBack},
        {"canvas-colour box", c.lBg, kFore, kBack},
        {"red strip", c.pR, kFore, kBack},
        {"green strip", c.pG, kFore, kBack},
        {"blue strip", c.pB, kFore, kBack},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.lForclr.setBackColor(kFore);
        c.lBkclr.setBackColor(kBack);
        c.lColor.setBackColor(kOption);
        const int red = c.vRed.Value();
        QTest::mouseClick(k.control.widget(), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_TRUE(fake.popups.empty());
        EXPECT_EQ(c.lForclr.BackColor(), k.fore);
        EXPECT_EQ(c.lBkclr.BackColor(), k.back);
        EXPECT_EQ(c.vRed.Value(), red);
        fake.popups.clear();
    }

    // The bare panel beside the draw-width frame.
    QTest::mouseClick(c.fColors.widget(), Qt::RightButton, Qt::NoModifier, QPoint(800, 20));
    ASSERT_EQ(fake.popups.size(), 1u);
    EXPECT_EQ(fake.popups[0], QStringLiteral("mToolz"));
    // A left click there opens nothing.
    QTest::mouseClick(c.fColors.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(800, 20));
    EXPECT_EQ(fake.popups.size(), 1u);
}

TEST_F(CanvasTest, APointerOverTheSwatchesShowsTheSwatchesHintNotThePanels)
{
    FrmCanvas& c = f();
    c.Show();
    QTest::mouseMove(c.pColor.widget(), QPoint(4, 4));
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QStringLiteral("Left-click to set Forecolor"))) << c.lHelp.Caption().toStdString();
}
