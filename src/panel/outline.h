#pragma once
// The two border colours of the outlines round the panel controls: a value
// bar acts only while its outline is in use.
#include "platform/colour.h"

namespace panel {
constexpr platform::Colour kOutlineInUse = 0xFF8080;
constexpr platform::Colour kOutlineNotInUse = platform::kGrey;
} // namespace panel
