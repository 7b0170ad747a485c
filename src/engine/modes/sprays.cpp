// The timed modes: AirBrush sprays dots round the pointer, Brushes repeats a
// brush stamp, Boxes N Bubblez scatters box shapes or bubbles, Text Brush
// prints the text panel's text; each repeated by its timer while the left
// button is held.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"
#include "platform/services.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

using namespace ModGarvoth;
using namespace engine::kit;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

namespace {
// Directions are drawn over 2 pi + 1 radians, so the first radian comes up
// twice as often as the others.
constexpr double kSprayTurn = 7.28318530717958;
// One unit of spread: an airbrush dot, a bubble.
constexpr double kAirStep = 18, kBubbleStep = 180;

double rnd() { return platform::services().rnd(); }

// A point scattered round (LastX, LastY): a whole number of steps out, 0 to
// AirSpread, in a random direction.
void scatter(const FrmCanvas& f, double step, double& x, double& y)
{
    const double d = step * std::floor(rnd() * (f.AirSpread + 1));
    const double a = rnd() * kSprayTurn;
    x = LastX + d * std::cos(a);
    y = LastY - d * std::sin(a);
}

using Stamp = platform::Services::Stamp;

void stamp(FrmCanvas& f, Stamp kind)
{
    platform::services().stamping(kind);
    if (kind == Stamp::Brush)
        f.DrawBrushStamp();
    else
        f.DrawBoxShape();
}
} // namespace

void FrmCanvas::RandomSizeStep(ScrollBar& bar)
{
    // The walk drifts up to two past the bar's top; it is held at the top so
    // that every tick still stamps.
    const int top = std::max(bar.Min(), bar.Max());
    const int v = static_cast<int>(std::floor(bar.Value() * rnd() + 3));
    bar.setValue(std::min(v, top));
}

void FrmCanvas::TextBrushPrint()
{
    ApplyColourMode();
    PicPaint.setForeColor(CurForeColor);
    if (ckTx.Value() == 1) {
        PicPaint.setFontSize(std::floor(9 * rnd() + vFont.Value() - 4));
        // A print at the left edge is where the last print's line ended:
        // with a random size the text waits for the next move.
        if (PicPaint.CurrentX() == 0)
            return;
    } else {
        PicPaint.setFontSize(vFont.Value());
    }
    // Each line of the text starts at the print position's x, one below the
    // other; afterwards the position is at the left edge under the text.
    PicPaint.Print(Text1.Text());
    if (ckTxGrad.Value() == 1) {
        BaseColorIndex = static_cast<std::uint8_t>(std::floor(6 * rnd() + 1));
        tGrad.setEnabled(true);
    }
}

// Each timer belongs to one mode and runs that mode's tick, so it draws what
// it was started for whatever the mode is when it fires.
void FrmCanvas::tAir_Timer() { ModeTick(AirBrush); }
void FrmCanvas::tBrushTime_Timer() { ModeTick(Brushes); }
void FrmCanvas::tBrush_Timer() { ModeTick(BoxesNBubblez); }
void FrmCanvas::tGrdTx_Timer() { ModeTick(TextBrush); }

