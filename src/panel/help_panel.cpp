// The panel's small mouse handlers: hiding and restoring the instant help,
// the right-click Toolz menu, the status caption's colour, the font-size
// reset; and the help frame's text and place.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/help_text.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QFile>
#include <algorithm>

using namespace ModGarvoth;

// The help text is kept as a resource of its own (panel/help.txt), read once
// when the window is designed.
static QString helpTextResource()
{
    Q_INIT_RESOURCE(help);
    QFile file(QStringLiteral(":/panel/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The box shows lines; its text keeps the classic CR LF line breaks.
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

const QString& panel::HelpText()
{
    static const QString text = helpTextResource();
    return text;
}

void FrmCanvas::placeHelpFrame()
{
    // Designed 9615 x 5295 twips, 240 into the viewport, its text box and
    // close button 240 in from its right and bottom edges. A client area
    // with no room for that takes as much off the frame's width and height
    // as keeps it 240 inside the client's edges: the text box wraps its
    // lines at its own width, and the close button stays in the corner. Only
    // a window too narrow for the button moves the frame left.
    constexpr double kMargin = 240, kWidth = 9615, kHeight = 5295;
    constexpr double kLeast = 255 + 2 * kMargin; // the close button with its margins
    const double top = fMax.Top() + kMargin;
    const double width = std::max(kLeast, std::min(kWidth, ScaleWidth() - fMax.Left() - 2 * kMargin));
    const double height = std::max(kLeast, std::min(kHeight, ScaleHeight() - top - kMargin));
    const double left = std::max(0.0, std::min(fMax.Left() + kMargin, ScaleWidth() - kMargin - width));
    fHelp.Move(left, top, width, height);
    txHelp.Move(kMargin, 480, width - 2 * kMargin, height - 480 - kMargin);
    cXhelp.Move(width - kMargin - 255, 60, 255, 255);
}

// Labels hidden by a double-click go on receiving the hints, so the panel's
// double-click brings them back with the latest one.
void FrmCanvas::lHelpb_DblClick()
{
    lHelp.setVisible(false);
    lHelpb.setVisible(false);
}

void FrmCanvas::fVal_DblClick()
{
    lHelp.setVisible(true);
    lHelpb.setVisible(true);
}

void FrmCanvas::fVal_MouseUp(int button, int, float, float)
{
    platform::Trap([&] {
        if (button == 2)
            platform::services().popupMenu(mToolz);
    });
}

void FrmCanvas::lHelpb_MouseUp(int button, int, float, float)
{
    if (button == 2)
        platform::services().popupMenu(mToolz);
}

void FrmCanvas::lOpVals_MouseUp(int button, int, float, float)
{
    if (button == 2)
        platform::services().popupMenu(mToolz);
}

// Ctrl and a left click colour the status text's lower layer with the
// drawing colour; the twin on top keeps its own.
void FrmCanvas::lStatsB_MouseUp(int button, int, float, float)
{
    platform::Trap([&] {
        if (button == 1 && CtrlHeld)
            lStats.setForeColor(CurForeColor);
    });
}

void FrmCanvas::lFntHlp_MouseUp(int, int, float, float)
{
    PicPaint.setFontSize(12);
    vFont.setValue(12);
    lFont.setCaption(QString::number(vFont.Value()));
}
