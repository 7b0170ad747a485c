#pragma once
// What the mode sheets share: the small steps of their panel settings, the
// value texts, and the arms and rows that modes of several families have in
// common.
#include "engine/mode_sheet.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

class FrmCanvas;
namespace platform {
class CheckBox;
class ScrollBar;
} // namespace platform

namespace engine::kit {

// ---- panel settings

// The status line's word after most mode choices.
inline const QString kProceed = QStringLiteral("Proceed...");

// Min, Max, Value, then the same small and large step, in that order.
void setBar(platform::ScrollBar& bar, int min, int max, int value, int step);
void steps(platform::ScrollBar& bar, int step);
// The outlines Shadow(i) in use, not in use, shown or hidden.
void inUse(FrmCanvas& f, std::initializer_list<int> outlines);
void notInUse(FrmCanvas& f, std::initializer_list<int> outlines);
void shown(FrmCanvas& f, std::initializer_list<int> outlines, bool visible = true);
// An option box shown with its outline, in use; its value set when given.
void option(FrmCanvas& f, platform::CheckBox& box, int outline, std::optional<int> value = {});
// The help panel at its layout, the status line, and an empty help line.
void ending(FrmCanvas& f, std::uint8_t helpLayout, const QString& status);
// The colour group with the colour-option arrows.
void colourArrows(FrmCanvas& f);
// Only the basic-colour arrows of the colour group.
void onlyBasicColourArrows(FrmCanvas& f);
// The keyboard's minimum and maximum draw-width bars.
void keyboardWidthBars(FrmCanvas& f, bool visible);

// ---- value bars

QString num(int v);
// A value shown divided by 10, in the general number format.
QString tenths(int v);
QString text(const char* s);
// The words of Simple Shapes' fill styles (its bar 2) and of the gradient
// styles (Canvas Gradients' bar 1); an empty text past their ends.
QString fillWord(int v);
QString styleWord(int v);
// Modes 17 and 25: which of bars 2 and 3 the gradient style uses.
void styleOutlines(FrmCanvas& f, int style);
// The three texts of a change of bar 2 or bar 3, each a literal and the value.
void reportBar2(FrmCanvas& f, int v, const char* stats, const char* tip, const char* help);
void reportBar3(FrmCanvas& f, int v, const char* stats, const char* help, const char* tip);
// Bar 1 of Draw Line, Draw Shapes and Shadow Draw: DrawOffset.
void offsetBar(FrmCanvas& f, int v, bool scrolling);
// Bar 3 of Gradient Spheres and Boxes N Bubblez: the aspect.
void aspectBar(FrmCanvas& f, int v, bool scrolling);
// Bar 4 of Gradient Spheres and Mini Gradients: the basic colour.
void baseColourBar(FrmCanvas& f, int v, bool scrolling);

// The value-bar labels' hints that modes of several families share: the
// offset, the equation, the aspect.
inline constexpr BarHint kOffsetHints[] = {
    {-1, -1, nullptr,
     "Click arrows to set Offset    Current Offset : ", Shown::Tenths, nullptr, "Offset : ", Shown::Tenths},
};
inline constexpr BarHint kAspectHints[] = {
    {-1, -1, nullptr,
     "Click arrows to set Aspect ratio   Current Aspect : ", Shown::Value, nullptr, "Aspect : ", Shown::Value},
};
inline constexpr BarHint kEquationHints[] = {
    {-1, -1, nullptr,
     "Click arrows to select Equation   Current Equation : ", Shown::Value, nullptr, "Equation : ", Shown::Value},
};

// ---- option boxes

// The status line's word for an option box now checked (on) or clear.
void status(FrmCanvas& f, bool on, const char* cleared, const char* checked);
// Draw Line and Draw Shapes: the offset bar stays in use while either
// option wants it.
void offsetOutline(FrmCanvas& f, bool on);

// ---- arms

// The key arm of the modes whose arrow keys step the draw width.
void widthKey(FrmCanvas& f, int keyCode);

} // namespace engine::kit
