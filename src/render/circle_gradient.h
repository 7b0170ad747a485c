#pragma once
// The concentric-circle gradient of the shared module.
#include "platform/colour.h"

namespace platform {
class PictureBox;
}

namespace ModGarvoth {

// Fills the picture box with rings from c1 at the centre to c2 at the rim,
// with the aspect of the panel's third bar.
void DrawCircleGradient(platform::PictureBox& picture, platform::Colour c1, platform::Colour c2);

} // namespace ModGarvoth
