/*
 * Checks the hints that hovering over a value bar's label gives, per paint mode, bar number, bar
 * value and option box: the help line, the label's tooltip and the stats line. Helpers map a bar
 * number from 1 to 5 onto its scroll bar, label and hover handler. settle puts the form into a
 * known state before each hover: the bar and box are set first, then the mode and outline, and
 * last every watched text is reset to a marker. The bar's outline colour marks whether it counts
 * as in use. The last test reaches the same handlers through the menus, so the panel is as the
 * menu's own setup leaves it.
 */
#include "panel/outline.h"
#include "support/canvas_fixture.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace {

// A marker rather than an empty string, so a hover that leaves a text alone can be told apart from
// one that clears it.
const QString kBefore = QStringLiteral("(before)");

// n is 1-based: bar 1 is vVal1, found at index n - 1.
platform::ScrollBar& bar(FrmCanvas& c, int n)
{
    platform::ScrollBar* bars[] = {&c.vVal1, &c.vVal2, &c.vVal3, &c.vVal4, &c.vVal5};
    return *bars[n - 1];
}
// Same 1-based order as bar(), so bar n and its label pair up.
platform::Label& barLabel(FrmCanvas& c, int n)
{
    platform::Label* labels[] = {&c.lVal1, &c.lVal2, &c.lVal3, &c.lVal4, &c.lVal5};
    return *labels[n - 1];
}
void hover(FrmCanvas& c, int n)
{
    // Each bar's label has its own handler, so a switch picks it; an n outside 1 to 5 hovers
    // nothing. The point (30, 30) is the same for every bar.
    switch (n) {
    case 1: c.lVal1_MouseMove(0, 0, 30, 30); break;
    case 2: c.lVal2_MouseMove(0, 0, 30, 30); break;
    case 3: c.lVal3_MouseMove(0, 0, 30, 30); break;
    case 4: c.lVal4_MouseMove(0, 0, 30, 30); break;
    case 5: c.lVal5_MouseMove(0, 0, 30, 30); break;
    }
}

// Bar n at value v and the option box at check, set while no mode acts on
// them; then the mode, the bar's outline, and texts the hover can be seen
// to leave alone.
void settle(FrmCanvas& c, int mode, int n, int v, int check, bool inUse)
{
    // The bar and box change while PaintMode is 13, so any handler they trigger runs under that
    // mode and not under the mode being tested.
    PaintMode = 13;
    c.Shadow(n).setBorderColor(kOutlineNotInUse);
    // A range of 0 to 1000 lets every value in the tables fit, such as 350 for the AirBrush
    // spread.
    bar(c, n).setMin(0);
    bar(c, n).setMax(1000);
    bar(c, n).setValue(v);
    c.ckVal.setValue(check);
    // The mode is only put in place after the value changes, so the hover is the first thing to
    // see the bar under it.
    PaintMode = static_cast<std::uint8_t>(mode);
    c.Shadow(n).setBorderColor(inUse ? kOutlineInUse : kOutlineNotInUse);
    // Reset last, so whatever the value changes wrote is covered and only the hover's own writes
    // can differ from the marker.
    c.lHelp.setCaption(kBefore);
    c.lStats.setCaption(kBefore);
    barLabel(c, n).setToolTipText(kBefore);
}

} // namespace

