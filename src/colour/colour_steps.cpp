// The colour-mode steps of the shared module.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/services.h"

#include <cmath>

namespace ModGarvoth {

namespace {
// floor(n * r) for a fresh random number r in [0, 1).
int draw(int n) { return static_cast<int>(std::floor(n * static_cast<double>(platform::services().rnd()))); }

std::int16_t& channel(int k) { return k == 0 ? CurRed : k == 1 ? CurGreen : CurBlue; }

// Up by amount while below 256, down while at least 20; otherwise unchanged
// (a step that would cross a bound is skipped, not clamped).
void moveChannel(std::int16_t& c, int direction, int amount)
{
    if (direction == 0 && c + amount < 256)
        c = static_cast<std::int16_t>(c + amount);
    else if (direction == 1 && c - amount >= 20)
        c = static_cast<std::int16_t>(c - amount);
}

void publish()
{
    FrmCanvas& f = frmCanvas();
    f.vRed.setValue(CurRed);
    f.vGrn.setValue(CurGreen);
    f.vBlu.setValue(CurBlue);
    CurForeColor = platform::RGB(f.vRed.Value(), f.vGrn.Value(), f.vBlu.Value());
    f.lColor.setBackColor(CurForeColor);
    f.lForclr.setBackColor(CurForeColor);
}
} // namespace

void StepRainbowColor(std::int16_t step)
{
    const int k = draw(3);
    const int d = draw(2);
    moveChannel(channel(k), d, step);
    publish();
}

void StepGlowColor(std::int16_t step)
{
    // The lead channel of each basic colour, and which channels follow it.
    struct Glow {
        std::int16_t* lead;
        bool red, green, blue;
    };
    const Glow glows[] = {
        {&CurBlue, true, true, true},   // White
        {&CurRed, true, false, false},  // Red
        {&CurGreen, false, true, false}, // Green
        {&CurBlue, false, false, true}, // Blue
        {&CurRed, true, true, false},   // Yellow
        {&CurBlue, false, true, true},  // Cyan
        {&CurBlue, true, false, true},  // Magenta
    };
    if (BaseColorIndex > 6)
        return;
    const Glow& g = glows[BaseColorIndex];
    const int d = draw(2);
    const int lead = *g.lead;
    int v;
    if (d == 0 && lead + step <= 255)
        v = lead + step;
    else if (d == 1 && lead - step >= 20)
        v = lead - step;
    else {
        publish();
        return;
    }
    CurRed = static_cast<std::int16_t>(g.red ? v : 0);
    CurGreen = static_cast<std::int16_t>(g.green ? v : 0);
    CurBlue = static_cast<std::int16_t>(g.blue ? v : 0);
    publish();
}

void StepTransientColor()
{
    const int k = draw(3);
    const int d = draw(2);
    const int a = draw(90);
    moveChannel(channel(k), d, a);
}

void ComputeGradientColor()
{
    const int i = GradientIntensity;
    switch (BaseColorIndex) {
    case 0: GradientColor = platform::RGB(i, i, i); break;
    case 1: GradientColor = platform::RGB(i, 0, 0); break;
    case 2: GradientColor = platform::RGB(0, i, 0); break;
    case 3: GradientColor = platform::RGB(0, 0, i); break;
    case 4: GradientColor = platform::RGB(i, i, 0); break;
    case 5: GradientColor = platform::RGB(0, i, i); break;
    case 6: GradientColor = platform::RGB(i, 0, i); break;
    default: break;
    }
}

} // namespace ModGarvoth
