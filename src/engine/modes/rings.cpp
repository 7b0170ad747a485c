// Gradient Spheres and Circle FX: concentric rings drawn at the paint point,
// once per press and again at every tSphere tick while the button is held.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/errors.h"

#include <optional>

using namespace ModGarvoth;
using namespace engine::kit;
using platform::Colour;
using platform::RGB;

namespace {
// A ring's colour from its intensity c: the basic colour's channels take c,
// and in the mixed form the others take the custom colour's channels.
// RGB refuses a negative c, which is what stops a sphere.
std::optional<Colour> ringColour(const FrmCanvas& f, int c, bool mixed)
{
    const int r = f.vRed.Value(), g = f.vGrn.Value(), b = f.vBlu.Value();
    switch (BaseColorIndex) {
    case 0: if (!mixed) return RGB(c, c, c); break;
    case 1: return mixed ? RGB(c, g, b) : RGB(c, 0, 0);
    case 2: return mixed ? RGB(r, c, b) : RGB(0, c, 0);
    case 3: return mixed ? RGB(r, g, c) : RGB(0, 0, c);
    case 4: return mixed ? RGB(c, c, b) : RGB(c, c, 0);
    case 5: return mixed ? RGB(r, c, c) : RGB(0, c, c);
    case 6: return mixed ? RGB(c, g, c) : RGB(c, 0, c);
    default: break;
    }
    return std::nullopt;
}
} // namespace

void FrmCanvas::DrawSphereRings(float x0, float y0)
{
    PicPaint.setDrawWidth(3);
    std::int16_t c = 255;
    const int limit = vVal1.Value();
    const bool mixed = ckVal.Value() == 1;
    for (int i = 0; i <= limit; i += 2) {
        // A mixed sphere is never white: the colour arrows move on to Red,
        // unless they already show it.
        if (mixed && BaseColorIndex == 0)
            vColors.setValue(1);
        const std::optional<Colour> colour = ringColour(*this, c, mixed);
        if (!colour)
            continue;
        PicPaint.Circle(x0, y0, 15.0 * i, *colour, {}, {}, vVal3.Value() / 6.0);
        c = static_cast<std::int16_t>(c - vVal2.Value());
    }
}

void FrmCanvas::DrawCircleFxRings(float x0, float y0)
{
    PicPaint.setDrawWidth(vVal4.Value());
    int c = 0;
    const int step = vVal1.Value(), radius = vVal2.Value();
    for (int i = 0; i <= radius; i += step) {
        // White is plain grey steps; every other colour mixes with the custom channels.
        if (const std::optional<Colour> colour = ringColour(*this, c, BaseColorIndex != 0))
            PicPaint.Circle(x0, y0, 15.0 * i, *colour, {}, {}, vVal5.Value() / 6.0);
        c += vVal3.Value();
    }
}

void FrmCanvas::tSphere_Timer() { ModeTick(); }

