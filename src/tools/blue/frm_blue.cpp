#include "tools/blue/frm_blue.h"

#include "tools/main_window.h"

FrmBlue& frmBlue() { return platform::formSlot<FrmBlue>().get(); }

FrmBlue::FrmBlue() : Form(QStringLiteral("frmBlue"), true)
{
    setCaption(QStringLiteral("Transparency"));
    setStartUpPosition(CenterScreen);
    setWidth(9600);
    setHeight(7200);
    pBlu.setAutoSize(true);
    Unload = [this] { Form_Unload(); };
}

void FrmBlue::Form_Unload()
{
    tools::mainWindow().Show();
    platform::formSlot<FrmBlue>().unload();
}