// Every row marks its bar as in use, so a null expectation shows that the mode itself gives that
// bar no hint. For example, bar 1 under MirrorLine leaves all three texts as the marker, while bar
// 1 under Freehand Pencil does so only with the box off.
TEST_F(CanvasTest, EachBarLabelExplainsItsBarInTheCurrentMode)
{
    struct Case {
        int bar, mode, value, check;
        const char* help; // null: left as it was
        const char* tip;  // null: left as it was
        // Left null by most rows, so lStats must stay as the marker. Only the DrawShapes fill
        // style on bar 2 and the CircleFX aspect on bar 5 expect a stats text.
        const char* stats = nullptr;
    };
    // For several modes the expected texts show the bar value divided by ten. Under Draw Line, 60
    // gives "Offset : 6"; under Draw Shapes, 45 gives "4.5"; under Eraser, 125 gives "12.5".
    const Case cases[] = {
        {1, FreehandPencil, 12, 1, "Click arrows to set AutoDraw Speed    Current Speed : 12    Set interval with the Interval arrows located to the left of the draw width controls", "Speed : 12"},
        {1, FreehandPencil, 12, 0, nullptr, nullptr},
        {1, DrawLine, 60, 0, "Click arrows to set Offset    Current Offset : 6", "Offset : 6"},
        {1, DrawShapes, 45, 0, "Click arrows to set Offset    Current Offset : 4.5", "Offset : 4.5"},
        {1, ShadowDraw, 45, 0, "Click arrows to set Offset    Current Offset : 4.5", "Offset : 4.5"},
        {1, PolygonsPlus, 100, 0, "Click arrows to set Offset    Current Offset : 10", "Offset : 10"},
        {1, AirBrush, 350, 0, "Click arrows to set AirBrush Spread    Current Spread : 350", "Spread : 350"},
        {1, Eraser, 125, 0, "Click arrows to set Eraser size    Curren Eraser size : 12.5", "Eraser size : 12.5"},
        {1, Brushes, 7, 0, "Click arrows to select Brush", ""},
        {1, GradientSpheres, 300, 0, "Click arrows to set Limit (Use Limit and Step to control radius of spheres)   Current Limit : 300", "Limit : 300"},
        {1, BoxesNBubblez, 30, 0, "Click arrows to set Box Size    Current Size : 30", "Box Size : 30"},
        {1, BoxesNBubblez, 30, 1, "Click arrows to set Bubble spread    Current Spread : 30", "Spread : 30"},
        {1, BoxesNBubblez, 30, 2, nullptr, nullptr},
        {1, CrazyLinez, 17, 0, "Click arrows to select Equation   Current Equation : 17", "Equation : 17"},
        {1, GeoSpiralz, 5, 0, "Click arrows to select Equation   Current Equation : 5", "Equation : 5"},
        {1, CircleFX, 9, 0, "Click arrows to set Step   Current Step : 9", "Step : 9"},
        {1, FreehandSpiralz, 24, 0, "Click arrows to set Lines per Pass   Current value  : 24", "Lines/Pass : 24"},
        {1, MiniGradients, 0, 0, "Click arrows to select style      Current Style : Diamond", "Diamond"},
        {1, MiniGradients, 2, 0, "Click arrows to select style      Current Style : Circle", "Circle"},
        {1, CanvasGradients, 1, 0, "Click arrows to select style      Current Style : Square", "Square"},
        {1, CanvasGradients, 3, 0, "Click arrows to select style      Current Style : Gradient", "Gradient"},
        {1, MirrorDraw, 8, 0, "Click arrows to set Autodraw Speed   Current Speed  : 8", "Current Speed : 8"},
        {1, MirrorLine, 8, 0, nullptr, nullptr},
        {1, CrazyPencil, 8, 0, nullptr, nullptr},
        {2, DrawShapes, 0, 0, "Click arrows to select fill style      Current Style : Solid", "Solid", "Solid"},
        {2, DrawShapes, 4, 0, "Click arrows to select fill style      Current Style : Up\\", "Up\\", "Up\\"},
        {2, DrawShapes, 7, 0, "Click arrows to select fill style      Current Style : xxxx", "xxxx", "xxxx"},
        {2, Brushes, 6, 0, "Click arrows to set Brush size   Current Size : 6", "Brush Size : 6"},
        {2, GradientSpheres, 20, 0, "Click arrows to set Step   Current Step : 20", "Step : 20"},
        {2, BoxesNBubblez, 40, 0, "Click arrows to set Maximum Size   Current Max : 40", "Max Size : 40"},
        {2, CircleFX, 90, 0, "Click arrows to set Radius   Current Radius : 90", "Radius : 90"},
        {2, GeoSpiralz, 6, 0, "Click arrows to set Symmetry   Current Symmetry : 6", "Symmetry : 6"},
        {2, MiniGradients, 8, 0, "Click arrows to set Squares Intensity   Current Intensity : 8", "Intensity : 8"},
        {2, CanvasGradients, 8, 0, "Click arrows to set Squares Intensity   Current Intensity : 8", "Intensity : 8"},
        {2, DrawLine, 8, 0, nullptr, nullptr},
        {3, DrawShapes, 0, 0, "Click arrows to select Shape    Current Shape : Rectangle", "Current Shape : Rectangle"},
        {3, DrawShapes, 1, 0, "Click arrows to select Shape    Current Shape : Box Gradient", "Current Shape : Box Gradient"},
        {3, DrawShapes, 2, 0, "Click arrows to select Shape    Current Shape : Circle", "Current Shape : Circle"},
        {3, DrawShapes, 3, 0, "Click arrows to select Shape", "!?"},
        {3, DrawShapes, 4, 0, nullptr, nullptr},
        {3, GradientSpheres, 70, 0, "Click arrows to set Aspect ratio   Current Aspect : 70", "Aspect : 70"},
        {3, BoxesNBubblez, 70, 0, "Click arrows to set Aspect ratio   Current Aspect : 70", "Aspect : 70"},
        {3, CircleFX, 11, 0, "Click arrows to set Color Intensity    Current Intensity : 11", "Color Intensity : 11"},
        {3, GeoSpiralz, 3, 0, "Click arrows to set Density   Current Density : 3", "Density : 3"},
        {3, MiniGradients, 50, 0, "Click arrows to set Circles Aspect ratio   Current Aspect : 50", "Aspect : 50"},
        {3, CanvasGradients, 50, 0, "Click arrows to set Circles Aspect ratio   Current Aspect : 50", "Aspect : 50"},
        {4, GradientSpheres, 2, 0, "Click arrows to set Color Index", nullptr},
        {4, CircleFX, 15, 0, "Click arrows to set Depth   Current Depth : 15", "Depth : 15"},
        {4, GeoSpiralz, 1, 0, "Click arrows to set Style   Current Style : 1", "Style : 1"},
        {4, MiniGradients, 2, 0, nullptr, nullptr},
        {5, CircleFX, 40, 0, "Click arrows to set Aspect Ratio    Current Aspect Ratio : 40", "Aspect Ratio : 40", "Aspect : 40"},
        {5, GeoSpiralz, 45, 0, "Click arrows to set Offset    Current Offset : 45", "Offset : 45"},
        {5, DrawShapes, 45, 0, nullptr, nullptr},
    };
    FrmCanvas& c = f();
    for (const Case& k : cases) {
        settle(c, k.mode, k.bar, k.value, k.check, true);
        hover(c, k.bar);
        // The case is named in every failure message, since one loop checks all the rows.
        const auto what = ::testing::Message() << "bar " << k.bar << ", mode " << k.mode << ", value " << k.value
                                               << ", box " << k.check;
        EXPECT_EQ(c.lHelp.Caption(), k.help ? QString::fromLatin1(k.help) : kBefore) << what;
        EXPECT_EQ(barLabel(c, k.bar).ToolTipText(), k.tip ? QString::fromLatin1(k.tip) : kBefore) << what;
        EXPECT_EQ(c.lStats.Caption(), k.stats ? QString::fromLatin1(k.stats) : kBefore) << what;
    }
}

