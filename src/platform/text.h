#pragma once
// Numbers written into texts the way the classic kit writes them: plain
// digits for whole numbers, the general format (no trailing zeros) otherwise.
#include <QString>

namespace platform {

// A double-precision value: up to 15 significant digits, user's decimal separator.
QString doubleText(double v);
// A single-precision value: up to 7 significant digits.
QString singleText(float v);

} // namespace platform
