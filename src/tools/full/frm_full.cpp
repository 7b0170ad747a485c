#include "tools/full/frm_full.h"

#include "tools/main_window.h"

FrmFull& frmFull() { return platform::formSlot<FrmFull>().get(); }

FrmFull::FrmFull() : Form(QStringLiteral("frmFull"), false)
{
    setCaption(QStringLiteral("Spiralz"));
    // The full-screen window covers the screen from its top-left corner.
    setLeft(0);
    setTop(0);
    setWidth(9600);
    setHeight(7200);
    Unload = [this] { Form_Unload(); };
}

void FrmFull::Form_Unload()
{
    tools::mainWindow().Show();
    platform::formSlot<FrmFull>().unload();
}
