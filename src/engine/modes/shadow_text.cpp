// Shadow Text: the text box's text printed at the pointer in the working
// colour over a copy in the back colour, shifted by the shadow offset.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/units.h"

using namespace ModGarvoth;
using namespace engine::kit;

namespace engine {

namespace {

void printWithShadow(FrmCanvas& f, float x, float y)
{
    f.ApplyColourMode();
    platform::PictureBox& p = f.PicPaint;
    p.setCurrentX(x);
    p.setCurrentY(y);
    const std::int32_t sx = platform::CLng(p.CurrentX() + f.ShadowOffsetX);
    const std::int32_t sy = platform::CLng(p.CurrentY() + f.ShadowOffsetY);
    p.setCurrentX(sx);
    p.setCurrentY(sy);
    p.setForeColor(CurBackColor);
    p.Print(f.Text2.Text());
    p.setForeColor(CurForeColor);
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(f.Text2.Text());
}

void shadowTextPress(FrmCanvas& f, float x, float y) { printWithShadow(f, x, y); }

void shadowTextDrag(FrmCanvas& f, float x, float y)
{
    if (f.ckShaDraw.Value() == 1)
        printWithShadow(f, x, y);
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void shadowTextSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Shadow Text"));
    f.HelpLayout = 4;
    f.LayoutHelpPanel();
    f.fShad.setVisible(true);
    f.lStats.setCaption(kProceed);
    colourArrows(f);
    f.lHelp.setCaption(QString());
}

// ---- the texts

// The instant help.
const HelpRow kShadowTextHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Set Shadow Text with control panel - Checkbox enables/disables drawing with text - "
                    "Right-click paint area to Undo")},
};

} // namespace

const ModeSheet shadowTextSheet{
    .canvas = {.press = shadowTextPress, .drag = shadowTextDrag},
    .settings = shadowTextSettings,
    .help = kShadowTextHelp,
};

} // namespace engine
