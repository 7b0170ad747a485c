#pragma once
// The polar-equation spirals (FrmCanvas::DrawSpiral and DrawMiniSpiral):
// what tests may watch of them.
#include "platform/colour.h"

#include <functional>

namespace platform {
class PictureBox;
}

namespace render {

// Called with every line a spiral hands to its target, in the single
// precision the line gets, after it is drawn. Tests record the figure with
// it; nullptr (the default) records nothing.
using SpiralLineHook =
    std::function<void(const platform::PictureBox& target, float x1, float y1, float x2, float y2, platform::Colour)>;
void setSpiralLineHook(SpiralLineHook hook);

} // namespace render
