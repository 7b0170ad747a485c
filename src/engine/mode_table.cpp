#include "engine/mode_table.h"

#include "app/modgarvoth.h"

#include <array>

namespace engine {

namespace {
std::array<ModeArms, 256> buildTable()
{
    std::array<ModeArms, 256> t{};
    t[ModGarvoth::FreehandPencil] = {pencilPress, pencilDrag, nullptr};
    return t;
}
} // namespace

const ModeArms& armsOf(std::uint8_t paintMode)
{
    static const std::array<ModeArms, 256> table = buildTable();
    return table[paintMode];
}

} // namespace engine
