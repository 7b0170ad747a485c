// What a change of each value bar sets and reports in the modes that use it.
#include "panel/outline.h"
#include "support/canvas_fixture.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace {
// The fixture is built anew for each test, so c is bound to that test's window before the body
// runs.
struct BarsTest : CanvasTest {
    FrmCanvas& c = f();
};
} // namespace

TEST_F(BarsTest, BarOneWritesItsModesVariableAndTexts)
{
    struct Case {
        // A pointer to member lets one table choose a different menu item per row.
        platform::MenuItem FrmCanvas::*item;
        int value;
        const char* stats;
        const char* tip; // nullptr: not written
    };
    // Draw Line shows a tenth of the value (80 gives 8, 45 gives 4.5), as does Polygons Plus with
    // its two spaces. Brushes names a shape per value. Rows with a nullptr tip expect the tooltip
    // left as "untouched".
    const Case cases[] = {
        {&FrmCanvas::mSingle, 80, "Offset : 8", "Offset : 8"},
        {&FrmCanvas::mSingle, 45, "Offset : 4.5", "Offset : 4.5"},
        {&FrmCanvas::mSaw, 70, "Offset  : 7", nullptr},
        {&FrmCanvas::mAir, 17, "Spread : 17", "Spead : 17"},
        {&FrmCanvas::mBallz, 88, "Limit : 88", nullptr},
        {&FrmCanvas::mCrazyLn, 37, "Equation : 37", nullptr},
        {&FrmCanvas::mCircFx, 7, "Step : 7", nullptr},
        {&FrmCanvas::mSpir2, 9, "Equation : 9", nullptr},
        {&FrmCanvas::mGpen, 20, "Speed : 20", "Speed : 20"},
        {&FrmCanvas::mBrushes, 16, "StarV", nullptr},
        {&FrmCanvas::mBrushes, 35, "Yeild Sign", nullptr},
        {&FrmCanvas::mBrushes, 46, "1/4", nullptr},
    };
    for (const Case& k : cases) {
        (c.*k.item).choose();
        // Without the in-use outline, bar 1 would only clear its tooltip, as the panel handler
        // tests show.
        c.Shadow(1).setBorderColor(kOutlineInUse); // in use, as the options would mark it
        c.lVal1.setToolTipText(QStringLiteral("untouched"));
        c.vVal1.setValue(k.value);
        EXPECT_EQ(c.lStats.Caption(), QString::fromLatin1(k.stats)) << (c.*k.item).Caption().toStdString();
        EXPECT_EQ(c.lVal1.ToolTipText(), k.tip ? QString::fromLatin1(k.tip) : QStringLiteral("untouched"));
    }
    // The last Brushes row set 46, and the table runs no later mode that changes it.
    EXPECT_EQ(c.BrushShape, 46);
    c.mSingle.choose();
    // In Draw Line this box puts the offset bar in use, so the raw 45 reaches DrawOffset while the
    // caption shows 4.5.
    c.ckVal.setValue(1);
    c.vVal1.setValue(45);
    EXPECT_EQ(DrawOffset, 45);
    c.mSaw.choose();
    c.vVal1.setValue(90);
    // Polygons Plus writes its tenth-value caption to the help line as well, yet keeps the raw 90
    // as the offset.
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Offset  : 9"));
    EXPECT_EQ(DrawOffset, 90);
    c.mGpen.choose();
    c.vVal1.setValue(30);
    EXPECT_EQ(c.AutoDrawSpeed, 30);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Speed : 30"));
}

TEST_F(BarsTest, TheEraserSizesItsShapesAndTheThumbShowsTheWholeValue)
{
    c.mEr.choose();
    c.vVal1.setValue(200);
    // The one value sizes both eraser shapes.
    EXPECT_EQ(c.shErSize.Width(), 200);
    EXPECT_EQ(c.shErase.Height(), 200);
    // Captions show a tenth of the size: 200 gives 20.
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Eraser size: 20"));
    EXPECT_EQ(c.lVal1.ToolTipText(), QStringLiteral("Eraser size : 20"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click arrows to set Eraser size    Curren Eraser size : 20"));
    c.vVal1.dragThumb({130});
    EXPECT_EQ(c.shErSize.Width(), 130);
    // The end of the drag runs the change too.
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Eraser size: 13"));
    c.lStats.setCaption(QString());
    c.vVal1_Scroll();
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Eraser : 130"));
}

TEST_F(BarsTest, BoxesNBubblezReadBarOneAsSizeOrSpread)
{
    c.mBubble.choose();
    c.AirSpread = 5;
    // With ckVal off, bar 1 is the box size and AirSpread is left at 5.
    c.vVal1.setValue(7);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Box Size : 7"));
    EXPECT_EQ(c.AirSpread, 5);
    // ckVal on switches to bubbles: bar 2 is enabled and bar 1 becomes the spread.
    c.ckVal.setValue(1);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Bubblez"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Bubblez"));
    EXPECT_TRUE(c.vVal2.Enabled());
    c.vVal1.setValue(9);
    EXPECT_EQ(c.AirSpread, 9);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Spread : 9"));
    c.vVal2.setValue(300);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Max Size : 300"));
    c.ckVal.setValue(0);
    c.lStats.setCaption(QStringLiteral("kept"));
    // The outline is forced to in use, so the silence below comes from the boxes setting, not from
    // the outline.
    c.Shadow(2).setBorderColor(kOutlineInUse);
    c.vVal2.setValue(320);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("kept")) << "boxes: bar 2 writes nothing";
}

