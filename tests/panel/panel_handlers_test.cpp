/*
 * Checks what the panel's change handlers write when driven as a user would. Each test works on
 * one window and uses setValue, arrow clicks, thumb drags or direct timer calls. The results are
 * read back from captions, tooltips, timer intervals, visibility and the shared globals PenWidth
 * and AutoDrawSpeed. Freehand Pencil's bar 1 is the case where the ckVal option decides whether
 * the bar acts.
 */
#include "panel/outline.h"
#include "support/canvas_fixture.h"

using namespace ModGarvoth;

TEST_F(CanvasTest, AValueBarNotInUseOnlyClearsItsTooltip)
{
    FrmCanvas& c = f();
    // Freehand Pencil marks bar 1 as not in use, so the change below only clears the tooltip.
    // AutoDrawSpeed keeps 4, the bar's starting value in that mode.
    c.mPencil.choose();
    c.lVal1.setToolTipText(QStringLiteral("old"));
    c.lStats.setCaption(QStringLiteral("kept"));
    c.vVal1.setValue(10);
    EXPECT_EQ(c.lVal1.ToolTipText(), QString());
    EXPECT_EQ(c.AutoDrawSpeed, 4);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("kept"));
}

TEST_F(CanvasTest, BarOneSetsTheAutoDrawSpeedOnceAutoDrawIsOn)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    // Turning AutoDraw on puts bar 1 in use, so the next change writes the speed to four places.
    c.ckVal.setValue(1);
    c.vVal1.setValue(10);
    EXPECT_EQ(c.AutoDrawSpeed, 10);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Speed : 10"));
    EXPECT_EQ(c.lVal1.ToolTipText(), QStringLiteral("Speed : 10"));
    EXPECT_EQ(c.lHelp.Caption(),
              QStringLiteral("Click arrows to set AutoDraw Speed    Current Speed : 10    Set interval with the "
                             "Interval arrows located to the left of the draw width controls"));
}

TEST_F(CanvasTest, TheDrawWidthBarSetsThePenWidthAndItsReadOut)
{
    FrmCanvas& c = f();
    c.vPencil.clickArrowTowardsMin(); // the upper arrow raises the width
    EXPECT_EQ(PenWidth, 2);
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 2"));
    // A drag to 160 shows that the thumb path writes the width and read-out too, not only the
    // arrows.
    c.vPencil.dragThumb({40, 160});
    EXPECT_EQ(PenWidth, 160);
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 160"));
}

TEST_F(CanvasTest, TheIntervalBarSetsTheRepeatTimersUnlessAutoDrawRuns)
{
    FrmCanvas& c = f();
    c.vInt.setValue(35);
    // All seven repeat timers follow the bar.
    for (platform::Timer* t : {&c.tAir, &c.tDraw, &c.tGrdTx, &c.tBrushTime, &c.tBrush, &c.tSphere, &c.tPix})
        EXPECT_EQ(t->Interval(), 35) << t->Name().toStdString();
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Interval : 35"));
    EXPECT_EQ(c.fInt.ToolTipText(), QStringLiteral("Interval : 35"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Interval : 35"));
    // 120 is not the bar's 35, showing that tPenUp is left out of the update.
    EXPECT_EQ(c.tPenUp.Interval(), 120) << "the width timers have their own interval";

    // With tDraw running, the handler leaves both the timers and the caption at 35.
    c.tDraw.setEnabled(true);
    c.vInt.setValue(60);
    EXPECT_EQ(c.tAir.Interval(), 35);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Interval : 35"));
}

TEST_F(CanvasTest, TheBlinkTimersAlternateOnlyBetweenTheirTwoColours)
{
    FrmCanvas& c = f();
    struct Case {
        platform::Colour from, to;
    };
    // The first two cases swap the pair of greys. The third colour is outside the pair, so it
    // stays, and Dshp keeps its 0 instead of following.
    for (const Case k : {Case{0xC0C0C0, 0xE0E0E0}, Case{0xE0E0E0, 0xC0C0C0}, Case{0x123456, 0x123456}}) {
        c.DrawShape.setBorderColor(k.from);
        c.Dshp.setBorderColor(0);
        c.tTemp_Timer();
        EXPECT_EQ(c.DrawShape.BorderColor(), k.to);
        EXPECT_EQ(c.Dshp.BorderColor(), k.from == k.to ? 0 : k.to) << "the second frame follows the first";
    }
    // The same rule for lMode's two pinks; any other colour is left as it is.
    for (const Case k : {Case{0xFFC0C0, 0xFF8080}, Case{0xFF8080, 0xFFC0C0}, Case{0x00FF00, 0x00FF00}}) {
        c.lMode.setForeColor(k.from);
        c.tTemp2_Timer();
        EXPECT_EQ(c.lMode.ForeColor(), k.to);
    }
}

TEST_F(CanvasTest, TheColourModeBarShowsTheGroupsOfEachMode)
{
    FrmCanvas& c = f();
    struct Case {
        int mode;
        const char* name;
        bool transient, variance, option;
    };
    // Mode numbers are not in name order: Rainbow is 1 and Glow is 2. Each row lists which of the
    // three control groups that mode shows.
    const Case cases[] = {{0, "Standard", false, false, true},
                          {2, "Glow", true, true, true},
                          {3, "Gradient", false, false, true},
                          {1, "Rainbow", false, true, false}};
    for (const Case& k : cases) {
        c.vColmode.setValue(k.mode);
        EXPECT_EQ(c.lStats.Caption(), QString::fromLatin1(k.name));
        EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Color Mode : ") + QString::fromLatin1(k.name));
        EXPECT_EQ(c.ckDcolz.Visible(), k.transient) << k.name;
        EXPECT_EQ(c.vVar.Visible(), k.variance) << k.name;
        EXPECT_EQ(c.Shadow(36).Visible(), k.variance) << k.name;
        EXPECT_EQ(c.vColors.Visible(), k.option) << k.name;
        EXPECT_EQ(c.lColorVal.Visible(), k.option) << k.name;
    }
}
