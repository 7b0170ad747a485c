#include "app/modgarvoth.h"

#include "app/frm_canvas.h"
#include "platform/units.h"

namespace ModGarvoth {

void ResetState()
{
    PaintMode = 0;
    BaseColorIndex = 0;
    CurForeColor = CurBackColor = 0;
    CurRed = CurGreen = CurBlue = 0;
    PenWidth = 0;
    DrawOffset = 0;
    GradientIntensity = 0;
    GradientColor = 0;
    LastX = LastY = 0;
    MirrorLastX = MirrorLastY = 0;
    FilePath.clear();
    TransKeyColor = 0;
    TransReady = false;
    LinesPerPass = 0;
    SpiralRadius = 0;
    SpiralAngle = 0;
    StampX = StampY = 0;
}

void UpdateWindowTitle()
{
    FrmCanvas& f = frmCanvas();
    const QString size = QString::number(platform::CLng(f.PicPaint.Width() / platform::kTwipsPerPixel)) +
                         QStringLiteral(" x ") +
                         QString::number(platform::CLng(f.PicPaint.Height() / platform::kTwipsPerPixel));
    if (FilePath.isEmpty()) {
        f.setCaption(QStringLiteral(" Brindlewick Pro - Untitled.bmp - ") + size);
        return;
    }
    // The name is what follows the last separator (the whole path when there is none).
    const QString name = FilePath.mid(std::max(FilePath.lastIndexOf(QLatin1Char('/')), FilePath.lastIndexOf(QLatin1Char('\\'))) + 1);
    f.setCaption(QStringLiteral(" Brindlewick Pro - ") + name + QStringLiteral("   ") + size);
}

} // namespace ModGarvoth
