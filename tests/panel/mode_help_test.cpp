/*
 * Drives the canvas's mode help line: tests set PaintMode with the option box ckVal and the shape
 * bar vVal3 through settle, call ShowModeHelp and read lHelp's caption. A sentinel caption marks
 * the modes expected to leave the line alone, and lHelpb is expected to repeat whatever lHelp
 * shows. Later tests reach the same text through mouse moves over the window and the paint area,
 * and check that showing an unchanged text fires no Change and paints nothing.
 */
#include "support/canvas_fixture.h"
#include "support/paint_count.h"

#include <QTest>

using namespace ModGarvoth;

namespace {

// A caption no mode writes, set before each ShowModeHelp so a line left alone can be told apart
// from one set to empty.
const QString kUntouched = QStringLiteral("(left as it was)");

// The option box and the shape bar set with no mode acting on them, then the
// mode itself, and a line the help can be seen to leave alone.
void settle(FrmCanvas& c, int mode, int check, int shape)
{
    // Mode 13 is one that ModesWithoutSettingsOnlyReset shows has no settings, so the two setValue
    // calls are made while no other mode's handlers apply.
    PaintMode = 13;
    c.ckVal.setValue(check);
    c.vVal3.setValue(shape);
    // The cast matches the byte-sized mode values used elsewhere; the table's largest mode, 255,
    // still fits.
    PaintMode = static_cast<std::uint8_t>(mode);
    c.lHelp.setCaption(kUntouched);
}

} // namespace

