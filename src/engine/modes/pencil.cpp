// Freehand Pencil: a polyline through the event points, each segment in the
// colour of its own step, at the width PenWidth has at that move.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"

using namespace ModGarvoth;
using namespace engine::kit;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace engine {

namespace {

void pencilPress(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
    f.ApplyColourMode();
    // Both ends are the press point: a click leaves one dot of the draw width.
    f.PicPaint.Line(LastX, LastY, f.PointX, f.PointY, CurForeColor);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

void pencilDrag(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.ApplyColourMode();
    f.PicPaint.Line(LastX, LastY, f.PointX, f.PointY, CurForeColor);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

// The arrow keys step the draw width; with AutoDraw checked they draw.
void pencilKey(FrmCanvas& f, int keyCode)
{
    if (f.ckVal.Value() == 0) {
        f.StartWidthStep(keyCode);
    } else if (f.ckVal.Value() == 1) {
        f.ApplyColourMode();
        f.StartAutoDraw(keyCode);
    }
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void pencilSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Freehand Pencil"));
    setBar(f.vVal1, 40, 1, 4, 1);
    option(f, f.ckVal, 24);
    // Bar 1 shows, but acts only once AutoDraw is switched on.
    notInUse(f, {1});
    f.fInt.setVisible(false);
    f.ShowValue1();
    colourArrows(f);
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    keyboardWidthBars(f, true);
    ending(f, 0, kProceed);
}

// Bar 1: the AutoDraw speed.
void pencilBar1(FrmCanvas& f, int v, bool)
{
    f.AutoDrawSpeed = static_cast<std::int16_t>(v);
    f.lStats.setCaption(text("Speed : ") + num(v));
    f.lVal1.setToolTipText(text("Speed : ") + num(v));
    f.lHelp.setCaption(text("Click arrows to set AutoDraw Speed    Current Speed : ") + num(v) +
                       text("    Set interval with the Interval arrows located to the left of the draw width controls"));
}

// The upper option: AutoDraw with the arrow keys.
void pencilCheck(FrmCanvas& f, bool on)
{
    f.Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    f.Shadow(2).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    status(f, on, "AutoDraw Disabled", "AutoDraw Enabled");
    f.vMax.setEnabled(!on);
    f.vMin.setEnabled(!on);
    f.fInt.setVisible(on);
}

// ---- the texts

// The instant help.
const HelpRow kPencilHelp[] = {
    {HelpKey::Check, 0, -1,
     QStringLiteral("Hold left mouse button to draw - Select colors below - Set Color Mode below (Different "
                    "settings dramatically effect image) Set draw width below (OR on-the-fly with keyboard "
                    "ARROW keys, when AutoDraw is not engaged) - Checkbox enables/disables AutoDraw using "
                    "keyboard ARROW keys (Right-click paint area to Undo last paint action) Press CapsLock key "
                    "to view/hide Coordinate Lines")},
    {HelpKey::Check, 1, -1,
     QStringLiteral("Click paint area to set starting point - Press keyboard ARROW keys to draw - Press "
                    "SpaceBar before changing directions or Undo will revert to starting point - After "
                    "changing settings, press TAB key to set focus on paint area (Mode indicator will flash) "
                    "or you will have to click again to set start point - DO NOT CHANGE SETTINGS WHILE "
                    "PRESSING ARROW KEYS!")},
};

// The value-bar labels' hints.
constexpr BarHint kPencilBar1[] = {
    {1, -1, nullptr,
     "Click arrows to set AutoDraw Speed    Current Speed : ", Shown::Value,
     "    Set interval with the Interval arrows located to the left of the draw width controls",
     "Speed : ", Shown::Value},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kPencilTips[] = {
    {0, "Pressing Keyboard ARROW keys while in different Color Modes produces stunning 3D images"},
    {1, "Clicking the screen while holding ARROW keys will reset the Start point and drawing begins from "
        "that point"},
};
constexpr ControlHint kPencilHints[] = {
    {HintAt::lYb, "The moon called. It wants its cheese back."},
    {HintAt::Dir1, "Folders within folders within folders"},
};

// The option boxes' hints.
constexpr OptionHint kPencilOptionHint{
    "Click to enable AutoDraw",
    "Click to disable AutoDraw",
};

} // namespace

const ModeSheet freehandPencilSheet{
    .canvas = {.press = pencilPress, .drag = pencilDrag, .key = pencilKey},
    .settings = pencilSettings,
    .bars = {pencilBar1},
    .ckVal = pencilCheck,
    .help = kPencilHelp,
    .barHints = {kPencilBar1},
    .ckValHint = kPencilOptionHint,
    .helpTips = kPencilTips,
    .hints = kPencilHints,
};

} // namespace engine
