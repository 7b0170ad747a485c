// kRAzY peNCiL: large dots in the canvas's fore colour under a mix mode that
// changes with every press. The canvas keeps that fore colour and mix mode
// after the stroke; choosing a paint mode puts the mix mode back to copy pen.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"
#include "platform/services.h"
#include "platform/style_constants.h"

#include <cmath>

using namespace ModGarvoth;
using namespace engine::kit;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

void FrmCanvas::ApplyDrawModeFromVal1()
{
    using namespace platform;
    // Bar positions 0 to 13 and the raster operations they choose; 11 chooses none.
    static constexpr int kDrawModes[] = {
        DrawMode::NotMergePen, DrawMode::MaskNotPen, DrawMode::NotCopyPen,  DrawMode::MaskPenNot, DrawMode::Invert,
        DrawMode::XorPen,      DrawMode::NotMaskPen, DrawMode::MaskPen,     DrawMode::NotXorPen,  DrawMode::MergeNotPen,
        DrawMode::CopyPen,     0,                    DrawMode::MergePenNot, DrawMode::MergePen};
    const int v = vVal1.Value();
    if (v < 0 || v > 13 || kDrawModes[v] == 0)
        return;
    PicPaint.setDrawMode(kDrawModes[v]);
    lStats.setCaption(text("DrawMode : ") + num(v + 1));
}

namespace engine {

namespace {

// The sixteen console colours, 0x00BBGGRR.
constexpr platform::Colour kPalette[16] = {
    0x000000, // black
    0x800000, // dark blue
    0x008000, // dark green
    0x808000, // dark cyan
    0x000080, // dark red
    0x800080, // dark magenta
    0x008080, // dark yellow
    0xC0C0C0, // light grey
    0x808080, // dark grey
    0xFF0000, // blue
    0x00FF00, // green
    0xFFFF00, // cyan
    0x0000FF, // red
    0xFF00FF, // magenta
    0x00FFFF, // yellow
    0xFFFFFF, // white
};

void crazyPencilPress(FrmCanvas& f, float x, float y)
{
    if (f.ckVal.Value() == 0) {
        f.PicPaint.setForeColor(CurForeColor);
    } else if (f.ckVal.Value() == 1) {
        // One colour for the whole stroke; indices 0 to 14, so never white.
        const int index = static_cast<int>(std::floor(static_cast<double>(platform::services().rnd()) * 15));
        f.PicPaint.setForeColor(kPalette[index]);
    }
    if (f.ckVal2.Value() == 0) {
        // Only the even mix modes come round: 2, 4, ..., 16, 2, ...
        f.CrazyPenDrawMode = static_cast<std::int16_t>(((f.CrazyPenDrawMode + 1) % 16) + 1);
        f.PicPaint.setDrawMode(f.CrazyPenDrawMode);
    }
    f.PicPaint.PSet(x, y);
}

void crazyPencilDrag(FrmCanvas& f, float x, float y) { f.PicPaint.PSet(x, y); }

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void crazyPencilSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("kRAzY peNCiL"));
    f.vPencil.setValue(60);
    PenWidth = 60;
    f.lPenVal.setCaption(QStringLiteral("Draw Width : 60"));
    option(f, f.ckVal, 24, 1);
    option(f, f.ckVal2, 34);
    f.vVal1.setVisible(true);
    f.lVal1.setVisible(true);
    // Another mode may have left the bar disabled (Simple Shapes' Box Gradient).
    f.vVal1.setEnabled(true);
    shown(f, {1});
    setBar(f.vVal1, 13, 0, 13, 1);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.lStats.setCaption(QStringLiteral("pROcEed..."));
    platform::services().messageBox(
        QStringLiteral("Click the paint area once or so to initialize, then hang on 'cause this thing is NUTZ!"),
        QString(44, QLatin1Char(' ')) + QStringLiteral("WHO'S IDEA WAS THIS?!!"));
    f.lHelp.setCaption(QString());
}

// Bar 1: the canvas's draw mode, while the lower option is checked.
void crazyPencilBar1(FrmCanvas& f, int, bool)
{
    if (f.ckVal2.Value() == 1)
        f.ApplyDrawModeFromVal1();
}

// The lower option: bar 1 sets the draw mode.
void crazyPencilCheck2(FrmCanvas& f, bool on)
{
    f.Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
}

// ---- the texts

// The instant help.
const HelpRow kCrazyPencilHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("riGhT-CLiCk tO uNdO ^ MiDdlE chEkbOX N abLeZ raNdUm cOlorS ~ tOp cHEkboKs n ABlEs arRowZ "
                    "+ aRroWz kONtrOl dRaW MoDe % usE kEeYBoArD aRrOw kEYs tO kONtrOL dRaW wIdTh [] hAVe U "
                    "seEn mY keYS?! wHaT Wuz i saYiNg... iS tHAt a clOuD oR a...?")},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kCrazyPencilTips[] = {
    {-1, "mY sAnDwIcH hAs A bEtTeR sOcIaL lIfE tHaN mE"},
};

// The option boxes' hints.
constexpr OptionHint kCrazyPencilOptionHint{
    "kLik 2 N aBlE/diSaBL rANduM kuLUrz",
    "kLik 2 N aBlE/diSaBL rANduM kuLUrz",
};
constexpr OptionHint kCrazyPencilOption2Hint{
    "cLiK toO inGagE/DisNgAgE aRroWz",
    "cLiK toO inGagE/DisNgAgE aRroWz",
};

} // namespace

const ModeSheet crazyPencilSheet{
    .canvas = {.press = crazyPencilPress, .drag = crazyPencilDrag, .key = kit::widthKey},
    .settings = crazyPencilSettings,
    .bars = {crazyPencilBar1},
    .ckVal2 = crazyPencilCheck2,
    .help = kCrazyPencilHelp,
    .ckValHint = kCrazyPencilOptionHint,
    .ckVal2Hint = kCrazyPencilOption2Hint,
    .helpTips = kCrazyPencilTips,
};

} // namespace engine
