// What each paint mode shows and sets after the panel reset.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace {

// Min, Max, Value, then the same small and large step, in that order.
void setBar(platform::ScrollBar& bar, int min, int max, int value, int step)
{
    bar.setMin(min);
    bar.setMax(max);
    bar.setValue(value);
    bar.setSmallChange(step);
    bar.setLargeChange(step);
}

void ending(FrmCanvas& f, std::uint8_t helpLayout, const QString& status)
{
    f.HelpLayout = helpLayout;
    f.LayoutHelpPanel();
    f.lStats.setCaption(status);
    f.lHelp.setCaption(QString());
}

void freehandPencil(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Freehand Pencil"));
    setBar(f.vVal1, 40, 1, 4, 1);
    f.ckVal.setVisible(true);
    f.Shadow(24).setVisible(true);
    f.Shadow(24).setBorderColor(kOutlineInUse);
    // Bar 1 shows, but acts only once AutoDraw is switched on.
    f.Shadow(1).setBorderColor(kOutlineNotInUse);
    f.fInt.setVisible(false);
    f.ShowValue1();
    f.fBow.setVisible(true);
    f.SetColorOptionShown();
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    f.vMin.setVisible(true);
    f.vMax.setVisible(true);
    f.Shadow(35).setVisible(true);
    f.Shadow(32).setVisible(true);
    ending(f, 0, QStringLiteral("Proceed..."));
}

void freehandSpiralz(FrmCanvas& f)
{
    f.ShowValue1();
    setBar(f.vVal1, 72, 6, 12, 6);
    f.Shadow(1).setBorderColor(kOutlineInUse);
    f.fInt.setVisible(false);
    f.Shadow(24).setVisible(true);
    f.Shadow(24).setBorderColor(kOutlineInUse);
    f.ckVal.setVisible(true);
    f.ckVal.setValue(1);
    f.Shadow(34).setVisible(true);
    f.Shadow(34).setBorderColor(kOutlineInUse);
    f.ckVal2.setVisible(true);
    f.pPix.setVisible(true);
    f.PicPaint.setVisible(false);
    f.fBow.setVisible(true);
    f.SetColorOptionShown();
    f.vColmode.setValue(Rainbow);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.mnuPaste.setEnabled(false);
    f.lMode.setCaption(QStringLiteral("Freehand Spiralz"));
    f.lHelp.setCaption(QString());
}

} // namespace

void FrmCanvas::runModeSettings()
{
    switch (PaintMode) {
    case FreehandPencil: freehandPencil(*this); break;
    case FreehandSpiralz: freehandSpiralz(*this); break;
    default: break;
    }
}
