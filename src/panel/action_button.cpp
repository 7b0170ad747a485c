// The action button cCan: the one-shot drawing of the modes that draw from the
// panel (the full spiral, a new collage picture, the canvas gradients: each
// in its mode's sheet) with the commit that follows it, its hints, and its
// icon.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ModGarvoth;

void FrmCanvas::cCan_Click()
{
    // A drawing that lets events run is still going on: a second click must
    // not start another drawing inside it.
    if (PacedDrawing)
        return;
    platform::Trap([&] {
        // The mode as the click found it: the spiral lets events run, and a
        // mode picked meanwhile does not get a drawing of its own.
        if (auto click = engine::sheetOf(PaintMode).cCan)
            if (click(*this))
                return;
        PicPaint.commit();
        fVal.Refresh();
    });
}

void FrmCanvas::cCan_MouseMove(int, int, float, float)
{
    if (auto hover = engine::sheetOf(PaintMode).cCanHover)
        hover(*this);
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
