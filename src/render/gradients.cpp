// The gradient fills: diamonds and nested boxes over the basic-colour ramps.
// Each family is one function; the members only pick the target and the ramp.
#include "app/frm_canvas.h"
#include "platform/errors.h"

#include <cstdint>

namespace {

using platform::Colour;
using platform::PictureBox;

// A basic colour's ramp: which channels carry the intensity.
struct Ramp {
    bool red, green, blue;
    // RGB takes a channel above 255 as 255.
    Colour at(int c) const { return platform::RGB(red ? c : 0, green ? c : 0, blue ? c : 0); }
};
constexpr Ramp kGrey{true, true, true}, kRed{true, false, false}, kGreen{false, true, false},
    kBlue{false, false, true}, kYellow{true, true, false}, kCyan{false, true, true}, kMagenta{true, false, true};

// 256 diamond outlines from the midpoints of the target's edges in to its
// centre, black outside rising to the ramp's 254 at the centre. The colour is
// set after each ring, so the two outer rings are black. The target is
// neither cleared nor committed: the corners outside keep what they showed.
// The rings are drawn in one go, without letting input in (they take
// milliseconds); what changed reaches the screen as one update afterwards.
void diamondGradient(PictureBox& target, int drawWidth, Ramp ramp)
{
    platform::Trap([&] {
        const float cx = static_cast<float>(target.Width() / 2);
        const float cy = static_cast<float>(target.Height() / 2);
        target.setDrawWidth(drawWidth);
        target.setForeColor(0);
        const auto v = [](double d) { return static_cast<float>(d); };
        int c = 0;
        for (int i = 255; i >= 0; --i) {
            const double t = i / 255.0;
            // L, T, R, B and back to L, each segment going on from the last.
            target.Line(v((1 - t) * cx), cy, cx, v((1 - t) * cy));
            target.Line(target.CurrentX(), target.CurrentY(), v((1 + t) * cx), cy);
            target.Line(target.CurrentX(), target.CurrentY(), cx, v((1 + t) * cy));
            target.Line(target.CurrentX(), target.CurrentY(), v((1 - t) * cx), cy);
            target.setForeColor(ramp.at(c));
            ++c;
        }
    });
}

// 101 nested filled boxes over the target's scale, cleared first: black at
// the border, step more per box towards the centre, each channel held at 255.
// The step is read for every box; the pen width is the target's own. The
// canvas and the floating box are filled alike: only the target differs.
void boxGradient(PictureBox& target, const std::uint8_t& step, Ramp ramp)
{
    platform::Trap([&] {
        target.Cls();
        const float cx = static_cast<float>(target.ScaleWidth() / 2);
        const float cy = static_cast<float>(target.ScaleHeight() / 2);
        int c = 0;
        for (int i = 100; i >= 0; --i) {
            const double t = i / 100.0;
            target.setForeColor(ramp.at(c));
            c += step;
            target.Line(static_cast<float>((1 - t) * cx), static_cast<float>((1 - t) * cy),
                        static_cast<float>((1 + t) * cx), static_cast<float>((1 + t) * cy), {}, PictureBox::Box::BF);
        }
    });
}

constexpr int kCanvasDiamondWidth = 8, kFloatDiamondWidth = 2;

} // namespace

void FrmCanvas::DrawDiamondGradientGrey() { diamondGradient(PicPaint, kCanvasDiamondWidth, kGrey); }
void FrmCanvas::DrawDiamondGradientRed() { diamondGradient(PicPaint, kCanvasDiamondWidth, kRed); }
void FrmCanvas::DrawDiamondGradientGreen() { diamondGradient(PicPaint, kCanvasDiamondWidth, kGreen); }
void FrmCanvas::DrawDiamondGradientBlue() { diamondGradient(PicPaint, kCanvasDiamondWidth, kBlue); }
void FrmCanvas::DrawDiamondGradientYellow() { diamondGradient(PicPaint, kCanvasDiamondWidth, kYellow); }
void FrmCanvas::DrawDiamondGradientCyan() { diamondGradient(PicPaint, kCanvasDiamondWidth, kCyan); }
void FrmCanvas::DrawDiamondGradientMagenta() { diamondGradient(PicPaint, kCanvasDiamondWidth, kMagenta); }

void FrmCanvas::DrawMiniDiamondGradientGrey() { diamondGradient(pSpire, kFloatDiamondWidth, kGrey); }
void FrmCanvas::DrawMiniDiamondGradientRed() { diamondGradient(pSpire, kFloatDiamondWidth, kRed); }
void FrmCanvas::DrawMiniDiamondGradientGreen() { diamondGradient(pSpire, kFloatDiamondWidth, kGreen); }
void FrmCanvas::DrawMiniDiamondGradientBlue() { diamondGradient(pSpire, kFloatDiamondWidth, kBlue); }
void FrmCanvas::DrawMiniDiamondGradientYellow() { diamondGradient(pSpire, kFloatDiamondWidth, kYellow); }
void FrmCanvas::DrawMiniDiamondGradientCyan() { diamondGradient(pSpire, kFloatDiamondWidth, kCyan); }
void FrmCanvas::DrawMiniDiamondGradientMagenta() { diamondGradient(pSpire, kFloatDiamondWidth, kMagenta); }

void FrmCanvas::DrawBoxGradientGrey() { boxGradient(PicPaint, SquaresIntensity, kGrey); }
void FrmCanvas::DrawBoxGradientRed() { boxGradient(PicPaint, SquaresIntensity, kRed); }
void FrmCanvas::DrawBoxGradientGreen() { boxGradient(PicPaint, SquaresIntensity, kGreen); }
void FrmCanvas::DrawBoxGradientBlue() { boxGradient(PicPaint, SquaresIntensity, kBlue); }
void FrmCanvas::DrawBoxGradientYellow() { boxGradient(PicPaint, SquaresIntensity, kYellow); }
void FrmCanvas::DrawBoxGradientCyan() { boxGradient(PicPaint, SquaresIntensity, kCyan); }
void FrmCanvas::DrawBoxGradientMagenta() { boxGradient(PicPaint, SquaresIntensity, kMagenta); }

void FrmCanvas::DrawMiniBoxGradientGrey() { boxGradient(pSpire, SquaresIntensity, kGrey); }
void FrmCanvas::DrawMiniBoxGradientRed() { boxGradient(pSpire, SquaresIntensity, kRed); }
void FrmCanvas::DrawMiniBoxGradientGreen() { boxGradient(pSpire, SquaresIntensity, kGreen); }
void FrmCanvas::DrawMiniBoxGradientBlue() { boxGradient(pSpire, SquaresIntensity, kBlue); }
void FrmCanvas::DrawMiniBoxGradientYellow() { boxGradient(pSpire, SquaresIntensity, kYellow); }
void FrmCanvas::DrawMiniBoxGradientCyan() { boxGradient(pSpire, SquaresIntensity, kCyan); }
void FrmCanvas::DrawMiniBoxGradientMagenta() { boxGradient(pSpire, SquaresIntensity, kMagenta); }