namespace engine {

namespace {

// ---- AirBrush (3)

void airBrushPress(FrmCanvas& f, float, float)
{
    f.tAir.setEnabled(true);
    f.ApplyColourMode();
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

void airBrushDrag(FrmCanvas& f, float, float)
{
    f.ApplyColourMode();
    LastX = f.PointX;
    LastY = static_cast<float>(f.PointY);
}

bool airBrushRelease(FrmCanvas& f, float, float)
{
    f.tAir.setEnabled(false);
    return false;
}

void airBrushTick(FrmCanvas& f)
{
    double x = 0, y = 0;
    scatter(f, kAirStep, x, y);
    f.PicPaint.setDrawWidth(PenWidth);
    f.PicPaint.PSet(static_cast<float>(x), static_cast<float>(y), CurForeColor);
}

// ---- Brushes (7)

void brushesPress(FrmCanvas& f, float, float)
{
    f.PicPaint.setDrawWidth(PenWidth);
    stamp(f, Stamp::Brush);
}

void brushesDrag(FrmCanvas& f, float, float)
{
    if (f.ckVal.Value() != 1)
        return;
    f.PicPaint.setDrawWidth(PenWidth);
    f.tBrushTime.setEnabled(true);
}

bool brushesRelease(FrmCanvas& f, float, float)
{
    f.tBrushTime.setEnabled(false);
    return false;
}

void brushesTick(FrmCanvas& f)
{
    f.ApplyColourMode();
    if (f.ckVal2.Value() == 1)
        f.RandomSizeStep(f.vVal2);
    stamp(f, Stamp::Brush);
}

// ---- Boxes N Bubblez (9)

void bubblezPress(FrmCanvas& f, float x, float y)
{
    f.tBrush.setEnabled(true);
    LastX = x;
    LastY = y;
}

void bubblezDrag(FrmCanvas&, float x, float y)
{
    LastX = x;
    LastY = y;
}

bool bubblezRelease(FrmCanvas& f, float, float)
{
    f.tBrush.setEnabled(false);
    return false;
}

void bubblezTick(FrmCanvas& f)
{
    f.ApplyColourMode();
    if (f.ckVal.Value() != 1) {
        if (f.ckVal2.Value() == 1)
            f.RandomSizeStep(f.vVal1);
        f.BoxShape = static_cast<std::uint8_t>(std::floor(rnd() * 17 + 1));
        stamp(f, Stamp::Box);
        return;
    }
    double x = 0, y = 0;
    scatter(f, kBubbleStep, x, y);
    const double radius = std::floor(f.vVal2.Value() * rnd() + 120);
    f.PicPaint.Circle(static_cast<float>(x), static_cast<float>(y), radius, CurForeColor, {}, {},
                      f.vVal3.Value() / 6.0);
}

// ---- Text Brush (20)

void textPosition(FrmCanvas& f, float x, float y)
{
    // The text starts a little left of the pointer, its top at the pointer.
    f.PicPaint.setCurrentX(x - 100);
    f.PicPaint.setCurrentY(y);
}

void printOrRepeat(FrmCanvas& f)
{
    if (f.ckFreeTx.Value() == 0)
        f.tGrdTx.setEnabled(true);
    else
        f.TextBrushPrint();
}

void textBrushPress(FrmCanvas& f, float x, float y)
{
    textPosition(f, x, y);
    const QString font = f.lstFont.Text();
    if (font.isEmpty())
        return;
    f.PicPaint.setFontName(font);
    printOrRepeat(f);
}

void textBrushDrag(FrmCanvas& f, float x, float y)
{
    textPosition(f, x, y);
    printOrRepeat(f);
}

bool textBrushRelease(FrmCanvas& f, float, float)
{
    f.tGrdTx.setEnabled(false);
    return false;
}

void textBrushTick(FrmCanvas& f) { f.TextBrushPrint(); }

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void airBrushSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("AirBrush"));
    f.ShowValue1();
    setBar(f.vVal1, 160, 1, f.AirSpread, 1);
    inUse(f, {1});
    option(f, f.ckVal2, 34);
    f.fInt.setVisible(true);
    f.vInt.setValue(1);
    f.tAir.setInterval(f.vInt.Value());
    colourArrows(f);
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    ending(f, 0, kProceed);
}

void brushesSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Brushes"));
    f.ShowValue1();
    setBar(f.vVal1, 55, 0, 0, 1);
    f.ShowValue2();
    setBar(f.vVal2, 20, 1, 4, 1);
    f.fInt.setVisible(true);
    option(f, f.ckVal, 24, 1);
    option(f, f.ckVal2, 34);
    colourArrows(f);
    inUse(f, {1, 2});
    ending(f, 0, QStringLiteral("Horizontal"));
}

void bubblezSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Boxes N Bubblez"));
    f.ShowValue1();
    setBar(f.vVal1, 12, 1, 2, 1);
    f.ShowValue2();
    setBar(f.vVal2, 960, 120, 240, 20);
    f.ShowValue3();
    setBar(f.vVal3, 24, 3, 6, 1);
    f.vVal2.setEnabled(false);
    f.vVal3.setEnabled(false);
    f.ckVal.setVisible(true);
    f.ckVal.setValue(0);
    inUse(f, {24});
    shown(f, {24});
    option(f, f.ckVal2, 34, 1);
    inUse(f, {1});
    notInUse(f, {2, 3});
    f.HelpLayout = 1;
    f.LayoutHelpPanel();
    f.fInt.setVisible(true);
    colourArrows(f);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void textBrushSettings(FrmCanvas& f)
{
    f.fText.setVisible(true);
    f.fTcover.setVisible(true);
    f.lstFont.setListIndex(0);
    f.fInt.setVisible(true);
    f.vInt.setValue(200);
    f.fPencil.setVisible(false);
    colourArrows(f);
    f.lMode.setCaption(QStringLiteral("Text Brush"));
    f.ckTx.setVisible(true);
    f.lHelp.setCaption(QString());
}

