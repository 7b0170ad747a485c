// Draw Shapes: a rectangle, a gradient box or an ellipse into the dragged
// box at the release, or boxes at every move (the fourth setting).
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"
#include "platform/style_constants.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace ModGarvoth;
using namespace engine::kit;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;
using Box = platform::PictureBox::Box;
using platform::CLng;

namespace engine {

namespace {
// The numbers match the values of bar 3 (vVal3). shapesBar3 switches on those same values, and
// setting() compares against them to pick the press, drag, release and key behaviour.
enum ShapeSetting { Rectangle = 0, GradientBox = 1, Ellipse = 2, FreehandBoxes = 3 };

// Every canvas arm asks this on each event, so moving bar 3 between a press and its release
// changes what the release draws.
int setting(const FrmCanvas& f) { return f.vVal3.Value(); }

// Offsets in 32 bits, so the copies land right on pictures of any height.
float offset(int times) { return static_cast<float>(std::int32_t{DrawOffset} * times); }

// Draws at the release, once the rubber box has been accepted. LastX/LastY hold the press corner
// and IntPointX/IntPointY hold the opposite corner. The copies are drawn before the main
// rectangle, so the main one ends up on top.
void rectangle(FrmCanvas& f)
{
    // The fill uses the back colour and the style set on bar 2 (0 to 7, named by fillWord). These
    // apply to all three boxes drawn below.
    f.PicPaint.setFillColor(CurBackColor);
    f.PicPaint.setFillStyle(f.vVal2.Value());
    const float x2 = static_cast<float>(f.IntPointX), y2 = static_cast<float>(f.IntPointY);
    // The copies lie under the rectangle, the third copy lowest.
    if (f.ckVal2.Value() == 1) {
        // The third copy sits two offsets down and right, in the colour of lColor's back colour.
        // For example, an offset of 15 moves it 30 units on each axis.
        const float d = offset(2);
        f.PicPaint.Line(LastX + d, LastY + d, x2 + d, y2 + d, f.lColor.BackColor(), Box::B);
    }
    if (f.ckVal.Value() == 1) {
        // The shadow copy sits one offset away, in the current back colour.
        const float d = offset(1);
        f.PicPaint.Line(LastX + d, LastY + d, x2 + d, y2 + d, CurBackColor, Box::B);
    }
    f.PicPaint.Line(LastX, LastY, x2, y2, CurForeColor, Box::B);
}

void gradientBox(FrmCanvas& f)
{
    // Component indexes 0, 1 and 2 are read as the red, green and blue parts.
    const std::int32_t backR = f.GetColorComponent(CurBackColor, 0), backG = f.GetColorComponent(CurBackColor, 1),
                       backB = f.GetColorComponent(CurBackColor, 2);
    const std::int32_t foreR = f.GetColorComponent(CurForeColor, 0), foreG = f.GetColorComponent(CurForeColor, 1),
                       foreB = f.GetColorComponent(CurForeColor, 2);
    // The fore colour always starts at the left or top edge, whichever way
    // the box was dragged.
    if (static_cast<float>(f.IntPointX) < LastX) {
        // The swap writes back into the shared LastX and IntPointX, so the corners stay reordered
        // after this call. After it, LastX is never larger than IntPointX.
        const float smaller = static_cast<float>(f.IntPointX);
        f.IntPointX = CLng(LastX);
        LastX = smaller;
    }
    if (static_cast<float>(f.IntPointY) < LastY) {
        const float smaller = static_cast<float>(f.IntPointY);
        f.IntPointY = CLng(LastY);
        LastY = smaller;
    }
    // GradVertical gives vertical lines stepping across x. Otherwise the lines are horizontal and
    // step down y.
    const bool vertical = f.GradVertical;
    const float start = vertical ? LastX : LastY;
    const float end = static_cast<float>(vertical ? f.IntPointX : f.IntPointY);
    // This is a linear blend in double. For example, with start 100, end 300, fore red 0 and back
    // red 200, the line at p = 150 gets red 0 + 200 × 50 / 200 = 50.
    const auto channel = [&](std::int32_t fore, std::int32_t back, float p) {
        return CLng(fore + (back - fore) * static_cast<double>(p - start) / (end - start));
    };
    // The step is fixed at 10 units. The last line can fall short of the end edge by up to 9 units
    // when the span is not a multiple of 10.
    for (float p = start; p <= end; p += 10) {
        const platform::Colour c =
            platform::RGB(channel(foreR, backR, p), channel(foreG, backG, p), channel(foreB, backB, p));
        if (vertical)
            f.PicPaint.Line(p, LastY, p, static_cast<float>(f.IntPointY), c);
        else
            f.PicPaint.Line(LastX, p, static_cast<float>(f.IntPointX), p, c);
    }
}

// Draws an ellipse centred in the dragged box. The shadow and third copies are shifted the same
// way as rectangle's.
void ellipse(FrmCanvas& f)
{
    // The pen width and fill are set here because this path does not go through ApplyColourMode.
    f.PicPaint.setDrawWidth(PenWidth);
    f.PicPaint.setFillColor(CurBackColor);
    f.PicPaint.setFillStyle(f.vVal2.Value());
    const double x2 = f.IntPointX, y2 = f.IntPointY;
    const double w = std::abs(x2 - LastX), h = std::abs(y2 - LastY);
    // The radius is the longer half-axis, so the ellipse fills the box.
    SpiralRadius = CLng(std::max(w, h) / 2);
    const double cx = (x2 + LastX) / 2, cy = (y2 + LastY) / 2;
    // A zero-width box draws nothing, which also keeps h / w from dividing by zero.
    if (w == 0)
        return;
    // Circle gets the height-to-width ratio, so the one radius plus the aspect span both axes of
    // the box.
    const double aspect = h / w;
    const auto draw = [&](double d, platform::Colour c) {
        f.PicPaint.Circle(cx + d, cy + d, SpiralRadius, c, {}, {}, aspect);
    };
    if (f.ckVal2.Value() == 1)
        draw(offset(2), f.lColor.BackColor());
    if (f.ckVal.Value() == 1)
        draw(offset(1), CurBackColor);
    draw(0, CurForeColor);
}

// The fourth setting at every move: nested boxes on the press corner, or a
// chain of boxes from one pointer position to the next.
void freehandBoxes(FrmCanvas& f, float x, float y)
{
    // The rubber outline is hidden because this setting paints straight onto the picture at each
    // move.
    f.DrawShape.setVisible(false);
    f.ApplyColourMode();
    // With the option clear, LastX/LastY stay at the press point, so every move draws a new box
    // from the same corner and the boxes nest. The second option adds an offset shadow underneath.
    if (f.ckVal.Value() == 0) {
        if (f.ckVal2.Value() == 1) {
            const float d = offset(1);
            f.PicPaint.Line(LastX + d, LastY + d, x + d, y + d, CurBackColor, Box::B);
        }
        f.PicPaint.Line(LastX, LastY, x, y, CurForeColor, Box::B);
    } else if (f.ckVal.Value() == 1) {
        // With the option set, each box runs from the previous pointer position to this one, and
        // the anchor then moves along, which chains the boxes. Here the second option switches the
        // boxes to filled (BF) instead of adding a shadow.
        f.PicPaint.Line(LastX, LastY, x, y, CurForeColor, f.ckVal2.Value() == 1 ? Box::BF : Box::B);
        LastX = x;
        LastY = y;
    }
}

void shapesPress(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(PenWidth);
    // Rectangle, gradient and ellipse only start a rubber box here and draw nothing until the
    // release.
    if (setting(f) != FreehandBoxes) {
        f.RubberBoxPress(x, y);
        return;
    }
    // This press point is the anchor that freehandBoxes reads and, in chain mode, moves forward.
    LastX = x;
    LastY = y;
    f.ApplyColourMode();
    // A box with no size: one dot of the pen width.
    f.PicPaint.Line(LastX, LastY, x, y, CurForeColor, Box::B);
    f.DrawShape.setVisible(false);
}

void shapesDrag(FrmCanvas& f, float x, float y)
{
    if (setting(f) == FreehandBoxes) {
        freehandBoxes(f, x, y);
        return;
    }
    f.PicPaint.setDrawWidth(PenWidth);
    // The rubber box follows the form's stored PointX/PointY, not the x and y passed to this arm.
    f.RubberBoxDrag(f.PointX, static_cast<float>(f.PointY));
    f.DrawShape.setVisible(true);
}

// The return value is true only when RubberBoxTooSmall discards the box. Every drawn shape and the
// freehand setting return false.
bool shapesRelease(FrmCanvas& f, float, float)
{
    // The blink belongs to the floats; a discarded box leaves it alone.
    if (f.RubberBoxTooSmall(false))
        return true;
    // Each shape reads the corners left by the rubber box, and gradientBox may reorder them.
    switch (setting(f)) {
    case Rectangle: rectangle(f); break;
    case GradientBox: gradientBox(f); break;
    case Ellipse: ellipse(f); break;
    // The freehand setting has already drawn during the drag and has already hidden DrawShape, so
    // it falls through without drawing.
    default: return false;
    }
    f.DrawShape.setVisible(false);
    return false;
}

// The arrow keys step the draw width with the freehand boxes only.
void shapesKey(FrmCanvas& f, int keyCode)
{
    // For the other shapes the arrow keys do nothing in this mode.
    if (setting(f) == FreehandBoxes)
        f.StartWidthStep(keyCode);
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void shapesSettings(FrmCanvas& f)
{
    // The panel reset runs first, and these steps then show this mode's controls.
    f.lMode.setCaption(QStringLiteral("Draw Shapes"));
    f.ShowValue1();
    f.ShowValue2();
    f.ShowValue3();
    // Bar 1 is the offset bar, and offsetBar stores its value in DrawOffset.
    setBar(f.vVal1, 960, 40, 40, 10);
    shown(f, {1});
    // The shape bar starts at 0, which is Rectangle.
    setBar(f.vVal3, 3, 0, 0, 1);
    // The shadow option starts clear. The third-shape option keeps whatever value it already had,
    // because no value is passed.
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34);
    setBar(f.vVal2, 7, 0, 1, 1);
    // Outlines 2 and 3 (fill style and shape) start in use, and the offset outline 1 starts not in
    // use. This matches the shadow option starting clear.
    inUse(f, {2, 3});
    // The gradient direction buttons are hidden until bar 3 selects the Box Gradient shape.
    f.opVert(0).setVisible(false);
    f.opVert(1).setVisible(false);
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    f.cSwap.setVisible(true);
    shown(f, {14});
    notInUse(f, {1});
    ending(f, 2, kProceed);
}

// Bar 1: the offset (kit::offsetBar); bar 2: the fill style.
void shapesBar2(FrmCanvas& f, int v, bool)
{
    // Values outside 0 to 7 leave the status line as it was, and the tooltip and help line then
    // repeat that older text.
    if (v >= 0 && v <= 7)
        f.lStats.setCaption(fillWord(v));
    f.lVal2.setToolTipText(f.lStats.Caption());
    f.lHelp.setCaption(text("Click arrows to select fill style      Current Style : ") + f.lVal2.ToolTipText());
}

// Bar 3: the shape, which rebuilds the part of the panel it uses.
void shapesBar3(FrmCanvas& f, int, bool scrolling)
{
    // Enables or disables a control and colours its outline. The enabled flag and the in-use
    // colour are set separately, so a control can stay enabled while its outline shows it as not
    // in use.
    const auto use = [](platform::Control& c, platform::Shape& outline, bool enabled, bool inUse) {
        c.setEnabled(enabled);
        outline.setBorderColor(inUse ? kOutlineInUse : kOutlineNotInUse);
    };
    // Hides both gradient direction buttons and resets their outlines Shadow(9) and Shadow(8) to
    // the button-face colour.
    const auto directionButtonsOff = [&] {
        f.opVert(0).setVisible(false);
        f.Shadow(9).setVisible(false);
        f.Shadow(9).setBorderColor(platform::kSysButtonFace);
        f.opVert(1).setVisible(false);
        f.Shadow(8).setVisible(false);
        f.Shadow(8).setBorderColor(platform::kSysButtonFace);
    };
    const auto both = [&](const char* word) {
        f.lStats.setCaption(text(word));
        f.lHelp.setCaption(text(word));
    };
    // The thumb drag takes the shadow option as set.
    const int shadow = scrolling ? 1 : f.ckVal.Value();
    switch (f.vVal3.Value()) {
    case 0:
        both("Rectangle");
        f.fBow.setVisible(false);
        // The offset bar's outline shows as in use only with the shadow on. The other three
        // controls always stay in use.
        if (shadow == 1 || shadow == 0) {
            use(f.vVal1, f.Shadow(1), true, shadow == 1);
            use(f.vVal2, f.Shadow(2), true, true);
            use(f.ckVal, f.Shadow(24), true, true);
            use(f.ckVal2, f.Shadow(34), true, true);
            directionButtonsOff();
        }
        break;
    case 1:
        both("Box Gradient");
        f.fBow.setVisible(false);
        // The gradient ignores the offset, fill style and both options, so all four are disabled.
        // The direction buttons and their outlines are shown instead.
        use(f.vVal2, f.Shadow(2), false, false);
        use(f.vVal1, f.Shadow(1), false, false);
        use(f.ckVal, f.Shadow(24), false, false);
        use(f.ckVal2, f.Shadow(34), false, false);
        f.opVert(0).setVisible(true);
        f.Shadow(9).setVisible(true);
        f.Shadow(9).setBorderColor(kOutlineInUse);
        f.opVert(1).setVisible(true);
        f.Shadow(8).setVisible(true);
        f.Shadow(8).setBorderColor(kOutlineInUse);
        break;
    case 2:
        both("Circle");
        f.fBow.setVisible(false);
        // With the shadow on, the circle also hides the keyboard width bars and their outlines 32
        // and 35. With it off, those are left as they are. Any other option value changes nothing
        // here.
        if (shadow == 1) {
            use(f.vVal2, f.Shadow(2), true, true);
            use(f.vVal1, f.Shadow(1), true, true);
            use(f.ckVal, f.Shadow(24), true, true);
            use(f.ckVal2, f.Shadow(34), true, true);
            directionButtonsOff();
            f.vMin.setVisible(false);
            f.vMax.setVisible(false);
            f.Shadow(32).setVisible(false);
            f.Shadow(35).setVisible(false);
        } else if (shadow == 0) {
            use(f.vVal1, f.Shadow(1), true, false);
            use(f.vVal2, f.Shadow(2), true, true);
            use(f.ckVal, f.Shadow(24), true, true);
            use(f.ckVal2, f.Shadow(34), true, true);
            directionButtonsOff();
        }
        break;
    case 3:
        both("");
        // The freehand setting brings back the colour group and the width bars. It also keeps the
        // first option enabled, because that option switches between nested and chained boxes.
        f.fBow.setVisible(true);
        use(f.vVal2, f.Shadow(2), false, false);
        f.vMin.setVisible(true);
        f.vMax.setVisible(true);
        f.Shadow(32).setVisible(true);
        f.Shadow(35).setVisible(true);
        use(f.ckVal, f.Shadow(24), true, true);
        directionButtonsOff();
        break;
    default:
        break;
    }
}

// The options: the shadow shape and the third shape.
void shapesCheck(FrmCanvas& f, bool on)
{
    // Outline 1 belongs to the offset bar, which both the shadow copy and the third copy use.
    f.Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    status(f, on, "Single Mode", "Shadow Mode");
}

void shapesCheck2(FrmCanvas& f, bool on)
{
    f.lStats.setCaption(on ? QStringLiteral("Third Enabled") : QStringLiteral("Third Disabled"));
    // offsetOutline keeps the offset bar in use while either option is checked, so clearing one of
    // them does not grey it out while the other is still on.
    offsetOutline(f, on);
}

// ---- the texts

// The instant help.
const HelpRow kShapesHelp[] = {
    {HelpKey::Shape, 0, -1,
     QStringLiteral("Hold left mouse button and drag to set size of rectangle - Select colors below - Set draw "
                    "width below - Top arrows set Offset - Middle arrows set fill style - Bottom  arrows set "
                    "shape - Set fill color by right-clicking swatches or Color Option box - Set third color "
                    "with RGB color boxes - Right-click paint area to UNDO last paint action - Press CapsLock "
                    "key to view/hide Coordinate Lines")},
    {HelpKey::Shape, 1, -1,
     QStringLiteral("Hold left mouse button and drag to set size of gradient - Set gradient direction with "
                    "option buttons - Select colors below - Set draw width below - Press Swap Colors button to "
                    "reverse colors - Right-click paint area to UNDO last paint action - Press CapsLock key to "
                    "view/hide Coordinate Lines")},
    {HelpKey::Shape, 2, -1,
     QStringLiteral("Hold left mouse button and drag to set size of circle - Select colors below - Set draw "
                    "width below - Top arrows set Offset - Middle arrows set fill style - Bottom  arrows set "
                    "shape - Set fill color by right-clicking swatches or Color Option box - Set third color "
                    "with RGB color boxes or by moving pointer over swatches - Right-click paint area to UNDO "
                    "last paint action - Press CapsLock key to view/hide Coordinate Lines")},
    {HelpKey::Shape, 3, 0,
     // Not about the panel at all, on purpose.
     QStringLiteral("My houseplant and I have agreed to disagree about how much water is too much.")},
    {HelpKey::Shape, 3, 1,
     QStringLiteral("Today's forecast: ninety percent chance of coffee, clearing up around noon.")},
};

// The value-bar labels' hints.
constexpr BarHint kShapesBar2[] = {
    // The fill word goes to the status line, the tooltip and the help line.
    {-1, -1, "",
     "Click arrows to select fill style      Current Style : ", Shown::FillWord, nullptr, "", Shown::FillWord, true},
};
// There is one row per value of bar 3, from 0 to 3, in the order of ShapeSetting.
constexpr BarHint kShapesBar3[] = {
    {-1, 0, nullptr,
     "Click arrows to select Shape    Current Shape : Rectangle", Shown::Nothing, nullptr,
     "Current Shape : Rectangle", Shown::Nothing},
    {-1, 1, nullptr,
     "Click arrows to select Shape    Current Shape : Box Gradient", Shown::Nothing, nullptr,
     "Current Shape : Box Gradient", Shown::Nothing},
    {-1, 2, nullptr,
     "Click arrows to select Shape    Current Shape : Circle", Shown::Nothing, nullptr,
     "Current Shape : Circle", Shown::Nothing},
    {-1, 3, nullptr, "Click arrows to select Shape", Shown::Nothing, nullptr, "!?", Shown::Nothing},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kShapesTips[] = {
    {-1, "Press the End and Home keys after setting focus on a control to instantly set their Maximum or "
        "Minimum value"},
};

// The option boxes' hints.
constexpr OptionHint kShapesOptionHint{
    "Click to enable Shadow Mode",
    "Click to disable Shadow Mode",
};
// The second option box, which is ckVal2 and turns the third copy on or off.
constexpr OptionHint kShapesOption2Hint{
    "Click to enable third shape",
    "Click to disable third shape",
};

} // namespace

// The entries of bars and barHints follow the order of value bars 1, 2 and 3. The shared offset
// handler and hints take the first place.
const ModeSheet drawShapesSheet{
    .canvas = {.press = shapesPress, .drag = shapesDrag, .release = shapesRelease, .key = shapesKey},
    .settings = shapesSettings,
    .bars = {offsetBar, shapesBar2, shapesBar3},
    .ckVal = shapesCheck,
    .ckVal2 = shapesCheck2,
    .help = kShapesHelp,
    .barHints = {kOffsetHints, kShapesBar2, kShapesBar3},
    .ckValHint = kShapesOptionHint,
    .ckVal2Hint = kShapesOption2Hint,
    .helpTips = kShapesTips,
};

} // namespace engine
