// The hints of the panel's controls under the pointer. Each control puts
// what it does into the help line lHelp, some also their name into lTell and
// their current value into their own tooltip. A few carry a joke, as tooltip
// or as help, in one paint mode only: the first hover in another mode clears
// it again. The texts are tables, one row per control, mode or condition.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"

#include <cstdint>
#include <iterator>

using namespace ModGarvoth;

namespace {
QString text(const char* s) { return QString::fromLatin1(s); }

// ---- the jokes, each in one mode only
constexpr const char* kHideJoke = "My toaster and I are no longer speaking. It knows what it did.";
constexpr const char* kHorizJoke = "Somewhere a penguin is wearing a tuxedo to a very casual party";
constexpr const char* kTellJoke = "I asked the fridge for advice. It gave me the cold shoulder.";
constexpr const char* kOpValsJoke = "Soup is just a salad that went swimming";
#define MODE_JOKE "My goldfish forgets everything in three seconds, and still beats me at chess"
#define X_JOKE "Penguins do have knees. They just never show them on a first date."
#define Y_PENCIL_JOKE "The moon called. It wants its cheese back."
#define Y_SPIRAL_JOKE "Lost socks leave the dryer to start new lives by the seaside"
#define FRAME_JOKE "The dishwasher joined a union and now wants weekends off"

// A gate on the window's state; the first row whose gate holds decides the
// help line, and a row without text leaves the line as it is.
using Gate = bool (*)(const FrmCanvas&);
struct GatedHint {
    Gate holds;
    const char* help;
};

bool always(const FrmCanvas&) { return true; }
template <std::uint8_t Mode>
bool inMode(const FrmCanvas&) { return PaintMode == Mode; }
bool statusJustReset(const FrmCanvas& f)
{
    return PaintMode == MirrorLine && f.lStats.Caption() == QLatin1String("Proceed...");
}
// The colour-variance bar's outline decides the text cover's hint.
bool varianceOutlineNotGrey(const FrmCanvas& f) { return f.Shadow(36).BorderColor() != panel::kOutlineNotInUse; }
bool helpShown(const FrmCanvas& f) { return f.lHelp.Visible(); }

#define X_HINT "X (left/right) location indicator - Tooltip displays Mouse Down X and Mouse Up X for reference"
#define Y_HINT "Y (up/down) location indicator - Tooltip displays Mouse Down Y and Mouse Up Y for reference"

constexpr GatedHint kDcolzHints[] = {{always, "Click to enable/disable Transient Color"}};
constexpr GatedHint kHoldHints[] = {{always,
        "Click to enable/disable Hold function (Continues draw width change until mouse button is released "
        "or Minimum/Maximum is reached)"}};
constexpr GatedHint kShaDrawHints[] = {{always, "Click to enable/disable drawing with text"}};
constexpr GatedHint kTxHints[] = {{always, "Click to engage/disengage random font size"}};
constexpr GatedHint kVertHints[] = {{always, "Click to engage/disengage vertical option"}};
constexpr GatedHint kShadHints[] = {{always,
        "Set font by clicking list (Right-click to toggle font options) Set font size with arrows - Enter "
        "text into text box - Checkbox enables/disables drawing with text"}};
constexpr GatedHint kFntHlpHints[] = {{always,
        "Click arrows to set font size Right-click to set font size to minimum (12)"}};
constexpr GatedHint kHideHints[] = {{always, "Click to enable/disable Hide Pointer On MouseDown"}};
constexpr GatedHint kHorizHints[] = {{always, "Click to engage/disengage horizontal option"}};
constexpr GatedHint kModeBHints[] = {
    {inMode<Eraser>, MODE_JOKE},
    {inMode<MirrorLine>, nullptr},
    {always, "Mode Display - Check here if unsure of current paint mode"},
};
constexpr GatedHint kStatsBHints[] = {
    {statusJustReset,
        "BOOORRRING! (But good for some things, I suppose)   Control Values Display - Displays value of last "
        "control change (Select a forecolor, hold Ctrl key and click to set as Caption Color)"},
    {always,
        "Control Values Display - Displays value of last control change (Select a forecolor, hold Ctrl key "
        "and click to set as Caption Color)"},
};
constexpr GatedHint kXbHints[] = {
    {inMode<CircleFX>, X_JOKE "     (" X_HINT ")"},
    {always, X_HINT},
};
constexpr GatedHint kYbHints[] = {
    {inMode<FreehandPencil>, Y_PENCIL_JOKE "     (" Y_HINT ")"},
    {inMode<FreehandSpiralz>, Y_SPIRAL_JOKE "     (" Y_HINT ")"},
    {always, Y_HINT},
};
constexpr GatedHint kTextHints[] = {
    {inMode<TextBrush>,
        "Set font size with lower arrows - Select font from list - Right checkbox enables gradient colors "
        "(Set gradient color with top arrows) Left checkbox enables random font size"},
    {inMode<Text3D>,
        "Move pointer over controls for instructions - Set font size with arrows - Hold CTRL key while "
        "moving pointer over control boxes to set Depth and X/Y axis (Right-click font list to toggle font "
        "options)"},
};
constexpr GatedHint kTcoverHints[] = {{varianceOutlineNotGrey, "Click left arrows to set gradient colors - Right arrows set brush interval"}};
constexpr GatedHint kValHints[] = {
    {inMode<MirrorLine>, FRAME_JOKE},
    {helpShown,
        "Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu"},
    {always,
        "Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu - Double-click to restore Instant Help"},
};

template <std::size_t N>
void showHint(FrmCanvas& f, const GatedHint (&rows)[N])
{
    for (const GatedHint& row : rows) {
        if (!row.holds(f))
            continue;
        if (row.help)
            f.lHelp.setCaption(text(row.help));
        return;
    }
}

// The control's tooltip is the joke in its mode and empty in every other.
void jokeTip(platform::Control& c, std::uint8_t mode, const char* joke)
{
    c.setToolTipText(PaintMode == mode ? text(joke) : QString());
}

// A hint that ends in a bar's current value.
struct ValueHint {
    const char* help;
    const char* tip;
    const char* tell;
};
constexpr ValueHint kIntervalHint = {
    "Click arrows to set interval (Lower values increase speed - 1 is fastest setting)    Current "
        "Interval : ",
    "Click arrows to set interval     Current Interval : ", "Interval Control"};
constexpr ValueHint kVarianceHint = {
    "Click arrows to set color variance (Higher values increase brilliance and extremes of color "
        "changes)   Current Color Variance : ",
    "Current Color Variance : ", "Color Variance Control"};

void showValueHint(FrmCanvas& f, const ValueHint& h, const platform::ScrollBar& bar, platform::Control& tipped)
{
    const QString v = QString::number(bar.Value());
    f.lHelp.setCaption(text(h.help) + v);
    tipped.setToolTipText(text(h.tip) + v);
    f.lTell.setCaption(text(h.tell));
}

// The help label's tooltip: a suggestion for the current mode. The first
// row of the mode whose check-box gate holds decides (-1: any value); a
// mode without a row leaves the tooltip as it was.
struct ModeTip {
    std::uint8_t mode;
    int ckVal;
    const char* tip;
};
constexpr ModeTip kModeTips[] = {
    {FreehandPencil, 0, "Pressing Keyboard ARROW keys while in different Color Modes produces stunning 3D images"},
    {FreehandPencil, 1, "Clicking the screen while holding ARROW keys will reset the Start point and drawing begins from "
        "that point"},
    {DrawLine, -1, "You can switch Color Option on-the-fly by pressing the 1 - 7 keys on your keyboard (NumLock and "
        "Numeric keys do the same"},
    {DrawShapes, -1, "Press the End and Home keys after setting focus on a control to instantly set their Maximum or "
        "Minimum value"},
    {AirBrush, -1, "Switching colors with the 1 - 7 number keys produces a rainbow effect while in Glow or Gradient "
        "Color Modes"},
    {ShadowDraw, -1, "Try different settings with the checkboxes to see the different color layering it can produce"},
    {MirrorLine, -1, "After drawing a set of lines, switch colors and draw another just a few pixels away from the first "
        "set"},
    {Eraser, -1, "By pressing the ARROW keys in different Color Modes, you can create a square 3D snake with the "
        "eraser!"},
    {Brushes, -1, "Set Brush to 1, interval to 120, Color Mode to Glow and scribble for a great effect"},
    {GradientSpheres, -1, "Set Limit to 160 and Step to 3 for a giant sphere (Limit AND Step together control overall diameter "
        "of spheres)"},
    {BoxesNBubblez, -1, "The Random Size checkbox simply exaggerates the size variation of boxes and bubblez"},
    {CrazyLinez, -1, "Try switching colors, lowering Draw Width and begin drawing exactly where you stopped before"},
    {CircleFX, -1, "Set Color to Blue, Depth to 5, Step to 2, Intensity to 7, then click paint area to see the effect"},
    {GeoSpiralz, -1, "To isolate the shadow spiral beneath the top spiral, set Style to 0 and redraw the spiral"},
    {PaintWithPix, -1, "Tuesday is just Monday wearing a fake moustache"},
    {FloodFill, -1, "A cactus is just a cucumber with trust issues"},
    {FreehandSpiralz, -1, "Press ARROW keys while drawing slowly in Radial Mode to create 3D effects"},
    {SelectAndClear, -1, "The kettle sings every morning and nobody ever claps"},
    {SelectRectangle, -1, "To make a Transparency selection, just right-click selection and the Transparency selection can be "
        "copied from the Transparency window"},
    {TextBrush, -1, "Try scribbling your text in a White gradient and then painting wavey lines in random colors with "
        "the same text"},
    {PasteImage, -1, "Stop before changing direction, press the SpaceBar, change colors and begin again"},
    {CrazyPencil, -1, "mY sAnDwIcH hAs A bEtTeR sOcIaL lIfE tHaN mE"},
    {MirrorDraw, -1, "To minimize jumping lines while mirror drawing, start drawing from the edge of the paint area"},
    {CanvasGradients, -1, "Set a square first, then overlay it will a circle for a cool effect"},
};

constexpr const char* kHelpLabelHint = "Instant Help... Read me for instructions - Read my tooltips for suggestions (Click arrow buttons to "
        "set focus, and use keyboard ARROW KEYS to make fast adjustments) - Right-click for Toolz menu - "
        "Double-click to hide Instant Help";
} // namespace

