/*
 * Maps each paint mode number to its sheet through a 256-slot array whose slots all start at one
 * shared empty sheet, so every uint8_t value finds a sheet. sheetOf reads that table, and modeHint
 * and modeTip search the hints of the sheet of the current ModGarvoth::PaintMode.
 */
#include "engine/mode_table.h"

#include "app/modgarvoth.h"

#include <array>

namespace engine {

namespace {
using Table = std::array<const ModeSheet*, 256>;

// Filled by hand, not by self-registration: a static library drops the
// objects that nothing refers to.
Table sheetTable()
{
    using namespace ModGarvoth;
    // Static, so the pointers stored in the table stay valid after this function returns.
    static const ModeSheet empty{};
    Table t;
    t.fill(&empty);
    t[FreehandPencil] = &freehandPencilSheet;
    t[DrawLine] = &drawLineSheet;
    t[DrawShapes] = &drawShapesSheet;
    t[AirBrush] = &airBrushSheet;
    t[ShadowDraw] = &shadowDrawSheet;
    t[MirrorLine] = &mirrorLineSheet;
    t[Eraser] = &eraserSheet;
    t[Brushes] = &brushesSheet;
    t[GradientSpheres] = &gradientSpheresSheet;
    t[BoxesNBubblez] = &boxesNBubblezSheet;
    t[CrazyLinez] = &crazyLinezSheet;
    t[CircleFX] = &circleFxSheet;
    t[GeoSpiralz] = &geoSpiralzSheet;
    t[PaintWithPix] = &paintWithPixSheet;
    t[FloodFill] = &floodFillSheet;
    t[FreehandSpiralz] = &freehandSpiralzSheet;
    t[MiniGradients] = &miniGradientsSheet;
    t[SelectAndClear] = &selectAndClearSheet;
    t[SelectRectangle] = &selectRectangleSheet;
    t[TextBrush] = &textBrushSheet;
    t[Text3D] = &text3DSheet;
    t[PasteImage] = &pasteImageSheet;
    t[CrazyPencil] = &crazyPencilSheet;
    t[MirrorDraw] = &mirrorDrawSheet;
    t[CanvasGradients] = &canvasGradientsSheet;
    t[PaintWithTransPix] = &paintWithTransPixSheet;
    t[MiniSpirals] = &miniSpiralsSheet;
    t[ShadowText] = &shadowTextSheet;
    t[PolygonsPlus] = &polygonsPlusSheet;
    return t;
}
} // namespace

const ModeSheet& sheetOf(std::uint8_t paintMode)
{
    // Filled once, on the first call.
    static const Table table = sheetTable();
    // A uint8_t index runs 0 to 255, always inside the 256 slots.
    return *table[paintMode];
}

const ControlHint* modeHint(HintAt at)
{
    // The first row for the control wins; any later duplicate is never reached.
    for (const ControlHint& row : sheetOf(ModGarvoth::PaintMode).hints)
        if (row.at == at)
            return &row;
    return nullptr;
}

QString modeTip(HintAt at)
{
    const ControlHint* row = modeHint(at);
    // A row with a null text gives the same empty tooltip as no row at all.
    return row && row->text ? QString::fromLatin1(row->text) : QString();
}

} // namespace engine
