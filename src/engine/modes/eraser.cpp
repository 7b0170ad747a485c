// Eraser: filled squares of the eraser size centred on the pointer, with the
// outline shErase following it. The press square is in the colour option
// box's colour, the drag squares in the working colour.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/style_constants.h"

using namespace ModGarvoth;
using namespace engine::kit;
using platform::PictureBox;

namespace engine {

namespace {

// The outline's Width is the eraser size, used for both sides.
void centreOutline(FrmCanvas& f, float x, float y)
{
    const double s = f.shErase.Width();
    f.shErase.setLeft(x - s / 2);
    f.shErase.setTop(y - s / 2);
}

void eraserPress(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.shErase.setBorderColor(platform::kSilver);
    f.shErase.setBackColor(f.lColor.BackColor());
    centreOutline(f, x, y);
    const platform::Shape& e = f.shErase;
    // Drawn at the pen width, so the square spills up to half of it past the outline.
    f.PicPaint.Line(e.Left(), e.Top(), e.Left() + e.Width(), e.Top() + e.Height(), e.BackColor(), PictureBox::Box::BF);
    f.shErase.setVisible(true);
}

void eraserDrag(FrmCanvas& f, float x, float y)
{
    f.ApplyColourMode();
    centreOutline(f, x, y);
    const double s = f.shErase.Width();
    const double left = f.shErase.Left(), top = f.shErase.Top();
    f.PicPaint.Line(left, top, left + s, top + s, CurForeColor, PictureBox::Box::BF);
}

bool eraserRelease(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    f.shErase.setVisible(false);
    return false;
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void eraserSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Eraser"));
    f.ShowValue1();
    setBar(f.vVal1, 1600, 20, 120, 10);
    inUse(f, {1});
    f.shErSize.setVisible(true);
    f.shErSize.setWidth(f.vVal1.Value());
    f.shErSize.setHeight(f.shErSize.Width());
    f.shErSize.setBorderColor(CurForeColor);
    f.shErSize.setFillStyle(platform::FillStyle::Solid);
    f.shErSize.setFillColor(CurForeColor);
    f.shErase.setBorderWidth(1);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    colourArrows(f);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

// Bar 1: the eraser's size, on its outline and on the panel's swatch.
void eraserBar1(FrmCanvas& f, int v, bool scrolling)
{
    f.shErSize.setWidth(v);
    f.shErSize.setHeight(f.shErSize.Width());
    f.shErase.setWidth(v);
    f.shErase.setHeight(f.shErase.Width());
    if (scrolling) {
        f.lStats.setCaption(text("Eraser : ") + num(v));
    } else {
        f.lStats.setCaption(text("Eraser size: ") + tenths(v));
        f.lVal1.setToolTipText(text("Eraser size : ") + tenths(v));
        f.lHelp.setCaption(text("Click arrows to set Eraser size    Curren Eraser size : ") + tenths(v));
    }
}

// ---- the texts

// The instant help.
const HelpRow kEraserHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Hold left mouse button to erase - Set size using arrows at top - Select colors below OR "
                    "hold Ctrl key and right-click paint area for custom eraser color - Right-click paint area "
                    "to UNDO last paint action")},
};

// The value-bar labels' hints.
constexpr BarHint kEraserBar1[] = {
    {-1, -1, nullptr,
     "Click arrows to set Eraser size    Curren Eraser size : ", Shown::Tenths, nullptr, "Eraser size : ",
     Shown::Tenths},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kEraserTips[] = {
    {-1, "By pressing the ARROW keys in different Color Modes, you can create a square 3D snake with the "
        "eraser!"},
};
constexpr ControlHint kEraserHints[] = {
    {HintAt::lModeB, "My goldfish forgets everything in three seconds, and still beats me at chess"},
    {HintAt::lBg, "Erasing is just painting with regret"},
};

} // namespace

const ModeSheet eraserSheet{
    .canvas = {.press = eraserPress, .drag = eraserDrag, .release = eraserRelease, .key = kit::widthKey},
    .settings = eraserSettings,
    .bars = {eraserBar1},
    .help = kEraserHelp,
    .barHints = {kEraserBar1},
    .helpTips = kEraserTips,
    .hints = kEraserHints,
};

} // namespace engine
