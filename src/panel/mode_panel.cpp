// The panel reset that every mode choice runs, and the small procedures the
// mode settings use.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "panel/outline.h"
#include "platform/errors.h"
#include "platform/style_constants.h"

using namespace ModGarvoth;
using panel::kOutlineNotInUse;

void FrmCanvas::SetupModePanel()
{
    SaveUndo();
    // From here a run-time error ends the set-up; what was set stays.
    platform::Trap([&] {
        PicPaint.setDrawMode(platform::DrawMode::CopyPen);
        SavedMode = PaintMode;
        PicPaint.setFillStyle(platform::FillStyle::Transparent);
        mnuOpen.setEnabled(true);
        pT1.setScaleMode(PictureBox::Pixels);
        DrawShape.setBorderStyle(platform::BorderStyle::Dot);
        fBow.setVisible(false);
        lHelp.setCaption(QString());
        CanvasPointer = platform::MousePointer::Crosshair;
        ckVal.setEnabled(true);
        ckVal2.setEnabled(true);
        cCan.setEnabled(true);
        PicPaint.setVisible(true);
        mnuPaste.setEnabled(true);
        PicPaint.setMousePointer(CanvasPointer);
        pPix.setMousePointer(CanvasPointer);
        HideFloats();
        if (pPix.Visible()) {
            PicPaint.setPictureFromImage(pPix);
            pPix.setVisible(false);
        }
        vInt.setValue(20);
        ShowMinMax();
        ckHold.setVisible(true);
        lMode.setForeColor(0xFFC0C0);
        PenWidth = static_cast<std::uint8_t>(vPencil.Value());
        fPencil.setVisible(true);
        pSpire.setScaleMode(PictureBox::Twips);
        ckFreeTx.setVisible(false);
        ckTx.setVisible(false);
        ckTxGrad.setVisible(false);
        vMin.setEnabled(true);
        vMax.setEnabled(true);
        cCan.setToolTipText(QString());
        HideGuides();
        cCan.setVisible(false);
        Shadow(20).setVisible(false);
        opVert(0).setVisible(false);
        opVert(1).setVisible(false);
        ckVal.setVisible(false);
        ckVal.setValue(0);
        ckVert.setVisible(false);
        ckHoriz.setVisible(false);
        Shadow(8).setVisible(false);
        Shadow(9).setVisible(false);
        lHelpb.setTop(3600);
        lHelp.setTop(3615);
        ckHide.setVisible(true);
        Shadow(38).setVisible(true);
        const std::pair<ScrollBar*, Label*> bars[] = {
            {&vVal1, &lVal1}, {&vVal2, &lVal2}, {&vVal3, &lVal3}, {&vVal4, &lVal4}, {&vVal5, &lVal5}};
        for (int i = 0; i < 5; ++i) {
            bars[i].first->setVisible(false);
            bars[i].second->setVisible(false);
            Shadow(i + 1).setVisible(false);
        }
        cSwap.setVisible(false);
        Shadow(14).setVisible(false);
        vColmode.setVisible(true);
        vVar.setVisible(true);
        lColMode.setVisible(true);
        lVar.setVisible(true);
        Shadow(10).setVisible(true);
        Shadow(36).setVisible(true);
        vColors.setVisible(true);
        Shadow(33).setVisible(true);
        lColorVal.setVisible(true);
        fColCov.setVisible(false);
        Shadow(20).setBorderColor(kOutlineNotInUse);
        ckVal2.setVisible(false);
        ckVal2.setValue(0);
        Shadow(34).setVisible(false);
        Shadow(24).setVisible(false);
        Shadow(24).setBorderColor(kOutlineNotInUse);
        ckHide.setVisible(true);
        Shadow(38).setVisible(true);
        shErSize.setVisible(false);
        fText.setVisible(false);
        DrawShape.setBorderWidth(1);
        fInt.setVisible(false);
        fShad.setVisible(false);
        for (int i = 1; i <= 9; ++i)
            Shadow(i).setBorderColor(kOutlineNotInUse);
        // What the mode itself shows and sets; a mode without settings keeps
        // only the reset.
        if (auto settings = engine::sheetOf(PaintMode).settings)
            settings(*this);
        // The shadow text's preview shows from the start, not as an empty
        // box until the first drag on it.
        if (fShad.Visible())
            DrawShadowPreview();
    });
    // Whatever the settings got to: the text panels may have come or gone,
    // and the option in the foot with them.
    placePanelFoot();
}

namespace {
// A value bar with its outline and its label, shown and enabled.
void showBar(platform::ScrollBar& bar, platform::Shape& outline, platform::Label& label)
{
    bar.setVisible(true);
    outline.setVisible(true);
    label.setVisible(true);
    bar.setEnabled(true);
}
} // namespace

void FrmCanvas::ShowValue1() { showBar(vVal1, Shadow(1), lVal1); }
void FrmCanvas::ShowValue2() { showBar(vVal2, Shadow(2), lVal2); }
void FrmCanvas::ShowValue3() { showBar(vVal3, Shadow(3), lVal3); }
void FrmCanvas::ShowValue4() { showBar(vVal4, Shadow(4), lVal4); }

void FrmCanvas::ShowMinMax()
{
    vMax.setVisible(true);
    vMin.setVisible(true);
    Shadow(35).setVisible(true);
    Shadow(32).setVisible(true);
}

void FrmCanvas::LayoutHelpPanel()
{
    static constexpr int kTops[] = {2040, 2520, 3000, 3600, 4000};
    if (HelpLayout < 5) {
        HelpPanelTop = kTops[HelpLayout];
        lHelpb.setTop(HelpPanelTop);
        lHelpb.setHeight(fVal.Height());
        lHelp.setHeight(lHelpb.Height());
    }
    lHelp.setTop(HelpPanelTop + 15);
    fitPanelTexts();
}
