#pragma once
// AirBrush, Brushes, Boxes N Bubblez and Text Brush: what tests may watch of
// their repeated stamps.
#include <functional>

class FrmCanvas;

namespace engine {

enum class Stamp { Brush, Box };

// Called just before each brush stamp or box shape is drawn, with the window
// as the stamp will read it. nullptr (the default) watches nothing.
using StampHook = std::function<void(const FrmCanvas&, Stamp)>;
void setStampHook(StampHook hook);

} // namespace engine
