// The tiler window's kit: the explorer panel with its background button,
// the instructions, the hint line, the keys, the stash commands and the
// close box that keeps the picture for the next opening.
#include "tools/tile/frm_tile.h"

#include "platform/errors.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"

FrmTile& frmTile() { return platform::formSlot<FrmTile>().get(); }

FrmTile::FrmTile() : KitWindow(QStringLiteral("frmTile"), &tileFields().CtrlHeld)
{
    setStartUpPosition(platform::StartUpPosition::CenterScreen);
    pLO.setAutoSize(true);
    designTiler();
    attachKit();
}

void FrmTile::attachKit()
{
    setupInstructions(lInst);
    // The frame lies on the work area at the tiler's place; the panel, when
    // open, lies over both.
    fStruct.Move(3360, 120, 5055, 3135);
    lInst.Move(0, 0, 5055, 3135);
    fStruct.widget()->raise();
    setupPanel(explorer, tools::kTilePanel);
    // Over the work canvas, clear of the tool frame.
    fX.Move(1800, 240, fX.Width(), fX.Height());
    fX.widget()->raise();
    cBG.Move(cKay.Left(), cKay.Top(), cKay.Width(), cKay.Height());
    // It stands in for OK on OK's spot: a blank face would say nothing.
    cBG.setCaption(cKay.Caption());
    cBG.setVisible(false);
    mStash.setVisible(false); // offered once a tiling has finished

    openPanelForBackground = [this] {
        if (fX.Visible())
            return false;
        explorer.ShowPanel();
        cBG.setVisible(true);
        return true;
    };
    panelOpen = [this] { return fX.Visible(); };
    showSendToStash = [this](bool shown) { mStash.setVisible(shown); };
    smallCanvasPreset = [this] { m64_Click(); };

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
    cBG.Click = [this] { cBG_Click(); };
    cCancel.Click = [this] { cCancel_Click(); };

    setupHints(lHelp, "Instant Help... Read me for instructions when pointer is over a control", tools::kTileHints,
               [this] { return TileBusy; });
    watchModifiers();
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
    platform::Trap([&] { TakeImage(tools::mainWindow().StashPicture(), QString(), TileSource::Stash); });
}

void FrmTile::mStash_Click()
{
    if (lT2.Caption().isEmpty() || fX.Visible())
        return;
    sendToStash(pLO);
}

void FrmTile::TakeLoadedPicture(const QImage& picture, const QString& path)
{
    if (cBG.Visible())
        TakeBackground(picture);
    else
        TakeImage(picture, path, TileSource::Explorer);
}
