#pragma once
// The concentric-circle gradient of the shared module.
#include "platform/colour.h"

#include <QString>
#include <cstdint>

namespace platform {
class PictureBox;
}

namespace ModGarvoth {

// Fills the picture box with rings from c1 at the centre to c2 at the rim,
// with the aspect of the panel's third bar. Leaves the box in a 512 x 512
// scale with draw style 6, draw mode 13 and pen width 3.
void DrawCircleGradient(platform::PictureBox& picture, platform::Colour c1, platform::Colour c2);

// One channel of a colour written as a decimal number: which 1 red, 3 green,
// 2 blue (the last, middle and first pair of its six hex digits BBGGRR, so
// only the low 24 bits count); 0 for any other which. A text that is not a
// number is a type mismatch, one beyond 32 bits an overflow.
std::int32_t HexColorComponent(const QString& text, std::int32_t which);

} // namespace ModGarvoth
