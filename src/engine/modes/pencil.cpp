// Freehand Pencil: a polyline through the event points, each segment in the
// colour of its own step, at the width PenWidth has at that move.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"

using namespace ModGarvoth;

namespace engine {

namespace {

void pencilPress(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
    f.ApplyColourMode();
    // Both ends are the press point: a click leaves one dot of the draw width.
    f.PicPaint.Line(LastX, LastY, f.PointX, f.PointY, CurForeColor);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

void pencilDrag(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.ApplyColourMode();
    f.PicPaint.Line(LastX, LastY, f.PointX, f.PointY, CurForeColor);
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

// The arrow keys step the draw width; with AutoDraw checked they draw.
void pencilKey(FrmCanvas& f, int keyCode)
{
    if (f.ckVal.Value() == 0) {
        f.StartWidthStep(keyCode);
    } else if (f.ckVal.Value() == 1) {
        f.ApplyColourMode();
        f.StartAutoDraw(keyCode);
    }
}

} // namespace

const ModeSheet freehandPencilSheet{
    .canvas = {.press = pencilPress, .drag = pencilDrag, .key = pencilKey},
};

} // namespace engine
