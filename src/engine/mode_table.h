#pragma once
// The table of paint modes: one sheet per mode number (engine/mode_sheet.h),
// filled by hand in mode_table.cpp. The unused numbers (13, 27 and everything
// past the last mode) have the empty sheet: no arms, no panel of their own,
// no texts.
#include "engine/mode_sheet.h"

#include <cstdint>

namespace engine {

const ModeSheet& sheetOf(std::uint8_t paintMode);
// The arms on the canvas PicPaint.
inline const ModeArms& armsOf(std::uint8_t paintMode) { return sheetOf(paintMode).canvas; }
// The arms on the second surface pPix, in the modes that paint on it.
inline const ModeArms& surfaceArmsOf(std::uint8_t paintMode) { return sheetOf(paintMode).surface; }

// The current mode's row of a control's hint, or nullptr; and the control's
// tooltip in the current mode: the mode's text, or none.
const ControlHint* modeHint(HintAt at);
QString modeTip(HintAt at);

// The sheets, each defined in its family's file under engine/modes/.
extern const ModeSheet freehandPencilSheet;                                   // pencil
extern const ModeSheet drawLineSheet, shadowDrawSheet, polygonsPlusSheet;     // lines
extern const ModeSheet drawShapesSheet;                                       // shapes
extern const ModeSheet airBrushSheet, brushesSheet, boxesNBubblezSheet;       // sprays
extern const ModeSheet textBrushSheet;                                        // sprays
extern const ModeSheet mirrorLineSheet, mirrorDrawSheet;                      // mirrors
extern const ModeSheet eraserSheet;                                           // eraser
extern const ModeSheet gradientSpheresSheet, circleFxSheet;                   // rings
extern const ModeSheet crazyLinezSheet;                                       // crazy_linez
extern const ModeSheet crazyPencilSheet;                                      // crazy_pencil
extern const ModeSheet shadowTextSheet;                                       // shadow_text
extern const ModeSheet geoSpiralzSheet;                                       // boxed
extern const ModeSheet paintWithPixSheet, miniGradientsSheet;                 // boxed_gradients
extern const ModeSheet canvasGradientsSheet;                                  // boxed_gradients
extern const ModeSheet selectAndClearSheet, selectRectangleSheet;             // selection
extern const ModeSheet pasteImageSheet;                                       // selection
extern const ModeSheet freehandSpiralzSheet, miniSpiralsSheet;                // spirals
extern const ModeSheet floodFillSheet, paintWithTransPixSheet, text3DSheet;   // surface_stamps

// MiniSpirals' arms live beside the box pPX they place (engine/mini_spiral.cpp).
void miniSpiralPress(FrmCanvas& f, float x, float y);
void miniSpiralDrag(FrmCanvas& f, float x, float y);
bool miniSpiralRelease(FrmCanvas& f, float x, float y);

} // namespace engine
