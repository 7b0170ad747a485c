// The same handlers reached through real Qt events: the widget's mouse and
// the window's key preview.
#include "support/canvas_fixture.h"

#include <QTest>

TEST_F(CanvasTest, AMouseDragOverTheCanvasWidgetDrawsThroughTheDispatcher)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.vColmode.setValue(0); // Standard: the fore colour, white
    c.Show();
    QWidget* w = c.PicPaint.widget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseMove(w, QPoint(14, 20));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(14, 20));
    EXPECT_EQ(px(c.PicPaint, 10, 20), 0xFFFFFF);
    EXPECT_EQ(px(c.PicPaint, 13, 20), 0xFFFFFF);
    EXPECT_EQ(c.lXb.ToolTipText(), QStringLiteral("Mouse Down X : 10   Mouse Up X : 14"));
    EXPECT_EQ(c.AutoDrawX, 14 * 15);

    // A right click through Qt undoes the stroke.
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(px(c.PicPaint, 10, 20), 0x000000);
}

TEST_F(CanvasTest, TheWindowSeesKeysBeforeTheFocusedControl)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.Show();
    c.PicPaint.SetFocus();
    QTest::keyClick(c.PicPaint.widget(), Qt::Key_CapsLock);
    EXPECT_TRUE(c.lnX.Visible());
    QTest::keyPress(c.PicPaint.widget(), Qt::Key_Control);
    EXPECT_TRUE(c.CtrlHeld);
    QTest::keyRelease(c.PicPaint.widget(), Qt::Key_Control);
    EXPECT_FALSE(c.CtrlHeld);

    QTest::keyClick(c.PicPaint.widget(), Qt::Key_Escape);
    EXPECT_TRUE(fake.ended);
    EXPECT_TRUE(platform::programEnding());
    // Once the program is ending, no further handler runs.
    QTest::keyClick(c.PicPaint.widget(), Qt::Key_CapsLock);
    EXPECT_TRUE(c.lnX.Visible());
}
