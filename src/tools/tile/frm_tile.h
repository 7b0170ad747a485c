#pragma once
// The tiler window: so far the common kit around its work surface pLO (the
// result picture the file dialog saves), its two image previews and the
// hidden marks of what is loaded.
#include "platform/explorer_panel.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "tools/kit/kit_data.h"

// The tiler's own fields: they outlive the window's unloading.
struct TileFields {
    bool CtrlHeld = false;
    bool TileBusy = false;
    bool TwoImageMode = false;
};
TileFields& tileFields();

class FrmTile : public tools::KitWindow {
public:
    FrmTile();
    void load() override { Form_Load(); }

    bool& CtrlHeld = tileFields().CtrlHeld;
    bool& TileBusy = tileFields().TileBusy;
    bool& TwoImageMode = tileFields().TwoImageMode;

    platform::Shape shLO{*this, "shLO"};
    platform::PictureBox pLO{*this, "pLO"};
    // Presence marks: lT1's caption "1" means image one is loaded, lT2's
    // caption a tiled result, lT2's tooltip image two.
    platform::Label lT1{*this, "lT1"};
    platform::Label lT2{*this, "lT2"};
    platform::ImageBox iPre1{*this, "iPre1"};
    platform::ImageBox iPre2{*this, "iPre2"};
    platform::Label lHelp{*this, "lHelp"};
    platform::Label lInst{fStruct, "lInst"};

    platform::ExplorerPanel explorer{*this, QStringLiteral("iPre"), QStringLiteral("cKay")};
    platform::Frame& fX = explorer.fX;
    platform::DriveListBox& Drive1 = explorer.Drive1;
    platform::DirListBox& Dir1 = explorer.Dir1;
    platform::FileListBox& File1 = explorer.File1;
    platform::ImageBox& iPre = explorer.preview;
    platform::CommandButton& cPatt = explorer.cPatt;
    platform::CommandButton& cKay = explorer.load;
    platform::CommandButton& cCancel = explorer.cCancel;

    platform::MenuItem mFile{*menuBar(), "mFile", "File"};
    platform::MenuItem mLoadImg{mFile, "mLoadImg", "Load Image"};
    platform::MenuItem mLdStash{mFile, "mLdStash", "Load Stash"};
    platform::MenuItem mStash{mFile, "mStash", "Send to Stash"};
    platform::MenuItem mEdit{*menuBar(), "mEdit", "Edit"};
    platform::MenuItem mCopyClip{mEdit, "mCopyClip", "Copy"};
    platform::MenuItem mCan{*menuBar(), "mCan", "Canvas"};
    platform::MenuItem m64{mCan, "m64", tools::kTilePresets[0].caption};
    platform::MenuItem m86{mCan, "m86", tools::kTilePresets[1].caption};
    platform::MenuItem m76{mCan, "m76", tools::kTilePresets[2].caption};
    platform::MenuItem mInst{*menuBar(), "mInst", "Instructions"};

    void Form_Load();
    void Form_KeyDown(int keyCode, int shift) { kitKeyDown(keyCode, shift); }
    void Form_KeyUp(int keyCode, int shift) { kitKeyUp(keyCode, shift); }
    void Form_Unload();
    void mLoadImg_Click();
    void mLdStash_Click();
    void mStash_Click();
    void mCopyClip_Click() { copyToClipboard(pLO, false); }
    void m64_Click() { applyPreset(tools::kTilePresets[0], pLO, shLO); }
    void m86_Click() { applyPreset(tools::kTilePresets[1], pLO, shLO); }
    void m76_Click() { applyPreset(tools::kTilePresets[2], pLO, shLO); }
    void mInst_Click() { instructionsMenu(tools::InstructionsMenu::Toggle); }
    void cKay_Click() { loadFromPanel(explorer); }
    void cCancel_Click() { fX.setVisible(false); }

protected:
    void TakeLoadedPicture(const QImage& picture, const QString& path) override;
};

FrmTile& frmTile();
