// The polar-equation spirals: sixteen radius formulas walked point by point
// at a steady pace of 100 points a second, on the canvas (DrawSpiral) or in
// the floating box pSpire (DrawMiniSpiral). The equation, symmetry and
// density are read once; the line style, the colour mode and the colours
// are read again for every segment, so changing them mid-figure changes the
// rest of it.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

using namespace ModGarvoth;
using platform::CLng;
using platform::Int;

namespace {

// A full turn, as the figures have always used it.
constexpr double kTurn = 6.283185308;
constexpr double kClamp = 10000000.0;
// One point every hundredth of a second.
constexpr double kPace = 0.01;

// The remainder of a / b with the sign of a; a fractional operand is first
// rounded to the nearest integer, halves to even.
std::int32_t Mod(double a, double b)
{
    const std::int32_t d = CLng(b);
    if (d == 0)
        platform::raise(platform::err::DivisionByZero);
    return CLng(a) % d;
}

double quotient(double a, double b)
{
    if (b == 0)
        platform::raise(platform::err::DivisionByZero);
    return a / b;
}

double root(double v)
{
    if (v < 0)
        platform::raise(platform::err::InvalidProcedureCall);
    return std::sqrt(v);
}

// The radius of point i at angle th by equation n, with symmetry k and base
// radius R.
double radius(int n, double th, int k, int i, double R)
{
    const double kt = k * th;
    const double u = k * th / kTurn;
    switch (n) {
    case 0: return R * (1 - 0.3 * std::pow(std::sin(kt), 2));
    case 1: return R * (1 - 28.0 / (i + 30));
    case 2: return R * std::tan(root(kt));
    case 3: return (1 - 0.5 * std::sin(kt)) * R * 0.67;
    case 4: return std::pow(std::pow(std::sin(kt), 2), 0.1) * R;
    case 5: return quotient(R, std::cos(kt));
    case 6: return quotient(R * (Mod(i, k) + 1), k);
    case 7: return std::sin(root(kt)) * R;
    case 8: return Mod(Int(u), 2) * R;
    case 9: return R * (3 * Mod(Int(u), 2) - 1) / 2;
    // u Mod 2 rounds u first: the sign flips halfway through each unit of u.
    case 10: return (2 * Mod(u, 2) - 1) * R * (u - Int(u));
    case 11: return std::pow(std::sin(kt), 6) * R;
    case 12: return std::atan(k * (u - Int(u))) * R * 0.6;
    case 13: return quotient(std::cos(kt) * R, std::sin(kt));
    case 14: return std::tan(kt) * R;
    case 15: return std::cos(kt) * R;
    default: return 0;
    }
}

// While a spiral draws, the flag that has presses ignored; cleared however
// the drawing ends.
class PacedScope {
public:
    explicit PacedScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~PacedScope() { flag_ = false; }
    PacedScope(const PacedScope&) = delete;
    PacedScope& operator=(const PacedScope&) = delete;

private:
    bool& flag_;
};

// One figure on `target`. Only the canvas figure lets the shadow colour follow
// the stepped colour.
void drawFigure(FrmCanvas& f, platform::PictureBox& target, double& angle, bool onCanvas)
{
    // A figure never starts inside another: the first would go on with the
    // state the second left.
    if (f.PacedDrawing)
        return;
    PacedScope paced(f.PacedDrawing);
    platform::Trap([&] {
        target.setDrawWidth(PenWidth);
        const int n = f.vVal1.Value();
        const int k = f.vVal2.Value();
        const int d = f.vVal3.Value();
        const double cx = target.ScaleWidth() * 0.5;
        const double cy = target.ScaleHeight() * 0.5;
        const double R = target.Width() < target.ScaleHeight() ? 0.45 * target.ScaleWidth()
                                                               : 0.45 * target.ScaleHeight();
        const int points = 72 * d + 1;
        const double step = quotient(kTurn * (1 - 1.0 / 72), d);
        platform::Services& services = platform::services();
        // The wait uses the monotonic clock, so a drawing that runs across
        // midnight goes on at its pace: there is no restart of the clock to
        // detect.
        double due = services.monotonicSeconds();
        // What the target shows when the figure starts: cleared, given
        // another picture, resized or hidden, it is no longer the surface the
        // figure was laid out on.
        const std::uint64_t generation = target.Generation();
        double px = 0, py = 0;
        for (int i = 1; i <= points; ++i) {
            angle += step;
            due += kPace;
            // Behind the clock, the point comes at once and no events run.
            if (services.monotonicSeconds() < due)
                services.waitUntil(due);
            if (platform::programEnding())
                throw platform::EndProgramSignal{};
            if (target.Generation() != generation || !target.Visible())
                return;

            const double r = radius(n, angle, k, i, R);
            double x = cx + r * std::cos(angle);
            double y = cy + r * std::sin(angle);
            // An infinity times zero gives no number at all; no clamp can
            // place it, so the figure ends there as on any other fault.
            if (std::isnan(x) || std::isnan(y))
                platform::raise(platform::err::Overflow);
            x = std::clamp(x, -kClamp, kClamp);
            y = std::clamp(y, -kClamp, kClamp);
            if (n == 10) {
                // Each segment runs to a far end on the diagonal through the
                // centre, alternating sides, nearer as i Mod k grows.
                const double h = (R * 0.5) * (k - Mod(i, k)) / k;
                const double sign = i % 2 == 1 ? 1.0 : -1.0;
                px = cx + sign * h;
                py = cy - sign * h;
            }
            if (i > 1) {
                f.ApplyColourMode();
                const int mode = f.vColmode.Value();
                if (onCanvas && (mode == Rainbow || mode == Glow))
                    CurBackColor = CurForeColor;
                const auto line = [&](double x1, double y1, double x2, double y2, platform::Colour c) {
                    const float a = static_cast<float>(x1), b = static_cast<float>(y1);
                    const float p = static_cast<float>(x2), q = static_cast<float>(y2);
                    target.Line(a, b, p, q, c);
                    platform::services().spiralLine(target, a, b, p, q, c);
                };
                switch (f.vVal4.Value()) {
                case 0: line(x, y, px, py, CurForeColor); break;
                case 1: {
                    const double o = DrawOffset;
                    line(x + o, y + o, px + o, py + o, CurBackColor);
                    line(x, y, px, py, CurForeColor);
                    break;
                }
                case 2: line(x, y, px, py, GradientColor); break;
                default: break;
                }
            }
            px = x;
            py = y;
        }
    });
}

} // namespace

void FrmCanvas::DrawSpiral(double& angle) { drawFigure(*this, PicPaint, angle, true); }

void FrmCanvas::DrawMiniSpiral(double& angle) { drawFigure(*this, pSpire, angle, false); }
