#include "engine/mode_table.h"

#include "app/modgarvoth.h"

#include <array>

namespace engine {

namespace {
std::array<ModeArms, 256> buildTable()
{
    using namespace ModGarvoth;
    std::array<ModeArms, 256> t{};
    t[FreehandPencil] = {pencilPress, pencilDrag, nullptr};
    t[DrawLine] = {linePress, lineDrag, lineRelease};
    t[DrawShapes] = {shapesPress, shapesDrag, shapesRelease};
    t[ShadowDraw] = {shadowDrawPress, shadowDrawDrag, nullptr};
    t[MirrorLine] = {mirrorLinePress, mirrorLineDrag, mirrorLineRelease};
    t[Eraser] = {eraserPress, eraserDrag, eraserRelease};
    t[GradientSpheres] = {spheresPress, ringsDrag, ringsRelease};
    t[CrazyLinez] = {crazyLinezPress, crazyLinezDrag, nullptr};
    t[CircleFX] = {circleFxPress, ringsDrag, ringsRelease};
    t[CrazyPencil] = {crazyPencilPress, crazyPencilDrag, nullptr};
    t[MirrorDraw] = {mirrorDrawPress, mirrorDrawDrag, nullptr};
    t[ShadowText] = {shadowTextPress, shadowTextDrag, nullptr};
    t[PolygonsPlus] = {polygonsPress, polygonsDrag, nullptr};
    return t;
}
} // namespace

const ModeArms& armsOf(std::uint8_t paintMode)
{
    static const std::array<ModeArms, 256> table = buildTable();
    return table[paintMode];
}

} // namespace engine
