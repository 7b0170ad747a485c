// Crazy Linez: every drag step draws one or two lines whose ends are fixed
// formulas of the last point, the pointer and the canvas size. The fifty
// equations are one table; the engine below only draws what a row gives.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/units.h"

using namespace ModGarvoth;
using namespace engine::kit;

namespace engine {

namespace {
// What a row's formulas may read: the last point, the pointer, the canvas size (twips).
struct V {
    // Field order matches the brace order in the drag step: last point, then pointer, then width
    // and height, all as floats.
    float Lx, Ly, X, Y, W, H;
};
// One line to draw, from (x1, y1) to (x2, y2). It is passed unchanged to PicPaint.Line, so an end
// may lie outside the canvas, as equation 13's (4X, 4Y) often does.
struct S {
    float x1, y1, x2, y2;
};
// How a row moves the last point after its lines.
enum class N { Kept, Pointer, Swapped };
// One equation: up to two line formulas, drawn first then second, and the rule for moving the last
// point afterwards. Rows 47 to 49 are the only ones with a second line.
struct EquationRow {
    S (*first)(const V&);
    S (*second)(const V&); // nullptr: one line only
    // Applied only after both lines are drawn, so every formula in a row reads the last point as
    // it was before this step.
    N next;
};
// Sets the table's size and the upper bound rowOf checks; equation numbers run from 1 to
// kEquations.
constexpr int kEquations = 50;

// kRows[n - 1] is equation n. Single precision throughout, so ends far past
// a large canvas neither overflow nor wrap.
constexpr EquationRow kRows[kEquations] = {
    /*  1 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + 15, v.Y + 15}; }, nullptr, N::Kept},
    /*  2 */ {[](const V& v) { return S{v.X, v.Y, v.W - v.X, v.H - v.Y}; }, nullptr, N::Kept},
    /*  3 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X, v.Ly}; }, nullptr, N::Pointer},
    /*  4 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Lx, v.Y}; }, nullptr, N::Pointer},
    /*  5 */ {[](const V& v) { return S{v.X, v.Ly, v.Lx, v.Y}; }, nullptr, N::Pointer},
    /*  6 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.X, 2 * v.Y}; }, nullptr, N::Pointer},
    /*  7 */ {[](const V& v) { return S{v.Lx, v.Lx + v.Ly, v.Lx, v.Y}; }, nullptr, N::Pointer},
    /*  8 */ {[](const V& v) { return S{v.Lx + v.Ly, v.Y, v.X, v.Ly}; }, nullptr, N::Pointer},
    /*  9 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.X, v.Y / 2}; }, nullptr, N::Kept},
    /* 10 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.Lx, v.Ly / 2}; }, nullptr, N::Pointer},
    /* 11 */ {[](const V& v) { return S{v.Lx - v.Y, v.Ly + v.X, v.X, v.Y}; }, nullptr, N::Pointer},
    /* 12 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Ly + v.X, v.Y - v.X}; }, nullptr, N::Pointer},
    /* 13 */ {[](const V& v) { return S{v.Lx, v.Ly, 4 * v.X, 4 * v.Y}; }, nullptr, N::Kept},
    /* 14 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + v.Y, v.Y}; }, nullptr, N::Pointer},
    /* 15 */ {[](const V& v) { return S{v.X, v.Ly, v.Lx, v.Y}; }, nullptr, N::Kept},
    /* 16 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.X, 4 * v.Y}; }, nullptr, N::Kept},
    /* 17 */ {[](const V& v) { return S{v.Lx, v.Ly, 3 * v.X, 2 * v.X + v.Y}; }, nullptr, N::Kept},
    /* 18 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.X, v.Y / 3}; }, nullptr, N::Kept},
    /* 19 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.Lx, 2 * v.Y}; }, nullptr, N::Kept},
    /* 20 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.X, 2 * v.Ly}; }, nullptr, N::Kept},
    /* 21 */ {[](const V& v) { return S{v.Lx, v.Ly, 4 * v.Lx, 4 * v.Ly}; }, nullptr, N::Pointer},
    /* 22 */ {[](const V& v) { return S{v.Lx, v.Y, v.X, v.Y}; }, nullptr, N::Kept},
    /* 23 */ {[](const V& v) { return S{v.Lx, v.Y, v.X, v.Ly}; }, nullptr, N::Kept},
    /* 24 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X, v.Y}; }, nullptr, N::Kept},
    /* 25 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + v.Y, v.X + v.Y}; }, nullptr, N::Kept},
    /* 26 */ {[](const V& v) { return S{v.Lx + v.X, v.Ly - v.Y, v.X, v.Y}; }, nullptr, N::Kept},
    /* 27 */ {[](const V& v) { return S{v.Lx + v.Y, v.Ly + v.X, v.X - v.Y, v.Y - v.X}; }, nullptr, N::Kept},
    /* 28 */ {[](const V& v) { return S{v.Lx + v.Ly, v.Ly - v.Lx, v.Lx, v.Y}; }, nullptr, N::Pointer},
    /* 29 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X - v.Y, v.Y - v.X}; }, nullptr, N::Pointer},
    /* 30 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Lx - v.Y, v.X + v.Y}; }, nullptr, N::Kept},
    /* 31 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Ly + v.X, v.Y - v.X}; }, nullptr, N::Kept},
    /* 32 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + v.Y, v.X + v.Y}; }, nullptr, N::Pointer},
    /* 33 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + v.Y, v.X + v.Y}; }, nullptr, N::Kept},
    /* 34 */ {[](const V& v) { return S{v.Lx - v.Y, v.Ly + v.X, v.X, v.Ly}; }, nullptr, N::Kept},
    /* 35 */ {[](const V& v) { return S{v.Lx - v.Y, v.Ly + v.X, v.X, v.Y}; }, nullptr, N::Kept},
    /* 36 */ {[](const V& v) { return S{v.Lx + v.X, v.Ly - v.Y, v.Lx, v.Y}; }, nullptr, N::Kept},
    /* 37 */ {[](const V& v) { return S{v.Lx + v.Y, v.Ly - v.X, v.Lx - v.Y, v.X + v.Y}; }, nullptr, N::Kept},
    /* 38 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X - v.Ly, v.Y}; }, nullptr, N::Kept},
    /* 39 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Lx + v.X, v.Ly + v.Y}; }, nullptr, N::Kept},
    /* 40 */ {[](const V& v) { return S{v.Lx, v.Ly, 0, 2 * v.Y}; }, nullptr, N::Kept},
    /* 41 */ {[](const V& v) { return S{v.Lx, v.Ly, 2 * v.X, 0}; }, nullptr, N::Kept},
    /* 42 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Lx - v.Y, v.Y}; }, nullptr, N::Kept},
    /* 43 */ {[](const V& v) { return S{v.Lx, v.Ly, v.Lx + v.Y, v.Y}; }, nullptr, N::Kept},
    /* 44 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + v.Y, v.Y - v.X}; }, nullptr, N::Kept},
    /* 45 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X - v.Y, v.X + v.Y}; }, nullptr, N::Pointer},
    /* 46 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X - v.Y, v.Y - v.X}; }, nullptr, N::Pointer},
    /* 47 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X, v.Y}; },
              [](const V& v) { return S{v.Lx, v.Ly, v.W - v.X, v.H - v.Y}; }, N::Kept},
    /* 48 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X + 15, v.Y + 15}; },
              [](const V& v) { return S{v.Lx / 2, v.Ly / 2, v.X, v.Y}; }, N::Kept},
    /* 49 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X, v.Y}; },
              [](const V& v) { return S{v.Lx, v.Ly, v.X / 2, v.Y / 2}; }, N::Kept},
    /* 50 */ {[](const V& v) { return S{v.Lx, v.Ly, v.X, v.Y}; }, nullptr, N::Swapped},
};

// Out of range: no row, nothing drawn.
const EquationRow* rowOf(int equation)
{
    // Equation 0, any negative number or 51 gives nullptr, so the drag step draws nothing and
    // leaves the last point where it was.
    if (equation < 1 || equation > kEquations)
        return nullptr;
    // Numbers are 1-based: equation 1 is kRows[0] and equation 50 is kRows[49].
    return &kRows[equation - 1];
}

// Starts a stroke: the press point becomes the last point that the drag formulas read.
void crazyLinezPress(FrmCanvas& f, float x, float y)
{
    LastX = x;
    LastY = y;
    f.ApplyColourMode();
    // Both ends are the press point: a dot at the canvas's current width.
    f.PicPaint.Line(LastX, LastY, x, y, CurForeColor);
    LastX = x;
    LastY = y;
}

void crazyLinezDrag(FrmCanvas& f, float x, float y)
{
    // Runs before the row check, so it happens even for an equation number that draws nothing.
    f.ApplyColourMode();
    const EquationRow* row = rowOf(f.CrazyLineEquation);
    if (!row)
        return;
    // W and H are read on every step, so formulas that mirror through the canvas follow its
    // current size. Example, equation 2 on a 9600 by 7200 canvas with the pointer at (1000, 2000):
    // a line from (1000, 2000) to (8600, 5200).
    const V v{LastX, LastY, x, y, static_cast<float>(f.PicPaint.Width()), static_cast<float>(f.PicPaint.Height())};
    // Visits first, then second; a null second is skipped, so a one-line row draws once per step.
    for (auto line : {row->first, row->second}) {
        if (!line)
            continue;
        const S s = line(v);
        f.PicPaint.Line(s.x1, s.y1, s.x2, s.y2, CurForeColor);
    }
    // Kept leaves LastX and LastY as they are, so under a Kept equation each step reads the press
    // point; equation 24 therefore fans lines out from it to each pointer position. Pointer chains
    // each step to the previous pointer position.
    switch (row->next) {
    case N::Kept: break;
    case N::Pointer:
        LastX = x;
        LastY = y;
        break;
    case N::Swapped:
        // The pointer's coordinates are stored crossed over: a pointer at (300, 900) makes the
        // last point (900, 300), and equation 50's next line starts there.
        LastX = y;
        LastY = x;
        break;
    }
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void crazyLinezSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Crazy Linez"));
    f.ShowValue1();
    setBar(f.vVal1, 50, 1, 1, 1);
    f.vVal1.setEnabled(true);
    // Reads the bar back, so the equation in use matches the position setBar left the bar at.
    f.CrazyLineEquation = static_cast<std::uint8_t>(f.vVal1.Value());
    f.fInt.setVisible(false);
    colourArrows(f);
    inUse(f, {1});
    ending(f, 0, QStringLiteral("Equation : 1"));
}

// Bar 1: the equation.
void crazyLinezBar1(FrmCanvas& f, int v, bool)
{
    // The stored number is what rowOf looks up on the next drag step; anything outside 1 to 50
    // draws nothing.
    f.CrazyLineEquation = platform::CByte(v);
    // Shows the stored number after the CByte conversion, not the raw bar value.
    f.lStats.setCaption(text("Equation : ") + num(f.CrazyLineEquation));
}

// ---- the texts

// The instant help.
const HelpRow kCrazyLinezHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral(" Select equation with top arrows - Hold left mouse button to draw (Sweeping motions "
                    "create different effects) - Select colors below - Set Color Mode below- Set draw width "
                    "below OR use keyboard ARROW keys to change draw width on-the-fly - Right-click paint area "
                    "to UNDO last paint action")},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kCrazyLinezTips[] = {
    {-1, "Try switching colors, lowering Draw Width and begin drawing exactly where you stopped before"},
};
// Pairs the lPenVal control with its hint text while this mode is active.
constexpr ControlHint kCrazyLinezHints[] = {
    {HintAt::lPenVal, "Fifty ways to draw a line"},
};

} // namespace

// Ties this mode's handlers and texts together. No release handler is given, so all drawing here
// happens on press and drag, and keys go to kit::widthKey.
const ModeSheet crazyLinezSheet{
    .canvas = {.press = crazyLinezPress, .drag = crazyLinezDrag, .key = kit::widthKey},
    .settings = crazyLinezSettings,
    .bars = {crazyLinezBar1},
    .help = kCrazyLinezHelp,
    .barHints = {kEquationHints},
    .helpTips = kCrazyLinezTips,
    .hints = kCrazyLinezHints,
};

} // namespace engine