// Bar 1 of AirBrush: the spread.
void airBrushBar1(FrmCanvas& f, int v, bool)
{
    f.AirSpread = static_cast<std::int16_t>(v);
    f.lStats.setCaption(text("Spread : ") + num(v));
    f.lVal1.setToolTipText(text("Spead : ") + num(v));
    f.lHelp.setCaption(text("Click arrows to set Spread    Current Spread : ") + num(v));
}

// Bars 1 and 2 of Brushes: the brush and its size.
void brushesBar1(FrmCanvas& f, int v, bool)
{
    f.BrushShape = platform::CByte(v);
    f.ShowBrushShapeName();
}

void brushesBar2(FrmCanvas& f, int v, bool)
{
    reportBar2(f, v, "Size : ", "Brush Size : ", "Click arrows to set Brush size   Current Size : ");
}

// Bars 1 and 2 of Boxes N Bubblez: the box size or the bubbles' spread, and
// the bubbles' largest size.
void bubblezBar1(FrmCanvas& f, int v, bool)
{
    if (f.ckVal.Value() == 0) {
        f.lStats.setCaption(text("Box Size : ") + num(v));
    } else if (f.ckVal.Value() == 1) {
        f.AirSpread = static_cast<std::int16_t>(v);
        f.lStats.setCaption(text("Spread : ") + num(v));
    }
}

void bubblezBar2(FrmCanvas& f, int v, bool)
{
    if (f.ckVal.Value() == 1)
        reportBar2(f, v, "Max Size : ", "Max Size : ", "Click arrows to set Maximum Size   Current Max : ");
}

// Brushes' upper option: a stamp per click, or drawing with stamps.
void brushesCheck(FrmCanvas& f, bool on) { status(f, on, "Click", "Draw"); }

// Boxes N Bubblez's upper option: boxes, or bubbles with their own bars.
void bubblezCheck(FrmCanvas& f, bool on)
{
    status(f, on, "Boxes", "Bubblez");
    f.lHelp.setCaption(f.lStats.Caption());
    f.Shadow(2).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    f.vVal2.setEnabled(on);
    f.Shadow(3).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    f.vVal3.setEnabled(on);
}

// ---- the texts

// The instant help.
const HelpRow kAirBrushHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Hold left mouse button to draw with airbrush - Set spread using top arrows - Select "
                    "colors below  - Set Color Mode below - Set Interval below - Set draw width with large "
                    "arrows OR keyboard ARROW keys (Upper checkbox engages Spread control while using ARROW "
                    "keys to draw) Right-click paint area to UNDO last paint action")},
};

const HelpRow kBrushesHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Select brush with top arrows - Set size with lower arrows - Checkbox toggles click or "
                    "draw - Set draw interval below - Select colors below - Set Color Mode below - Set draw "
                    "width below OR use keyboard ARROW keys - Right-click paint area to UNDO last paint action")},
};

const HelpRow kBubblezHelp[] = {
    {HelpKey::Check, 0, -1,
     QStringLiteral("Set Box size with Top arrows - Select colors below - Set Color Mode below  - Set interval "
                    "below - Checkbox enables Bubble Brush - Right-click paint area to UNDO last paint action")},
    {HelpKey::Check, 1, -1,
     QStringLiteral("Set Spread with top arrows - Set size with middle arrows - Set Aspect Ratio with lowest "
                    "arrows - Select colors below - Set Color Mode below  - Set interval below - Checkbox "
                    "enables Box Brush - Right-click paint area to UNDO last paint action")},
};

const HelpRow kTextBrushHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Set colors and Color Mode below - Set interval below - Select font from list - Enter text "
                    "into textbox - Set font size with arrows OR use keyboard ARROW keys to change font size "
                    "on-the-fly - Right-click paint area to Undo")},
};

