// The action button cCan: the one-shot drawing of the modes that draw from the
// panel (the full spiral, a new collage picture, the canvas gradients), and
// the hints it gives under the pointer.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/colour.h"
#include "platform/errors.h"
#include "platform/units.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ModGarvoth;
using platform::CLng;

namespace {

constexpr const char* kSaucerJoke = "Thirty years watching the skies, and the saucer was in my picture folder all along";

// The linear blend of Canvas Gradients: lines 10 twips apart across the
// canvas, from the drawing colour towards the second colour. The lines lie
// closer than a pixel, so every row (or column) is covered; each one is a
// plain line of the pen width in the canvas's draw mode. Their repaints are
// gathered into one update when the click returns.
void drawLinearBlend(FrmCanvas& f)
{
    f.SaveUndo();
    platform::PictureBox& canvas = f.PicPaint;
    canvas.setDrawWidth(PenWidth);
    LastX = 1;
    LastY = 1;
    // 32-bit: a canvas over 32767 twips (2184 pixels) gets its blend too.
    f.IntPointX = CLng(canvas.Width());
    f.IntPointY = CLng(canvas.Height());
    const int rB = f.GetColorComponent(CurBackColor, 0);
    const int gB = f.GetColorComponent(CurBackColor, 1);
    const int bB = f.GetColorComponent(CurBackColor, 2);
    const int rF = f.GetColorComponent(CurForeColor, 0);
    const int gF = f.GetColorComponent(CurForeColor, 1);
    const int bF = f.GetColorComponent(CurForeColor, 2);
    const bool vertical = f.GradVertical;
    const std::int32_t s = vertical ? CLng(LastX) : CLng(LastY);
    const std::int32_t e = vertical ? f.IntPointX : f.IntPointY;
    if (e == s)
        platform::raise(platform::err::DivisionByZero);
    const double span = e - s;
    const double stepR = (rB - rF) / span, stepG = (gB - gF) / span, stepB = (bB - bF) / span;
    for (std::int64_t i = s; i <= e; i += 10) {
        const double along = static_cast<double>(i - s);
        const platform::Colour colour =
            platform::RGB(CLng(rF + along * stepR), CLng(gF + along * stepG), CLng(bF + along * stepB));
        if (vertical)
            canvas.Line(i, LastY, i, f.IntPointY, colour);
        else
            canvas.Line(LastX, i, f.IntPointX, i, colour);
    }
}

void drawCanvasGradient(FrmCanvas& f)
{
    const int style = f.vVal1.Value();
    if (style == 3) {
        drawLinearBlend(f);
        return;
    }
    if (style < 0 || style > 2)
        return;
    f.SaveUndo();
    if (f.DrawGradientOfStyle(style, false)) {
        // The circles leave the canvas on their own 512 scale; the canvas
        // goes back to its size in twips, which every later press, box and
        // fill reads, as a stroke's release puts it back.
        f.PicPaint.setScaleLeft(0);
        f.PicPaint.setScaleTop(0);
        f.PicPaint.setScaleWidth(f.PicPaint.Width());
        f.PicPaint.setScaleHeight(f.PicPaint.Height());
    }
}

} // namespace

void FrmCanvas::cCan_Click()
{
    // A drawing that lets events run is still going on: a second click must
    // not start another drawing inside it.
    if (PacedDrawing)
        return;
    platform::Trap([&] {
        // The mode as the click found it: the spiral lets events run, and a
        // mode picked meanwhile does not get a drawing of its own.
        switch (PaintMode) {
        case GeoSpiralz: {
            SaveUndo();
            // The boxed spirals draw from the canvas, not from here.
            if (ckVal.Value() == 1)
                return;
            pSpire.setVisible(false);
            DrawShape.setVisible(false);
            lStats.setCaption(QString());
            double angle = 0.01;
            DrawSpiral(angle);
            break;
        }
        case PaintWithPix:
            showExplorer();
            PicPaint.setMousePointer(CanvasPointer);
            break;
        case CanvasGradients:
            drawCanvasGradient(*this);
            break;
        default:
            break;
        }
        PicPaint.commit();
        fVal.Refresh();
    });
}

void FrmCanvas::cCan_MouseMove(int, int, float, float)
{
    switch (PaintMode) {
    case GeoSpiralz:
        cCan.setToolTipText(ckVal.Value() == 0 ? QStringLiteral("Click to draw full spiral") : QString());
        break;
    case PaintWithPix:
        cCan.setToolTipText(QStringLiteral("Click to select new image"));
        lHelp.setCaption(QString::fromLatin1(kSaucerJoke));
        break;
    case CanvasGradients:
        cCan.setToolTipText(QStringLiteral("Click to draw gradient"));
        lHelp.setCaption(cCan.ToolTipText());
        break;
    default:
        break;
    }
}

QImage FrmCanvas::ActionButtonIcon()
{
    // 20 x 16: a swatch running from warm to cool, and a brush laying a
    // stroke across it, so the button reads as the one that draws.
    QImage icon(20, 16, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ramp(QPointF(1, 1), QPointF(19, 15));
    ramp.setColorAt(0.0, QColor(255, 64, 64));
    ramp.setColorAt(0.5, QColor(255, 220, 64));
    ramp.setColorAt(1.0, QColor(64, 96, 255));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(ramp);
    p.drawRoundedRect(QRectF(0.5, 2.5, 14, 11), 2, 2);
    // The brush: a dark handle, a light ferrule and a white tip on the swatch.
    p.setPen(QPen(QColor(60, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 1.5), QPointF(13, 7));
    p.setPen(QPen(QColor(200, 200, 200), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13, 7), QPointF(11, 9));
    QPainterPath tip(QPointF(11.8, 8.2));
    tip.quadTo(QPointF(9, 9), QPointF(6, 13));
    tip.quadTo(QPointF(10, 12), QPointF(11.8, 8.2));
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(Qt::white);
    p.drawPath(tip);
    return icon;
}
