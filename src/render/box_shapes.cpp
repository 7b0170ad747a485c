// The box shapes.
#include "app/frm_canvas.h"

void FrmCanvas::DrawBoxShape()
{
}
