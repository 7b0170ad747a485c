#include "platform/text.h"

#include <QLocale>
#include <cmath>

namespace platform {

namespace {
QString general(double v, int digits)
{
    if (v == 0.0)
        return QStringLiteral("0");
    QString s = QLocale::system().toString(v, 'g', digits);
    // The system locale may group thousands; the classic kit never did.
    s.remove(QLocale::system().groupSeparator());
    return s;
}
} // namespace

QString doubleText(double v) { return general(v, 15); }
QString singleText(float v) { return general(static_cast<double>(v), 7); }

} // namespace platform
