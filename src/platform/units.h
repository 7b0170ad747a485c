#pragma once
// Twips and the number conversions of the classic kit.
#include "platform/errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

constexpr int kTwipsPerPixel = 15;

// Nearest integer, halves to even (the default floating-point rounding mode).
inline double roundHalfEven(double v) { return std::nearbyint(v); }

// Conversion to a 32-bit integer, halves to even; out of range is an overflow.
inline std::int32_t CLng(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        raise(err::Overflow);
    return static_cast<std::int32_t>(r);
}

// Conversion to a 16-bit integer, for the places that keep 16 bits on purpose.
inline std::int16_t CInt(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        raise(err::Overflow);
    return static_cast<std::int16_t>(r);
}

// Conversion to a byte (0 to 255).
inline std::uint8_t CByte(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= 0.0 && r <= 255.0))
        raise(err::Overflow);
    return static_cast<std::uint8_t>(r);
}

// Largest integer not above v.
inline double Int(double v) { return std::floor(v); }

inline int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / kTwipsPerPixel)); }

} // namespace platform
