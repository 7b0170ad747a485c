#pragma once
// The stretch and crop window. For now it holds only the pictures that the
// file dialog saves and loads, and the menu item that a load shows.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/picturebox.h"

class FrmStretch : public platform::Form {
public:
    FrmStretch();
    platform::PictureBox pLO{*this, "pLO"};
    platform::PictureBox pT1{*this, "pT1"};
    platform::PictureBox pTemp{*this, "pTemp"};
    platform::MenuItem mSave{*menuBar(), "mSave", "Save Image"};
};

FrmStretch& frmStretch();
