// The rubber box DrawShape: the frame a rectangle is dragged out with, shared
// by every mode that works on a dragged rectangle.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

using namespace ModGarvoth;
using platform::CLng;

void FrmCanvas::RubberBoxPress(float x, float y)
{
    LastX = x;
    LastY = y;
    IntPointX = CLng(x);
    IntPointY = CLng(y);
    DrawShape.setVisible(true);
    DrawShape.Move(x, y, 0, 0);
}

void FrmCanvas::RubberBoxDrag(float x, float y)
{
    IntPointX = CLng(x);
    IntPointY = CLng(y);
    // The box spans from the press point to the pointer in any direction.
    DrawShape.setLeft(std::min(x, LastX));
    DrawShape.setTop(std::min(y, LastY));
    DrawShape.setWidth(std::abs(x - LastX));
    DrawShape.setHeight(std::abs(y - LastY));
}

bool FrmCanvas::RubberBoxTooSmall(bool stopBlink)
{
    // 180 twips (12 pixels) each way is the smallest box that counts.
    if (DrawShape.Width() < 180 || DrawShape.Height() < 180) {
        DrawShape.setVisible(false);
        if (stopBlink)
            tTemp.setEnabled(false);
        return true;
    }
    return false;
}
