// Draw Line, Shadow Draw and Polygons Plus: straight or freehand lines with
// copies shifted diagonally by DrawOffset.
//
// Offsets are added in 32 bits (float or int32): a 16-bit sum of a point and
// the offset overflows on pictures taller than about 2184 pixels.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"

#include <algorithm>
#include <cstdint>

using namespace ModGarvoth;
using namespace engine::kit;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace engine {

namespace {

float pointY(const FrmCanvas& f) { return static_cast<float>(f.PointY); }

// --- Draw Line: a rubber line while dragging, the lines at the release.

void linePress(FrmCanvas& f, float, float)
{
    f.lStats.setCaption(QString());
    f.PicPaint.setDrawWidth(PenWidth);
    f.lnDraw.setX1(f.PointX);
    f.lnDraw.setX2(f.PointX);
    f.lnDraw.setY1(f.PointY);
    f.lnDraw.setY2(f.PointY);
    f.lnDraw.setVisible(true);
    f.lnDraw.setBorderWidth(PenWidth);
}

void lineDrag(FrmCanvas& f, float, float)
{
    f.lnDraw.setX2(f.PointX);
    f.lnDraw.setY2(f.PointY);
    f.lnDraw.setVisible(true);
    f.lnDraw.setBorderWidth(PenWidth);
}

bool lineRelease(FrmCanvas& f, float, float)
{
    const float o = DrawOffset;
    auto& ln = f.lnDraw;
    f.PicPaint.setDrawWidth(PenWidth);
    // The third line up-left, the shadow down-right, the line itself on top.
    if (f.ckVal2.Value() == 1)
        f.PicPaint.Line(ln.X1() - o, ln.Y1() - o, ln.X2() - o, ln.Y2() - o, f.lColor.BackColor());
    if (f.ckVal.Value() == 1)
        f.PicPaint.Line(ln.X1() + o, ln.Y1() + o, ln.X2() + o, ln.Y2() + o, CurBackColor);
    f.PicPaint.Line(ln.X1(), ln.Y1(), ln.X2(), ln.Y2(), CurForeColor);
    ln.setVisible(false);
    ln.setBorderWidth(1);
    return false;
}

// --- Shadow Draw: a freehand line in the back colour with shifted copies.

void shadowDrawPress(FrmCanvas& f, float x, float y)
{
    f.lStats.setCaption(QString());
    f.PicPaint.setDrawWidth(PenWidth);
    LastX = x;
    LastY = y;
    f.ApplyColourMode();
    f.PicPaint.Line(LastX, LastY, x, y, CurBackColor);
    DrawParallelLines(x, y, LastX, LastY);
}

void shadowDrawDrag(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.ApplyColourMode();
    // With the option set, the stepping colours carry the main line too.
    const int colourMode = f.vColmode.Value();
    if ((colourMode == Rainbow || colourMode == Glow) && f.ckVal.Value() == 1)
        CurBackColor = CurForeColor;
    f.PicPaint.Line(LastX, LastY, x, y, CurBackColor);
    DrawParallelLines(x, y, LastX, LastY);
    LastX = x;
    LastY = y;
}

// --- Polygons Plus: per step a back-colour line from the shifted previous
// point and a fore-colour tick back to the pointer. Both use the canvas's
// current DrawWidth.

void polygonsPress(FrmCanvas& f, float, float)
{
    const std::int32_t o = DrawOffset;
    f.ApplyColourMode();
    LastX = f.PointX;
    LastY = pointY(f);
    f.PicPaint.Line(LastX + o, LastY + o, f.PointX, f.PointY, CurBackColor);
    LastX = f.PointX + o;
    LastY = static_cast<float>(f.PointY + o);
    f.PicPaint.Line(LastX, LastY, f.PointX, f.PointY, CurForeColor);
    LastX = f.PointX;
    LastY = pointY(f);
}

void polygonsDrag(FrmCanvas& f, float x, float y)
{
    const std::int32_t o = DrawOffset;
    f.ApplyColourMode();
    f.PicPaint.Line(LastX + o, LastY + o, f.PointX, f.PointY, CurBackColor);
    LastX = f.PointX + o;
    LastY = static_cast<float>(f.PointY + o);
    f.PicPaint.Line(LastX, LastY, f.PointX, f.PointY, CurForeColor);
    LastX = x;
    LastY = y;
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void drawLineSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Draw Line"));
    f.lStats.setCaption(kProceed);
    option(f, f.ckVal, 24);
    option(f, f.ckVal2, 34);
    f.ShowValue1();
    f.vVal1.setMin(1200);
    f.vVal1.setMax(40);
    f.vVal1.setValue(60);
    DrawOffset = 60;
    steps(f.vVal1, 20);
    notInUse(f, {1});
    f.cSwap.setVisible(true);
    shown(f, {14});
    f.ckHold.setVisible(false);
    keyboardWidthBars(f, false);
    ending(f, 0, QStringLiteral("Single Mode"));
}

void shadowDrawSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Shadow Draw"));
    f.ShowValue1();
    // Draw Line and GeoSpiralz let the offset reach 1200; this bar stops at
    // 960, so a larger offset is shown at the bar's end.
    setBar(f.vVal1, 960, 40, std::clamp<int>(DrawOffset, 40, 960), 10);
    inUse(f, {1});
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34);
    f.cSwap.setVisible(true);
    shown(f, {14});
    colourArrows(f);
    ending(f, 0, kProceed);
}

void polygonsPlusSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Polygons Plus"));
    setBar(f.vVal1, 960, 60, 60, 10);
    inUse(f, {1});
    f.fInt.setVisible(false);
    f.ShowValue1();
    colourArrows(f);
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    keyboardWidthBars(f, true);
    ending(f, 0, kProceed);
}

// Bar 1 of Polygons Plus: the offset too, in its own words.
void polygonsBar1(FrmCanvas& f, int v, bool)
{
    DrawOffset = static_cast<std::int16_t>(v);
    f.lStats.setCaption(text("Offset  : ") + tenths(v));
    f.lHelp.setCaption(text("Offset  : ") + tenths(v));
}

// Draw Line's options: the shadow line and the third line.
void drawLineCheck(FrmCanvas& f, bool on)
{
    if (on) {
        f.Shadow(1).setBorderColor(kOutlineInUse);
        f.lStats.setCaption(QStringLiteral("Shadow Mode"));
    } else if (f.ckVal2.Value() == 0) {
        f.Shadow(1).setBorderColor(kOutlineNotInUse);
        f.lStats.setCaption(QStringLiteral("Single Mode"));
    } else if (f.ckVal2.Value() == 1) {
        f.Shadow(1).setBorderColor(kOutlineInUse);
    }
}

void drawLineCheck2(FrmCanvas& f, bool on)
{
    f.lStats.setCaption(on ? QStringLiteral("3rd Line") : QStringLiteral("Two Lines"));
    offsetOutline(f, on);
}

// ---- the texts

// The instant help.
const HelpRow kDrawLineHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Hold left mouse button and drag to draw line - Select colors below - Set draw width with "
                    "large arrows - Top checkbox enables shadow line, lower checkbox enables third line - Set "
                    "third color using RGB color boxes or by moving pointer over swatches - Arrows control "
                    "Offset (Right-click paint area to Undo last paint action)")},
};

const HelpRow kShadowDrawHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Hold left mouse button to draw - Set offset using top arrows - Top checkbox enables third "
                    "color - Select first and second colors below (Set third color by using RGB color boxes or "
                    "by moving pointer over swatches) Set Color Mode below - Lower checkbox does something... "
                    "Ummm... I forget - Set draw width with large arrows OR use keyboard ARROW keys "
                    "(Right-click paint area to Undo last paint action)")},
};

