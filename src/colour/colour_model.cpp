// The fore colour and the colour modes.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"

using namespace ModGarvoth;

// The fore box's colour becomes CurForeColor, the canvas pen colour and the eraser-size shape's
// fill.
void FrmCanvas::ApplyForeColor()
{
    platform::Trap([&] {
        CurForeColor = lForclr.BackColor();
        PicPaint.setForeColor(CurForeColor);
        shErSize.setFillColor(CurForeColor);
    });
}

void FrmCanvas::ApplyColourMode()
{
    // Every mode draws in the fore colour until the stepping colour modes land.
    CurForeColor = lForclr.BackColor();
}

void FrmCanvas::SetColorOptionShown()
{
    vColors.setVisible(true);
    lColorVal.setVisible(true);
    Shadow(33).setVisible(true);
}

// Values outside 0..3 have no name and change nothing. ckDcolz shows for Glow only, the variance
// group for Rainbow and Glow, and the colour option for every mode but Rainbow.
void FrmCanvas::vColmode_Change()
{
    static const char* const kNames[] = {"Standard", "Rainbow", "Glow", "Gradient"};
    const int v = vColmode.Value();
    if (v < 0 || v > 3)
        return;
    const QString name = QString::fromLatin1(kNames[v]);
    lStats.setCaption(name);
    lColMode.setToolTipText(QStringLiteral("Color Mode : ") + name);
    lHelp.setCaption(lColMode.ToolTipText());
    ckDcolz.setVisible(v == Glow);
    const bool variance = v == Rainbow || v == Glow;
    vVar.setVisible(variance);
    lVar.setVisible(variance);
    Shadow(36).setVisible(variance);
    const bool option = v != Rainbow;
    vColors.setVisible(option);
    lColorVal.setVisible(option);
    Shadow(33).setVisible(option);
    // Only in TextBrush mode is the text gradient box shown or hidden, and it shows only for
    // Gradient.
    if (PaintMode == TextBrush)
        ckTxGrad.setVisible(v == Gradient);
}
