#pragma once
// The tiler's engine: one run fills the work canvas with a grid of copies of
// one or two pictures in one of the fourteen tiling styles. It is a unit of
// its own: the tiler window fills TileInputs from its controls, hands over
// its work canvas, and applies the outcome to its hint line, caption, menus
// and flags.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {
class PictureBox;
}

namespace tools::tile {

enum class TileStyleKind : std::uint8_t {
    SingleNormal = 0,
    SingleMirror,
    SingleCheckered,
    FullAltRev,
    SingleHorizontal,
    SingleVertical,
    SnglChkrRev1,
    SnglChkrRev2,
    SnglChkrRev3,
    DblLaced,
    DblWrap2nd,
    DblHorizontal,
    DblVertical,
    DblCheckered,
};
constexpr int kTileStyleCount = 14;

// What the style label shows, and what a style needs and looks at.
struct TileStyleInfo {
    const char* caption;     // the short name in the style label
    const char* toolTip;     // its long name
    bool needsSecondImage;   // styles 9 to 13 combine two pictures
    bool looksAtBackground;  // lays the background picture when asked to
};
// The style's row; the label names the selected style whatever pictures are
// loaded (styles 9 to 13 too). A style outside 0..13 is a programming fault
// (std::out_of_range).
const TileStyleInfo& tileStyleInfo(int style);

// Everything a run reads of the tiler, each named after the control or field
// it comes from.
struct TileInputs {
    int TileStyle = 0;       // 0..13, a TileStyleKind
    int vTW = 2, vTH = 2;    // the counts set with the arrows, 2..12
    bool ckVals = true;      // preset dimensions: styles 2 to 13 tile 7 by 7
    bool ckClr = true;       // empty the result first
    bool ckBG = false;       // lay the background picture (the styles that look at it)
    QImage pStash;           // the tiler's background picture (not the main stash)
    QImage iPre1, iPre2;     // source pictures one and two
    QString lT2ToolTip;      // not empty: picture two is loaded
};

enum class TileOutcome {
    // Every pass painted. The window then shows "Finished" in black, its
    // caption kTilerCaption, the result menus and the result flag.
    Finished,
    // Styles 9 to 13 without picture two: the message was shown and nothing
    // was drawn. The run is over: the window leaves the busy state and its
    // caption is what it was before the run.
    Refused,
    // A run-time error stopped the run; what was drawn stays. The window
    // leaves the busy state and says the run failed.
    Failed,
};

struct TileRun {
    TileOutcome outcome = TileOutcome::Failed;
    // The counts of this run (TilesWide, TilesHigh), set once the run got
    // that far; the window keeps its old counts otherwise.
    bool countsSet = false;
    int TilesWide = 0, TilesHigh = 0;
    // One cell, in twips: whole pixels, the quotient of the canvas's pixels
    // by the count rounded down (at least one pixel).
    double cellWidth = 0, cellHeight = 0;
};

// How the window looks once a run is over, whatever the outcome: the hint
// line (text, black), the caption, whether the result menus show and the
// result counts as ready. The busy state ends with every outcome, so a
// refused or failed run never leaves "Processing... Please wait" behind; a
// refused run, which changed nothing, gives the caption back as it was.
struct TileRunEnd {
    QString hint;
    // None: the caption goes back to what it was before the run.
    std::optional<QString> caption;
    bool showResultMenus = false;
    bool resultReady = false;
};
TileRunEnd endOfRun(TileOutcome outcome);

inline const QString kSecondImageMissing = QStringLiteral("Second image has not been loaded");
inline const QString kFinishedHint = QStringLiteral("Finished");
inline const QString kTilerCaption = QStringLiteral(" Brindlewick TileSetter");

// One run on the work canvas pLO: its drawn image gets the copies and is not
// committed. Cells are whole pixels; the remainder at the right and bottom
// is the edge strip that the inclusive loops reach. Each source is scaled
// (and mirrored) once per run, and cells wholly outside the canvas are
// skipped.
TileRun TileImages(const TileInputs& in, platform::PictureBox& pLO);

} // namespace tools::tile
