// The colour modes: the step before each drawing step, the colour-mode and
// variance arrows, the gradient and drift timers.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "colour/colour_texts.h"
#include "engine/mode_table.h"
#include "platform/errors.h"

using namespace ModGarvoth;

namespace {
constexpr const char* kModeNames[] = {"Standard", "Rainbow", "Glow", "Gradient"};
} // namespace

// This runs before each drawing step. Standard copies the fore box, and Rainbow and Glow step the
// colour by the variance bar's value. Gradient only starts tGrad, so the colour then changes on
// its ticks. Any other value leaves CurForeColor as it was.
void FrmCanvas::ApplyColourMode()
{
    switch (vColmode.Value()) {
    case Standard: CurForeColor = lForclr.BackColor(); break;
    case Rainbow: StepRainbowColor(static_cast<std::int16_t>(vVar.Value())); break;
    case Glow: StepGlowColor(static_cast<std::int16_t>(vVar.Value())); break;
    case Gradient: tGrad.setEnabled(true); break;
    default: break;
    }
}

namespace {
// A bar of the colour group with its hint label and its outline.
void showGroup(platform::ScrollBar& bar, platform::Label& label, platform::Shape& outline, bool shown)
{
    bar.setVisible(shown);
    label.setVisible(shown);
    outline.setVisible(shown);
}
} // namespace

void FrmCanvas::SetColorVarianceShown() { showGroup(vVar, lVar, Shadow(36), true); }
void FrmCanvas::SetColorVarianceHidden() { showGroup(vVar, lVar, Shadow(36), false); }
void FrmCanvas::SetColorOptionShown() { showGroup(vColors, lColorVal, Shadow(33), true); }
void FrmCanvas::SetColorOptionHidden() { showGroup(vColors, lColorVal, Shadow(33), false); }

void FrmCanvas::vColmode_Change()
{
    const int v = vColmode.Value();
    if (v < 0 || v > 3)
        return;
    const QString name = QString::fromLatin1(kModeNames[v]);
    lStats.setCaption(name);
    lColMode.setToolTipText(QStringLiteral("Color Mode : ") + name);
    lHelp.setCaption(lColMode.ToolTipText());
    ckDcolz.setVisible(v == Glow);
    if (v == Rainbow || v == Glow)
        SetColorVarianceShown();
    else
        SetColorVarianceHidden();
    if (v == Rainbow)
        SetColorOptionHidden();
    else
        SetColorOptionShown();
    if (PaintMode == TextBrush)
        ckTxGrad.setVisible(v == Gradient);
}

void FrmCanvas::RaiseColorMode()
{
    if (vColmode.Value() < vColmode.Min())
        vColmode.setValue(vColmode.Value() + 1);
}

void FrmCanvas::LowerColorMode()
{
    if (vColmode.Value() > vColmode.Max())
        vColmode.setValue(vColmode.Value() - 1);
}

void FrmCanvas::lColMode_MouseMove(int, int, float, float)
{
    const int v = vColmode.Value();
    if (v >= 0 && v <= 3) {
        lStats.setCaption(QString::fromLatin1(kModeNames[v]));
        // The tip is first set to the mode's name so that lHelp can include it, and is then
        // replaced by the mode table's tip.
        lColMode.setToolTipText(QStringLiteral("Color Mode : ") + QString::fromLatin1(kModeNames[v]));
    }
    lTell.setCaption(QString::fromLatin1(colour_texts::kColourModeTell));
    lHelp.setCaption(QString::fromLatin1(colour_texts::kColourModeHelp) + lColMode.ToolTipText());
    lColMode.setToolTipText(engine::modeTip(engine::HintAt::lColMode));
}

void FrmCanvas::vVar_Change()
{
    const QString v = QString::number(vVar.Value());
    lHelp.setCaption(QString::fromLatin1(colour_texts::kVarianceHelp) + v);
    // This copies lHelp, so it must follow the line above; vVar_Scroll repeats it while the bar is
    // dragged.
    lVar.setToolTipText(lHelp.Caption());
    lStats.setCaption(QString::fromLatin1(colour_texts::kVarianceStats) + v);
}

void FrmCanvas::vVar_Scroll() { vVar_Change(); }

void FrmCanvas::lColorVal_MouseMove(int, int, float, float)
{
    // ShowBaseColorName refreshes the tip that the Glow and Gradient help texts append. For
    // Standard and Rainbow (below Glow), the no-effect text overrides both.
    ShowBaseColorName();
    if (vColmode.Value() == Glow)
        lHelp.setCaption(QString::fromLatin1(colour_texts::kGlowOptionHelp) + lColorVal.ToolTipText());
    if (vColmode.Value() == Gradient)
        lHelp.setCaption(QString::fromLatin1(colour_texts::kGradientOptionHelp) + lColorVal.ToolTipText());
    lTell.setCaption(QString::fromLatin1(colour_texts::kColourOptionTell));
    if (vColmode.Value() < Glow)
        lHelp.setCaption(QString::fromLatin1(colour_texts::kNoEffectOptionHelp));
    lColorVal.setToolTipText(engine::modeTip(engine::HintAt::lColorVal));
}

void FrmCanvas::tGrad_Timer()
{
    platform::Trap([&] {
        // The intensity climbs by 5 and wraps: 250 gives 255, and the next tick resets to 0 and
        // lands on 5. A start that is not a multiple of 5, such as 253, passes 255 and wraps
        // modulo 256 to 2.
        if (GradientIntensity == 255)
            GradientIntensity = 0;
        GradientIntensity = static_cast<std::uint8_t>(GradientIntensity + 5);
        ComputeGradientColor();
        CurForeColor = GradientColor;
        // In Shadow Draw and Geo Spiralz, the back colour follows the gradient as well. With ckVal
        // checked, the option box shows each step.
        if (PaintMode == ShadowDraw || PaintMode == GeoSpiralz)
            CurBackColor = GradientColor;
        if (ckVal.Value() == 1)
            lColor.setBackColor(GradientColor);
    });
}

// The drift changes a channel but, unlike the Rainbow and Glow steps, publishes nothing to the
// bars or boxes.
void FrmCanvas::tDclrz_Timer() { StepTransientColor(); }
