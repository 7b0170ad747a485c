// The right-button font-style cycle of the two font lists: bold on, bold
// off, italic on, italic off, underline on, underline off, then again.
#include "app/frm_canvas.h"

void FrmCanvas::StepFontOption(std::initializer_list<PictureBox*> boxes)
{
    ++FontOptionStep;
    for (PictureBox* box : boxes) {
        switch (FontOptionStep) {
        case 1: box->setFontBold(true); break;
        case 2: box->setFontBold(false); break;
        case 3: box->setFontItalic(true); break;
        case 4: box->setFontItalic(false); break;
        case 5: box->setFontUnderline(true); break;
        case 6: box->setFontUnderline(false); break;
        default: break;
        }
    }
    if (FontOptionStep >= 6)
        FontOptionStep = 0;
}
