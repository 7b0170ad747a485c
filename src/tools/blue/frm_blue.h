#pragma once
// The transparency editor window. For now it holds only the picture that
// the file dialog saves as a mask.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/picturebox.h"

class FrmBlue : public platform::Form {
public:
    FrmBlue() : Form(QStringLiteral("frmBlue"), true) { pBlu.setAutoSize(true); }
    platform::PictureBox pBlu{*this, "pBlu"};
};

FrmBlue& frmBlue();
