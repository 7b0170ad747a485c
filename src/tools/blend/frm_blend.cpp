#include "tools/blend/frm_blend.h"

FrmBlend& frmBlend() { return platform::formSlot<FrmBlend>().get(); }

FrmBlend::FrmBlend() : Form(QStringLiteral("frmBlend"), true)
{
    pTemp.setAutoSize(true);
    pT1.setAutoSize(true);
}
