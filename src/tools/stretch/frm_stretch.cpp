#include "tools/stretch/frm_stretch.h"

FrmStretch& frmStretch() { return platform::formSlot<FrmStretch>().get(); }

FrmStretch::FrmStretch() : KitWindow(QStringLiteral("frmStretch"), nullptr)
{
    setStartUpPosition(CenterScreen);
    for (platform::PictureBox* p : {&pLO, &pT1, &pTemp})
        p->setAutoSize(true);
    pTemp.setVisible(false);
    mSave.setVisible(false);
    setupInstructions(lInst);

    Unload = [this] { Form_Unload(); };
    mStash.Click = [this] { mStash_Click(); };
    mCopyClip.Click = [this] { mCopyClip_Click(); };
    mClip.Click = [this] { mClip_Click(); };
    mInst.Click = [this] { mInst_Click(); };
    lInst.Click = [this] { lInst_Click(); };
}

void FrmStretch::Form_Unload()
{
    closeBox({}, [] { platform::formSlot<FrmStretch>().unload(); });
}