TEST_F(CanvasTest, EachModeWritesItsOwnHelpOrLeavesTheLine)
{
    struct Case {
        int mode, check, shape;
        const char* begins; // null: the line stays as it was
        const char* ends;
    };
    // Some modes read the box or the shape bar: mode 0 with box 0 and box 1 gives two texts and
    // box 2 leaves the line, and mode 2 shapes 0 to 2 give rectangle, gradient and circle. Mode 1
    // gives the same text for shape 0 and shape 3, so it does not read the bar.
    const Case cases[] = {
        {0, 0, 0, "Hold left mouse button to draw - Select colors below", "Press CapsLock key to view/hide Coordinate Lines"},
        {0, 1, 0, "Click paint area to set starting point", "DO NOT CHANGE SETTINGS WHILE PRESSING ARROW KEYS!"},
        {0, 2, 0, nullptr, nullptr},
        {1, 0, 0, "Hold left mouse button and drag to draw line", "(Right-click paint area to Undo last paint action)"},
        {1, 1, 3, "Hold left mouse button and drag to draw line", "(Right-click paint area to Undo last paint action)"},
        {2, 0, 0, "Hold left mouse button and drag to set size of rectangle", "Set third color with RGB color boxes - Right-click paint area to UNDO last paint action - Press CapsLock key to view/hide Coordinate Lines"},
        {2, 1, 1, "Hold left mouse button and drag to set size of gradient", "Press CapsLock key to view/hide Coordinate Lines"},
        {2, 0, 2, "Hold left mouse button and drag to set size of circle - Select colors below - Set draw width below - Top arrows set Offset - Middle arrows set fill style - Bottom  arrows", "or by moving pointer over swatches - Right-click paint area to UNDO last paint action - Press CapsLock key to view/hide Coordinate Lines"},
        {2, 2, 3, nullptr, nullptr},
        {2, 0, 4, nullptr, nullptr},
        {3, 0, 0, "Hold left mouse button to draw with airbrush - Set spread using top arrows - Select colors below  - ", "Right-click paint area to UNDO last paint action"},
        {4, 0, 0, "Hold left mouse button to draw - Set offset using top arrows", "Lower checkbox does something... Ummm... I forget - Set draw width with large arrows OR use keyboard ARROW keys (Right-click paint area to Undo last paint action)"},
        {5, 0, 0, "Hold left mouse button and drag to draw lines - Select mirror setting w/option buttons", "Set draw width with large arrows"},
        {6, 0, 0, "Hold left mouse button to erase", "for custom eraser color - Right-click paint area to UNDO last paint action"},
        {7, 1, 0, "Select brush with top arrows - Set size with lower arrows", "Right-click paint area to UNDO last paint action"},
        {8, 0, 0, "Set parameters using arrows - Click paint area to draw sphere", "Middle checkbox enables drawing with spheres - Right-click paint area to UNDO last paint action"},
        {9, 0, 0, "Set Box size with Top arrows - Select colors below - Set Color Mode below  - Set interval below", "Checkbox enables Bubble Brush - Right-click paint area to UNDO last paint action"},
        {9, 1, 0, "Set Spread with top arrows - Set size with middle arrows", "Checkbox enables Box Brush - Right-click paint area to UNDO last paint action"},
        {9, 2, 0, nullptr, nullptr},
        {10, 0, 0, " Select equation with top arrows - Hold left mouse button to draw", "Set Color Mode below- Set draw width below OR use keyboard ARROW keys to change draw width on-the-fly - Right-click paint area to UNDO last paint action"},
        {11, 0, 0, "Set parameters using arrows - Top to bottom : Step, Radius, Intensity, Depth, Aspect Ratio", "Set interval below - Right-click paint area to UNDO"},
        {12, 0, 0, "Click button to draw full spiral - Top to bottom : Equation, Symmetry, Density, Style, Offset", "Checkbox toggles MiniSpiralz and Fullscreen"},
        {12, 1, 0, "Top to bottom : Equation, Symmetry, Density, Style, Offset - Select colors below or with right arrows", "Wait until it draws, then click the spiral to set it or right-click it to cancel"},
        {12, 2, 0, nullptr, nullptr},
        {13, 0, 0, nullptr, nullptr},
        {14, 0, 0, "Select image with Explorer", "Click button to load new image - Right-click paint area to Undo"},
        {15, 0, 0, nullptr, nullptr},
        {16, 0, 0, nullptr, nullptr},
        {17, 0, 0, "Click and drag to draw gradient - Select style with top arrows", "Click image to set it - Right-click image to cancel"},
        {18, 0, 0, "After setting selection, click and drag above or beside selection", "Perform Invert/Mirror opertions before Tiling - After Tiling, right-click image to cancel"},
        {19, 0, 0, "After setting selection, click and drag above or beside selection", "After Tiling, right-click image to cancel (If selecting for Transparency, select enough to prepare selection in prep window)"},
        {20, 0, 0, "Set colors and Color Mode below - Set interval below - Select font from list", "change font size on-the-fly - Right-click paint area to Undo"},
        {21, 0, 0, nullptr, nullptr},
        {22, 0, 0, "Click and drag above or beside image to move to new position", "Double-click image to set (Right-click image to cancel)"},
        {23, 0, 0, "riGhT-CLiCk tO uNdO ^ MiDdlE chEkbOX N abLeZ raNdUm cOlorS", "wHaT Wuz i saYiNg... iS tHAt a clOuD oR a...?"},
        {24, 1, 0, " Set mirror options with option buttons - Lower checkbox enables/disables lines", "Set Colors and Color Mode below (Right-click paint area to Undo)"},
        {25, 0, 0, "Click button to draw gradient - Select style with top arrows", "Select colors arrows below - Click image to set - Right-click paint area to Undo"},
        {26, 0, 0, nullptr, nullptr},
        {27, 0, 0, nullptr, nullptr},
        {28, 0, 0, nullptr, nullptr},
        {29, 0, 0, "Set Shadow Text with control panel", "Checkbox enables/disables drawing with text - Right-click paint area to Undo"},
        {30, 0, 0, "Click and drag to draw SawTooth - Arrows set Offset", "Set draw width with large arrows - Right-click paint area to Undo"},
        {31, 0, 0, nullptr, nullptr},
        {255, 1, 0, nullptr, nullptr},
    };
    FrmCanvas& c = f();
    for (const Case& k : cases) {
        settle(c, k.mode, k.check, k.shape);
        c.ShowModeHelp();
        const QString line = c.lHelp.Caption();
        // Built once per case so every failure below names its mode, box and shape.
        const auto what = ::testing::Message() << "mode " << k.mode << ", box " << k.check << ", shape " << k.shape;
        if (!k.begins) {
            // Nothing more is checked for these cases, not even the twin.
            EXPECT_EQ(line, kUntouched) << what;
            continue;
        }
        EXPECT_TRUE(line.startsWith(QLatin1String(k.begins))) << what << ": " << line.toStdString();
        EXPECT_TRUE(line.endsWith(QLatin1String(k.ends))) << what << ": " << line.toStdString();
        // A written line must also appear on lHelpb.
        EXPECT_EQ(c.lHelpb.Caption(), line) << what << ": the twin follows";
    }
}

// The rectangle selection mode's text must be the clear-selection text with the transparency
// sentence added at the end and nothing else changed.
TEST_F(CanvasTest, TheTwoSelectionModesDifferOnlyByTheTransparencyAdvice)
{
    FrmCanvas& c = f();
    settle(c, SelectAndClear, 0, 0);
    c.ShowModeHelp();
    const QString clear = c.lHelp.Caption();
    settle(c, SelectRectangle, 0, 0);
    c.ShowModeHelp();
    EXPECT_EQ(c.lHelp.Caption(),
              clear + QStringLiteral(" (If selecting for Transparency, select enough to prepare selection in prep window)"));
}

