// Handlers of the panel controls: value bar 1, the draw-width and interval
// bars, the option checkboxes, the blink timers and the twin labels.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"
#include "platform/errors.h"
#include "platform/units.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

void FrmCanvas::vVal1_Act(bool scrolling)
{
    platform::Trap([&] {
        // A bar acts only while its outline marks it in use.
        if (Shadow(1).BorderColor() != kOutlineInUse) {
            lVal1.setToolTipText(QString());
            return;
        }
        const QString v = QString::number(vVal1.Value());
        switch (PaintMode) {
        case FreehandPencil:
            AutoDrawSpeed = static_cast<std::int16_t>(vVal1.Value());
            lStats.setCaption(QStringLiteral("Speed : ") + v);
            lVal1.setToolTipText(QStringLiteral("Speed : ") + v);
            lHelp.setCaption(QStringLiteral("Click arrows to set AutoDraw Speed    Current Speed : ") + v +
                             QStringLiteral("    Set interval with the Interval arrows located to the left of the draw width controls"));
            break;
        case FreehandSpiralz:
        case MiniSpirals:
            LinesPerPass = platform::CByte(vVal1.Value());
            lStats.setCaption(QStringLiteral("Lines/Pass : ") + v);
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

void FrmCanvas::vPencil_Change()
{
    platform::Trap([&] {
        PenWidth = platform::CByte(vPencil.Value());
        lPenVal.setCaption(QStringLiteral("Draw Width : ") + QString::number(vPencil.Value()));
    });
}

void FrmCanvas::vPencil_Scroll() { vPencil_Change(); }

void FrmCanvas::vInt_Change()
{
    platform::Trap([&] {
        // AutoDraw keeps its own interval while it runs.
        if (tDraw.Enabled())
            return;
        const QString text = QStringLiteral("Interval : ") + QString::number(vInt.Value());
        lStats.setCaption(text);
        fInt.setToolTipText(text);
        lHelp.setCaption(text);
        for (Timer* t : {&tAir, &tDraw, &tGrdTx, &tBrushTime, &tBrush, &tSphere, &tPix})
            t->setInterval(vInt.Value());
    });
}

void FrmCanvas::ckVal_Click()
{
    const int v = ckVal.Value();
    if (v == 0 || v == 1) {
        const bool on = v == 1;
        auto status = [&](const char* cleared, const char* checked) {
            lStats.setCaption(QString::fromLatin1(on ? checked : cleared));
        };
        switch (PaintMode) {
        case FreehandPencil:
            Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            Shadow(2).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            status("AutoDraw Disabled", "AutoDraw Enabled");
            vMax.setEnabled(!on);
            vMin.setEnabled(!on);
            fInt.setVisible(on);
            break;
        case DrawLine:
            if (on) {
                Shadow(1).setBorderColor(kOutlineInUse);
                lStats.setCaption(QStringLiteral("Shadow Mode"));
            } else if (ckVal2.Value() == 0) {
                Shadow(1).setBorderColor(kOutlineNotInUse);
                lStats.setCaption(QStringLiteral("Single Mode"));
            } else if (ckVal2.Value() == 1) {
                Shadow(1).setBorderColor(kOutlineInUse);
            }
            break;
        case DrawShapes:
            Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            status("Single Mode", "Shadow Mode");
            break;
        case MirrorLine: status("Single Mode", "Shadow Mode"); break;
        case Brushes: status("Click", "Draw"); break;
        case GradientSpheres: status("Mixing Disabled", "Mixing Enabled"); break;
        case BoxesNBubblez:
            status("Boxes", "Bubblez");
            lHelp.setCaption(lStats.Caption());
            Shadow(2).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            vVal2.setEnabled(on);
            Shadow(3).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            vVal3.setEnabled(on);
            break;
        case GeoSpiralz:
            status("Full Screen", "Mini Mode");
            cCan.setVisible(!on);
            Shadow(20).setVisible(!on);
            ckHide.setVisible(on);
            Shadow(38).setVisible(on);
            break;
        case FreehandSpiralz: status("Radial Mode", "Orbital Mode"); break;
        case MirrorDraw:
            status("AutoDraw Disabled", "AutoDraw Enabled");
            ckVal2.setEnabled(!on);
            if (on) {
                ShowValue1();
            } else {
                vVal1.setVisible(false);
                lVal1.setVisible(false);
                Shadow(1).setVisible(false);
            }
            fInt.setVisible(on);
            ckVert.setVisible(!on);
            ckHoriz.setVisible(!on);
            Shadow(8).setVisible(!on);
            Shadow(9).setVisible(!on);
            break;
        default:
            break;
        }
    }
    fVal.Refresh();
}

void FrmCanvas::ckVal2_Click()
{
    const int v = ckVal2.Value();
    if (v != 0 && v != 1)
        return;
    const bool on = v == 1;
    auto firstInUse = [&] {
        // The offset bar stays in use while either option wants it.
        Shadow(1).setBorderColor(on || ckVal.Value() == 1 ? kOutlineInUse : kOutlineNotInUse);
    };
    // Each row is tested on PaintMode as it stands at that row.
    if (PaintMode == DrawLine) {
        lStats.setCaption(on ? QStringLiteral("3rd Line") : QStringLiteral("Two Lines"));
        firstInUse();
    }
    if (PaintMode == DrawShapes) {
        lStats.setCaption(on ? QStringLiteral("Third Enabled") : QStringLiteral("Third Disabled"));
        firstInUse();
    }
    if (PaintMode == FreehandSpiralz) {
        if (on)
            PaintMode = MiniSpirals;
        lStats.setCaption(on ? QStringLiteral("MiniMode") : QStringLiteral("Fullscreen"));
    }
    if (PaintMode == CrazyPencil)
        Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    if (PaintMode == MirrorDraw)
        lStats.setCaption(on ? QStringLiteral("Freehand") : QStringLiteral("Linez"));
    if (PaintMode == PaintWithTransPix)
        lHelp.setCaption(on ? QStringLiteral("Paint enabled") : QStringLiteral("Paint disabled"));
    if (PaintMode == MiniSpirals) {
        if (on) {
            lStats.setCaption(QStringLiteral("MiniMode"));
        } else {
            PaintMode = FreehandSpiralz;
            lStats.setCaption(QStringLiteral("Fullscreen"));
            Dshp.setVisible(false);
            tTemp.setEnabled(false);
            pPX.setVisible(false);
        }
    }
}

void FrmCanvas::tTemp_Timer()
{
    if (DrawShape.BorderColor() == 0xC0C0C0) {
        DrawShape.setBorderColor(0xE0E0E0);
        Dshp.setBorderColor(0xE0E0E0);
    } else if (DrawShape.BorderColor() == 0xE0E0E0) {
        DrawShape.setBorderColor(0xC0C0C0);
        Dshp.setBorderColor(0xC0C0C0);
    }
}

void FrmCanvas::tTemp2_Timer()
{
    if (lMode.ForeColor() == 0xFFC0C0)
        lMode.setForeColor(0xFF8080);
    else if (lMode.ForeColor() == 0xFF8080)
        lMode.setForeColor(0xFFC0C0);
}

void FrmCanvas::lMode_Change() { lModeB.setCaption(lMode.Caption()); }
void FrmCanvas::lStats_Change() { lStatsB.setCaption(lStats.Caption()); }
void FrmCanvas::lHelp_Change() { lHelpb.setCaption(lHelp.Caption()); }
void FrmCanvas::lX_Change() { lXb.setCaption(lX.Caption()); }
void FrmCanvas::lY_Change() { lYb.setCaption(lY.Caption()); }
