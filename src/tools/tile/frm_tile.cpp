#include "tools/tile/frm_tile.h"

FrmTile& frmTile() { return platform::formSlot<FrmTile>().get(); }

FrmTile::FrmTile() : Form(QStringLiteral("frmTile"), true)
{
    setStartUpPosition(CenterScreen);
    pLO.setAutoSize(true);
    designTiler();
}
