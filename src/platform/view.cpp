#include "platform/view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

void ViewWidget::paintEvent(QPaintEvent*)
{
    if (!painter_)
        return;
    QPainter p(this);
    painter_(p, *this);
}

void ViewWidget::mousePressEvent(QMouseEvent* e) { e->accept(); }
void ViewWidget::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void ViewWidget::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void ViewWidget::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

QFont classicFont(const QString& name, double points, bool bold, bool italic, bool underline)
{
    QFont f;
    if (!name.isEmpty())
        f.setFamily(name);
    // A little smaller than 96 pixels to the inch: the panel was laid out
    // for a narrower face than the fonts found here.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 1.2))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace platform
