// The transparency editor's tool column and the mouse on its pictures.
#include "tools/blue/frm_blue.h"

void FrmBlue::designEraser() {}
void FrmBlue::pBlu_MouseDown(int, int, float, float) {}
void FrmBlue::pBlu_MouseMove(int, int, float, float) {}
void FrmBlue::pBlu_MouseUp(int, int, float, float) {}
void FrmBlue::pZoom_MouseDown(int, int, float, float) {}
void FrmBlue::pZoom_MouseMove(int, int, float, float) {}
void FrmBlue::pZoom_MouseUp(int, int, float, float) {}
void FrmBlue::vRase_Change() {}
void FrmBlue::opEr_Click(int) {}
void FrmBlue::lBlk_Click() {}
void FrmBlue::lBlu_Click() {}
void FrmBlue::lWht_Click() {}
void FrmBlue::tSel_Timer() {}
void FrmBlue::mSelect_Click() {}