// The value-bar labels' hints.
constexpr BarHint kAirBrushBar1[] = {
    {-1, -1, nullptr,
     "Click arrows to set AirBrush Spread    Current Spread : ", Shown::Value, nullptr, "Spread : ", Shown::Value},
};
constexpr BarHint kBrushesBar1[] = {
    // The bar's own change names the brush in the status line.
    {-1, -1, nullptr, "Click arrows to select Brush", Shown::Nothing, nullptr, "", Shown::Nothing},
};
constexpr BarHint kBrushesBar2[] = {
    {-1, -1, nullptr,
     "Click arrows to set Brush size   Current Size : ", Shown::Value, nullptr, "Brush Size : ", Shown::Value},
};
constexpr BarHint kBubblezBar1[] = {
    {0, -1, nullptr,
     "Click arrows to set Box Size    Current Size : ", Shown::Value, nullptr, "Box Size : ", Shown::Value},
    {1, -1, nullptr,
     "Click arrows to set Bubble spread    Current Spread : ", Shown::Value, nullptr, "Spread : ", Shown::Value},
};
constexpr BarHint kBubblezBar2[] = {
    {-1, -1, nullptr,
     "Click arrows to set Maximum Size   Current Max : ", Shown::Value, nullptr, "Max Size : ", Shown::Value},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kAirBrushTips[] = {
    {-1, "Switching colors with the 1 - 7 number keys produces a rainbow effect while in Glow or Gradient "
        "Color Modes"},
};
constexpr ControlHint kAirBrushHints[] = {
    {HintAt::lTell, "I asked the fridge for advice. It gave me the cold shoulder."},
};
constexpr HelpTip kBrushesTips[] = {
    {-1, "Set Brush to 1, interval to 120, Color Mode to Glow and scribble for a great effect"},
};
constexpr HelpTip kBubblezTips[] = {
    {-1, "The Random Size checkbox simply exaggerates the size variation of boxes and bubblez"},
};
constexpr ControlHint kBubblezHints[] = {
    {HintAt::ckVal2, "That's no moon..."},
    {HintAt::pColor, "Eighteen flavours, no calories"},
};
constexpr HelpTip kTextBrushTips[] = {
    {-1, "Try scribbling your text in a White gradient and then painting wavey lines in random colors with "
        "the same text"},
};
constexpr ControlHint kTextBrushHints[] = {
    {HintAt::fText, 
        "Set font size with lower arrows - Select font from list - Right checkbox enables gradient colors "
        "(Set gradient color with top arrows) Left checkbox enables random font size"},
    {HintAt::lColorVal, "Pick a colour, any colour"},
};

// The option boxes' hints.
constexpr OptionHint kAirBrushOption2Hint{
    "Click to enable Spread control while controlling draw width with ARROW keys",
    "Click to disable Spread control while controlling draw width with ARROW keys",
};
constexpr OptionHint kBrushesOptionHint{
    "Click to enable draw mode",
    "Click to disable draw mode",
};
constexpr OptionHint kBrushesOption2Hint{
    "Click to randomize size",
    "Click to disable random size",
};
constexpr OptionHint kBubblezOptionHint{
    "Click to enable Bubblez",
    "Click to enable Boxes",
};
constexpr OptionHint kBubblezOption2Hint{
    "Click to increase random size",
    "Click to decrease random size",
};

} // namespace

const ModeSheet airBrushSheet{
    .canvas = {.press = airBrushPress, .drag = airBrushDrag, .release = airBrushRelease, .tick = airBrushTick,
               .key = kit::widthKey},
    .settings = airBrushSettings,
    .bars = {airBrushBar1},
    .help = kAirBrushHelp,
    .barHints = {kAirBrushBar1},
    .ckVal2Hint = kAirBrushOption2Hint,
    .helpTips = kAirBrushTips,
    .hints = kAirBrushHints,
};

const ModeSheet brushesSheet{
    .canvas = {.press = brushesPress, .drag = brushesDrag, .release = brushesRelease, .tick = brushesTick,
               .key = kit::widthKey},
    .settings = brushesSettings,
    .bars = {brushesBar1, brushesBar2},
    .ckVal = brushesCheck,
    .help = kBrushesHelp,
    .barHints = {kBrushesBar1, kBrushesBar2},
    .ckValHint = kBrushesOptionHint,
    .ckVal2Hint = kBrushesOption2Hint,
    .helpTips = kBrushesTips,
};

const ModeSheet boxesNBubblezSheet{
    .canvas = {.press = bubblezPress, .drag = bubblezDrag, .release = bubblezRelease, .tick = bubblezTick,
               .key = kit::widthKey},
    .settings = bubblezSettings,
    .bars = {bubblezBar1, bubblezBar2, aspectBar},
    .ckVal = bubblezCheck,
    .help = kBubblezHelp,
    .barHints = {kBubblezBar1, kBubblezBar2, kAspectHints},
    .ckValHint = kBubblezOptionHint,
    .ckVal2Hint = kBubblezOption2Hint,
    .helpTips = kBubblezTips,
    .hints = kBubblezHints,
};

const ModeSheet textBrushSheet{
    .canvas = {.press = textBrushPress, .drag = textBrushDrag, .release = textBrushRelease, .tick = textBrushTick,
               .key = kit::widthKey},
    .settings = textBrushSettings,
    .widthStepsFont = true,
    .help = kTextBrushHelp,
    .helpTips = kTextBrushTips,
    .hints = kTextBrushHints,
};

} // namespace engine
