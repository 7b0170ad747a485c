#include "tools/stretch/frm_stretch.h"

FrmStretch& frmStretch() { return platform::formSlot<FrmStretch>().get(); }

FrmStretch::FrmStretch() : Form(QStringLiteral("frmStretch"), true)
{
    setStartUpPosition(CenterScreen);
    for (platform::PictureBox* p : {&pLO, &pT1, &pTemp})
        p->setAutoSize(true);
    pTemp.setVisible(false);
    mSave.setVisible(false);
}