TEST_F(BarsTest, TheGradientStyleDecidesWhichOfBarsTwoAndThreeAreInUse)
{
    c.mtCvShapes.choose();
    struct Case {
        int style;
        const char* word;
        bool two, three;
    };
    // Style 1 (Square) uses bar 2 and style 2 (Circle) uses bar 3; styles 3 and 0 use neither.
    for (const Case k : {Case{1, "Square", true, false}, Case{2, "Circle", false, true}, Case{3, "Gradient", false, false},
                         Case{0, "Diamond", false, false}}) {
        c.vVal1.setValue(k.style);
        EXPECT_EQ(c.lStats.Caption(), QString::fromLatin1(k.word));
        EXPECT_EQ(c.Shadow(2).BorderColor() == kOutlineInUse, k.two) << k.style;
        EXPECT_EQ(c.Shadow(3).BorderColor() == kOutlineInUse, k.three) << k.style;
    }
    // Style 3: a click on bar 2 only clears its tooltip; a thumb drag still acts.
    c.vVal1.setValue(3);
    // With style 3, bar 2 is not in use, so setValue only clears its tooltip and SquaresIntensity
    // keeps the 2 set by the mode.
    c.lVal2.setToolTipText(QStringLiteral("x"));
    c.vVal2.setValue(5);
    EXPECT_EQ(c.lVal2.ToolTipText(), QString());
    EXPECT_EQ(c.SquaresIntensity, 2);
    c.vVal2.dragThumb({9});
    EXPECT_EQ(c.SquaresIntensity, 9);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Intensity : 9"));
    EXPECT_EQ(c.lVal2.ToolTipText(), QString()) << "the change at the end of the drag clears it again";

    // In Mini Gradients, value 1 is Squares, and bar 2 writes the intensity and its help.
    c.mMini.choose();
    c.vVal1.setValue(1);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Squares"));
    c.vVal2.setValue(20);
    EXPECT_EQ(c.SquaresIntensity, 20);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click arrows to set Squares Intensity   Current Intensity : 20"));
}

TEST_F(BarsTest, CrazyPencilTakesItsDrawModeFromBarOneOnlyWithItsSecondOption)
{
    // PicPaint starts at draw mode 13, the value Crazy Pencil's bar is set to in the mode table.
    c.mCrzyPen.choose();
    c.vVal1.setValue(5);
    EXPECT_EQ(c.PicPaint.DrawMode(), 13) << "second option clear: no draw mode";
    c.ckVal2.setValue(1);
    EXPECT_EQ(c.PicPaint.DrawMode(), 13) << "checking the option does not apply the bar";
    // With the option on, the bar applies: value 4 gives draw mode 6 with caption number 5, and
    // value 10 gives 13 with caption 11.
    c.vVal1.setValue(4);
    EXPECT_EQ(c.PicPaint.DrawMode(), 6);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("DrawMode : 5"));
    c.vVal1.setValue(11);
    // Value 11 maps to no draw mode, so both the mode and the caption keep the previous 6 and 5.
    EXPECT_EQ(c.PicPaint.DrawMode(), 6) << "position 11 chooses nothing";
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("DrawMode : 5"));
    c.vVal1.setValue(10);
    EXPECT_EQ(c.PicPaint.DrawMode(), 13);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("DrawMode : 11"));
}

TEST_F(BarsTest, CrazyPencilEnablesBarOneThatTheBoxGradientDisabled)
{
    c.mSngBox.choose();
    // A box gradient disables bar 1, as the bar-three test below also shows.
    c.vVal3.setValue(1); // box gradient
    ASSERT_FALSE(c.vVal1.Enabled());
    c.mCrzyPen.choose();
    EXPECT_TRUE(c.vVal1.Visible());
    EXPECT_TRUE(c.vVal1.Enabled()) << "its draw mode can be chosen";
}

TEST_F(BarsTest, TheDirectionButtonsSetTheGradientDirection)
{
    c.mtCvShapes.choose();
    c.opVert(1).setValue(true);
    EXPECT_TRUE(c.GradVertical);
    c.opVert(0).setValue(true);
    EXPECT_FALSE(c.GradVertical);
}

