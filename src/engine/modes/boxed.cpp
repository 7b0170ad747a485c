// Boxed results: a box dragged on the canvas receives a finished figure.
// GeoSpiralz with Mini Mode checked draws its spiral into the floating box
// pSpire laid exactly over the box, where it waits under the blinking frame
// to be dropped or cancelled; with Mini Mode clear the mouse draws nothing
// (the action button draws over the whole canvas).
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"

#include <QImage>

using namespace ModGarvoth;
using namespace engine::kit;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace engine {

namespace {

bool miniMode(const FrmCanvas& f) { return f.ckVal.Value() == 1; }

void geoSpiralzPress(FrmCanvas& f, float x, float y)
{
    if (miniMode(f))
        f.RubberBoxPress(x, y);
}

void geoSpiralzDrag(FrmCanvas& f, float x, float y)
{
    if (!miniMode(f))
        return;
    f.PicPaint.setDrawWidth(1);
    f.RubberBoxDrag(x, y);
}

bool geoSpiralzRelease(FrmCanvas& f, float /*x*/, float /*y*/)
{
    if (!miniMode(f))
        return true;
    platform::Shape& box = f.DrawShape;
    const double left = box.Left(), top = box.Top(), w = box.Width(), h = box.Height();
    // A click without a drag gives a box with no height or width, where the
    // box's scale could not be set: no figure is made and a waiting one
    // keeps its frame.
    if (w == 0 || h == 0) {
        if (f.pSpire.Visible())
            box.Move(f.pSpire.Left(), f.pSpire.Top(), f.pSpire.Width(), f.pSpire.Height());
        else
            box.setVisible(false);
        return true;
    }
    platform::PictureBox& spire = f.pSpire;
    spire.setPicture(QImage());
    spire.setBackColor(f.PicPaint.BackColor());
    spire.setHeight(h);
    spire.setScaleHeight(h);
    spire.setWidth(w);
    // The figure's space is square, as high as the box, stretched across its
    // width.
    spire.setScaleWidth(h);
    spire.setTop(top);
    spire.setLeft(left);
    spire.setVisible(true);
    box.setVisible(true);
    f.FrameFloat(true);
    double angle = 0.01;
    f.DrawMiniSpiral(angle);
    return false;
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void geoSpiralzSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("GeoSpiralz"));
    f.cCan.setVisible(true);
    shown(f, {20});
    inUse(f, {20});
    f.ShowValue1();
    setBar(f.vVal1, 15, 0, 0, 1);
    f.ShowValue2();
    setBar(f.vVal2, 32, 1, 3, 1);
    f.ShowValue3();
    setBar(f.vVal3, 8, 1, 3, 1);
    f.ShowValue4();
    setBar(f.vVal4, 2, 0, 0, 1);
    f.lVal5.setVisible(true);
    f.vVal5.setVisible(true);
    shown(f, {5});
    setBar(f.vVal5, 1200, 60, 120, 20);
    option(f, f.ckVal, 24, 0);
    f.ckVert.setVisible(false);
    f.ckHoriz.setVisible(false);
    inUse(f, {1, 2, 3, 4});
    notInUse(f, {5});
    f.cSwap.setVisible(true);
    shown(f, {14});
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    f.ckHide.setVisible(false);
    shown(f, {38}, false);
    f.lStats.setCaption(kProceed);
    colourArrows(f);
    f.fInt.setVisible(false);
    f.HelpLayout = 3;
    f.LayoutHelpPanel();
    f.lHelp.setCaption(QString());
}

// The bars of the spiral: equation, symmetry, density, style and the
// shadow style's offset (shown in twips, not divided by 10).
void geoSpiralzBar1(FrmCanvas& f, int v, bool) { f.lStats.setCaption(text("Equation : ") + num(v)); }

void geoSpiralzBar2(FrmCanvas& f, int v, bool)
{
    reportBar2(f, v, "Symmetry : ", "Symmetry : ", "Click arrows to set Symmetry   Current Symmetry : ");
}

void geoSpiralzBar3(FrmCanvas& f, int v, bool)
{
    reportBar3(f, v, "Density : ", "Click arrows to set Density   Current Density : ", "Density : ");
}

void geoSpiralzBar4(FrmCanvas& f, int v, bool scrolling)
{
    // The thumb drag waits for the change.
    if (scrolling)
        return;
    f.lStats.setCaption(text("Style : ") + num(v));
    f.lHelp.setCaption(f.lStats.Caption());
    f.lVal4.setToolTipText(text("Style : ") + num(v));
    // Bar 5, the offset of the shadow style, is in use only with that style.
    f.Shadow(5).setBorderColor(f.vVal4.Value() == 1 ? kOutlineInUse : kOutlineNotInUse);
}

void geoSpiralzBar5(FrmCanvas& f, int v, bool)
{
    DrawOffset = static_cast<std::int16_t>(v);
    f.lStats.setCaption(text("Offset : ") + num(v));
    f.lVal5.setToolTipText(text("Offset : ") + num(v));
    f.lHelp.setCaption(text("Click arrows to set Offset    Current Offset : ") + num(v));
}

// The upper option: the spiral in a dragged box (Mini Mode), or over the
// whole canvas from the action button.
void geoSpiralzCheck(FrmCanvas& f, bool on)
{
    status(f, on, "Full Screen", "Mini Mode");
    f.cCan.setVisible(!on);
    f.Shadow(20).setVisible(!on);
    f.ckHide.setVisible(on);
    f.Shadow(38).setVisible(on);
}

// The action button: the full spiral over the whole canvas, unless Mini
// Mode leaves the spirals to the dragged boxes.
bool geoSpiralzAction(FrmCanvas& f)
{
    f.SaveUndo();
    // The boxed spirals draw from the canvas, not from here.
    if (f.ckVal.Value() == 1)
        return true;
    f.pSpire.setVisible(false);
    f.DrawShape.setVisible(false);
    f.lStats.setCaption(QString());
    double angle = 0.01;
    f.DrawSpiral(angle);
    return false;
}

void geoSpiralzActionHover(FrmCanvas& f)
{
    f.cCan.setToolTipText(f.ckVal.Value() == 0 ? QStringLiteral("Click to draw full spiral") : QString());
}

// ---- the texts

// The instant help.
const HelpRow kGeoSpiralzHelp[] = {
    {HelpKey::Check, 0, -1,
     QStringLiteral("Click button to draw full spiral - Top to bottom : Equation, Symmetry, Density, Style, "
                    "Offset - Select colors below - Checkbox toggles MiniSpiralz and Fullscreen")},
    {HelpKey::Check, 1, -1,
     QStringLiteral("Top to bottom : Equation, Symmetry, Density, Style, Offset - Select colors below or with "
                    "right arrows for gradient colors - Checkbox toggles MiniSpiralz and Fullscreen - Click "
                    "and drag to set size - Wait until it draws, then click the spiral to set it or "
                    "right-click it to cancel")},
};

// The value-bar labels' hints.
constexpr BarHint kGeoSpiralzBar2[] = {
    {-1, -1, nullptr,
     "Click arrows to set Symmetry   Current Symmetry : ", Shown::Value, nullptr, "Symmetry : ", Shown::Value},
};
constexpr BarHint kGeoSpiralzBar3[] = {
    {-1, -1, nullptr,
     "Click arrows to set Density   Current Density : ", Shown::Value, nullptr, "Density : ", Shown::Value},
};
constexpr BarHint kGeoSpiralzBar4[] = {
    {-1, -1, nullptr,
     "Click arrows to set Style   Current Style : ", Shown::Value, nullptr, "Style : ", Shown::Value},
};
constexpr BarHint kGeoSpiralzBar5[] = {
    // This offset is shown in twips, not divided by 10.
    {-1, -1, nullptr,
     "Click arrows to set Offset    Current Offset : ", Shown::Value, nullptr, "Offset : ", Shown::Value},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kGeoSpiralzTips[] = {
    {-1, "To isolate the shadow spiral beneath the top spiral, set Style to 0 and redraw the spiral"},
};
constexpr ControlHint kGeoSpiralzHints[] = {
    {HintAt::lColMode, "Spirals like their colours dizzy"},
};

// The option boxes' hints.
constexpr OptionHint kGeoSpiralzOptionHint{
    "Click to enable MiniSpiralz",
    "Click to disable MiniSpiralz",
};

} // namespace

const ModeSheet geoSpiralzSheet{
    .canvas = {.press = geoSpiralzPress, .drag = geoSpiralzDrag, .release = geoSpiralzRelease, .key = kit::widthKey},
    .settings = geoSpiralzSettings,
    .bars = {geoSpiralzBar1, geoSpiralzBar2, geoSpiralzBar3, geoSpiralzBar4, geoSpiralzBar5},
    .ckVal = geoSpiralzCheck,
    .cCan = geoSpiralzAction,
    .cCanHover = geoSpiralzActionHover,
    .spireDrop = SpireDrop::AtFrame,
    .help = kGeoSpiralzHelp,
    .barHints = {kEquationHints, kGeoSpiralzBar2, kGeoSpiralzBar3, kGeoSpiralzBar4, kGeoSpiralzBar5},
    .ckValHint = kGeoSpiralzOptionHint,
    .helpTips = kGeoSpiralzTips,
    .hints = kGeoSpiralzHints,
};

} // namespace engine
