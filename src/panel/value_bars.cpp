// The five value bars of the panel: what a change of each means in the
// paint mode that uses it, and the texts it reports.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"
#include "platform/errors.h"
#include "platform/style_constants.h"
#include "platform/text.h"
#include "platform/units.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace {
QString num(int v) { return QString::number(v); }
// A value shown divided by 10, in the general number format.
QString tenths(int v) { return platform::doubleText(v / 10.0); }
QString text(const char* s) { return QString::fromLatin1(s); }

// Modes 17 and 25: which of bars 2 and 3 the gradient style uses.
void styleOutlines(FrmCanvas& f, int style)
{
    f.Shadow(2).setBorderColor(style == 1 ? kOutlineInUse : kOutlineNotInUse);
    f.Shadow(3).setBorderColor(style == 2 ? kOutlineInUse : kOutlineNotInUse);
}
} // namespace

// --- bar 1 -----------------------------------------------------------------

void FrmCanvas::vVal1_Act(bool scrolling)
{
    platform::Trap([&] {
        // A bar acts only while its outline marks it in use.
        if (Shadow(1).BorderColor() != kOutlineInUse) {
            lVal1.setToolTipText(QString());
            return;
        }
        const int v = vVal1.Value();
        switch (PaintMode) {
        case FreehandPencil:
            AutoDrawSpeed = static_cast<std::int16_t>(v);
            lStats.setCaption(text("Speed : ") + num(v));
            lVal1.setToolTipText(text("Speed : ") + num(v));
            lHelp.setCaption(text("Click arrows to set AutoDraw Speed    Current Speed : ") + num(v) +
                             text("    Set interval with the Interval arrows located to the left of the draw width controls"));
            break;
        case DrawLine:
        case DrawShapes:
        case ShadowDraw:
            DrawOffset = static_cast<std::int16_t>(v);
            lStats.setCaption(text("Offset : ") + tenths(v));
            lVal1.setToolTipText(text("Offset : ") + tenths(v));
            lHelp.setCaption(text("Click arrows to set Offset    Current Offset : ") + tenths(v));
            break;
        case AirBrush:
            AirSpread = static_cast<std::int16_t>(v);
            lStats.setCaption(text("Spread : ") + num(v));
            lVal1.setToolTipText(text("Spead : ") + num(v));
            lHelp.setCaption(text("Click arrows to set Spread    Current Spread : ") + num(v));
            break;
        case Eraser:
            shErSize.setWidth(v);
            shErSize.setHeight(shErSize.Width());
            shErase.setWidth(v);
            shErase.setHeight(shErase.Width());
            if (scrolling) {
                lStats.setCaption(text("Eraser : ") + num(v));
            } else {
                lStats.setCaption(text("Eraser size: ") + tenths(v));
                lVal1.setToolTipText(text("Eraser size : ") + tenths(v));
                lHelp.setCaption(text("Click arrows to set Eraser size    Curren Eraser size : ") + tenths(v));
            }
            break;
        case Brushes:
            BrushShape = platform::CByte(v);
            ShowBrushShapeName();
            break;
        case GradientSpheres: lStats.setCaption(text("Limit : ") + num(v)); break;
        case BoxesNBubblez:
            if (ckVal.Value() == 0) {
                lStats.setCaption(text("Box Size : ") + num(v));
            } else if (ckVal.Value() == 1) {
                AirSpread = static_cast<std::int16_t>(v);
                lStats.setCaption(text("Spread : ") + num(v));
            }
            break;
        case CrazyLinez:
            CrazyLineEquation = platform::CByte(v);
            lStats.setCaption(text("Equation : ") + num(CrazyLineEquation));
            break;
        case CircleFX: lStats.setCaption(text("Step : ") + num(v)); break;
        case GeoSpiralz: lStats.setCaption(text("Equation : ") + num(v)); break;
        case FreehandSpiralz:
        case MiniSpirals:
            LinesPerPass = platform::CByte(v);
            lStats.setCaption(text("Lines/Pass : ") + num(v));
            break;
        case MiniGradients:
            if (v >= 0 && v <= 2) {
                styleOutlines(*this, v);
                static const char* const kStyles[] = {"Diamonds", "Squares", "Circles"};
                lStats.setCaption(text(kStyles[v]));
            }
            break;
        case CrazyPencil:
            if (ckVal2.Value() == 1)
                ApplyDrawModeFromVal1();
            break;
        case MirrorDraw:
            AutoDrawSpeed = static_cast<std::int16_t>(v);
            lVal1.setToolTipText(text("Speed : ") + num(v));
            lStats.setCaption(lVal1.ToolTipText());
            lHelp.setCaption(lStats.Caption());
            break;
        case CanvasGradients:
            if (v >= 0 && v <= 3) {
                styleOutlines(*this, v);
                static const char* const kStyles[] = {"Diamond", "Square", "Circle", "Gradient"};
                lStats.setCaption(text(kStyles[v]));
            }
            break;
        case PolygonsPlus:
            DrawOffset = static_cast<std::int16_t>(v);
            lStats.setCaption(text("Offset  : ") + tenths(v));
            lHelp.setCaption(text("Offset  : ") + tenths(v));
            break;
        default:
            break;
        }
        if (!scrolling)
            fVal.Refresh();
    });
}

