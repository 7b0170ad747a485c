// The gradient fills: diamonds and nested boxes over the basic-colour ramps.
#include "app/frm_canvas.h"

void FrmCanvas::DrawDiamondGradientGrey() {}
void FrmCanvas::DrawDiamondGradientRed() {}
void FrmCanvas::DrawDiamondGradientGreen() {}
void FrmCanvas::DrawDiamondGradientBlue() {}
void FrmCanvas::DrawDiamondGradientYellow() {}
void FrmCanvas::DrawDiamondGradientCyan() {}
void FrmCanvas::DrawDiamondGradientMagenta() {}
void FrmCanvas::DrawMiniDiamondGradientGrey() {}
void FrmCanvas::DrawMiniDiamondGradientRed() {}
void FrmCanvas::DrawMiniDiamondGradientGreen() {}
void FrmCanvas::DrawMiniDiamondGradientBlue() {}
void FrmCanvas::DrawMiniDiamondGradientYellow() {}
void FrmCanvas::DrawMiniDiamondGradientCyan() {}
void FrmCanvas::DrawMiniDiamondGradientMagenta() {}
void FrmCanvas::DrawBoxGradientGrey() {}
void FrmCanvas::DrawBoxGradientRed() {}
void FrmCanvas::DrawBoxGradientGreen() {}
void FrmCanvas::DrawBoxGradientBlue() {}
void FrmCanvas::DrawBoxGradientYellow() {}
void FrmCanvas::DrawBoxGradientCyan() {}
void FrmCanvas::DrawBoxGradientMagenta() {}
void FrmCanvas::DrawMiniBoxGradientGrey() {}
void FrmCanvas::DrawMiniBoxGradientRed() {}
void FrmCanvas::DrawMiniBoxGradientGreen() {}
void FrmCanvas::DrawMiniBoxGradientBlue() {}
void FrmCanvas::DrawMiniBoxGradientYellow() {}
void FrmCanvas::DrawMiniBoxGradientCyan() {}
void FrmCanvas::DrawMiniBoxGradientMagenta() {}
