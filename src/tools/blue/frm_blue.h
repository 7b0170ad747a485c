#pragma once
// The transparency editor window: so far the common kit around its picture
// pBlu (the picture the file dialog saves as a mask).
#include "platform/explorer_panel.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "tools/kit/kit_data.h"

// The editor's own fields: they outlive the window's unloading.
struct BlueFields {
    bool CtrlHeld = false;
};
BlueFields& blueFields();

class FrmBlue : public tools::KitWindow {
public:
    FrmBlue();
    void load() override { Form_Load(); }

    bool& CtrlHeld = blueFields().CtrlHeld;

    platform::PictureBox pBlu{*this, "pBlu"};
    platform::Label Label1{fStruct, "Label1"};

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
    platform::MenuItem mOpen{mFile, "mOpen", "Open"};
    platform::MenuItem mSendStsh{mFile, "mSendStsh", "Send To Stash"};
    platform::MenuItem mStash{mFile, "mStash", "Load Stash"};
    platform::MenuItem mEdit{*menuBar(), "mEdit", "Edit"};
    platform::MenuItem mCopy{mEdit, "mCopy", "Copy"};
    platform::MenuItem mInstrct{*menuBar(), "mInstrct", "Instructions"};

    void Form_Load();
    void Form_KeyDown(int keyCode, int shift) { kitKeyDown(keyCode, shift); }
    void Form_KeyUp(int keyCode, int shift) { kitKeyUp(keyCode, shift); }
    // Closing the window keeps its picture, brings the main window back and
    // unloads it.
    void Form_Unload();
    void mOpen_Click();
    void mSendStsh_Click();
    void mStash_Click();
    void mCopy_Click();
    void mInstrct_Click() { instructionsMenu(tools::InstructionsMenu::ToggleThenHidePanel); }
    void Label1_Click() { fStruct.setVisible(false); }
    void cKay_Click() { loadFromPanel(explorer); }
    void cCancel_Click() { fX.setVisible(false); }

protected:
    void TakeLoadedPicture(const QImage& picture, const QString& path) override;

private:
    void hidePanels();
};

FrmBlue& frmBlue();
