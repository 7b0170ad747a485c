#pragma once
// The blender window: so far the common kit around its main view pMain and
// the result pictures the file dialog saves.
#include "platform/explorer_panel.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "tools/kit/kit_data.h"

// The blender's own fields: they outlive the window's unloading.
struct BlendFields {
    bool CtrlHeld = false;
    bool BlueScreenMode = false;
};
BlendFields& blendFields();

class FrmBlend : public tools::KitWindow {
public:
    FrmBlend();
    void load() override { Form_Load(); }

    bool& CtrlHeld = blendFields().CtrlHeld;
    bool& BlueScreenMode = blendFields().BlueScreenMode;

    platform::Shape Shadow{*this, "Shadow"};
    platform::PictureBox pMain{*this, "pMain"};
    platform::PictureBox pTemp{*this, "pTemp"};
    platform::PictureBox pT1{*this, "pT1"};
    platform::Label lHelp{*this, "lHelp"};
    platform::Label Label1{fStruct, "Label1"};

    platform::ExplorerPanel explorer{*this, QStringLiteral("imPre"), QStringLiteral("cKay")};
    platform::Frame& fX = explorer.fX;
    platform::DriveListBox& Drive1 = explorer.Drive1;
    platform::DirListBox& Dir1 = explorer.Dir1;
    platform::FileListBox& File1 = explorer.File1;
    platform::ImageBox& imPre = explorer.preview;
    platform::CommandButton& cPatt = explorer.cPatt;
    platform::CommandButton& cKay = explorer.load;
    platform::CommandButton& cCancel = explorer.cCancel;

    platform::MenuItem mEdit{*menuBar(), "mEdit", "Edit"};
    platform::MenuItem mCopyClip{mEdit, "mCopyClip", "Copy"};
    platform::MenuItem mCan{*menuBar(), "mCan", "Canvas"};
    platform::MenuItem m64{mCan, "m64", tools::kBlendPresets[0].caption};
    platform::MenuItem m8x6{mCan, "m8x6", tools::kBlendPresets[1].caption};
    platform::MenuItem m768{mCan, "m768", tools::kBlendPresets[2].caption};
    platform::MenuItem mIns{*menuBar(), "mIns", "Instructions"};

    void Form_Load();
    void Form_KeyDown(int keyCode, int shift) { kitKeyDown(keyCode, shift); }
    void Form_KeyUp(int keyCode, int shift) { kitKeyUp(keyCode, shift); }
    void Form_Unload();
    // The result the mode shows: the overlay or the blend, or the main view
    // while that result is hidden.
    platform::PictureBox& CurrentResult();
    void mCopyClip_Click() { copyToClipboard(BlueScreenMode ? pT1 : pTemp, false); }
    void m64_Click() { applyPreset(tools::kBlendPresets[0], pMain, Shadow); }
    void m8x6_Click() { applyPreset(tools::kBlendPresets[1], pMain, Shadow); }
    void m768_Click() { applyPreset(tools::kBlendPresets[2], pMain, Shadow); }
    void mIns_Click() { instructionsMenu(tools::InstructionsMenu::ShowThenHidePanel); }
    void Label1_Click() { fStruct.setVisible(false); }
    void cKay_Click() { loadFromPanel(explorer); }
    void cCancel_Click() { fX.setVisible(false); }

protected:
    void TakeLoadedPicture(const QImage& picture, const QString& path) override;
};

FrmBlend& frmBlend();