void FrmCanvas::ckDcolz_MouseMove(int, int, float, float) { showHint(*this, kDcolzHints); }
void FrmCanvas::ckHold_MouseMove(int, int, float, float) { showHint(*this, kHoldHints); }
void FrmCanvas::ckShaDraw_MouseMove(int, int, float, float) { showHint(*this, kShaDrawHints); }
void FrmCanvas::ckTx_MouseMove(int, int, float, float) { showHint(*this, kTxHints); }
void FrmCanvas::ckVert_MouseMove(int, int, float, float) { showHint(*this, kVertHints); }
void FrmCanvas::fShad_MouseMove(int, int, float, float) { showHint(*this, kShadHints); }
void FrmCanvas::lFntHlp_MouseMove(int, int, float, float) { showHint(*this, kFntHlpHints); }
void FrmCanvas::lModeB_MouseMove(int, int, float, float) { showHint(*this, kModeBHints); }
void FrmCanvas::lStatsB_MouseMove(int, int, float, float) { showHint(*this, kStatsBHints); }
void FrmCanvas::lXb_MouseMove(int, int, float, float) { showHint(*this, kXbHints); }
void FrmCanvas::lYb_MouseMove(int, int, float, float) { showHint(*this, kYbHints); }
void FrmCanvas::fText_MouseMove(int, int, float, float) { showHint(*this, kTextHints); }
void FrmCanvas::fTcover_MouseMove(int, int, float, float) { showHint(*this, kTcoverHints); }
void FrmCanvas::fVal_MouseMove(int, int, float, float) { showHint(*this, kValHints); }