TEST_F(BarsTest, BarTwoNamesTheFillStyleOfSimpleShapes)
{
    c.mSngBox.choose();
    const char* words[] = {"Solid", "Open", "H-Lines", "V-Lines", "Up\\", "Down\\", "++++", "xxxx"};
    // Values are set out of order so each word can only come from its own index in words.
    for (int v : {4, 0, 7, 5}) {
        c.vVal2.setValue(v);
        EXPECT_EQ(c.lStats.Caption(), QString::fromLatin1(words[v]));
        EXPECT_EQ(c.lVal2.ToolTipText(), QString::fromLatin1(words[v]));
        EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click arrows to select fill style      Current Style : ") +
                                         QString::fromLatin1(words[v]));
    }
}

TEST_F(BarsTest, BarThreeRebuildsTheSimpleShapesPanelByShape)
{
    c.mSngBox.choose();
    // Box gradient disables both bars and both boxes, shows the direction buttons and marks
    // Shadow(8) as in use.
    c.vVal3.setValue(1); // box gradient
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Box Gradient"));
    EXPECT_FALSE(c.vVal1.Enabled());
    EXPECT_FALSE(c.vVal2.Enabled());
    EXPECT_FALSE(c.ckVal.Enabled());
    EXPECT_FALSE(c.ckVal2.Enabled());
    EXPECT_TRUE(c.opVert(0).Visible());
    EXPECT_EQ(c.Shadow(8).BorderColor(), kOutlineInUse);

    c.vVal3.setValue(0); // rectangle, shadow off
    EXPECT_TRUE(c.vVal1.Enabled());
    EXPECT_TRUE(c.ckVal.Enabled());
    EXPECT_FALSE(c.opVert(0).Visible());
    // Shadow(9) gets kSysButtonFace, neither of the two outline colours.
    EXPECT_EQ(c.Shadow(9).BorderColor(), platform::kSysButtonFace);
    EXPECT_EQ(c.Shadow(1).BorderColor(), kOutlineNotInUse);

    c.ckVal.setValue(1);
    // A circle with the shadow option on hides the keyboard bars and their Shadow(32) frame, and
    // marks bar 1 as in use.
    c.vVal3.setValue(2); // circle with the shadow: the keyboard bars go
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Circle"));
    EXPECT_FALSE(c.vMin.Visible());
    EXPECT_FALSE(c.Shadow(32).Visible());
    EXPECT_EQ(c.Shadow(1).BorderColor(), kOutlineInUse);

    // Freehand boxes clear both texts, bring the keyboard bars back and keep bar 2 disabled.
    c.vVal3.setValue(3); // freehand boxes
    EXPECT_EQ(c.lStats.Caption(), QString());
    EXPECT_EQ(c.lHelp.Caption(), QString());
    EXPECT_TRUE(c.vMin.Visible());
    EXPECT_TRUE(c.fBow.Visible());
    EXPECT_FALSE(c.vVal2.Enabled());

    // A thumb drag takes the shadow as on; the change at its end looks again.
    c.ckVal.setValue(0);
    // The Scroll hook is replaced by a lambda that runs the real handler and records bar 1's
    // outline. This shows the outline while the drag is under way, before the change at its end
    // looks at ckVal again.
    c.vVal3.setValue(1);
    platform::Colour duringDrag = 0;
    c.vVal3.Scroll = [&] {
        c.vVal3_Scroll();
        duringDrag = c.Shadow(1).BorderColor();
    };
    c.vVal3.dragThumb({0});
    EXPECT_EQ(duringDrag, kOutlineInUse);
    EXPECT_EQ(c.Shadow(1).BorderColor(), kOutlineNotInUse);
}

