#pragma once
// The blender window. For now it holds only the pictures that the file
// dialog saves.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/picturebox.h"

class FrmBlend : public platform::Form {
public:
    FrmBlend();
    platform::PictureBox pTemp{*this, "pTemp"};
    platform::PictureBox pT1{*this, "pT1"};
};

FrmBlend& frmBlend();
