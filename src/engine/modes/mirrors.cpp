// Mirror Line and Mirror Draw: lines mirrored about the canvas's centre
// lines. From press to release the canvas has a square user scale (as many
// units across as down), so a point mirrored through the centre stays inside
// the canvas whatever its shape.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"

#include <QPointF>

using namespace ModGarvoth;
using namespace engine::kit;

namespace engine {

namespace {


// Switches the canvas to the square scale. The press point came in the scale
// in force before; it is returned in the square scale, so the stroke starts
// under the pointer.
QPointF enterSquareScale(FrmCanvas& f, float x, float y)
{
    auto& pic = f.PicPaint;
    const double px = pic.deviceX(x), py = pic.deviceY(y);
    pic.setScaleWidth(pic.Height());
    return {pic.userX(px), pic.userY(py)};
}

// The copies the mirror boxes ask for of the segment from (x2, y2) to (x1, y1).
void mirrorCopies(FrmCanvas& f, float x1, float y1, float x2, float y2)
{
    if (f.ckVert.Value() == 1)
        DrawMirrorLine(x1, y1, x2, y2, Vert);
    if (f.ckHoriz.Value() == 1)
        DrawMirrorLine(x1, y1, x2, y2, Horiz);
}


// --- Mirror Line: a rubber line while dragging; the line and its mirror
// images at the release.

void mirrorLinePress(FrmCanvas& f, float x, float y)
{
    f.lStats.setCaption(QString());
    const QPointF p = enterSquareScale(f, x, y);
    const float X = static_cast<float>(p.x()), Y = static_cast<float>(p.y());
    f.PicPaint.setDrawWidth(PenWidth);
    f.lnDraw.setX1(X);
    f.lnDraw.setX2(X);
    f.lnDraw.setY1(Y);
    f.lnDraw.setY2(Y);
    f.lnDraw.setVisible(true);
    MirrorLastX = X;
    MirrorLastY = Y;
}

void mirrorLineDrag(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.lnDraw.setX2(x);
    f.lnDraw.setY2(y);
}

bool mirrorLineRelease(FrmCanvas& f, float x, float y)
{
    // Connected lines start where the previous connected line ended; single
    // lines start at the press point.
    const bool connected = f.ckVal.Value() == 1;
    float& fromX = connected ? LastX : MirrorLastX;
    float& fromY = connected ? LastY : MirrorLastY;
    f.PicPaint.Line(fromX, fromY, x, y, CurForeColor);
    mirrorCopies(f, x, y, fromX, fromY);
    f.lnDraw.setVisible(false);
    fromX = x;
    fromY = y;
    f.PicPaint.setScaleWidth(f.PicPaint.Width());
    return false;
}

// --- Mirror Draw: freehand strokes ("Freehand", ckVal2 set) or rays from the
// press point ("Linez"), mirrored as they are drawn. While keyboard AutoDraw
// has ckVal2 disabled the mouse draws nothing.

void mirrorDrawPress(FrmCanvas& f, float x, float y)
{
    if (!f.ckVal2.Enabled())
        return;
    f.PicPaint.setDrawWidth(PenWidth);
    f.ApplyColourMode();
    f.lStats.setCaption(QString());
    const QPointF p = enterSquareScale(f, x, y);
    const float X = static_cast<float>(p.x()), Y = static_cast<float>(p.y());
    MirrorLastX = X;
    MirrorLastY = Y;
    f.PicPaint.Line(MirrorLastX, MirrorLastY, X, Y, CurForeColor);
    mirrorCopies(f, X, Y, MirrorLastX, MirrorLastY);
}

void mirrorDrawDrag(FrmCanvas& f, float x, float y)
{
    if (!f.ckVal2.Enabled())
        return;
    f.PicPaint.setDrawWidth(PenWidth);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
    f.ApplyColourMode();
    f.PicPaint.Line(MirrorLastX, MirrorLastY, x, y, CurForeColor);
    mirrorCopies(f, x, y, MirrorLastX, MirrorLastY);
    if (f.ckVal2.Value() == 1) {
        MirrorLastX = x;
        MirrorLastY = y;
    }
}

// The arrow keys step the draw width; with AutoDraw checked they draw.
void mirrorDrawKey(FrmCanvas& f, int keyCode)
{
    if (f.ckVal.Value() == 0)
        f.StartWidthStep(keyCode);
    else if (f.ckVal.Value() == 1)
        f.StartAutoDraw(keyCode);
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void mirrorLineSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Mirror Line"));
    option(f, f.ckVal, 24, 0);
    shown(f, {1}, false);
    f.ckVert.setVisible(true);
    f.ckHoriz.setVisible(true);
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    shown(f, {8, 9});
    inUse(f, {8, 9});
    ending(f, 2, kProceed);
}

void mirrorDrawSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Mirror Draw"));
    setBar(f.vVal1, 50, 2, 16, 1);
    inUse(f, {1});
    f.ckVert.setVisible(true);
    f.ckHoriz.setVisible(true);
    f.ckVert.setValue(1);
    f.ckHoriz.setValue(1);
    f.ckVal.setVisible(true);
    f.ckVal.setValue(0);
    f.ckVal2.setVisible(true);
    shown(f, {24});
    inUse(f, {24});
    shown(f, {34});
    inUse(f, {34});
    shown(f, {8, 9});
    inUse(f, {8, 9});
    f.fInt.setVisible(true);
    colourArrows(f);
    ending(f, 2, kProceed);
}

// Bar 1 of Mirror Draw: the AutoDraw speed.
void mirrorDrawBar1(FrmCanvas& f, int v, bool)
{
    f.AutoDrawSpeed = static_cast<std::int16_t>(v);
    f.lVal1.setToolTipText(text("Speed : ") + num(v));
    f.lStats.setCaption(f.lVal1.ToolTipText());
    f.lHelp.setCaption(f.lStats.Caption());
}

// Mirror Line's upper option: the connecting lines.
void mirrorLineCheck(FrmCanvas& f, bool on) { status(f, on, "Single Mode", "Shadow Mode"); }

// Mirror Draw's options: AutoDraw with the arrow keys, and freehand strokes
// or rays.
void mirrorDrawCheck(FrmCanvas& f, bool on)
{
    status(f, on, "AutoDraw Disabled", "AutoDraw Enabled");
    f.ckVal2.setEnabled(!on);
    if (on) {
        f.ShowValue1();
    } else {
        f.vVal1.setVisible(false);
        f.lVal1.setVisible(false);
        f.Shadow(1).setVisible(false);
    }
    f.fInt.setVisible(on);
    f.ckVert.setVisible(!on);
    f.ckHoriz.setVisible(!on);
    f.Shadow(8).setVisible(!on);
    f.Shadow(9).setVisible(!on);
}

void mirrorDrawCheck2(FrmCanvas& f, bool on)
{
    f.lStats.setCaption(on ? QStringLiteral("Freehand") : QStringLiteral("Linez"));
}

// ---- the texts

// The instant help.
const HelpRow kMirrorLineHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Hold left mouse button and drag to draw lines - Select mirror setting w/option buttons - "
                    "Checkbox enables connecting lines - Set draw width with large arrows")},
};