void FrmCanvas::vVal1_Change() { vVal1_Act(false); }
void FrmCanvas::vVal1_Scroll() { vVal1_Act(true); }

void FrmCanvas::ApplyDrawModeFromVal1()
{
    using namespace platform;
    // Bar positions 0 to 13 and the raster operations they choose; 11 chooses none.
    static constexpr int kDrawModes[] = {vbNotMergePen, vbMaskNotPen, vbNotCopyPen,  vbMaskPenNot, vbInvert,
                                         vbXorPen,      vbNotMaskPen, vbMaskPen,     vbNotXorPen,  vbMergeNotPen,
                                         vbCopyPen,     0,            vbMergePenNot, vbMergePen};
    const int v = vVal1.Value();
    if (v < 0 || v > 13 || kDrawModes[v] == 0)
        return;
    PicPaint.setDrawMode(kDrawModes[v]);
    lStats.setCaption(text("DrawMode : ") + num(v + 1));
}

void FrmCanvas::opVert_Click(int /*index*/)
{
    if (opVert(0).Value())
        GradVertical = false;
    else
        GradVertical = true;
}

// --- bar 2 -----------------------------------------------------------------

void FrmCanvas::vVal2_Act(bool scrolling)
{
    platform::Trap([&] {
        // The thumb drag acts in every mode; only the change looks at the outline.
        if (!scrolling && Shadow(2).BorderColor() != kOutlineInUse) {
            lVal2.setToolTipText(QString());
            return;
        }
        const int v = vVal2.Value();
        auto report = [&](const char* stats, const char* tip, const char* help) {
            lStats.setCaption(text(stats) + num(v));
            lVal2.setToolTipText(text(tip) + num(v));
            lHelp.setCaption(text(help) + num(v));
        };
        switch (PaintMode) {
        case DrawShapes: {
            static const char* const kFills[] = {"Solid", "Open", "H-Lines", "V-Lines", "Up\\", "Down\\", "++++", "xxxx"};
            if (v >= 0 && v <= 7)
                lStats.setCaption(text(kFills[v]));
            lVal2.setToolTipText(lStats.Caption());
            lHelp.setCaption(text("Click arrows to select fill style      Current Style : ") + lVal2.ToolTipText());
            break;
        }
        case Brushes: report("Size : ", "Brush Size : ", "Click arrows to set Brush size   Current Size : "); break;
        case GradientSpheres: report("Step : ", "Step : ", "Click arrows to set Step   Current Step : "); break;
        case BoxesNBubblez:
            if (ckVal.Value() == 1)
                report("Max Size : ", "Max Size : ", "Click arrows to set Maximum Size   Current Max : ");
            break;
        case CircleFX: report("Radius : ", "Radius : ", "Click arrows to set Radius   Current Radius : "); break;
        case GeoSpiralz: report("Symmetry : ", "Symmetry : ", "Click arrows to set Symmetry   Current Symmetry : "); break;
        case MiniGradients:
            SquaresIntensity = platform::CByte(v);
            report("Intensity : ", "Intensity : ", "Click arrows to set Squares Intensity   Current Intensity : ");
            break;
        case CanvasGradients:
            report("Intensity : ", "Intensity : ", "Click arrows to set Squares Intensity   Current Intensity : ");
            SquaresIntensity = platform::CByte(v);
            break;
        default:
            break;
        }
        if (!scrolling)
            fVal.Refresh();
    });
}