void FrmCanvas::ckHide_MouseMove(int, int, float, float)
{
    showHint(*this, kHideHints);
    jokeTip(ckHide, GradientSpheres, kHideJoke);
}

void FrmCanvas::ckHoriz_MouseMove(int, int, float, float)
{
    showHint(*this, kHorizHints);
    jokeTip(ckHoriz, MirrorLine, kHorizJoke);
}

void FrmCanvas::lTell_MouseMove(int, int, float, float) { jokeTip(lTell, AirBrush, kTellJoke); }

void FrmCanvas::lOpVals_MouseMove(int, int, float, float)
{
    jokeTip(lOpVals, CircleFX, kOpValsJoke);
    ShowModeHelp();
}

void FrmCanvas::Form_MouseMove(int, int, float, float) { ShowModeHelp(); }

void FrmCanvas::fInt_MouseMove(int, int, float, float) { showValueHint(*this, kIntervalHint, vInt, fInt); }
void FrmCanvas::lVar_MouseMove(int, int, float, float) { showValueHint(*this, kVarianceHint, vVar, lVar); }

void FrmCanvas::lHelpb_MouseMove(int, int, float, float)
{
    lHelp.setCaption(text(kHelpLabelHint));
    for (const ModeTip& row : kModeTips) {
        if (row.mode == PaintMode && (row.ckVal < 0 || row.ckVal == ckVal.Value())) {
            lHelpb.setToolTipText(text(row.tip));
            return;
        }
    }
}

void FrmCanvas::wireHints()
{
    struct Wire {
        platform::Control& (*control)(FrmCanvas&);
        void (FrmCanvas::*handler)(int, int, float, float);
    };
#define HOVER(name) {[](FrmCanvas& f) -> platform::Control& { return f.name; }, &FrmCanvas::name##_MouseMove}
    static const Wire kWires[] = {
        HOVER(ckDcolz), HOVER(ckHold), HOVER(ckShaDraw), HOVER(ckTx), HOVER(ckVert),  HOVER(fShad),
        HOVER(ckHide),  HOVER(ckHoriz), HOVER(lTell),    HOVER(lOpVals), HOVER(fInt), HOVER(lVar),
        HOVER(lModeB),  HOVER(lStatsB), HOVER(lXb),      HOVER(lYb),   HOVER(fText),  HOVER(fTcover),
        HOVER(fVal),    HOVER(lHelpb),  HOVER(lFntHlp),
    };
#undef HOVER
    for (const Wire& w : kWires) {
        const auto handler = w.handler;
        w.control(*this).MouseMove = [this, handler](int b, int s, float x, float y) { (this->*handler)(b, s, x, y); };
    }
    MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
}
