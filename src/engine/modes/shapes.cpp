// Draw Shapes: a rectangle, a gradient box or an ellipse into the dragged
// box at the release, or boxes at every move (the fourth setting).
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace ModGarvoth;
using namespace engine::kit;
using Box = platform::PictureBox::Box;
using platform::CLng;

namespace engine {

namespace {
enum ShapeSetting { Rectangle = 0, GradientBox = 1, Ellipse = 2, FreehandBoxes = 3 };

int setting(const FrmCanvas& f) { return f.vVal3.Value(); }

// Offsets in 32 bits, so the copies land right on pictures of any height.
float offset(int times) { return static_cast<float>(std::int32_t{DrawOffset} * times); }

void rectangle(FrmCanvas& f)
{
    f.PicPaint.setFillColor(CurBackColor);
    f.PicPaint.setFillStyle(f.vVal2.Value());
    const float x2 = static_cast<float>(f.IntPointX), y2 = static_cast<float>(f.IntPointY);
    // The copies lie under the rectangle, the third copy lowest.
    if (f.ckVal2.Value() == 1) {
        const float d = offset(2);
        f.PicPaint.Line(LastX + d, LastY + d, x2 + d, y2 + d, f.lColor.BackColor(), Box::B);
    }
    if (f.ckVal.Value() == 1) {
        const float d = offset(1);
        f.PicPaint.Line(LastX + d, LastY + d, x2 + d, y2 + d, CurBackColor, Box::B);
    }
    f.PicPaint.Line(LastX, LastY, x2, y2, CurForeColor, Box::B);
}

void gradientBox(FrmCanvas& f)
{
    const std::int32_t backR = f.GetColorComponent(CurBackColor, 0), backG = f.GetColorComponent(CurBackColor, 1),
                       backB = f.GetColorComponent(CurBackColor, 2);
    const std::int32_t foreR = f.GetColorComponent(CurForeColor, 0), foreG = f.GetColorComponent(CurForeColor, 1),
                       foreB = f.GetColorComponent(CurForeColor, 2);
    // The fore colour always starts at the left or top edge, whichever way
    // the box was dragged.
    if (static_cast<float>(f.IntPointX) < LastX) {
        const float smaller = static_cast<float>(f.IntPointX);
        f.IntPointX = CLng(LastX);
        LastX = smaller;
    }
    if (static_cast<float>(f.IntPointY) < LastY) {
        const float smaller = static_cast<float>(f.IntPointY);
        f.IntPointY = CLng(LastY);
        LastY = smaller;
    }
    const bool vertical = f.GradVertical;
    const float start = vertical ? LastX : LastY;
    const float end = static_cast<float>(vertical ? f.IntPointX : f.IntPointY);
    const auto channel = [&](std::int32_t fore, std::int32_t back, float p) {
        return CLng(fore + (back - fore) * static_cast<double>(p - start) / (end - start));
    };
    for (float p = start; p <= end; p += 10) {
        const platform::Colour c =
            platform::RGB(channel(foreR, backR, p), channel(foreG, backG, p), channel(foreB, backB, p));
        if (vertical)
            f.PicPaint.Line(p, LastY, p, static_cast<float>(f.IntPointY), c);
        else
            f.PicPaint.Line(LastX, p, static_cast<float>(f.IntPointX), p, c);
    }
}

void ellipse(FrmCanvas& f)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.PicPaint.setFillColor(CurBackColor);
    f.PicPaint.setFillStyle(f.vVal2.Value());
    const double x2 = f.IntPointX, y2 = f.IntPointY;
    const double w = std::abs(x2 - LastX), h = std::abs(y2 - LastY);
    // The radius is the longer half-axis, so the ellipse fills the box.
    SpiralRadius = CLng(std::max(w, h) / 2);
    const double cx = (x2 + LastX) / 2, cy = (y2 + LastY) / 2;
    if (w == 0)
        return;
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
    f.DrawShape.setVisible(false);
    f.ApplyColourMode();
    if (f.ckVal.Value() == 0) {
        if (f.ckVal2.Value() == 1) {
            const float d = offset(1);
            f.PicPaint.Line(LastX + d, LastY + d, x + d, y + d, CurBackColor, Box::B);
        }
        f.PicPaint.Line(LastX, LastY, x, y, CurForeColor, Box::B);
    } else if (f.ckVal.Value() == 1) {
        f.PicPaint.Line(LastX, LastY, x, y, CurForeColor, f.ckVal2.Value() == 1 ? Box::BF : Box::B);
        LastX = x;
        LastY = y;
    }
}

void shapesPress(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(PenWidth);
    if (setting(f) != FreehandBoxes) {
        f.RubberBoxPress(x, y);
        return;
    }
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
    f.RubberBoxDrag(f.PointX, static_cast<float>(f.PointY));
    f.DrawShape.setVisible(true);
}

bool shapesRelease(FrmCanvas& f, float, float)
{
    // The blink belongs to the floats; a discarded box leaves it alone.
    if (f.RubberBoxTooSmall(false))
        return true;
    switch (setting(f)) {
    case Rectangle: rectangle(f); break;
    case GradientBox: gradientBox(f); break;
    case Ellipse: ellipse(f); break;
    default: return false;
    }
    f.DrawShape.setVisible(false);
    return false;
}

// The arrow keys step the draw width with the freehand boxes only.
void shapesKey(FrmCanvas& f, int keyCode)
{
    if (setting(f) == FreehandBoxes)
        f.StartWidthStep(keyCode);
}

void shapesSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Draw Shapes"));
    f.ShowValue1();
    f.ShowValue2();
    f.ShowValue3();
    setBar(f.vVal1, 960, 40, 40, 10);
    shown(f, {1});
    setBar(f.vVal3, 3, 0, 0, 1);
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34);
    setBar(f.vVal2, 7, 0, 1, 1);
    inUse(f, {2, 3});
    f.opVert(0).setVisible(false);
    f.opVert(1).setVisible(false);
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    f.cSwap.setVisible(true);
    shown(f, {14});
    notInUse(f, {1});
    ending(f, 2, kProceed);
}

} // namespace

const ModeSheet drawShapesSheet{
    .canvas = {.press = shapesPress, .drag = shapesDrag, .release = shapesRelease, .key = shapesKey},
    .settings = shapesSettings,
};

} // namespace engine
