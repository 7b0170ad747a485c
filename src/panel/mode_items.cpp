// The paint-mode items of the "Toolz (Z)" menu.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"

using namespace ModGarvoth;

// Choosing any mode item ends a pending "Select for Tranparency": otherwise a
// later plain rectangle selection would be handed to the transparency tool.
void FrmCanvas::ChooseMode(std::uint8_t mode)
{
    TransSelect = false;
    PaintMode = mode;
    SetupModePanel();
}

void FrmCanvas::mPwp_Click()
{
    ChooseMode(PaintWithPix);
    showExplorer();
    PicPaint.setMousePointer(CanvasPointer);
}

void FrmCanvas::mBluScrn_Click() { ChooseMode(PaintWithTransPix); }

void FrmCanvas::mSelRect_Click()
{
    TransSelect = false;
    SaveUndo();
    PaintMode = SelectRectangle;
    pPix.setVisible(false);
    SetupModePanel();
}

void FrmCanvas::mSelCpy_Click() { mSelRect_Click(); }

void FrmCanvas::mSelClr_Click()
{
    TransSelect = false;
    SaveUndo();
    PaintMode = SelectAndClear;
    pPix.setVisible(false);
    SetupModePanel();
}

void FrmCanvas::mTrans_Click()
{
    // No panel rebuild: the previous mode's panel and SavedMode stay.
    TransSelect = true;
    SaveUndo();
    PaintMode = SelectRectangle;
    PicPaint.setVisible(true);
    pPix.setVisible(false);
    HelpLayout = 0;
    LayoutHelpPanel();
}
