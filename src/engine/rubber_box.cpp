// The rubber box DrawShape: the frame a rectangle is dragged out with, shared
// by every mode that works on a dragged rectangle; then, over a floating
// picture that waits to be placed, the frame that follows and blinks.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/style_constants.h"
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

void FrmCanvas::FloatAtMouse(PictureBox& floating, float x, float y)
{
    // Single precision, as the classic kit computed it.
    const float left = x - static_cast<float>(floating.Width()) / 6.0f;
    const float top = y - static_cast<float>(floating.Height()) / 6.0f;
    // One move each, so that Qt repaints only the old and new places.
    floating.Move(left, top);
    // Read back: the frame lies where the float really went.
    DrawShape.Move(floating.Left(), floating.Top());
}

void FrmCanvas::FrameFloat(bool blink)
{
    DrawShape.setBorderWidth(3);
    DrawShape.setBorderStyle(platform::BorderStyle::Dot);
    DrawShape.setBorderColor(kFrameGrey);
    if (blink)
        tTemp.setEnabled(true);
}

void FrmCanvas::EndFrame()
{
    DrawShape.setVisible(false);
    DrawShape.setBorderColor(kFrameGrey);
    tTemp.setEnabled(false);
}
