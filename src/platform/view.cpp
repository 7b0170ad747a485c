#include "platform/view.h"

#include <QFontDatabase>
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

const QString& controlFace()
{
    static const QString face = QStringLiteral("Liberation Sans Narrow");
    return face;
}

bool controlFaceInstalled()
{
    static const bool installed = QFontDatabase::hasFamily(controlFace());
    return installed;
}

QFont classicFont(const QString& name, double points, bool bold, bool italic, bool underline)
{
    QFont f;
    // The panel was laid out for the classic 8-point sans serif, which is as
    // narrow as the control face at 96 pixels to the inch. Without that face
    // the system's sans serif is drawn a little smaller instead, so that most
    // captions still fit.
    double pixelsPerPoint = 1.2;
    if (controlFaceInstalled()) {
        pixelsPerPoint = 96.0 / 72.0;
        f.setFamily(name.isEmpty() ? controlFace() : name);
    } else if (!name.isEmpty()) {
        f.setFamily(name);
    }
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace platform