TEST_F(BarsTest, BarFourChoosesTheBaseColourOrTheSpiralStyle)
{
    c.mBallz.choose();
    // Value 3 sets the global base colour index and names the colour in three texts.
    c.vVal4.setValue(3);
    EXPECT_EQ(BaseColorIndex, 3);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Color : Blue"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Color : Blue"));
    EXPECT_EQ(c.lVal4.ToolTipText(), QStringLiteral("Color : Blue"));
    // The colour arrows keep 0, so bar 4 does not move them.
    EXPECT_EQ(c.vColors.Value(), 0) << "the colour arrows are not moved";
    c.vVal4.dragThumb({5});
    EXPECT_EQ(BaseColorIndex, 5) << "the drag acts when it ends";

    c.mSpir2.choose();
    // Style 1 marks bar 5 as in use, so bar 5 then writes DrawOffset and its help.
    c.vVal4.setValue(1);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Style : 1"));
    EXPECT_EQ(c.Shadow(5).BorderColor(), kOutlineInUse);
    const auto offset = DrawOffset;
    c.vVal5.setValue(300);
    EXPECT_EQ(DrawOffset, 300);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click arrows to set Offset    Current Offset : 300"));
    // Any style other than 1 marks bar 5 as not in use, and its changes stop reaching DrawOffset.
    c.vVal4.setValue(2);
    EXPECT_EQ(c.Shadow(5).BorderColor(), kOutlineNotInUse);
    c.vVal5.setValue(400);
    EXPECT_EQ(DrawOffset, 300) << "bar 5 rests while the style is not 1";
    (void)offset;

    c.mCircFx.choose();
    c.lHelp.setCaption(QStringLiteral("kept"));
    // In Circle FX, bar 5 is the aspect and writes only the status caption.
    c.vVal5.setValue(12);
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Aspect : 12"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("kept")) << "bar 5 writes no help in Circle FX";
    c.vVal4.dragThumb({9});
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Depth : 9"));
    c.vVal3.setValue(15);
    EXPECT_EQ(c.lVal3.ToolTipText(), QStringLiteral("Color Intensity : 15"));
}

TEST_F(BarsTest, TheOptionBoxesGiveHintsForTheirCurrentValue)
{
    c.mPencil.choose();
    // Each hint names what a click would do next: enable while the box is clear, disable once it
    // is set.
    c.ckVal_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to enable AutoDraw"));
    c.ckVal.setValue(1);
    c.ckVal_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to disable AutoDraw"));

    c.mSpr3.choose(); // Orbital
    c.lStats.setCaption(QString());
    // Orbital's hint offers Radial Mode, and the hover writes "Orbital Mode" back into the cleared
    // status line.
    c.ckVal_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to engage Radial Mode"));
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Orbital Mode"));

    c.mBubble.choose(); // random size on
    c.ckVal2.setToolTipText(QString());
    // Boxes N Bubblez starts with ckVal2 set, so the hint offers to decrease.
    c.ckVal2_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to decrease random size"));
    EXPECT_FALSE(c.ckVal2.ToolTipText().isEmpty()) << "the one tooltip of the boxes";
    c.mSingle.choose();
    // In Draw Line, ckVal2 gives its hint but leaves the tooltip empty.
    c.ckVal2_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to enable third line"));
    EXPECT_EQ(c.ckVal2.ToolTipText(), QString());

    c.mCrzyPen.choose();
    c.ckVal_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("kLik 2 N aBlE/diSaBL rANduM kuLUrz"));
}

TEST_F(BarsTest, OnlyTheThumbsOfBarsTwoAndFourActPastAnOutlineNotInUse)
{
    // Circle FX gives every bar a status text on the thumb drag too.
    struct Case {
        int bar, to;
        bool inUse;
        const char* stats; // after the drag and the change that ends it
        const char* tip;
    };
    // Not-in-use drags on bars 1, 3 and 5 leave "(before)". Bars 2 and 4 still write a status,
    // since their thumbs act anyway. Every not-in-use drag ends with the tooltip cleared by the
    // change. In use, bar 1 keeps its tooltip while bar 4 writes "Depth : 9".
    const Case cases[] = {
        {1, 5, false, "(before)", ""},
        {2, 90, false, "Radius : 90", ""},
        {3, 7, false, "(before)", ""},
        {4, 9, false, "Depth : 9", ""},
        {5, 12, false, "(before)", ""},
        {1, 5, true, "Step : 5", "(before)"},
        {4, 9, true, "Depth : 9", "Depth : 9"},
    };
    // Bar n and its label sit at index n - 1, as in bar() of the mode tests.
    platform::ScrollBar* bars[] = {&c.vVal1, &c.vVal2, &c.vVal3, &c.vVal4, &c.vVal5};
    platform::Label* labels[] = {&c.lVal1, &c.lVal2, &c.lVal3, &c.lVal4, &c.lVal5};
    for (const Case& k : cases) {
        // Circle FX is chosen again for each case, so earlier drags leave nothing behind before
        // the outline is overridden.
        c.mCircFx.choose();
        c.Shadow(k.bar).setBorderColor(k.inUse ? kOutlineInUse : kOutlineNotInUse);
        c.lStats.setCaption(QStringLiteral("(before)"));
        labels[k.bar - 1]->setToolTipText(QStringLiteral("(before)"));
        bars[k.bar - 1]->dragThumb({k.to});
        const auto what = ::testing::Message() << "bar " << k.bar << (k.inUse ? ", in use" : ", not in use");
        EXPECT_EQ(c.lStats.Caption(), QString::fromLatin1(k.stats)) << what;
        EXPECT_EQ(labels[k.bar - 1]->ToolTipText(), QString::fromLatin1(k.tip)) << what;
    }
}
