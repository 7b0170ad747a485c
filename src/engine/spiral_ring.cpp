/*
 * Turns a pointer position into a radius and an angle about (250, 250), then plots one ring of
 * points at that radius, turned by that angle, one point for each loop angle from ringAngles. With
 * join set, each point is also linked to the point at the same loop angle on a remembered ring.
 * FrmCanvas::DrawSpiralRing copies the window's three ring fields into a RingState, draws, and
 * copies back only RingAngle, because the drawing reads but never changes the remembered radius
 * and angle.
 */
#include "engine/spiral_ring.h"

#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/units.h"

#include <cmath>

using namespace ModGarvoth;

namespace engine {

namespace {
constexpr double kPi = 3.14159265;
constexpr float kFullTurn = 6.2831853f;
} // namespace

std::vector<float> ringAngles(int linesPerPass)
{
    // A zero count would make the step below a division by zero, so it raises the platform's error
    // instead.
    if (linesPerPass == 0)
        platform::raise(platform::err::DivisionByZero);
    // The step is worked out in double and then narrowed, while the sum below is kept in float.
    const float step = static_cast<float>(6.2831853 / linesPerPass);
    std::vector<float> angles;
    for (float a = 0; a <= kFullTurn; a = a + step)
        angles.push_back(a);
    return angles;
}

float GetLineAngle(float x1, float y1, float x2, float y2)
{
    // When the segment is neither level nor upright, atan gives the direction, shifted by pi
    // toward the left-hand half. For example, from (250, 250) to (260, 260) the slope is 1, so
    // atan gives 0.785, and subtracting pi and adding it back returns 0.785.
    if (x2 != x1 && y2 != y1) {
        const float slope = (y2 - y1) / (x2 - x1);
        float a = static_cast<float>(std::atan(static_cast<double>(slope)) - kPi);
        if (x1 < x2)
            a = static_cast<float>(a + kPi);
        return a;
    }
    // A level or upright segment has no usable slope: level gives 0 or pi, and pointing up the
    // screen (y2 < y1) gives 3*pi/2, otherwise pi/2.
    if (y2 == y1)
        return x2 >= x1 ? 0.0f : static_cast<float>(kPi);
    return y2 < y1 ? 4.712388975f : static_cast<float>(kPi / 2);
}

void drawSpiralRing(platform::PictureBox& surface, RingState& ring, float x, float y, bool join)
{
    // The radius is the pointer's distance from the centre, rounded by CInt, so (280, 290) gives
    // sqrt(30^2 + 40^2) = 50.
    SpiralRadius = platform::CInt(std::sqrt(std::pow(250.0 - x, 2) + std::pow(250.0 - y, 2)));
    SpiralAngle = GetLineAngle(250, 250, x, y);
    for (const float angle : ringAngles(LinesPerPass)) {
        ring.RingAngle = angle;
        // Each point's angle is its loop angle plus the pointer's angle, so the whole ring turns
        // with the pointer.
        const double a = static_cast<double>(ring.RingAngle) + SpiralAngle;
        const auto px = static_cast<float>(250 + SpiralRadius * std::cos(a));
        const auto py = static_cast<float>(250 + SpiralRadius * std::sin(a));
        surface.PSet(px, py);
        if (join) {
            // Each point is joined to the previous ring's point at the same loop angle.
            const double q = static_cast<double>(ring.RingAngle) + ring.PrevRingAngle;
            const auto qx = static_cast<float>(250 + ring.PrevRingRadius * std::cos(q));
            const auto qy = static_cast<float>(250 + ring.PrevRingRadius * std::sin(q));
            surface.Line(qx, qy, surface.CurrentX(), surface.CurrentY());
        }
    }
}

} // namespace engine

void FrmCanvas::DrawSpiralRing(PictureBox& surface, float x, float y, bool join)
{
    engine::RingState ring{RingAngle, PrevRingRadius, PrevRingAngle};
    engine::drawSpiralRing(surface, ring, x, y, join);
    // After the call the window holds the last loop angle of the ring just drawn.
    RingAngle = ring.RingAngle;
}
