#pragma once
// Which paint modes have a press, drag or release arm on the canvas. The
// dispatcher runs the common frame around them.
#include <cstdint>

class FrmCanvas;

namespace engine {

struct ModeArms {
    void (*press)(FrmCanvas&) = nullptr;
    void (*drag)(FrmCanvas&) = nullptr;
    // Returns true when the release ends here, without the common tail.
    bool (*release)(FrmCanvas&, float x, float y) = nullptr;
};

const ModeArms& armsOf(std::uint8_t paintMode);

// Freehand Pencil (mode 0): a dot at the press, then segments.
void pencilPress(FrmCanvas& f);
void pencilDrag(FrmCanvas& f);

} // namespace engine