const HelpRow kPolygonsHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Click and drag to draw SawTooth - Arrows set Offset - Select colors below - Set draw "
                    "width with large arrows - Right-click paint area to Undo")},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kDrawLineTips[] = {
    {-1, "You can switch Color Option on-the-fly by pressing the 1 - 7 keys on your keyboard (NumLock and "
        "Numeric keys do the same"},
};
constexpr ControlHint kDrawLineHints[] = {
    {HintAt::fPencil, "A line is a dot that went for a walk"},
};
constexpr HelpTip kShadowDrawTips[] = {
    {-1, "Try different settings with the checkboxes to see the different color layering it can produce"},
};
constexpr ControlHint kShadowDrawHints[] = {
    {HintAt::lColor, "This box has seen things. Colourful things."},
    {HintAt::cSwap, "Trading places since forever"},
};

// The option boxes' hints.
constexpr OptionHint kDrawLineOptionHint{
    "Click to enable Shadow Mode",
    "Click to disable Shadow Mode",
};
constexpr OptionHint kDrawLineOption2Hint{
    "Click to enable third line",
    "Click to disable third line",
};
constexpr OptionHint kShadowDrawOptionHint{
    "Click to enable third color",
    "Click to disable third color",
};
// Shadow Draw's lower option has a joke, not a hint.
constexpr const char* kMoreLinesJoke = "This box makes more lines. No need to shout about it!";
constexpr OptionHint kShadowDrawOption2Hint{kMoreLinesJoke, kMoreLinesJoke};

} // namespace

const ModeSheet drawLineSheet{
    .canvas = {.press = linePress, .drag = lineDrag, .release = lineRelease},
    .settings = drawLineSettings,
    .bars = {offsetBar},
    .ckVal = drawLineCheck,
    .ckVal2 = drawLineCheck2,
    .help = kDrawLineHelp,
    .barHints = {kOffsetHints},
    .ckValHint = kDrawLineOptionHint,
    .ckVal2Hint = kDrawLineOption2Hint,
    .helpTips = kDrawLineTips,
    .hints = kDrawLineHints,
};

const ModeSheet shadowDrawSheet{
    .canvas = {.press = shadowDrawPress, .drag = shadowDrawDrag, .key = kit::widthKey},
    .settings = shadowDrawSettings,
    .bars = {offsetBar},
    .help = kShadowDrawHelp,
    .barHints = {kOffsetHints},
    .ckValHint = kShadowDrawOptionHint,
    .ckVal2Hint = kShadowDrawOption2Hint,
    .helpTips = kShadowDrawTips,
    .hints = kShadowDrawHints,
};

const ModeSheet polygonsPlusSheet{
    .canvas = {.press = polygonsPress, .drag = polygonsDrag, .key = kit::widthKey},
    .settings = polygonsPlusSettings,
    .bars = {polygonsBar1},
    .help = kPolygonsHelp,
    .barHints = {kOffsetHints},
};

} // namespace engine

// The shifted copies of a segment, each drawn from (x2 + d, y2 + d) to
// (x1 + d, y1 + d); ckVal and ckVal2 choose how many and in which colours.
void ModGarvoth::DrawParallelLines(float x1, float y1, float x2, float y2)
{
    FrmCanvas& f = frmCanvas();
    const std::int32_t o = DrawOffset;
    const std::int32_t o2 = o * 2;
    const Colour fore = CurForeColor;
    const Colour third = f.lColor.BackColor();
    const bool val = f.ckVal.Value() == 1, val2 = f.ckVal2.Value() == 1;
    const bool valClear = f.ckVal.Value() == 0;
    auto copy = [&](std::int32_t d, Colour c) {
        const float s = static_cast<float>(d);
        f.PicPaint.Line(x2 + s, y2 + s, x1 + s, y1 + s, c);
    };

    if (valClear) {
        copy(-o, fore);
    } else if (val) {
        copy(o, fore);
        copy(-o, third);
    }
    if (val && val2) {
        copy(o, fore);
        copy(-o, third);
        copy(o2, third);
        copy(-o2, fore);
    }
    if (val2 && valClear) {
        copy(o, fore);
        copy(-o, fore);
        copy(o2, third);
        copy(-o2, third);
    }
}
