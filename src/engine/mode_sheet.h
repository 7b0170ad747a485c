#pragma once
// A paint mode's sheet: everything the window does differently in that mode,
// in one place. The handlers of the canvas, the second surface, the paint
// timers and the panel's controls keep the frame that every mode shares
// (error traps, outline checks, the common head and tail of a stroke) and ask
// the current mode's sheet for the rest. A mode leaves out what it does not
// use: a null arm or act, an empty list of rows; the handler then does only
// its frame. Each family of modes keeps its sheets, with its arms, panel
// settings and texts, in one file under engine/modes/.
#include <QString>
#include <cstdint>
#include <span>

class FrmCanvas;

namespace engine {

// What a mode does with the mouse (and the keys) on one surface. Every arm
// gets the event's point in the surface's scale as it stood when the event
// came; on the canvas PointX and PointY are already set from it. A tick is
// what a mode's repeat timer does while the button is held.
struct ModeArms {
    void (*press)(FrmCanvas&, float x, float y) = nullptr;
    void (*drag)(FrmCanvas&, float x, float y) = nullptr;
    // Returns true when the release ends here, without the common tail.
    bool (*release)(FrmCanvas&, float x, float y) = nullptr;
    void (*tick)(FrmCanvas&) = nullptr;
    // Every move, with or without a button, before the drag arm.
    void (*hover)(FrmCanvas&, float x, float y) = nullptr;
    // A key pressed while the surface has the focus.
    void (*key)(FrmCanvas&, int keyCode) = nullptr;
};

// What a change of a value bar, or a drag of its thumb (scrolling), does with
// the bar's value v. The handler has checked the bar's outline first, except
// for the thumb drags of bars 2 and 4 (see panel/value_bars.cpp).
using BarAct = void (*)(FrmCanvas&, int v, bool scrolling);

// A row of the instant help: the text, and what picks it beside the mode.
enum class HelpKey : std::uint8_t {
    Always,
    Check, // the option box ckVal is first
    Shape, // the shape bar vVal3 is first, and ckVal second (-1: any)
};
struct HelpRow {
    HelpKey key = HelpKey::Always;
    int first = -1;
    int second = -1;
    // Built once; a caption assigned from here shares the text, so a move
    // that finds the same text in the line copies nothing and repaints
    // nothing.
    QString text;
};

// How a bar's value v is written after a text of its label's hint.
enum class Shown : std::uint8_t {
    Nothing,
    Value,    // as it is
    Tenths,   // divided by 10, the way the panel shows offsets and sizes
    Style,    // the gradient style's word
    FillWord, // the fill style's word of Simple Shapes
};

// A row of a value-bar label's hover hint. The first row whose tests hold
// writes.
struct BarHint {
    // A test: the option box's value, or the bar's own.
    int checkIs = -1;
    int valueIs = -1;
    // Each text is the literal followed by the value as Shown; a null
    // literal is not written.
    const char* stats = nullptr;
    const char* help = nullptr;
    Shown helpShown = Shown::Nothing;
    const char* helpTail = nullptr;
    const char* tip = nullptr;
    Shown tipShown = Shown::Nothing;
    // The status line, then the tooltip, then the help line, instead of the
    // help line first.
    bool tipFirst = false;
};

// An option box's hover: the help line for the box clear and checked, and,
// when given, the status line too.
struct OptionHint {
    const char* cleared = nullptr;
    const char* checked = nullptr;
    const char* statsCleared = nullptr;
    const char* statsChecked = nullptr;
};

// The help label's tooltip in the mode, while ckVal has the value (-1: any).
struct HelpTip {
    int ckVal = -1;
    const char* tip = nullptr;
};

// The controls outside the mode's own panel whose hover says something of
// the mode's own: a line in the help label (the help-line controls) or the
// control's tooltip (the others).
enum class HintAt : std::uint8_t {
    // help line
    lModeB,
    lStatsB,
    lXb,
    lYb,
    fText,
    fVal,
    lstFont,
    // tooltip
    ckHide,
    ckHoriz,
    ckVal2,
    lTell,
    lOpVals,
    opVert,
    fPencil,
    lPenVal,
    pColor,
    lColor,
    lBg,
    cSwap,
    lColMode,
    lColorVal,
    cPatt,
    Dir1,
};
// A row with a null text says nothing: the control leaves its line as it is.
struct ControlHint {
    HintAt at{};
    const char* text = nullptr;
};

// Where a press on the floating box pSpire drops it.
enum class SpireDrop : std::uint8_t {
    PutBack, // nothing of the mode's own waits there: a cleared area goes back
    AtFrame, // the figure drawn into the box, where the frame DrawShape stands
    InPlace, // the lifted selection, where the box stands
};

struct ModeSheet {
    // On the canvas PicPaint, and on the second surface pPix in the modes
    // that paint on it.
    ModeArms canvas{};
    ModeArms surface{};
    // What the mode shows and sets after the panel reset, in the order the
    // steps run (a value assigned to a bar or a box runs its handler at once).
    void (*settings)(FrmCanvas&) = nullptr;
    // What the value bars vVal1 to vVal5 mean (bars[0] is vVal1).
    BarAct bars[5]{};
    // What a click on the option boxes means, the box now checked (on) or clear.
    void (*ckVal)(FrmCanvas&, bool on) = nullptr;
    void (*ckVal2)(FrmCanvas&, bool on) = nullptr;
    // The action button cCan: its click (true when the click ends there,
    // without committing the canvas) and its hover.
    bool (*cCan)(FrmCanvas&) = nullptr;
    void (*cCanHover)(FrmCanvas&) = nullptr;
    SpireDrop spireDrop = SpireDrop::PutBack;
    // The width steps (the arrow keys, the hold) change the text's font size
    // instead of the draw width.
    bool widthStepsFont = false;

    // The instant help over the canvas and the window background: the first
    // row whose key holds; over the second surface: the one text.
    std::span<const HelpRow> help{};
    const QString* surfaceHelp = nullptr;
    // The hover hints of the value bars' labels lVal1 to lVal5.
    std::span<const BarHint> barHints[5]{};
    OptionHint ckValHint{};
    OptionHint ckVal2Hint{};
    // The help label's tooltip: the first row whose ckVal holds.
    std::span<const HelpTip> helpTips{};
    std::span<const ControlHint> hints{};
};

} // namespace engine