// CircleFX has a hint for all five bars in the table above, so here the empty tooltip and the
// untouched texts come from the not-in-use outline alone.
TEST_F(CanvasTest, ABarNotInUseGivesNoHintAndLosesItsTooltip)
{
    FrmCanvas& c = f();
    for (int n = 1; n <= 5; ++n) {
        settle(c, CircleFX, n, 10, 0, false);
        hover(c, n);
        // The tooltip is cleared to empty rather than left alone, which the marker makes visible.
        EXPECT_EQ(barLabel(c, n).ToolTipText(), QString()) << "bar " << n;
        EXPECT_EQ(c.lHelp.Caption(), kBefore) << "bar " << n;
        EXPECT_EQ(c.lStats.Caption(), kBefore) << "bar " << n;
    }
}

// No settle here: each mode is chosen from its menu, and the label's own MouseMove event is
// raised, so the outline and bar values are whatever the menu set up.
TEST_F(CanvasTest, TheBarHintsFollowThePanelAsTheMenusSetItUp)
{
    FrmCanvas& c = f();
    // Draw Line: the offset bar is in use once the shadow line is on.
    c.mSingle.choose();
    c.lVal1.setToolTipText(kBefore);
    // With the box still off after choosing Draw Line, the empty tooltip shows that the menu left
    // the offset bar not in use.
    c.lVal1.MouseMove(0, 0, 30, 30);
    EXPECT_EQ(c.lVal1.ToolTipText(), QString());
    c.ckVal.setValue(1);
    c.lVal1.MouseMove(0, 0, 30, 30);
    EXPECT_EQ(c.lVal1.ToolTipText(), QStringLiteral("Offset : 6")) << "the offset bar's start value is 60";

    // Freehand Pencil: bar 1 is the AutoDraw speed, in use only with AutoDraw on.
    c.mPencil.choose();
    c.lVal1.setToolTipText(kBefore);
    c.lVal1.MouseMove(0, 0, 30, 30);
    EXPECT_EQ(c.lVal1.ToolTipText(), QString());
    c.ckVal.setValue(1);
    c.lVal1.MouseMove(0, 0, 30, 30);
    // The speed is read back from the bar, because the menu, not the test, sets its start value.
    EXPECT_EQ(c.lVal1.ToolTipText(), QStringLiteral("Speed : ") + QString::number(c.vVal1.Value()));
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QLatin1String("Click arrows to set AutoDraw Speed")));

    // The help line goes back to the mode's text at the next move over the canvas.
    c.PicPaint_MouseMove(0, 0, 300, 300);
    // Moving over the canvas replaces the bar's help, which shows that the bar hint lasts only
    // until the next move elsewhere.
    EXPECT_TRUE(c.lHelp.Caption().startsWith(QLatin1String("Click paint area to set starting point")));
}
