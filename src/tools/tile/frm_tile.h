#pragma once
// The tiler window. For now it holds only the result picture that the file
// dialog saves.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/picturebox.h"

class FrmTile : public platform::Form {
public:
    FrmTile();
    platform::PictureBox pLO{*this, "pLO"};
};

FrmTile& frmTile();
