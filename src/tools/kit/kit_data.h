#pragma once
// The tool windows' differences in the kit, as data: where each explorer
// panel lies and the items of the "Canvas" menus.
#include "tools/kit/kit_window.h"

namespace tools {

// width, height; Drive1; Dir1; File1; preview; cPatt; cCancel; load button; tooltip of cPatt.
inline constexpr const char* kPattTip = "Click to toggle file filter (*.bmp, *.jpg)";
inline const PanelPlaces kBluePanel = {2775, 4215, 120, 120, 2535, 315, 120, 480, 2535, 1215, 120, 1680, 2535, 870,
                                       600, 2640, 1455, 1455, 2280, 2640, 2280, 3120, 2280, 3600, kPattTip};
inline const PanelPlaces kTilePanel = {3015, 5415, 240, 285, 2535, 315, 240, 600, 2535, 1665, 240, 2400, 2535, 1200,
                                       240, 3720, 1935, 1575, 2400, 3720, 2400, 4320, 2400, 4800, kPattTip};
inline const PanelPlaces kBlendPanel = {3495, 6255, 240, 285, 3015, 315, 240, 600, 3015, 1665, 240, 2400, 3015, 1785,
                                        240, 4320, 2415, 1695, 2880, 4320, 2880, 5160, 2880, 5640, nullptr};

// In menu order.
inline const CanvasPreset kTilePresets[] = {
    {"m64", "640 x 480", 9615, 7200, 9495, 7095, 11565, 8025, false},
    {"m86", "800 x 600", 11995, 9000, 11895, 8895, 13860, 9825, false},
    {"m76", "768 x 480", 11535, 7200, 11415, 7095, 13500, std::nullopt, false},
};
inline const CanvasPreset kBlendPresets[] = {
    {"m64", "640 x 480", 9615, 7200, 9495, 7095, 11565, std::nullopt, false},
    {"m8x6", "800 x 600", 11995, 9000, 11895, 8895, 13950, 9840, true},
    {"m768", "768 x 480", 11535, 7200, 11415, 7095, 13500, std::nullopt, false},
};

} // namespace tools
