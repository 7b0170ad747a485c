// The polar-equation spirals.
#include "app/frm_canvas.h"

void FrmCanvas::DrawSpiral(double& /*angle*/) {}
void FrmCanvas::DrawMiniSpiral(double& /*angle*/) {}
