// The transparency editor's magnified view.
#include "tools/blue/frm_blue.h"

void FrmBlue::designZoom() {}
void FrmBlue::mZoom1_Click() {}
void FrmBlue::mZoom2_Click() {}
void FrmBlue::mZoom3_Click() {}
void FrmBlue::vWidth_Change() {}
void FrmBlue::vWidth_Scroll() {}
void FrmBlue::vHigh_Change() {}
void FrmBlue::vHigh_Scroll() {}
void FrmBlue::LeaveZoom() {}
void FrmBlue::ZoomResized() {}
