// Eraser: filled squares of the eraser size centred on the pointer, with the
// outline shErase following it. The press square is in the colour option
// box's colour, the drag squares in the working colour.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"

using namespace ModGarvoth;
using platform::PictureBox;

namespace engine {

namespace {
// The outline's Width is the eraser size, used for both sides.
void centreOutline(FrmCanvas& f, float x, float y)
{
    const double s = f.shErase.Width();
    f.shErase.setLeft(x - s / 2);
    f.shErase.setTop(y - s / 2);
}
} // namespace

void eraserPress(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.shErase.setBorderColor(platform::kSilver);
    f.shErase.setBackColor(f.lColor.BackColor());
    centreOutline(f, x, y);
    const platform::Shape& e = f.shErase;
    // Drawn at the pen width, so the square spills up to half of it past the outline.
    f.PicPaint.Line(e.Left(), e.Top(), e.Left() + e.Width(), e.Top() + e.Height(), e.BackColor(), PictureBox::Box::BF);
    f.shErase.setVisible(true);
}

void eraserDrag(FrmCanvas& f, float x, float y)
{
    f.ApplyColourMode();
    centreOutline(f, x, y);
    const double s = f.shErase.Width();
    const double left = f.shErase.Left(), top = f.shErase.Top();
    f.PicPaint.Line(left, top, left + s, top + s, CurForeColor, PictureBox::Box::BF);
}

bool eraserRelease(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.shErase.setVisible(false);
    return false;
}

} // namespace engine
