// The timed modes: AirBrush sprays dots round the pointer, Brushes repeats a
// brush stamp, Boxes N Bubblez scatters box shapes or bubbles, Text Brush
// prints the text panel's text; each repeated by its timer while the left
// button is held.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

using namespace ModGarvoth;

namespace {
// Directions are drawn over 2 pi + 1 radians, so the first radian comes up
// twice as often as the others.
constexpr double kSprayTurn = 7.28318530717958;
// One unit of spread: an airbrush dot, a bubble.
constexpr double kAirStep = 18, kBubbleStep = 180;

double rnd() { return platform::services().rnd(); }

// A point scattered round (LastX, LastY): a whole number of steps out, 0 to
// AirSpread, in a random direction.
void scatter(const FrmCanvas& f, double step, double& x, double& y)
{
    const double d = step * std::floor(rnd() * (f.AirSpread + 1));
    const double a = rnd() * kSprayTurn;
    x = LastX + d * std::cos(a);
    y = LastY - d * std::sin(a);
}

using Stamp = platform::Services::Stamp;

void stamp(FrmCanvas& f, Stamp kind)
{
    platform::services().stamping(kind);
    if (kind == Stamp::Brush)
        f.DrawBrushStamp();
    else
        f.DrawBoxShape();
}
} // namespace

void FrmCanvas::RandomSizeStep(ScrollBar& bar)
{
    // The walk drifts up to two past the bar's top; it is held at the top so
    // that every tick still stamps.
    const int top = std::max(bar.Min(), bar.Max());
    const int v = static_cast<int>(std::floor(bar.Value() * rnd() + 3));
    bar.setValue(std::min(v, top));
}

void FrmCanvas::TextBrushPrint()
{
    ApplyColourMode();
    PicPaint.setForeColor(CurForeColor);
    if (ckTx.Value() == 1) {
        PicPaint.setFontSize(std::floor(9 * rnd() + vFont.Value() - 4));
        // A print at the left edge is where the last print's line ended:
        // with a random size the text waits for the next move.
        if (PicPaint.CurrentX() == 0)
            return;
    } else {
        PicPaint.setFontSize(vFont.Value());
    }
    // Each line of the text starts at the print position's x, one below the
    // other; afterwards the position is at the left edge under the text.
    PicPaint.Print(Text1.Text());
    if (ckTxGrad.Value() == 1) {
        BaseColorIndex = static_cast<std::uint8_t>(std::floor(6 * rnd() + 1));
        tGrad.setEnabled(true);
    }
}

void FrmCanvas::tAir_Timer()
{
    platform::Trap([&] { engine::airBrushTick(*this); });
}

void FrmCanvas::tBrushTime_Timer()
{
    platform::Trap([&] { engine::brushesTick(*this); });
}

void FrmCanvas::tBrush_Timer()
{
    platform::Trap([&] { engine::bubblezTick(*this); });
}

void FrmCanvas::tGrdTx_Timer()
{
    platform::Trap([&] { engine::textBrushTick(*this); });
}

namespace engine {

// ---- AirBrush (3)

void airBrushPress(FrmCanvas& f, float, float)
{
    f.tAir.setEnabled(true);
    f.ApplyColourMode();
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

void airBrushDrag(FrmCanvas& f, float, float)
{
    f.ApplyColourMode();
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

bool airBrushRelease(FrmCanvas& f, float, float)
{
    f.tAir.setEnabled(false);
    return false;
}

void airBrushTick(FrmCanvas& f)
{
    double x = 0, y = 0;
    scatter(f, kAirStep, x, y);
    f.PicPaint.setDrawWidth(PenWidth);
    f.PicPaint.PSet(static_cast<float>(x), static_cast<float>(y), CurForeColor);
}

// ---- Brushes (7)

void brushesPress(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    stamp(f, Stamp::Brush);
}

void brushesDrag(FrmCanvas& f, float, float)
{
    if (f.ckVal.Value() != 1)
        return;
    f.PicPaint.setDrawWidth(PenWidth);
    f.tBrushTime.setEnabled(true);
}

bool brushesRelease(FrmCanvas& f, float, float)
{
    f.tBrushTime.setEnabled(false);
    return false;
}

void brushesTick(FrmCanvas& f)
{
    f.ApplyColourMode();
    if (f.ckVal2.Value() == 1)
        f.RandomSizeStep(f.vVal2);
    stamp(f, Stamp::Brush);
}

// ---- Boxes N Bubblez (9)

void bubblezPress(FrmCanvas& f, float x, float y)
{
    f.tBrush.setEnabled(true);
    LastX = x;
    LastY = y;
}

void bubblezDrag(FrmCanvas&, float x, float y)
{
    LastX = x;
    LastY = y;
}

bool bubblezRelease(FrmCanvas& f, float, float)
{
    f.tBrush.setEnabled(false);
    return false;
}

void bubblezTick(FrmCanvas& f)
{
    f.ApplyColourMode();
    if (f.ckVal.Value() != 1) {
        if (f.ckVal2.Value() == 1)
            f.RandomSizeStep(f.vVal1);
        f.BoxShape = static_cast<std::uint8_t>(std::floor(rnd() * 17 + 1));
        stamp(f, Stamp::Box);
        return;
    }
    double x = 0, y = 0;
    scatter(f, kBubbleStep, x, y);
    const double radius = std::floor(f.vVal2.Value() * rnd() + 120);
    f.PicPaint.Circle(static_cast<float>(x), static_cast<float>(y), radius, CurForeColor, {}, {},
                      f.vVal3.Value() / 6.0);
}

// ---- Text Brush (20)

namespace {
void textPosition(FrmCanvas& f, float x, float y)
{
    // The text starts a little left of the pointer, its top at the pointer.
    f.PicPaint.setCurrentX(x - 100);
    f.PicPaint.setCurrentY(y);
}

void printOrRepeat(FrmCanvas& f)
{
    if (f.ckFreeTx.Value() == 0)
        f.tGrdTx.setEnabled(true);
    else
        f.TextBrushPrint();
}
} // namespace

void textBrushPress(FrmCanvas& f, float x, float y)
{
    textPosition(f, x, y);
    const QString font = f.lstFont.Text();
    if (font.isEmpty())
        return;
    f.PicPaint.setFontName(font);
    printOrRepeat(f);
}

void textBrushDrag(FrmCanvas& f, float x, float y)
{
    textPosition(f, x, y);
    printOrRepeat(f);
}

bool textBrushRelease(FrmCanvas& f, float, float)
{
    f.tGrdTx.setEnabled(false);
    return false;
}

void textBrushTick(FrmCanvas& f) { f.TextBrushPrint(); }

} // namespace engine
