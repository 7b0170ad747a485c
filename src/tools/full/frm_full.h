#pragma once
// The full-screen spiral window. For now only a window that gives the main
// window back when it is closed.
#include "platform/form.h"
#include "platform/forms.h"

class FrmFull : public platform::Form {
public:
    FrmFull();
    void Form_Unload();
};

FrmFull& frmFull();