namespace engine {

namespace {

void spheresPress(FrmCanvas& f, float, float)
{
    // A sphere that runs out of intensity ends the press here, before the repeat starts.
    f.DrawSphereRings(f.PointX, static_cast<float>(f.PointY));
    if (f.ckVal2.Value() == 1)
        f.tSphere.setEnabled(true);
}

void circleFxPress(FrmCanvas& f, float, float)
{
    f.DrawCircleFxRings(f.PointX, static_cast<float>(f.PointY));
    if (f.ckVal2.Value() == 1)
        f.tSphere.setEnabled(true);
}

void ringsDrag(FrmCanvas& f, float, float)
{
    if (f.ckVal2.Value() == 1)
        f.tSphere.setEnabled(true);
}

bool ringsRelease(FrmCanvas& f, float, float)
{
    f.tSphere.setEnabled(false);
    return false;
}

void spheresTick(FrmCanvas& f)
{
    if (f.ckVal2.Value() == 1)
        f.DrawSphereRings(f.PointX, static_cast<float>(f.PointY));
}

void circleFxTick(FrmCanvas& f) { f.DrawCircleFxRings(f.PointX, static_cast<float>(f.PointY)); }

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void spheresSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Gradient Spheres"));
    f.ShowValue1();
    setBar(f.vVal1, 500, 20, 50, 2);
    f.ShowValue2();
    setBar(f.vVal2, 25, 1, 10, 1);
    f.ShowValue3();
    f.vVal3.setMax(1);
    f.vVal3.setMin(24);
    f.vVal3.setValue(6);
    steps(f.vVal3, 1);
    f.ShowValue4();
    f.vVal4.setMax(0);
    f.vVal4.setMin(6);
    f.vVal4.setValue(BaseColorIndex);
    steps(f.vVal4, 1);
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34, 0);
    inUse(f, {1, 2, 3, 4});
    f.fInt.setVisible(true);
    f.HelpLayout = 2;
    f.LayoutHelpPanel();
    f.lStats.setCaption(kProceed);
    f.fPencil.setVisible(false);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void circleFxSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Circle FX"));
    f.ShowValue1();
    setBar(f.vVal1, 10, 1, 3, 1);
    f.ShowValue2();
    setBar(f.vVal2, 500, 20, 50, 2);
    f.ShowValue3();
    setBar(f.vVal3, 20, 1, 12, 1);
    f.ShowValue4();
    setBar(f.vVal4, 60, 1, 5, 1);
    inUse(f, {1, 2, 3, 4, 5});
    shown(f, {5});
    f.vVal5.setVisible(true);
    f.lVal5.setVisible(true);
    // Outline 5 is in use already: these assignments run bar 5's handler.
    f.vVal5.setMax(1);
    f.vVal5.setMin(36);
    f.vVal5.setValue(6);
    steps(f.vVal5, 1);
    colourArrows(f);
    option(f, f.ckVal2, 34, 0);
    onlyBasicColourArrows(f);
    f.fPencil.setVisible(false);
    f.fInt.setVisible(true);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

// Gradient Spheres' bars: limit, step, aspect and basic colour.
void spheresBar1(FrmCanvas& f, int v, bool) { f.lStats.setCaption(text("Limit : ") + num(v)); }

void spheresBar2(FrmCanvas& f, int v, bool)
{
    reportBar2(f, v, "Step : ", "Step : ", "Click arrows to set Step   Current Step : ");
}

// Circle FX's bars: step, radius, intensity, depth and aspect.
void circleFxBar1(FrmCanvas& f, int v, bool) { f.lStats.setCaption(text("Step : ") + num(v)); }

void circleFxBar2(FrmCanvas& f, int v, bool)
{
    reportBar2(f, v, "Radius : ", "Radius : ", "Click arrows to set Radius   Current Radius : ");
}

void circleFxBar3(FrmCanvas& f, int v, bool)
{
    reportBar3(f, v, "Intensity : ", "Click arrows to set Color Intensity    Current Intensity : ",
               "Color Intensity : ");
}

void circleFxBar4(FrmCanvas& f, int v, bool scrolling)
{
    f.lStats.setCaption(text("Depth : ") + num(v));
    f.lHelp.setCaption(text("Click arrows to set Depth   Current Depth : ") + num(v));
    // The thumb drag leaves the tooltip to the change.
    if (!scrolling)
        f.lVal4.setToolTipText(text("Depth : ") + num(v));
}

void circleFxBar5(FrmCanvas& f, int v, bool)
{
    f.lStats.setCaption(text("Aspect : ") + num(v));
    f.lVal5.setToolTipText(text("Aspect : ") + num(v));
}

// Gradient Spheres' upper option: the custom colour mixed in.
void spheresCheck(FrmCanvas& f, bool on) { status(f, on, "Mixing Disabled", "Mixing Enabled"); }

// ---- the texts

// The instant help.
const HelpRow kSpheresHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Set parameters using arrows - Click paint area to draw sphere - Select colors using right "
                    "arrows - Top checkbox enables color mixing, using lowest arrows and RGB color boxes or by "
                    "moving pointer over swatches - Middle checkbox enables drawing with spheres - Right-click "
                    "paint area to UNDO last paint action")},
};

const HelpRow kCircleFxHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Set parameters using arrows - Top to bottom : Step, Radius, Intensity, Depth, Aspect "
                    "Ratio - Click paint area to draw - Select colors using Color Option arrows and RGB color "
                    "boxes below - Upper checkbox enables drawing with circles - Set interval below - "
                    "Right-click paint area to UNDO")},
};

