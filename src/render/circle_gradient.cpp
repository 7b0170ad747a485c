#include "render/circle_gradient.h"

namespace ModGarvoth {

void DrawCircleGradient(platform::PictureBox& /*picture*/, platform::Colour /*c1*/, platform::Colour /*c2*/) {}

} // namespace ModGarvoth
