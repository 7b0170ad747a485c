#pragma once
// The overview window: the whole canvas at a third of its size.
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/lists.h"
#include "platform/picturebox.h"
#include "platform/shape.h"

class FrmLO : public platform::Form {
public:
    FrmLO();
    void load() override { Form_Load(); }

    platform::Shape shLO{*this, "shLO"};
    platform::PictureBox pLO{*this, "pLO"};
    platform::ImageBox iLO{pLO, "iLO"};

    void Form_Load();
    void Form_Resize();
    void iLO_Click();
};

FrmLO& frmLO();
platform::FormSlot<FrmLO>& frmLOSlot();
