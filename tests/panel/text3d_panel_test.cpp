// The 3D-text panel: the pads with and without Ctrl, the font list's left
// click and its right-button style cycle, the size bar, and the text box.
// A render is counted by the second surface's clears: each one starts with one.
#include "support/canvas_fixture.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace ModGarvoth;

namespace {

// Sent as the key code to both key handlers; holdCtrl passes a shift argument of 2 only while the
// key is held.
constexpr int kCtrlKey = 17;

// Choosing 3D Text in the constructor makes every test start on that panel, with pPix as its
// surface.
class Text3DPanelTest : public CanvasTest {
protected:
    Text3DPanelTest() { f().mText.choose(); }

    // Goes through the form's key handlers, so the panel sees Ctrl exactly as from the keyboard.
    void holdCtrl(bool held)
    {
        if (held)
            f().Form_KeyDown(kCtrlKey, 2);
        else
            f().Form_KeyUp(kCtrlKey, 0);
    }
    // Each render starts with one clear of pPix, so the difference between two reads counts
    // renders.
    std::uint64_t renders() const { return frmCanvas().pPix.Generation(); }
    // Shows the window, then chooses the mode again, as a person would.
    void showWindow()
    {
        f().Show();
        QCoreApplication::processEvents();
        f().mText.choose();
    }
};

} // namespace

// Both shifts are capped at ±40: (60, 10) gives 40, 10. Halves round as the cases show: 12.5 gives
// 12 and 40.5 gives 40. Each bar that changes causes one render: (12.5, 4.4) changes only X, so
// one, and (4, 4) changes neither, so none.
TEST_F(Text3DPanelTest, TheShiftPadSetsBothShiftsHeldAtTheirEndsWithCtrl)
{
    FrmCanvas& c = f();
    struct Case {
        float x, y;
        int shiftX, shiftY;
        int renders;
    };
    // Every case starts from the designed 4, 4.
    const Case cases[] = {
        {0, 0, 0, 0, 2},         {60, 10, 40, 10, 2},  {10, 60, 10, 40, 2},  {-60, -70, -40, -40, 2},
        {40.5, -40.5, 40, -40, 2}, {12.5, 4.4, 12, 4, 1}, {4, 4, 4, 4, 0},      {80, 80, 40, 40, 2},
    };
    holdCtrl(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        // Resetting both bars to 4 makes each case's render count depend on this move alone.
        c.Px(0).setValue(4);
        c.Px(1).setValue(4);
        const auto before = renders();
        // The shift argument 2 matches what holdCtrl sends with Ctrl down.
        c.pCoords_MouseMove(0, 2, k.x, k.y);
        EXPECT_EQ(c.Px(0).Value(), k.shiftX);
        EXPECT_EQ(c.Px(1).Value(), k.shiftY);
        EXPECT_EQ(c.pCoords.ToolTipText(), QStringLiteral("X Axis : %1  Y Axis : %2").arg(k.shiftX).arg(k.shiftY));
        EXPECT_EQ(renders() - before, static_cast<std::uint64_t>(k.renders)) << "one render per bar that changed";
    }
    EXPECT_EQ(c.lHelp.Caption(),
              QStringLiteral("Hold CTRL key and move pointer to set X-Y axis - Release CTRL key to set"));
}

// The depth is y itself, capped at 60 above and at 1 below, where 0.2 gives 1. Halves go to the
// even number: 1.5 and 2.5 both give 2.
TEST_F(Text3DPanelTest, TheDepthPadFollowsThePointerDownToSixtyAndHoldsItBelow)
{
    FrmCanvas& c = f();
    struct Case {
        float y;
        int depth;
    };
    const Case cases[] = {{30, 30}, {80, 60}, {100.5f, 60}, {60.4f, 60}, {1, 1}, {1.5f, 2}, {0.2f, 1}, {2.5f, 2}};
    holdCtrl(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        // Every expected depth differs from 45, so each case is exactly one render.
        c.HScroll1.setValue(45);
        const auto before = renders();
        c.pCount_MouseMove(0, 2, 60, k.y);
        EXPECT_EQ(c.HScroll1.Value(), k.depth);
        EXPECT_EQ(c.pCount.ToolTipText(), QStringLiteral("Text Depth : %1").arg(k.depth));
        EXPECT_EQ(renders() - before, 1u);
    }
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Hold CTRL key and move your pointer over the box to set the TEXT "
                                                "DEPTH (Release CTRL key to set) Right-click to set to Drop Shadow"));
}

