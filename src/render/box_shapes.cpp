// The box figures of Boxes N Bubblez: the outline of an upright rectangle at
// the paint point, sized by vVal1, in the current colour.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/units.h"

#include <array>
#include <cstdint>

namespace {

// A figure in multiples of the size v, in twips: its left and right edges lie
// halfWidth·v either side of the point. A hanging figure has the point in the
// middle of its top edge and is depth·v tall; a centred one reaches depth·v
// above and below the point.
struct BoxFigure {
    std::int32_t halfWidth;
    std::int32_t depth;
    bool centred;
};

// Figures 1 to 17. 10 is the same square as 7, so that one comes up twice
// as often when the figure is picked at random.
constexpr std::array<BoxFigure, 17> kFigures{{
    // wide boxes hanging from the point
    {120, 60, false},
    {120, 90, false},
    {160, 120, false},
    {200, 40, false},
    {240, 90, false},
    // squares hanging from the point
    {40, 80, false},
    {80, 160, false},
    {60, 120, false},
    {120, 240, false},
    {80, 160, false},
    {160, 320, false},
    // tall boxes centred on the point
    {60, 160, true},
    {30, 120, true},
    {60, 90, true},
    {40, 160, true},
    {60, 120, true},
    {40, 90, true},
}};

} // namespace

// One figure, numbered by BoxShape (1 to 17; any other number draws nothing),
// as four thin segments going round from the top-left corner, so the canvas's
// drawing point ends at the top-right corner. Pen width, style and draw mode
// are the canvas's own. The vertical edges are worked out in 32 bits, so a
// figure reaching below 32767 twips (about 2184 pixels) on a tall canvas is
// still drawn whole; whatever falls off the canvas is clipped by the line.
void FrmCanvas::DrawBoxShape()
{
    if (BoxShape < 1 || BoxShape > kFigures.size())
        return;
    const BoxFigure& fig = kFigures[BoxShape - 1];
    const std::int32_t v = platform::CInt(vVal1.Value());
    const std::int32_t dx = fig.halfWidth * v, dy = fig.depth * v;

    // L and R keep the point's fraction of a twip; T and B are whole twips.
    const float left = PointX - static_cast<float>(dx);
    const float right = PointX + static_cast<float>(dx);
    const float top = static_cast<float>(fig.centred ? PointY - dy : PointY);
    const float bottom = static_cast<float>(PointY + dy);

    const platform::Colour colour = ModGarvoth::CurForeColor;
    PicPaint.Line(left, top, right, top, colour);
    PicPaint.Line(left, top, left, bottom, colour);
    PicPaint.Line(left, bottom, right, bottom, colour);
    PicPaint.Line(right, bottom, right, top, colour);
}