// Shape 3 of DrawShapes gives one text for box 0 and another for box 1; box 2 leaves the line, as
// the table above shows.
TEST_F(CanvasTest, TheUnnamedShapeTellsAJokeChosenByTheOptionBox)
{
    FrmCanvas& c = f();
    settle(c, DrawShapes, 0, 3);
    c.ShowModeHelp();
    const QString a = c.lHelp.Caption();
    settle(c, DrawShapes, 1, 3);
    c.ShowModeHelp();
    const QString b = c.lHelp.Caption();

    EXPECT_NE(a, kUntouched);
    EXPECT_NE(b, kUntouched);
    // Two different texts prove the option box chooses between them.
    EXPECT_NE(a, b);
    for (const QString& joke : {a, b}) {
        EXPECT_FALSE(joke.isEmpty());
        EXPECT_LT(joke.size(), 100) << "a one-liner";
        // None of these control words may appear, in any case, so the joke cannot be an
        // instruction like the other modes' lines.
        for (const char* control : {"arrow", "click", "checkbox", "button", "color", "draw"})
            EXPECT_FALSE(joke.contains(QLatin1String(control), Qt::CaseInsensitive)) << joke.toStdString();
    }
}

// ckVal or vVal3 alone are not expected to rewrite the line; each change is followed by a mouse
// move before the caption is read.
TEST_F(CanvasTest, TheHelpFollowsTheOptionBoxAndTheShapeBarAtTheNextMove)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    EXPECT_EQ(c.lHelp.Caption(), QString()) << "the panel setup empties the line";
    c.PicPaint_MouseMove(0, 0, 300, 300);
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QLatin1String("Hold left mouse button to draw")));
    c.ckVal.setValue(1);
    c.Form_MouseMove(0, 0, 15, 15);
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QLatin1String("Click paint area to set starting point")));
    c.ckVal.setValue(0);
    c.Form_MouseMove(0, 0, 15, 15);
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QLatin1String("Hold left mouse button to draw")));

    c.mSngBox.choose();
    // Indexed by vVal3's value 0 to 2, the same order as mode 2's shapes in the table above.
    const char* shapes[] = {"rectangle", "gradient", "circle"};
    for (int shape = 0; shape < 3; ++shape) {
        c.vVal3.setValue(shape);
        c.Form_MouseMove(0, 0, 15, 15);
        EXPECT_TRUE(c.lHelp.Caption().startsWith(QStringLiteral("Hold left mouse button and drag to set size of ") +
                                                 QLatin1String(shapes[shape])))
            << c.lHelp.Caption().toStdString();
    }
}

TEST_F(CanvasTest, TheWindowBackgroundRestoresTheModesHelpAfterAHintAndLeavesItInTheSurfaceModes)
{
    FrmCanvas& c = f();
    c.mSingle.choose();
    c.lHelp.setCaption(QStringLiteral("a control's hint"));
    // The wired background handler is called rather than a method, so the test covers the wiring
    // too.
    ASSERT_TRUE(static_cast<bool>(c.MouseMove)) << "the bare background is wired";
    c.MouseMove(0, 0, 15, 15);
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QLatin1String("Hold left mouse button and drag to draw line")));

    c.mSpr3.choose(); // Freehand Spiralz, on the second surface
    c.lHelp.setCaption(QStringLiteral("a control's hint"));
    c.MouseMove(0, 0, 15, 15);
    // In the second-surface mode the hint written by a control stays on the line.
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("a control's hint"));
}

// Equal captions must not be reassigned: the caption keeps its buffer, no Change fires and nothing
// is painted. Going to another mode and back fires Change twice and shares the first buffer again.
TEST_F(CanvasTest, AnUnchangedHelpTextIsNeitherCopiedNorRepainted)
{
    FrmCanvas& c = f();
    c.Show();
    c.mSingle.choose();
    c.ShowModeHelp();
    // The buffer address identifies the text; an equal string assigned again would have a
    // different one.
    const QChar* const shared = c.lHelp.Caption().constData();
    // Must return true before counting starts, so a paint still owed from choose() is not counted
    // below.
    ASSERT_TRUE(paintWhatIsOwed(c.lHelp.widget()));

    PaintCount paints;
    c.lHelp.widget()->installEventFilter(&paints);
    int changes = 0;
    // The previous handler is kept and called from the counting one, so lHelpb still follows lHelp
    // while changes are counted.
    const auto twin = c.lHelp.Change;
    c.lHelp.Change = [&] {
        ++changes;
        twin();
    };
    for (int i = 0; i < 20; ++i)
        c.ShowModeHelp();
    // Gives any queued paint time to arrive before zero is expected.
    QTest::qWait(30);
    EXPECT_EQ(paints.n, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(c.lHelp.Caption().constData(), shared);

    // Another mode's text and back: the line shares the one text each time.
    PaintMode = AirBrush;
    c.ShowModeHelp();
    // A paint being seen here shows the filter counts paints, so the zero above means something.
    EXPECT_TRUE(waitForPaint([&] { return paints.n > 0; })) << "a new text is painted";
    PaintMode = DrawLine;
    c.ShowModeHelp();
    // One Change for the airbrush text and one for the line text again.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(c.lHelp.Caption().constData(), shared);
    c.lHelp.widget()->removeEventFilter(&paints);
}
