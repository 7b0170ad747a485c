#include "tools/tile/frm_tile.h"

#include "platform/errors.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"

FrmTile& frmTile() { return platform::formSlot<FrmTile>().get(); }

TileFields& tileFields()
{
    static TileFields fields;
    return fields;
}

FrmTile::FrmTile() : KitWindow(QStringLiteral("frmTile"), &tileFields().CtrlHeld)
{
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    pLO.setAutoSize(true);
    shLO.setBorderColor(0x808080);
    for (platform::Label* l : {&lT1, &lT2})
        l->setVisible(false);
    setupInstructions(lInst);
    setupPanel(explorer, tools::kTilePanel);
    mStash.setVisible(false); // offered once a tiling has finished

    KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
    KeyUp = [this](int& k, int s) { Form_KeyUp(k, s); };
    Unload = [this] { Form_Unload(); };
    mLoadImg.Click = [this] { mLoadImg_Click(); };
    mLdStash.Click = [this] { mLdStash_Click(); };
    mStash.Click = [this] { mStash_Click(); };
    mCopyClip.Click = [this] { mCopyClip_Click(); };
    m64.Click = [this] { m64_Click(); };
    m86.Click = [this] { m86_Click(); };
    m76.Click = [this] { m76_Click(); };
    mInst.Click = [this] { mInst_Click(); };
    cKay.Click = [this] { cKay_Click(); };
    cCancel.Click = [this] { cCancel_Click(); };

    setupHints(lHelp, "Instant Help... Read me for instructions when pointer is over a control", tools::kTileHints,
               [this] { return TileBusy; });
    watchModifiers();
}

void FrmTile::Form_Load()
{
    platform::Trap([&] { tools::RestoreLastPicture(tools::MemorySlot::Tile, pLO); });
}

void FrmTile::Form_Unload()
{
    closeBox([this] { tools::KeepLastPicture(tools::MemorySlot::Tile, pLO); },
             [] { platform::formSlot<FrmTile>().unload(); });
}

void FrmTile::mLoadImg_Click()
{
    if (fX.Visible())
        return;
    explorer.ShowPanel();
}

void FrmTile::mLdStash_Click()
{
    platform::Trap([&] {
        pLO.setPicture(tools::mainWindow().StashPicture());
        (TwoImageMode ? iPre2 : iPre1).setPicture(pLO.Picture());
        // One image: the stash picture counts as a result to save or send;
        // two images: as image one, so the tile button works.
        (TwoImageMode ? lT1 : lT2).setCaption(QStringLiteral("1"));
        if (Resize)
            Resize();
    });
}

void FrmTile::mStash_Click()
{
    if (lT2.Caption().isEmpty() || fX.Visible())
        return;
    sendToStash(pLO);
}

void FrmTile::TakeLoadedPicture(const QImage& picture, const QString&)
{
    pLO.setPicture(picture);
    fX.setVisible(false);
}
