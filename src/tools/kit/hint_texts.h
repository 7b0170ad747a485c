/*
 * Holds the hint-line texts for two tool windows, as HintRow tables that KitWindow::setupHints
 * matches against the window's controls. A row matches a control by name and, when its index is
 * not negative, by the control's Index(). Each match chains a caption write in front of the
 * control's MouseMove handler, and also its MouseUp handler when onRelease is set. The window's
 * flag function decides between text and flagText when the hint is written, not when it is wired,
 * so one row can show two texts over the course of a session.
 */
#pragma once
// The hint line's texts per control, as the windows show them. Extracted,
// not typed: typos and double blanks are the program's own.
namespace tools {

// One hint for one control, or for all members of a control array; several rows may match the same
// control, as the two opEr rows do for its two members.
struct HintRow {
    // Compared with Control::Name() as Latin-1 text, so it must match the control's name exactly.
    const char* control;
    int index;            // -1: every member of a control array
    const char* text;     // the text, or the one while the window's flag is clear
    // Used only when setupHints was given a flag function and that function returns true at the
    // moment the hint is written.
    const char* flagText; // while the flag is set (nullptr: the same text)
    // Chains the write onto MouseUp as well, so a caption the control replaced during its click
    // shows again once the button comes up.
    bool onRelease;       // written again when a mouse button is released over it
};

// Inline variables, so every file that includes this header shares one array; setupHints keeps
// references to its rows, which these static tables outlive.
inline const HintRow kTileHints[] = {
    {"cCancel", -1, "Click to cancel", nullptr, false},
    {"cKay", -1, "Click to Load selected image - Hold CTRL key and click to set selected image as background - Middle checkbox must be checked for background to show through (Two Image option button must be engaged to load second image)", nullptr, false},
    {"cPatt", -1, "Click to toggle file list file type (*.bmp or *.jpg)", nullptr, false},
    {"Dir1", -1, "Double-click to open folder", nullptr, false},
    {"File1", -1, "Click to select image file (Engage Two Image option button to load second image)", nullptr, false},
    {"ckBG", -1, "If checked, background image will show through in open spaces", nullptr, false},
    {"ckClr", -1, "Clear BackGround checkbox (If unchecked, background image and/or previous Tiles will not be removed)", nullptr, false},
    {"ckVals", -1, "Preset Dimensions checkbox (If unchecked, tiling dimensions are determined with top arrows - First two styles are always set by by arrows)", nullptr, false},
    {"opTilez", -1, "Click option buttons to tile with single image or two images (Two Image option button must be engaged to load second image - Engage Single Image option button to load a different first image)", nullptr, false},
    {"lWid", -1, "Click arrows to set number of tiles wide", nullptr, false},
    {"lHgt", -1, "Click arrows to set number of tiles tall", nullptr, false},
    {"lStyle", -1, "Click arrows to set Stlye", nullptr, false},
    {"fTilez", -1, "Instant Help... Read me for instructions when pointer is over a control", nullptr, false},
    {"cTile", -1, "Click to execute selected Tile style (If second image isn't loaded button will only execute first nine styles)", "Processing... Please wait", true},
};
// lValB shows its second text while the window's flag is set; the opEr rows differ only by index,
// giving each option of the control array its own hint.
inline const HintRow kBlendHints[] = {
    {"cKay", -1, "Click to load selected image", nullptr, false},
    {"cPatt", -1, "Click to toggle image file filter (*.bmp or *.jpg files)", nullptr, false},
    {"Dir1", -1, "Double-click to open folder", nullptr, false},
    {"File1", -1, "Click to preview image file", nullptr, false},
    {"ckHide", -1, "Checkbox enables/disables Hide Eraser shape on mousedown", nullptr, false},
    {"fRase", -1, "Click arrowws to set eraser size - Click colors boxes to set eraser color - Click option buttons to set eraser shape - Hold Ctrl key and click paint area to remove that color - Click OK button when ready to overlay BlueScreen image", nullptr, false},
    {"lBlk", -1, "Click to select Black as eraser/transparency color", nullptr, false},
    {"lBlu", -1, "Click to select Blue as eraser/transparency color", nullptr, false},
    {"lWht", -1, "Click to select White as eraser/transparency color", nullptr, false},
    {"lColor", -1, "Custom color - Hold Ctrl key and click paint area to set custom eraser (Transparent) color", nullptr, false},
    {"lValB", -1, "Click arrows to change Blending percentage", "Click arrows to set eraser size", false},
    {"opEr", 0, "Click to use Square Eraser", nullptr, false},
    {"opEr", 1, "Click to use Round Eraser", nullptr, false},
    {"pTemp", -1, "Click Save menu item to save blended image", nullptr, false},
    {"pMain", -1, "Select either Blend Pix or BlueScreen Mode, then load images to perform Blend or BlueScreen overlay operations", nullptr, false},
};

} // namespace tools