// The value-bar labels' hints.
constexpr BarHint kSpheresBar1[] = {
    {-1, -1, nullptr,
     "Click arrows to set Limit (Use Limit and Step to control radius of spheres)   Current Limit : ", Shown::Value,
     nullptr, "Limit : ", Shown::Value},
};
constexpr BarHint kSpheresBar2[] = {
    {-1, -1, nullptr,
     "Click arrows to set Step   Current Step : ", Shown::Value, nullptr, "Step : ", Shown::Value},
};
constexpr BarHint kSpheresBar4[] = {
    // The tooltip is left as the bar's change wrote it.
    {-1, -1, nullptr, "Click arrows to set Color Index"},
};
constexpr BarHint kCircleFxBar1[] = {
    {-1, -1, nullptr,
     "Click arrows to set Step   Current Step : ", Shown::Value, nullptr, "Step : ", Shown::Value},
};
constexpr BarHint kCircleFxBar2[] = {
    {-1, -1, nullptr,
     "Click arrows to set Radius   Current Radius : ", Shown::Value, nullptr, "Radius : ", Shown::Value},
};
constexpr BarHint kCircleFxBar3[] = {
    {-1, -1, nullptr,
     "Click arrows to set Color Intensity    Current Intensity : ", Shown::Value, nullptr, "Color Intensity : ",
     Shown::Value},
};
constexpr BarHint kCircleFxBar4[] = {
    {-1, -1, nullptr,
     "Click arrows to set Depth   Current Depth : ", Shown::Value, nullptr, "Depth : ", Shown::Value},
};
constexpr BarHint kCircleFxBar5[] = {
    {-1, -1, "Aspect : ",
     "Click arrows to set Aspect Ratio    Current Aspect Ratio : ", Shown::Value, nullptr, "Aspect Ratio : ",
     Shown::Value, true},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kSpheresTips[] = {
    {-1, "Set Limit to 160 and Step to 3 for a giant sphere (Limit AND Step together control overall diameter "
        "of spheres)"},
};
constexpr ControlHint kSpheresHints[] = {
    {HintAt::ckHide, "My toaster and I are no longer speaking. It knows what it did."},
};
constexpr HelpTip kCircleFxTips[] = {
    {-1, "Set Color to Blue, Depth to 5, Step to 2, Intensity to 7, then click paint area to see the effect"},
};
constexpr ControlHint kCircleFxHints[] = {
    {HintAt::lXb, "Penguins do have knees. They just never show them on a first date."},
    {HintAt::lOpVals, "Soup is just a salad that went swimming"},
};

// The option boxes' hints.
constexpr OptionHint kSpheresOptionHint{
    "Click to enable color mixing",
    "Click to disable color mixing",
};

} // namespace

const ModeSheet gradientSpheresSheet{
    .canvas = {.press = spheresPress, .drag = ringsDrag, .release = ringsRelease, .tick = spheresTick,
               .key = kit::widthKey},
    .settings = spheresSettings,
    .bars = {spheresBar1, spheresBar2, aspectBar, baseColourBar},
    .ckVal = spheresCheck,
    .help = kSpheresHelp,
    .barHints = {kSpheresBar1, kSpheresBar2, kAspectHints, kSpheresBar4},
    .ckValHint = kSpheresOptionHint,
    .helpTips = kSpheresTips,
    .hints = kSpheresHints,
};

const ModeSheet circleFxSheet{
    .canvas = {.press = circleFxPress, .drag = ringsDrag, .release = ringsRelease, .tick = circleFxTick,
               .key = kit::widthKey},
    .settings = circleFxSettings,
    .bars = {circleFxBar1, circleFxBar2, circleFxBar3, circleFxBar4, circleFxBar5},
    .help = kCircleFxHelp,
    .barHints = {kCircleFxBar1, kCircleFxBar2, kCircleFxBar3, kCircleFxBar4, kCircleFxBar5},
    .helpTips = kCircleFxTips,
    .hints = kCircleFxHints,
};

} // namespace engine