void FrmCanvas::vVal2_Change() { vVal2_Act(false); }
void FrmCanvas::vVal2_Scroll() { vVal2_Act(true); }

// --- bar 3 -----------------------------------------------------------------

void FrmCanvas::vVal3_Shape(bool scrolling)
{
    // Simple Shapes: the shape rebuilds the part of the panel it uses.
    const auto use = [](platform::Control& c, platform::Shape& outline, bool enabled, bool inUse) {
        c.setEnabled(enabled);
        outline.setBorderColor(inUse ? kOutlineInUse : kOutlineNotInUse);
    };
    const auto directionButtonsOff = [&] {
        opVert(0).setVisible(false);
        Shadow(9).setVisible(false);
        Shadow(9).setBorderColor(platform::kSysButtonFace);
        opVert(1).setVisible(false);
        Shadow(8).setVisible(false);
        Shadow(8).setBorderColor(platform::kSysButtonFace);
    };
    const auto both = [&](const char* word) {
        lStats.setCaption(text(word));
        lHelp.setCaption(text(word));
    };
    // The thumb drag takes the shadow option as set.
    const int shadow = scrolling ? 1 : ckVal.Value();
    switch (vVal3.Value()) {
    case 0:
        both("Rectangle");
        fBow.setVisible(false);
        if (shadow == 1 || shadow == 0) {
            use(vVal1, Shadow(1), true, shadow == 1);
            use(vVal2, Shadow(2), true, true);
            use(ckVal, Shadow(24), true, true);
            use(ckVal2, Shadow(34), true, true);
            directionButtonsOff();
        }
        break;
    case 1:
        both("Box Gradient");
        fBow.setVisible(false);
        use(vVal2, Shadow(2), false, false);
        use(vVal1, Shadow(1), false, false);
        use(ckVal, Shadow(24), false, false);
        use(ckVal2, Shadow(34), false, false);
        opVert(0).setVisible(true);
        Shadow(9).setVisible(true);
        Shadow(9).setBorderColor(kOutlineInUse);
        opVert(1).setVisible(true);
        Shadow(8).setVisible(true);
        Shadow(8).setBorderColor(kOutlineInUse);
        break;
    case 2:
        both("Circle");
        fBow.setVisible(false);
        if (shadow == 1) {
            use(vVal2, Shadow(2), true, true);
            use(vVal1, Shadow(1), true, true);
            use(ckVal, Shadow(24), true, true);
            use(ckVal2, Shadow(34), true, true);
            directionButtonsOff();
            vMin.setVisible(false);
            vMax.setVisible(false);
            Shadow(32).setVisible(false);
            Shadow(35).setVisible(false);
        } else if (shadow == 0) {
            use(vVal1, Shadow(1), true, false);
            use(vVal2, Shadow(2), true, true);
            use(ckVal, Shadow(24), true, true);
            use(ckVal2, Shadow(34), true, true);
            directionButtonsOff();
        }
        break;
    case 3:
        both("");
        fBow.setVisible(true);
        use(vVal2, Shadow(2), false, false);
        vMin.setVisible(true);
        vMax.setVisible(true);
        Shadow(32).setVisible(true);
        Shadow(35).setVisible(true);
        use(ckVal, Shadow(24), true, true);
        directionButtonsOff();
        break;
    default:
        break;
    }
}

