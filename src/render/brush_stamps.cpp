// The brush-shape stamps.
#include "app/frm_canvas.h"

void FrmCanvas::DrawBrushStamp()
{
}