TEST_F(Text3DPanelTest, WithoutCtrlThePadsOnlyGiveTheirHints)
{
    FrmCanvas& c = f();
    // Ctrl is pressed and released first, so the pads see Ctrl as up.
    holdCtrl(true);
    holdCtrl(false);
    c.pCoords.setToolTipText(QStringLiteral("shift tip"));
    c.pCount.setToolTipText(QStringLiteral("depth tip"));
    const auto before = renders();
    c.pCoords_MouseMove(0, 0, 20, -20);
    EXPECT_EQ(c.lHelp.Caption(),
              QStringLiteral("Hold CTRL key and move pointer to set X-Y axis - Release CTRL key to set"));
    c.pCount_MouseMove(1, 0, 60, 10);
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QStringLiteral("Hold CTRL key and move your pointer over the box")));
    // 4, 4 and 30 are the values the panel starts with after 3D Text is chosen, so nothing moved.
    EXPECT_EQ(c.Px(0).Value(), 4);
    EXPECT_EQ(c.Px(1).Value(), 4);
    EXPECT_EQ(c.HScroll1.Value(), 30);
    EXPECT_EQ(c.pCoords.ToolTipText(), QStringLiteral("shift tip"));
    EXPECT_EQ(c.pCount.ToolTipText(), QStringLiteral("depth tip"));
    EXPECT_EQ(renders(), before);
}

TEST_F(Text3DPanelTest, ARightReleaseOnTheDepthPadGivesADropShadowCtrlOrNot)
{
    FrmCanvas& c = f();
    struct Case {
        bool ctrl;
        int button, depth;
    };
    // Button 2 gives depth 2 with or without Ctrl. Buttons 1 and 3 leave the 30 set before each
    // case.
    const Case cases[] = {{false, 2, 2}, {true, 2, 2}, {false, 1, 30}, {true, 3, 30}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ctrl * 10 + k.button);
        c.HScroll1.setValue(30);
        holdCtrl(k.ctrl);
        c.pCount_MouseUp(k.button, k.ctrl ? 2 : 0, 60, 90);
        EXPECT_EQ(c.HScroll1.Value(), k.depth);
    }
}

TEST_F(Text3DPanelTest, RightReleasesOnTheFontListStepTheStyleCycleSharedWithTheShadowList)
{
    FrmCanvas& c = f();
    struct Step {
        bool bold, italic, underline;
    };
    // Seven right releases walk the cycle: bold on, off, italic on, off, underline on, off, then
    // bold on again. The step counter reads 1 after the seventh, so the cycle has six steps.
    const Step steps[] = {{true, false, false},  {false, false, false}, {false, true, false}, {false, false, false},
                          {false, false, true}, {false, false, false}, {true, false, false}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        // Run before every step to show that a left release never advances the cycle.
        c.lstFont_MouseUp(1, 0, 10, 10); // a left release steps nothing
        const auto before = renders();
        c.lstFont_MouseUp(2, 0, 10, 10);
        EXPECT_EQ(c.pPix.FontBold(), steps[i].bold);
        EXPECT_EQ(c.pPix.FontItalic(), steps[i].italic);
        EXPECT_EQ(c.pPix.FontUnderline(), steps[i].underline);
        EXPECT_EQ(renders() - before, 1u);
    }
    EXPECT_EQ(c.FontOptionStep, 1);

    // The shadow list's release moves the same counter: its step (bold off)
    // goes to its own boxes, and the font list goes on with italic.
    c.lstShad_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(c.FontOptionStep, 2);
    // The font list's step 7 left bold on. The shadow list took step 2, so this release is step 3
    // and turns italic on while bold stays on.
    c.lstFont_MouseUp(2, 0, 10, 10);
    EXPECT_TRUE(c.pPix.FontBold()) << "the step between went elsewhere";
    EXPECT_TRUE(c.pPix.FontItalic());
}

TEST_F(Text3DPanelTest, TheSizeBarSetsTheSurfacesSizeAndItsLabelAtBothEnds)
{
    FrmCanvas& c = f();
    struct Case {
        int value;
        const char* caption;
    };
    // The bar's Min is 120 and its Max is 8, so it runs from large to small type. Each change is
    // one render.
    for (const Case& k : {Case{c.vFont.Min(), "120"}, Case{c.vFont.Max(), "8"}, Case{24, "24"}}) {
        const auto before = renders();
        c.vFont.setValue(k.value);
        EXPECT_EQ(c.pPix.FontSize(), k.value);
        EXPECT_EQ(c.lFont.Caption(), QString::fromLatin1(k.caption));
        EXPECT_EQ(renders() - before, 1u);
    }
}

