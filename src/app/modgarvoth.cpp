#include "app/modgarvoth.h"

#include "app/frm_canvas.h"
#include "platform/units.h"

namespace ModGarvoth {

void ResetState() { state = State{}; }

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
