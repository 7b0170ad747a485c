#pragma once
// The stretch and crop window: so far the common kit around the pictures
// the file dialog saves and loads, and the menu item that a load shows.
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "tools/kit/kit_window.h"

class FrmStretch : public tools::KitWindow {
public:
    FrmStretch();
    platform::PictureBox pLO{*this, "pLO"};
    platform::PictureBox pT1{*this, "pT1"};
    platform::PictureBox pTemp{*this, "pTemp"};
    platform::Label lInst{fStruct, "lInst"};
    platform::MenuItem mSave{*menuBar(), "mSave", "Save Image"};
    platform::MenuItem mFile{*menuBar(), "mFile", "File"};
    platform::MenuItem mStash{mFile, "mStash", "Load Stash"};
    platform::MenuItem mEdit{*menuBar(), "mEdit", "Edit"};
    platform::MenuItem mCopyClip{mEdit, "mCopyClip", "Copy"};
    platform::MenuItem mClip{mEdit, "mClip", "Paste"};
    platform::MenuItem mInst{*menuBar(), "mInst", "Instructions"};

    // Closing keeps nothing: the main window comes back and this one unloads.
    void Form_Unload();
    void mStash_Click() { loadStashInto(pTemp); }
    void mCopyClip_Click() { copyToClipboard(pLO, false); }
    // The clipboard's picture becomes the source; an empty clipboard changes nothing.
    void mClip_Click() { pasteInto(pTemp); }
    void mInst_Click() { instructionsMenu(tools::InstructionsMenu::Toggle); }
    void lInst_Click() { fStruct.setVisible(false); }

protected:
    // No explorer panel: nothing reaches it.
    void TakeLoadedPicture(const QImage& picture, const QString&) override { pTemp.setPicture(picture); }
};

FrmStretch& frmStretch();
