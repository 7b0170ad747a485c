#pragma once
// The colour panel's hint texts, as the program shows them.

namespace colour_texts {
// Pointer over the swatches.
inline constexpr const char* kSwatchHelp = "Left-click to set Forecolor - Right-click to set Backcolor - Double-click COLOR OPTION box to set canvas color - Use Red, Green and Blue color boxes to set custom color (OR third color option) Press and hold Ctrl key to select Color Option color from within swatches (Release Ctrl after moving pointer away) Hold Ctrl key and right-click paint area to pick custom Forecolor, Fill color or Eraser color";
// Pointer over the colour-option box.
inline constexpr const char* kColourOptionHelp = "COLOR OPTION Box - Double-click to set canvas color - Left-click to set forecolor - Right-click to set backcolor (Hold Ctrl key and right-click paint area to pick custom forecolor or eraser color)";
// Pointer over the canvas-colour box.
inline constexpr const char* kCanvasColourHelp = "Left-click swatches to set Forecolor - Right-click swatches to set Backcolor - Double-click Color Option box to set canvas color - Use Red, Green and Blue color boxes to set custom color - Hold Ctrl key and right-click paint area to pick custom Forecolor, Fill color or Eraser color";
// Pointer over the bare colour panel.
inline constexpr const char* kColourPanelHelp = "Left-click swatches to set Forecolor - Right-click swatches to set Backcolor - Double-click Color Option box to set canvas color - Use Red, Green and Blue color boxes to set custom color - Hold Ctrl key and right-click paint area to pick custom Forecolor, Fill color or Eraser color - Press 1 - 7 keys (OR 0 - 6 NumberPad keys while NumLock is engaged) to change basic colors on the fly (Right-click for Toolz menu)";
// Pointer over the swap button.
inline constexpr const char* kSwapHelp = "SwapColors button - Click to reverse standard draw colors (Doesn't effect other Color Modes)";
inline constexpr const char* kSwapTell = "SwapColors button";
// Pointer over the red strip: this, the channel value, then the grey hint.
inline constexpr const char* kRedStripHelp = "Hold left mouse button and move pointer to set RED value in custom color   Current Red value: ";
// Pointer over the green strip: this, the channel value, then the grey hint.
inline constexpr const char* kGreenStripHelp = "Hold left mouse button and move pointer to set GREEN value in custom color    Current Green value: ";
// Pointer over the blue strip: this, the channel value, then the grey hint.
inline constexpr const char* kBlueStripHelp = "Hold left mouse button and move pointer to set BLUE value in custom color    Current Blue value : ";
inline constexpr const char* kGreyHint = "  (Hold Ctrl key to set grayscale colors)";
// Pointer over the colour-mode arrows: this, then the mode tooltip.
inline constexpr const char* kColourModeHelp = "Click arrows to set Color Mode - Press F11 key to lower value while drawing - Press F12 key to raise value while drawing    Current ";
inline constexpr const char* kColourModeTell = "Color Mode Control";
inline constexpr const char* kVarianceHelp = "Current Color Variance : ";
inline constexpr const char* kVarianceStats = "Color Variance : ";
// Pointer over the colour-option arrows, by colour mode.
inline constexpr const char* kGlowOptionHelp = "Color Option arrows - Click to set Glow Color    Current ";
inline constexpr const char* kGradientOptionHelp = "Color Option arrows - Click to set Gradient Color    Current ";
inline constexpr const char* kNoEffectOptionHelp = "Color Option arrows - (No effect on Standard or Rainbow Color Modes)";
inline constexpr const char* kColourOptionTell = "Color Option arrows";
} // namespace colour_texts