TEST_F(Text3DPanelTest, ALeftClickOnTheFontListSetsTheSurfacesFontAndTheTooltipsNameTheFonts)
{
    FrmCanvas& c = f();
    // The fixture's list puts "Third Font" at index 1, the row clicked below.
    ASSERT_EQ(c.lstFont.List(1), QStringLiteral("Third Font"));
    showWindow();
    auto* view = qobject_cast<QListWidget*>(c.lstFont.widget());
    ASSERT_NE(view, nullptr);
    const auto before = renders();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualItemRect(view->item(1)).center());
    EXPECT_EQ(c.pPix.FontName(), QStringLiteral("Third Font"));
    // The tooltip is only refreshed by the list's mouse move, which comes next.
    EXPECT_EQ(c.lstFont.ToolTipText(), QStringLiteral("Current Font : Arial")) << "the canvas's font, for now";
    EXPECT_EQ(renders() - before, 1u);

    c.lHelp.setCaption(QString());
    c.lstFont_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(c.lstFont.ToolTipText(), QStringLiteral("Current Font : Third Font"));
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Click to set font (Right-click to toggle FONT OPTIONS)"));

    // A right press chooses the entry but not the surface's font.
    c.lstFont.setListIndex(0);
    // Index 0 is chosen, but a right press does not apply it, so the surface keeps "Third Font".
    c.lstFont_MouseDown(2, 0, 10, 10);
    EXPECT_EQ(c.pPix.FontName(), QStringLiteral("Third Font"));
    // Nothing chosen: nothing changes.
    c.lstFont.setListIndex(-1);
    const auto idle = renders();
    c.lstFont_MouseDown(1, 0, 10, 10);
    EXPECT_EQ(c.pPix.FontName(), QStringLiteral("Third Font"));
    EXPECT_EQ(renders(), idle);
}

TEST_F(Text3DPanelTest, TheFontListsHintIsTheThreeDTextsOnly)
{
    FrmCanvas& c = f();
    // In Text Brush the list still updates its tooltip, but the hint line is left alone.
    c.mTxBrush.choose();
    c.lHelp.setCaption(QStringLiteral("kept"));
    c.lstFont_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("kept"));
    EXPECT_EQ(c.lstFont.ToolTipText(), QStringLiteral("Current Font : ") + c.pPix.FontName());
}

TEST_F(Text3DPanelTest, ADoubleClickOnTheTextEmptiesItAndLeavesOnlyTheCanvasCopy)
{
    FrmCanvas& c = f();
    showWindow();
    ScratchBox canvasCopy;
    // The scratch box takes pPix's Picture, which differs from what pPix shows while text is drawn
    // over it.
    canvasCopy.like(c.pPix);
    canvasCopy.box.setPicture(c.pPix.Picture());
    ASSERT_GT(canvasCopy.differences(c.pPix), 0) << "the text is on show";
    auto* edit = qobject_cast<QPlainTextEdit*>(c.Text1.widget());
    ASSERT_NE(edit, nullptr);
    c.Text1_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Type your text into the box (Double-click to clear current text)"));

    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_EQ(c.Text1.Text(), QString());
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_FALSE(edit->textCursor().hasSelection());
    // After the text is cleared, the surface is just its Picture again.
    EXPECT_EQ(canvasCopy.differences(c.pPix), 0);
}

TEST_F(Text3DPanelTest, TypingACharacterRendersOnce)
{
    FrmCanvas& c = f();
    showWindow();
    auto* edit = qobject_cast<QPlainTextEdit*>(c.Text1.widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Moving to the end makes the key land after the existing text, and one keystroke gives
    // exactly one render.
    edit->moveCursor(QTextCursor::End);
    const auto before = renders();
    QTest::keyClick(edit, Qt::Key_Z);
    EXPECT_EQ(c.Text1.Text(), QStringLiteral("Brindlewick\r\nz"));
    EXPECT_EQ(renders() - before, 1u);
}

TEST_F(Text3DPanelTest, ThePanelsControlsLieInsideItsFrameWithoutOverlapping)
{
    FrmCanvas& c = f();
    std::vector<platform::Control*> shown;
    // The caption-less hint label lies round the size bar on purpose.
    for (platform::Control* child : c.fText.children())
        if (child->Visible() && child != &c.lFntHlp)
            shown.push_back(child);
    // At least six visible children keep the pairwise overlap checks from passing on an almost
    // empty frame.
    ASSERT_GE(shown.size(), 6u);
    auto rect = [](const platform::Control* k) {
        return QRectF(k->leftTwips(), k->topTwips(), k->widthTwips(), k->heightTwips());
    };
    // Positions are in twips relative to the frame, so the frame's own rectangle starts at 0, 0.
    const QRectF frame(0, 0, c.fText.widthTwips(), c.fText.heightTwips());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(frame.contains(rect(shown[i]))) << shown[i]->Name().toStdString();
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(rect(shown[i]).intersects(rect(shown[j])))
                << shown[i]->Name().toStdString() << " and " << shown[j]->Name().toStdString();
    }
    // In the Text Brush the cover lies over both pads.
    c.mTxBrush.choose();
    // Text Brush shows fTcover, and each pad's rectangle must lie inside it.
    EXPECT_TRUE(c.fTcover.Visible());
    for (const platform::Control* pad : {&c.pCount, &c.pCoords})
        EXPECT_TRUE(rect(&c.fTcover).contains(rect(pad))) << pad->Name().toStdString();
}