void FrmCanvas::vVal3_Act(bool scrolling)
{
    platform::Trap([&] {
        if (Shadow(3).BorderColor() != kOutlineInUse) {
            lVal3.setToolTipText(QString());
            return;
        }
        const int v = vVal3.Value();
        auto report = [&](const char* stats, const char* help, const char* tip) {
            lStats.setCaption(text(stats) + num(v));
            lHelp.setCaption(text(help) + num(v));
            lVal3.setToolTipText(text(tip) + num(v));
        };
        switch (PaintMode) {
        case DrawShapes: vVal3_Shape(scrolling); break;
        case GradientSpheres:
        case BoxesNBubblez:
            report("Aspect : ", "Click arrows to set Aspect ratio   Current Aspect : ", "Aspect : ");
            break;
        case CircleFX:
            report("Intensity : ", "Click arrows to set Color Intensity    Current Intensity : ", "Color Intensity : ");
            break;
        case GeoSpiralz: report("Density : ", "Click arrows to set Density   Current Density : ", "Density : "); break;
        case MiniGradients:
        case CanvasGradients:
            if (vVal1.Value() == 2)
                lStats.setCaption(text("Aspect : ") + num(v));
            lHelp.setCaption(text("Click arrows to set Circles Aspect ratio   Current Aspect : ") + num(v));
            lVal3.setToolTipText(text("Aspect : ") + num(v));
            break;
        default:
            break;
        }
        if (!scrolling)
            fVal.Refresh();
    });
}

void FrmCanvas::vVal3_Change() { vVal3_Act(false); }
void FrmCanvas::vVal3_Scroll() { vVal3_Act(true); }

// --- bar 4 -----------------------------------------------------------------

void FrmCanvas::vVal4_Act(bool scrolling)
{
    platform::Trap([&] {
        const int v = vVal4.Value();
        if (scrolling) {
            // The thumb drag reports the depth only; the rest waits for the change.
            if (PaintMode == CircleFX) {
                lStats.setCaption(text("Depth : ") + num(v));
                lHelp.setCaption(text("Click arrows to set Depth   Current Depth : ") + num(v));
            }
            return;
        }
        if (Shadow(4).BorderColor() != kOutlineInUse) {
            lVal4.setToolTipText(QString());
            return;
        }
        switch (PaintMode) {
        case GradientSpheres:
        case MiniGradients:
            BaseColorIndex = platform::CByte(v);
            ShowBaseColorName();
            lStats.setCaption(lColorVal.ToolTipText());
            lHelp.setCaption(lStats.Caption());
            lVal4.setToolTipText(lStats.Caption());
            break;
        case CircleFX:
            lStats.setCaption(text("Depth : ") + num(v));
            lHelp.setCaption(text("Click arrows to set Depth   Current Depth : ") + num(v));
            lVal4.setToolTipText(text("Depth : ") + num(v));
            break;
        case GeoSpiralz:
            lStats.setCaption(text("Style : ") + num(v));
            lHelp.setCaption(lStats.Caption());
            lVal4.setToolTipText(text("Style : ") + num(v));
            // Bar 5, the offset of the shadow style, is in use only with that style.
            Shadow(5).setBorderColor(vVal4.Value() == 1 ? kOutlineInUse : kOutlineNotInUse);
            break;
        default:
            break;
        }
        fVal.Refresh();
    });
}

void FrmCanvas::vVal4_Change() { vVal4_Act(false); }
void FrmCanvas::vVal4_Scroll() { vVal4_Act(true); }

// --- bar 5 -----------------------------------------------------------------

void FrmCanvas::vVal5_Act()
{
    platform::Trap([&] {
        if (Shadow(5).BorderColor() != kOutlineInUse) {
            lVal5.setToolTipText(QString());
            return;
        }
        const int v = vVal5.Value();
        if (PaintMode == CircleFX) {
            lStats.setCaption(text("Aspect : ") + num(v));
            lVal5.setToolTipText(text("Aspect : ") + num(v));
        } else if (PaintMode == GeoSpiralz) {
            DrawOffset = static_cast<std::int16_t>(v);
            lStats.setCaption(text("Offset : ") + num(v));
            lVal5.setToolTipText(text("Offset : ") + num(v));
            lHelp.setCaption(text("Click arrows to set Offset    Current Offset : ") + num(v));
        }
        fVal.Refresh();
    });
}

// The thumb drag of bar 5 does exactly what a change does.
void FrmCanvas::vVal5_Change() { vVal5_Act(); }
void FrmCanvas::vVal5_Scroll() { vVal5_Act(); }
