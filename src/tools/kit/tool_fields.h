#pragma once
// The tool windows' fields that outlive their windows: closing a tool window
// unloads it (its controls start again at the next opening), but these keep
// their values. They live here, in one struct with one reset, so nothing else
// has to know which window keeps what.

// The tiler's.
struct TileFields {
    bool TwoImageMode = false;
    int TileStyle = 0;
    int TilesWide = 0, TilesHigh = 0;
    bool CtrlHeld = false;
    bool TileBusy = false;
};

// The transparency editor's.
struct BlueFields {
    bool CtrlHeld = false;
    // A cut-out waits in pT1 for "Done": set by a cut-out, cleared when
    // "Done" hands it to the main window and by each load of the window.
    bool TransReady = false;
};

// The blender's.
struct BlendFields {
    bool CtrlHeld = false;
    bool BlueScreenMode = false;
};

namespace tools {

struct ToolFields {
    TileFields tile;
    BlueFields blue;
    BlendFields blend;
};

// The one set for the whole program.
ToolFields& toolFields();
// Every field back to its start value, as at the program's start.
inline void resetToolFields() { toolFields() = ToolFields{}; }

} // namespace tools

inline TileFields& tileFields() { return tools::toolFields().tile; }
inline BlueFields& blueFields() { return tools::toolFields().blue; }
inline BlendFields& blendFields() { return tools::toolFields().blend; }
