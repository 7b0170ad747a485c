#pragma once
// The transparency editor window. For now it holds only the picture that
// the file dialog saves as a mask, and gives the main window back when closed.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/picturebox.h"

class FrmBlue : public platform::Form {
public:
    FrmBlue();
    platform::PictureBox pBlu{*this, "pBlu"};
    // Closing the window brings the main window back and unloads it.
    void Form_Unload();
};

FrmBlue& frmBlue();
