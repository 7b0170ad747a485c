#pragma once
// Which paint modes have a press, drag, release or tick arm, on the canvas
// and on the second surface. The dispatchers run the common frame around
// them. Every arm gets the event's point in the surface's scale as it stood
// when the event came; on the canvas PointX and PointY are already set from
// it. A tick is what a mode's repeat timer does while the button is held.
#include <cstdint>

class FrmCanvas;
class QString;

namespace engine {

struct ModeArms {
    void (*press)(FrmCanvas&, float x, float y) = nullptr;
    void (*drag)(FrmCanvas&, float x, float y) = nullptr;
    // Returns true when the release ends here, without the common tail.
    bool (*release)(FrmCanvas&, float x, float y) = nullptr;
    void (*tick)(FrmCanvas&) = nullptr;
    // Every move, with or without a button, before the drag arm.
    void (*hover)(FrmCanvas&, float x, float y) = nullptr;
};

// The arms on the canvas PicPaint.
const ModeArms& armsOf(std::uint8_t paintMode);
// The arms on the second surface pPix, in the modes that paint on it.
const ModeArms& surfaceArmsOf(std::uint8_t paintMode);

// Freehand Pencil (0): a dot at the press, then segments.
void pencilPress(FrmCanvas& f, float x, float y);
void pencilDrag(FrmCanvas& f, float x, float y);

// Draw Shapes (2): rubber box, then rectangle, gradient box or ellipse; or
// freehand boxes at every move.
void shapesPress(FrmCanvas& f, float x, float y);
void shapesDrag(FrmCanvas& f, float x, float y);
bool shapesRelease(FrmCanvas& f, float x, float y);

// Gradient Spheres (8) and Circle FX (11): one figure per press, repeated by
// tSphere while the button is held.
void spheresPress(FrmCanvas& f, float x, float y);
void circleFxPress(FrmCanvas& f, float x, float y);
void ringsDrag(FrmCanvas& f, float x, float y);
bool ringsRelease(FrmCanvas& f, float x, float y);
void spheresTick(FrmCanvas& f);
void circleFxTick(FrmCanvas& f);

// Draw Line (1), Shadow Draw (4), Polygons Plus (30).
void linePress(FrmCanvas& f, float x, float y);
void lineDrag(FrmCanvas& f, float x, float y);
bool lineRelease(FrmCanvas& f, float x, float y);
void shadowDrawPress(FrmCanvas& f, float x, float y);
void shadowDrawDrag(FrmCanvas& f, float x, float y);
void polygonsPress(FrmCanvas& f, float x, float y);
void polygonsDrag(FrmCanvas& f, float x, float y);

// Mirror Line (5) and Mirror Draw (24), on the square scale.
void mirrorLinePress(FrmCanvas& f, float x, float y);
void mirrorLineDrag(FrmCanvas& f, float x, float y);
bool mirrorLineRelease(FrmCanvas& f, float x, float y);
void mirrorDrawPress(FrmCanvas& f, float x, float y);
void mirrorDrawDrag(FrmCanvas& f, float x, float y);

// Eraser (6), kRAzY peNCiL (23), Shadow Text (29).
void eraserPress(FrmCanvas& f, float x, float y);
void eraserDrag(FrmCanvas& f, float x, float y);
bool eraserRelease(FrmCanvas& f, float x, float y);
void crazyPencilPress(FrmCanvas& f, float x, float y);
void crazyPencilDrag(FrmCanvas& f, float x, float y);
void shadowTextPress(FrmCanvas& f, float x, float y);
void shadowTextDrag(FrmCanvas& f, float x, float y);

// Crazy Linez (10): the fifty equations.
void crazyLinezPress(FrmCanvas& f, float x, float y);
void crazyLinezDrag(FrmCanvas& f, float x, float y);

// GeoSpiralz (12): with Mini Mode checked, a dragged box filled with a
// spiral that floats in pSpire; otherwise nothing.
void geoSpiralzPress(FrmCanvas& f, float x, float y);
void geoSpiralzDrag(FrmCanvas& f, float x, float y);
bool geoSpiralzRelease(FrmCanvas& f, float x, float y);

// Select and Clear (18) and Select Rectangle (19): a dragged box lifted into
// the floating selection pSpire, which later presses move. Paste Image (22):
// the pasted picture pTemp follows the pointer.
void selectPress(FrmCanvas& f, float x, float y);
void selectDrag(FrmCanvas& f, float x, float y);
bool selectRelease(FrmCanvas& f, float x, float y);
void pastePress(FrmCanvas& f, float x, float y);
void pasteDrag(FrmCanvas& f, float x, float y);
bool pasteRelease(FrmCanvas& f, float x, float y);

// Paint w/Pix (14): the collage picture stretched into a dragged box. Mini
// Gradients (17): a gradient drawn into the floating box pSpire placed on it.
void resultBoxPress(FrmCanvas& f, float x, float y);
void resultBoxDrag(FrmCanvas& f, float x, float y);
bool collageRelease(FrmCanvas& f, float x, float y);
bool miniGradientsRelease(FrmCanvas& f, float x, float y);

// AirBrush (3), Brushes (7), Boxes N Bubblez (9), Text Brush (20): the press
// or the drag starts the mode's timer, the release stops it, the tick draws.
void airBrushPress(FrmCanvas& f, float x, float y);
void airBrushDrag(FrmCanvas& f, float x, float y);
bool airBrushRelease(FrmCanvas& f, float x, float y);
void airBrushTick(FrmCanvas& f);
void brushesPress(FrmCanvas& f, float x, float y);
void brushesDrag(FrmCanvas& f, float x, float y);
bool brushesRelease(FrmCanvas& f, float x, float y);
void brushesTick(FrmCanvas& f);
void bubblezPress(FrmCanvas& f, float x, float y);
void bubblezDrag(FrmCanvas& f, float x, float y);
bool bubblezRelease(FrmCanvas& f, float x, float y);
void bubblezTick(FrmCanvas& f);
void textBrushPress(FrmCanvas& f, float x, float y);
void textBrushDrag(FrmCanvas& f, float x, float y);
bool textBrushRelease(FrmCanvas& f, float x, float y);
void textBrushTick(FrmCanvas& f);

// On the second surface: Freehand Spiralz (16), rings round the centre.
void spiralPress(FrmCanvas& f, float x, float y);
void spiralDrag(FrmCanvas& f, float x, float y);
// MiniSpirals (28): the frame of the box dragged out, then the box placed.
void miniSpiralPress(FrmCanvas& f, float x, float y);
void miniSpiralDrag(FrmCanvas& f, float x, float y);
bool miniSpiralRelease(FrmCanvas& f, float x, float y);
// FloodFill (15): the area of the colour under the pointer in CurForeColor.
void floodFillPress(FrmCanvas& f, float x, float y);
// Paint w/TransPix (26): the cut-out pT1 stamped an eighth of the surface up
// and left of the pointer; with the upper option tPix repeats it where the
// last drag pointed.
void stampPress(FrmCanvas& f, float x, float y);
void stampDrag(FrmCanvas& f, float x, float y);
// 3D Text (21): a press without Ctrl sets the text into the canvas; every
// move with Ctrl held centres it on the pointer.
void text3DPress(FrmCanvas& f, float x, float y);
void text3DHover(FrmCanvas& f, float x, float y);
// The instant help of FloodFill, Paint w/TransPix and 3D Text while the
// pointer is over the surface; nullptr in the other modes.
const QString* surfaceModeHelp(std::uint8_t paintMode);

} // namespace engine
