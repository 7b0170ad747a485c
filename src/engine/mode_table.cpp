#include "engine/mode_table.h"

#include "app/modgarvoth.h"

#include <array>

namespace engine {

namespace {
using Table = std::array<ModeArms, 256>;

Table canvasTable()
{
    using namespace ModGarvoth;
    Table t{};
    t[FreehandPencil] = {pencilPress, pencilDrag, nullptr};
    t[DrawLine] = {linePress, lineDrag, lineRelease};
    t[DrawShapes] = {shapesPress, shapesDrag, shapesRelease};
    t[ShadowDraw] = {shadowDrawPress, shadowDrawDrag, nullptr};
    t[MirrorLine] = {mirrorLinePress, mirrorLineDrag, mirrorLineRelease};
    t[Eraser] = {eraserPress, eraserDrag, eraserRelease};
    t[GradientSpheres] = {spheresPress, ringsDrag, ringsRelease, spheresTick};
    t[CrazyLinez] = {crazyLinezPress, crazyLinezDrag, nullptr};
    t[CircleFX] = {circleFxPress, ringsDrag, ringsRelease, circleFxTick};
    t[PaintWithPix] = {resultBoxPress, resultBoxDrag, collageRelease};
    t[MiniGradients] = {resultBoxPress, resultBoxDrag, miniGradientsRelease};
    t[GeoSpiralz] = {geoSpiralzPress, geoSpiralzDrag, geoSpiralzRelease};
    t[SelectAndClear] = {selectPress, selectDrag, selectRelease};
    t[SelectRectangle] = {selectPress, selectDrag, selectRelease};
    t[PasteImage] = {pastePress, pasteDrag, pasteRelease};
    t[CrazyPencil] = {crazyPencilPress, crazyPencilDrag, nullptr};
    t[MirrorDraw] = {mirrorDrawPress, mirrorDrawDrag, nullptr};
    t[ShadowText] = {shadowTextPress, shadowTextDrag, nullptr};
    t[PolygonsPlus] = {polygonsPress, polygonsDrag, nullptr};
    t[AirBrush] = {airBrushPress, airBrushDrag, airBrushRelease, airBrushTick};
    t[Brushes] = {brushesPress, brushesDrag, brushesRelease, brushesTick};
    t[BoxesNBubblez] = {bubblezPress, bubblezDrag, bubblezRelease, bubblezTick};
    t[TextBrush] = {textBrushPress, textBrushDrag, textBrushRelease, textBrushTick};
    return t;
}

Table surfaceTable()
{
    using namespace ModGarvoth;
    Table t{};
    t[FreehandSpiralz] = {spiralPress, spiralDrag, nullptr, nullptr};
    t[MiniSpirals] = {miniSpiralPress, miniSpiralDrag, miniSpiralRelease, nullptr};
    t[FloodFill] = {floodFillPress, nullptr, nullptr, nullptr};
    t[PaintWithTransPix] = {stampPress, stampDrag, nullptr, nullptr};
    t[Text3D] = {text3DPress, nullptr, nullptr, nullptr, text3DHover};
    return t;
}
} // namespace

const ModeArms& armsOf(std::uint8_t paintMode)
{
    static const Table table = canvasTable();
    return table[paintMode];
}

const ModeArms& surfaceArmsOf(std::uint8_t paintMode)
{
    static const Table table = surfaceTable();
    return table[paintMode];
}

} // namespace engine
