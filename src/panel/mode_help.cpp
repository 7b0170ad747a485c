// The instant help: what the current paint mode asks of the user, put back
// into the help line whenever the pointer moves over the canvas or the bare
// window background.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"

#include <QString>
#include <vector>

using namespace ModGarvoth;

namespace {

// What picks a row beside the mode: nothing, the option box, or the shape
// bar (with the option box for the shape that has no name).
enum class Key : std::uint8_t { Always, Check, Shape };

struct ModeHelp {
    std::uint8_t mode;
    Key key;
    int first;  // Check: the box's value; Shape: the bar's value
    int second; // Shape: the box's value as well, or -1 for any
    QString text;
};

// Built once; a caption assigned from here shares the text, so a move that
// finds the same text in the line copies nothing and repaints nothing.
const std::vector<ModeHelp>& modeHelpTable()
{
    static const std::vector<ModeHelp> rows{
        {FreehandPencil, Key::Check, 0, -1,
         QStringLiteral("Hold left mouse button to draw - Select colors below - Set Color Mode below (Different "
                        "settings dramatically effect image) Set draw width below (OR on-the-fly with keyboard "
                        "ARROW keys, when AutoDraw is not engaged) - Checkbox enables/disables AutoDraw using "
                        "keyboard ARROW keys (Right-click paint area to Undo last paint action) Press CapsLock key "
                        "to view/hide Coordinate Lines")},
        {FreehandPencil, Key::Check, 1, -1,
         QStringLiteral("Click paint area to set starting point - Press keyboard ARROW keys to draw - Press "
                        "SpaceBar before changing directions or Undo will revert to starting point - After "
                        "changing settings, press TAB key to set focus on paint area (Mode indicator will flash) "
                        "or you will have to click again to set start point - DO NOT CHANGE SETTINGS WHILE "
                        "PRESSING ARROW KEYS!")},
        {DrawLine, Key::Always, -1, -1,
         QStringLiteral("Hold left mouse button and drag to draw line - Select colors below - Set draw width with "
                        "large arrows - Top checkbox enables shadow line, lower checkbox enables third line - Set "
                        "third color using RGB color boxes or by moving pointer over swatches - Arrows control "
                        "Offset (Right-click paint area to Undo last paint action)")},
        {DrawShapes, Key::Shape, 0, -1,
         QStringLiteral("Hold left mouse button and drag to set size of rectangle - Select colors below - Set draw "
                        "width below - Top arrows set Offset - Middle arrows set fill style - Bottom  arrows set "
                        "shape - Set fill color by right-clicking swatches or Color Option box - Set third color "
                        "with RGB color boxes - Right-click paint area to UNDO last paint action - Press CapsLock "
                        "key to view/hide Coordinate Lines")},
        {DrawShapes, Key::Shape, 1, -1,
         QStringLiteral("Hold left mouse button and drag to set size of gradient - Set gradient direction with "
                        "option buttons - Select colors below - Set draw width below - Press Swap Colors button to "
                        "reverse colors - Right-click paint area to UNDO last paint action - Press CapsLock key to "
                        "view/hide Coordinate Lines")},
        {DrawShapes, Key::Shape, 2, -1,
         QStringLiteral("Hold left mouse button and drag to set size of circle - Select colors below - Set draw "
                        "width below - Top arrows set Offset - Middle arrows set fill style - Bottom  arrows set "
                        "shape - Set fill color by right-clicking swatches or Color Option box - Set third color "
                        "with RGB color boxes or by moving pointer over swatches - Right-click paint area to UNDO "
                        "last paint action - Press CapsLock key to view/hide Coordinate Lines")},
        {DrawShapes, Key::Shape, 3, 0,
         // Not about the panel at all, on purpose.
         QStringLiteral("My houseplant and I have agreed to disagree about how much water is too much.")},
        {DrawShapes, Key::Shape, 3, 1,
         QStringLiteral("Today's forecast: ninety percent chance of coffee, clearing up around noon.")},
        {AirBrush, Key::Always, -1, -1,
         QStringLiteral("Hold left mouse button to draw with airbrush - Set spread using top arrows - Select "
                        "colors below  - Set Color Mode below - Set Interval below - Set draw width with large "
                        "arrows OR keyboard ARROW keys (Upper checkbox engages Spread control while using ARROW "
                        "keys to draw) Right-click paint area to UNDO last paint action")},
        {ShadowDraw, Key::Always, -1, -1,
         QStringLiteral("Hold left mouse button to draw - Set offset using top arrows - Top checkbox enables third "
                        "color - Select first and second colors below (Set third color by using RGB color boxes or "
                        "by moving pointer over swatches) Set Color Mode below - Lower checkbox does something... "
                        "Ummm... I forget - Set draw width with large arrows OR use keyboard ARROW keys "
                        "(Right-click paint area to Undo last paint action)")},
        {MirrorLine, Key::Always, -1, -1,
         QStringLiteral("Hold left mouse button and drag to draw lines - Select mirror setting w/option buttons - "
                        "Checkbox enables connecting lines - Set draw width with large arrows")},
        {Eraser, Key::Always, -1, -1,
         QStringLiteral("Hold left mouse button to erase - Set size using arrows at top - Select colors below OR "
                        "hold Ctrl key and right-click paint area for custom eraser color - Right-click paint area "
                        "to UNDO last paint action")},
        {Brushes, Key::Always, -1, -1,
         QStringLiteral("Select brush with top arrows - Set size with lower arrows - Checkbox toggles click or "
                        "draw - Set draw interval below - Select colors below - Set Color Mode below - Set draw "
                        "width below OR use keyboard ARROW keys - Right-click paint area to UNDO last paint action")},
        {GradientSpheres, Key::Always, -1, -1,
         QStringLiteral("Set parameters using arrows - Click paint area to draw sphere - Select colors using right "
                        "arrows - Top checkbox enables color mixing, using lowest arrows and RGB color boxes or by "
                        "moving pointer over swatches - Middle checkbox enables drawing with spheres - Right-click "
                        "paint area to UNDO last paint action")},
        {BoxesNBubblez, Key::Check, 0, -1,
         QStringLiteral("Set Box size with Top arrows - Select colors below - Set Color Mode below  - Set interval "
                        "below - Checkbox enables Bubble Brush - Right-click paint area to UNDO last paint action")},
        {BoxesNBubblez, Key::Check, 1, -1,
         QStringLiteral("Set Spread with top arrows - Set size with middle arrows - Set Aspect Ratio with lowest "
                        "arrows - Select colors below - Set Color Mode below  - Set interval below - Checkbox "
                        "enables Box Brush - Right-click paint area to UNDO last paint action")},
        {CrazyLinez, Key::Always, -1, -1,
         QStringLiteral(" Select equation with top arrows - Hold left mouse button to draw (Sweeping motions "
                        "create different effects) - Select colors below - Set Color Mode below- Set draw width "
                        "below OR use keyboard ARROW keys to change draw width on-the-fly - Right-click paint area "
                        "to UNDO last paint action")},
        {CircleFX, Key::Always, -1, -1,
         QStringLiteral("Set parameters using arrows - Top to bottom : Step, Radius, Intensity, Depth, Aspect "
                        "Ratio - Click paint area to draw - Select colors using Color Option arrows and RGB color "
                        "boxes below - Upper checkbox enables drawing with circles - Set interval below - "
                        "Right-click paint area to UNDO")},
        {GeoSpiralz, Key::Check, 0, -1,
         QStringLiteral("Click button to draw full spiral - Top to bottom : Equation, Symmetry, Density, Style, "
                        "Offset - Select colors below - Checkbox toggles MiniSpiralz and Fullscreen")},
        {GeoSpiralz, Key::Check, 1, -1,
         QStringLiteral("Top to bottom : Equation, Symmetry, Density, Style, Offset - Select colors below or with "
                        "right arrows for gradient colors - Checkbox toggles MiniSpiralz and Fullscreen - Click "
                        "and drag to set size - Wait until it draws, then click the spiral to set it or "
                        "right-click it to cancel")},
        {PaintWithPix, Key::Always, -1, -1,
         QStringLiteral("Select image with Explorer - Hold left mouse button and drag to draw picture in paint "
                        "area - Click button to load new image - Right-click paint area to Undo")},
        {MiniGradients, Key::Always, -1, -1,
         QStringLiteral("Click and drag to draw gradient - Select style with top arrows - Set Squares Intensity "
                        "with middle arrows - Set circle aspect with lower arrows - Select colors with lowermost "
                        "arrows - Click image to set it - Right-click image to cancel")},
        {SelectAndClear, Key::Always, -1, -1,
         QStringLiteral("After setting selection, click and drag above or beside selection to move to new position "
                        "- Click selection to set (Right-click selection to cancel) Selection will be available as "
                        "Transparency for Paint W/Pix - Perform Invert/Mirror opertions before Tiling - After "
                        "Tiling, right-click image to cancel")},
        {SelectRectangle, Key::Always, -1, -1,
         QStringLiteral("After setting selection, click and drag above or beside selection to move to new position "
                        "- Click selection to set (Right-click selection to cancel) Selection will be available as "
                        "Transparency for Paint W/Pix - Perform Invert/Mirror opertions before Tiling - After "
                        "Tiling, right-click image to cancel (If selecting for Transparency, select enough to "
                        "prepare selection in prep window)")},
        {TextBrush, Key::Always, -1, -1,
         QStringLiteral("Set colors and Color Mode below - Set interval below - Select font from list - Enter text "
                        "into textbox - Set font size with arrows OR use keyboard ARROW keys to change font size "
                        "on-the-fly - Right-click paint area to Undo")},
        {PasteImage, Key::Always, -1, -1,
         QStringLiteral("Click and drag above or beside image to move to new position - Double-click image to set "
                        "(Right-click image to cancel)")},
        {CrazyPencil, Key::Always, -1, -1,
         QStringLiteral("riGhT-CLiCk tO uNdO ^ MiDdlE chEkbOX N abLeZ raNdUm cOlorS ~ tOp cHEkboKs n ABlEs arRowZ "
                        "+ aRroWz kONtrOl dRaW MoDe % usE kEeYBoArD aRrOw kEYs tO kONtrOL dRaW wIdTh [] hAVe U "
                        "seEn mY keYS?! wHaT Wuz i saYiNg... iS tHAt a clOuD oR a...?")},
        {MirrorDraw, Key::Always, -1, -1,
         QStringLiteral(" Set mirror options with option buttons - Lower checkbox enables/disables lines - Upper "
                        "checkbox enables/disables AutoDraw (Set AutoDraw speed with top arrows - Set AutoDraw "
                        "interval below) Set draw width below OR with keyboard ARROW keys when Autodraw is not "
                        "engaged - Set Colors and Color Mode below (Right-click paint area to Undo)")},
        {CanvasGradients, Key::Always, -1, -1,
         QStringLiteral("Click button to draw gradient - Select style with top arrows - Set Square intensity using "
                        "middle arrows - Set Circle Aspect Ratio with bottom arrows - Select colors arrows below - "
                        "Click image to set - Right-click paint area to Undo")},
        {ShadowText, Key::Always, -1, -1,
         QStringLiteral("Set Shadow Text with control panel - Checkbox enables/disables drawing with text - "
                        "Right-click paint area to Undo")},
        {PolygonsPlus, Key::Always, -1, -1,
         QStringLiteral("Click and drag to draw SawTooth - Arrows set Offset - Select colors below - Set draw "
                        "width with large arrows - Right-click paint area to Undo")},
    };
    return rows;
}

} // namespace

void FrmCanvas::ShowModeHelp()
{
    // The first row of the mode whose key holds writes; a mode without a
    // row, or a key value no row lists, leaves the line as it is.
    const int check = ckVal.Value();
    for (const ModeHelp& row : modeHelpTable()) {
        if (row.mode != PaintMode)
            continue;
        bool holds = true;
        switch (row.key) {
        case Key::Always: break;
        case Key::Check: holds = check == row.first; break;
        case Key::Shape: holds = vVal3.Value() == row.first && (row.second < 0 || check == row.second); break;
        }
        if (holds) {
            lHelp.setCaption(row.text);
            return;
        }
    }
}
