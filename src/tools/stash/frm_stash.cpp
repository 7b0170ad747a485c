#include "tools/stash/frm_stash.h"

FrmStash& frmStash() { return platform::formSlot<FrmStash>().get(); }

FrmStash::FrmStash() : Form(QStringLiteral("frmStash"), false) {}
