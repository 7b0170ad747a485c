#pragma once
// The spiral ring of Freehand Spiralz, on a surface with the 500 x 500 spiral
// scale whose centre is (250, 250).
#include <vector>

namespace platform {
class PictureBox;
}

namespace engine {

// The loop angles of one ring of linesPerPass lines, counted in single
// precision as the ring is drawn: linesPerPass of them, and one more at the
// full turn when the last sum lands at or below it (12 lines give 13 angles,
// 48 give 48).
std::vector<float> ringAngles(int linesPerPass);

// The direction in radians of the segment from (x1, y1) to (x2, y2) on a
// surface whose y axis points down; angles grow clockwise on the screen.
float GetLineAngle(float x1, float y1, float x2, float y2);

// The ring being drawn and the ring new rings are joined to, kept by each
// window that draws spiral rings.
struct RingState {
    float RingAngle = 0;
    float PrevRingRadius = 0;
    float PrevRingAngle = 0;
};

// One ring of LinesPerPass dots of the surface's draw width round
// (250, 250) through (x, y), in the surface's colour, setting SpiralRadius
// and SpiralAngle; with `join` each dot is joined to the remembered ring's
// point at the same loop angle.
void drawSpiralRing(platform::PictureBox& surface, RingState& ring, float x, float y, bool join);

} // namespace engine
