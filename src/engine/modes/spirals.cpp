// Freehand Spiralz and MiniSpirals, on the second surface: rings round the
// surface's centre through the pointer, over the whole surface or inside the
// small box pPX dragged out on it. MiniSpirals' arms live beside the box
// they place, in engine/mini_spiral.cpp.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/units.h"

#include <QPointF>

using namespace ModGarvoth;
using namespace engine::kit;

namespace engine {

namespace {

const QString kSpiralHelp = QStringLiteral(
    "Click top arrows to set Lines per Pass - Click and drag in paint area to draw spiral - Top checkbox toggles "
    "Orbital/Radial spiral - Middle checkbox enables/disables MiniSpirals - Select Colors and Color Mode below - Use "
    "keyboard ARROW keys to change draw width on-the-fly - Right-click paint area to Undo"
    " (Warning: staring at spirals may cause mild hypnosis) F9 key to paint/close FullScreen");
const QString kMiniSpiralHelp = QStringLiteral(
    "Click arrows to set Lines per Pass - Click and drag in paint area to draw spiral - Top checkbox "
    "toggles Orbital/Radial spiral - Middle checkbox enables/disables MiniSpirals - Select Colors and "
    "Color Mode below - Use keyboard ARROW keys to change draw width on-the-fly - Right-click paint area "
    "to Undo");

void spiralPress(FrmCanvas& f, float x, float y)
{
    if (f.ckDcolz.Value() == 1)
        f.tDclrz.setEnabled(true);
    f.PicPaint.setDrawWidth(PenWidth);
    f.ApplyColourMode();
    const QPointF p = f.toSpiralScale(x, y);
    f.pPix.setDrawWidth(PenWidth);
    // The press draws in the colour the last drag left; before any drag,
    // in the current drawing colour.
    if (!f.SpiralColourSet)
        f.pPix.setForeColor(CurForeColor);
    f.DrawSpiralRing(f.pPix, static_cast<float>(p.x()), static_cast<float>(p.y()), false);
    LastX = static_cast<float>(p.x());
    LastY = static_cast<float>(p.y());
    f.PrevRingRadius = SpiralRadius;
    f.PrevRingAngle = static_cast<float>(SpiralAngle);
}

void spiralDrag(FrmCanvas& f, float x, float y)
{
    const QPointF p = f.toSpiralScale(x, y);
    f.ApplyColourMode();
    // One colour per ring: the colour modes step it once per move.
    f.pPix.setForeColor(CurForeColor);
    f.SpiralColourSet = true;
    const auto px = static_cast<float>(p.x()), py = static_cast<float>(p.y());
    switch (f.ckVal.Value()) {
    case 0: // Radial: each ring joins the ring of the previous move
        f.DrawSpiralRing(f.pPix, px, py, true);
        LastX = px;
        LastY = py;
        f.PrevRingRadius = SpiralRadius;
        f.PrevRingAngle = static_cast<float>(SpiralAngle);
        break;
    case 1: // Orbital: every ring joins the ring of the press
        f.DrawSpiralRing(f.pPix, px, py, true);
        break;
    default:
        break;
    }
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void spiralSettings(FrmCanvas& f)
{
    f.ShowValue1();
    setBar(f.vVal1, 72, 6, 12, 6);
    inUse(f, {1});
    f.fInt.setVisible(false);
    shown(f, {24});
    inUse(f, {24});
    f.ckVal.setVisible(true);
    f.ckVal.setValue(1);
    shown(f, {34});
    inUse(f, {34});
    f.ckVal2.setVisible(true);
    f.pPix.setVisible(true);
    f.PicPaint.setVisible(false);
    colourArrows(f);
    f.vColmode.setValue(Rainbow);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.mnuPaste.setEnabled(false);
    f.lMode.setCaption(QStringLiteral("Freehand Spiralz"));
    f.lHelp.setCaption(QString());
}

// Bar 1: the lines per pass.
void linesPerPassBar(FrmCanvas& f, int v, bool)
{
    LinesPerPass = platform::CByte(v);
    f.lStats.setCaption(text("Lines/Pass : ") + num(v));
}

// The upper option: radial or orbital rings. The lower one switches
// between the two modes: the whole surface and the box.
void spiralCheck(FrmCanvas& f, bool on) { status(f, on, "Radial Mode", "Orbital Mode"); }

void miniSpiralsCheck2(FrmCanvas& f, bool on)
{
    if (on) {
        f.lStats.setCaption(QStringLiteral("MiniMode"));
    } else {
        PaintMode = FreehandSpiralz;
        f.lStats.setCaption(QStringLiteral("Fullscreen"));
        f.Dshp.setVisible(false);
        f.tTemp.setEnabled(false);
        f.pPX.setVisible(false);
    }
}

void spiralCheck2(FrmCanvas& f, bool on)
{
    if (on)
        PaintMode = MiniSpirals;
    f.lStats.setCaption(on ? QStringLiteral("MiniMode") : QStringLiteral("Fullscreen"));
    // The box mode, now current, answers the same click.
    if (on)
        miniSpiralsCheck2(f, on);
}

// ---- the texts

// The value-bar labels' hints.
constexpr BarHint kSpiralBar1[] = {
    {-1, -1, nullptr,
     "Click arrows to set Lines per Pass   Current value  : ", Shown::Value, nullptr, "Lines/Pass : ", Shown::Value},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kSpiralTips[] = {
    {-1, "Press ARROW keys while drawing slowly in Radial Mode to create 3D effects"},
};
constexpr ControlHint kSpiralHints[] = {
    {HintAt::lYb, "Lost socks leave the dryer to start new lives by the seaside"},
};

// The option boxes' hints.
constexpr OptionHint kSpiralOptionHint{
    "Click to engage Orbital Mode",
    "Click to engage Radial Mode",
    "Radial Mode",
    "Orbital Mode",
};
constexpr OptionHint kSpiralOption2Hint{
    "Click to engage MiniMode (Click and drag in paint area to set mini paint area, then draw inside it) "
    "Right-click sets image when finished drawing - CTRL KEY + RIGHT-CLICK to Clear (Sorry... No Undo - Hey! "
    "Whaddaya want here? I'm just one guy!)",
    "Click to engage MiniMode (Click and drag in paint area to set mini paint area, then draw inside it) "
    "Right-click sets image when finished drawing - CTRL KEY + RIGHT-CLICK to Clear (Sorry... No Undo - Hey! "
    "Whaddaya want here? I'm just one guy!)",
};
constexpr OptionHint kMiniSpiralOption2Hint{
    "Click to engage FullScreen Mode",
    "Click to engage FullScreen Mode",
};

} // namespace

const ModeSheet freehandSpiralzSheet{
    .canvas = {.key = kit::widthKey},
    .surface = {.press = spiralPress, .drag = spiralDrag, .key = kit::widthKey},
    .settings = spiralSettings,
    .bars = {linesPerPassBar},
    .ckVal = spiralCheck,
    .ckVal2 = spiralCheck2,
    .surfaceHelp = &kSpiralHelp,
    .barHints = {kSpiralBar1},
    .ckValHint = kSpiralOptionHint,
    .ckVal2Hint = kSpiralOption2Hint,
    .helpTips = kSpiralTips,
    .hints = kSpiralHints,
};

const ModeSheet miniSpiralsSheet{
    .surface = {.press = miniSpiralPress, .drag = miniSpiralDrag, .release = miniSpiralRelease},
    .bars = {linesPerPassBar},
    .ckVal2 = miniSpiralsCheck2,
    .surfaceHelp = &kMiniSpiralHelp,
    .ckVal2Hint = kMiniSpiralOption2Hint,
};

} // namespace engine
