// The hints of the panel's controls under the pointer. Each control puts
// what it does into the help line lHelp, some also their name into lTell and
// their current value into their own tooltip. What a control says in one
// paint mode only (a joke, as tooltip or as help, or the mode's own
// instructions) is that mode's sheet's and comes before the control's own
// rows; the first hover in another mode clears a joke tooltip again. The
// texts are tables, one row per control or condition.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "panel/outline.h"

#include <span>

using namespace ModGarvoth;

namespace {
QString text(const char* s) { return QString::fromLatin1(s); }

// A gate on the window's state; the first row whose gate holds decides the
// help line, and a row without text leaves the line as it is.
using Gate = bool (*)(const FrmCanvas&);
struct GatedHint {
    Gate holds;
    const char* help;
};

bool always(const FrmCanvas&) { return true; }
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
    {always, "Mode Display - Check here if unsure of current paint mode"},
};
constexpr GatedHint kStatsBHints[] = {
    {always,
        "Control Values Display - Displays value of last control change (Select a forecolor, hold Ctrl key "
        "and click to set as Caption Color)"},
};
constexpr GatedHint kTcoverHints[] = {{varianceOutlineNotGrey, "Click left arrows to set gradient colors - Right arrows set brush interval"}};
constexpr GatedHint kValHints[] = {
    {helpShown,
        "Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu"},
    {always,
        "Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu - Double-click to restore Instant Help"},
};

void showHint(FrmCanvas& f, std::span<const GatedHint> rows)
{
    for (const GatedHint& row : rows) {
        if (!row.holds(f))
            continue;
        if (row.help)
            f.lHelp.setCaption(text(row.help));
        return;
    }
}

// The mode's own line first: a row without text leaves the line as it is.
void showHint(FrmCanvas& f, engine::HintAt at, std::span<const GatedHint> rows)
{
    if (const engine::ControlHint* own = engine::modeHint(at)) {
        if (own->text)
            f.lHelp.setCaption(text(own->text));
        return;
    }
    showHint(f, rows);
}

// The coordinate labels: a mode's joke goes before the label's own hint,
// which follows in brackets.
void coordinateHint(FrmCanvas& f, engine::HintAt at, const char* hint)
{
    const engine::ControlHint* joke = engine::modeHint(at);
    if (joke && joke->text)
        f.lHelp.setCaption(text(joke->text) + text("     (") + text(hint) + text(")"));
    else
        f.lHelp.setCaption(text(hint));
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
void FrmCanvas::lModeB_MouseMove(int, int, float, float) { showHint(*this, engine::HintAt::lModeB, kModeBHints); }
void FrmCanvas::lXb_MouseMove(int, int, float, float) { coordinateHint(*this, engine::HintAt::lXb, X_HINT); }
void FrmCanvas::lYb_MouseMove(int, int, float, float) { coordinateHint(*this, engine::HintAt::lYb, Y_HINT); }
void FrmCanvas::fText_MouseMove(int, int, float, float) { showHint(*this, engine::HintAt::fText, {}); }
void FrmCanvas::fTcover_MouseMove(int, int, float, float) { showHint(*this, kTcoverHints); }
void FrmCanvas::fVal_MouseMove(int, int, float, float) { showHint(*this, engine::HintAt::fVal, kValHints); }

void FrmCanvas::lStatsB_MouseMove(int, int, float, float)
{
    // The mode's own line only while the status line still shows the panel's reset.
    if (lStats.Caption() == QLatin1String("Proceed..."))
        showHint(*this, engine::HintAt::lStatsB, kStatsBHints);
    else
        showHint(*this, kStatsBHints);
}

void FrmCanvas::ckHide_MouseMove(int, int, float, float)
{
    showHint(*this, kHideHints);
    ckHide.setToolTipText(engine::modeTip(engine::HintAt::ckHide));
}

void FrmCanvas::ckHoriz_MouseMove(int, int, float, float)
{
    showHint(*this, kHorizHints);
    ckHoriz.setToolTipText(engine::modeTip(engine::HintAt::ckHoriz));
}

void FrmCanvas::lTell_MouseMove(int, int, float, float)
{
    lTell.setToolTipText(engine::modeTip(engine::HintAt::lTell));
}

void FrmCanvas::lOpVals_MouseMove(int, int, float, float)
{
    lOpVals.setToolTipText(engine::modeTip(engine::HintAt::lOpVals));
    ShowModeHelp();
}

void FrmCanvas::Form_MouseMove(int, int, float, float) { ShowModeHelp(); }

void FrmCanvas::fInt_MouseMove(int, int, float, float) { showValueHint(*this, kIntervalHint, vInt, fInt); }
void FrmCanvas::lVar_MouseMove(int, int, float, float) { showValueHint(*this, kVarianceHint, vVar, lVar); }

void FrmCanvas::lHelpb_MouseMove(int, int, float, float)
{
    lHelp.setCaption(text(kHelpLabelHint));
    // A suggestion for the current mode: the first row whose option value
    // holds; a mode without a row leaves the tooltip as it was.
    for (const engine::HelpTip& row : engine::sheetOf(PaintMode).helpTips) {
        if (row.ckVal < 0 || row.ckVal == ckVal.Value()) {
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