const HelpRow kMirrorDrawHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral(" Set mirror options with option buttons - Lower checkbox enables/disables lines - Upper "
                    "checkbox enables/disables AutoDraw (Set AutoDraw speed with top arrows - Set AutoDraw "
                    "interval below) Set draw width below OR with keyboard ARROW keys when Autodraw is not "
                    "engaged - Set Colors and Color Mode below (Right-click paint area to Undo)")},
};

// The value-bar labels' hints.
constexpr BarHint kMirrorDrawBar1[] = {
    {-1, -1, nullptr,
     "Click arrows to set Autodraw Speed   Current Speed  : ", Shown::Value, nullptr, "Current Speed : ",
     Shown::Value},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kMirrorLineTips[] = {
    {-1, "After drawing a set of lines, switch colors and draw another just a few pixels away from the first "
        "set"},
};
constexpr ControlHint kMirrorLineHints[] = {
    {HintAt::lModeB, nullptr},
    {HintAt::lStatsB, 
        "BOOORRRING! (But good for some things, I suppose)   Control Values Display - Displays value of last "
        "control change (Select a forecolor, hold Ctrl key and click to set as Caption Color)"},
    {HintAt::fVal, "The dishwasher joined a union and now wants weekends off"},
    {HintAt::ckHoriz, "Somewhere a penguin is wearing a tuxedo to a very casual party"},
};
constexpr HelpTip kMirrorDrawTips[] = {
    {-1, "To minimize jumping lines while mirror drawing, start drawing from the edge of the paint area"},
};
constexpr ControlHint kMirrorDrawHints[] = {
    {HintAt::opVert, "Mirror, mirror on the canvas..."},
};

// The option boxes' hints.
constexpr OptionHint kMirrorLineOptionHint{
    "Click to enable connecting lines",
    "Click to disable connecting lines",
};
constexpr OptionHint kMirrorDrawOptionHint{
    "Click to enable AutoDraw",
    "Click to disable AutoDraw",
};
constexpr OptionHint kMirrorDrawOption2Hint{
    "Click to enable Pencil",
    "Click to enable Lines",
};

} // namespace

const ModeSheet mirrorLineSheet{
    .canvas = {.press = mirrorLinePress, .drag = mirrorLineDrag, .release = mirrorLineRelease, .key = kit::widthKey},
    .settings = mirrorLineSettings,
    .ckVal = mirrorLineCheck,
    .help = kMirrorLineHelp,
    .ckValHint = kMirrorLineOptionHint,
    .helpTips = kMirrorLineTips,
    .hints = kMirrorLineHints,
};

const ModeSheet mirrorDrawSheet{
    .canvas = {.press = mirrorDrawPress, .drag = mirrorDrawDrag, .key = mirrorDrawKey},
    .settings = mirrorDrawSettings,
    .bars = {mirrorDrawBar1},
    .ckVal = mirrorDrawCheck,
    .ckVal2 = mirrorDrawCheck2,
    .help = kMirrorDrawHelp,
    .barHints = {kMirrorDrawBar1},
    .ckValHint = kMirrorDrawOptionHint,
    .ckVal2Hint = kMirrorDrawOption2Hint,
    .helpTips = kMirrorDrawTips,
    .hints = kMirrorDrawHints,
};

} // namespace engine

// Each copy is drawn from the mirror image of (x2, y2) to that of (x1, y1).
void ModGarvoth::DrawMirrorLine(float x1, float y1, float x2, float y2, std::uint8_t axis)
{
    FrmCanvas& f = frmCanvas();
    auto& pic = f.PicPaint;
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    if (axis == Vert)
        pic.Line(W - x2, y2, W - x1, y1, CurForeColor);
    else if (axis == Horiz)
        pic.Line(x2, H - y2, x1, H - y1, CurForeColor);
    if (f.ckHoriz.Value() == 1 && f.ckVert.Value() == 1)
        pic.Line(W - x2, H - y2, W - x1, H - y1, CurForeColor);
}
