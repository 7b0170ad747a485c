#pragma once
// The 3D text: the same text printed n times, each copy shifted a little
// further, coloured along a ramp from the back colour (behind) to the fore
// colour (on top).
#include "app/modgarvoth.h"

#include <QString>
#include <cstdint>

class FrmCanvas;
namespace platform {
class PictureBox;
}

namespace ModGarvoth {

// Clears the surface back to its picture, then draws the stack centred on
// (vWid, vHgt) of the window. The numeric arguments are the callers' copies:
// dx and dy (tenths of a surface unit) and r1, g1, b1 are changed in place.
void DrawGradientText(FrmCanvas& form, platform::PictureBox& surface, std::int16_t depth, float& r1, float& g1,
                      float& b1, float& r2, float& g2, float& b2, float& dx, float& dy, const QString& text);

} // namespace ModGarvoth
