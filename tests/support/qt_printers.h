/*
 * Googletest prints a value in a failed assertion through a PrintTo overload or an operator<< it
 * can find; QString gets PrintTo, quoted, and the geometry types get stream operators, with QRect
 * going through QRectF so both kinds of rectangle read alike.
 */
#pragma once
// Readable Qt values in test failure messages.
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline std::ostream& operator<<(std::ostream& os, const QPoint& p) { return os << '(' << p.x() << ", " << p.y() << ')'; }
inline std::ostream& operator<<(std::ostream& os, const QPointF& p) { return os << '(' << p.x() << ", " << p.y() << ')'; }
inline std::ostream& operator<<(std::ostream& os, const QRectF& r)
{
    return os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << " x " << r.height() << ')';
}
// An integer rectangle converts exactly, so QRect(1, 2, 30, 40) prints as (1, 2 30 x 40).
inline std::ostream& operator<<(std::ostream& os, const QRect& r) { return os << QRectF(r); }
inline std::ostream& operator<<(std::ostream& os, const QSize& s) { return os << s.width() << " x " << s.height(); }
inline std::ostream& operator<<(std::ostream& os, const QSizeF& s) { return os << s.width() << " x " << s.height(); }
inline std::ostream& operator<<(std::ostream& os, const QMargins& m)
{
    return os << "margins " << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom();
}
