// The hints of the panel's controls under the pointer: the help line, the
// information line and the tooltips, by control, paint mode and condition.
#include "panel/outline.h"
#include "support/canvas_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace ModGarvoth;

namespace {
using Hover = void (FrmCanvas::*)(int, int, float, float);
// The mode loops run from 0 up to and including this value, so each loop covers 32 mode numbers.
constexpr int kLastMode = 31; // every mode and one value above them
// A marker put in the help line before each hover, so a handler that leaves the line is told apart
// from one that writes it.
const QString kBefore = QStringLiteral("line before the hover");

// Builds the help line of a joke followed by the normal hint: five spaces, then the hint in
// parentheses. With an empty joke, joined("", "X hint") gives "     (X hint)", which is the suffix
// the gated-hint test looks for.
QString joined(const QString& joke, const char* hint)
{
    return joke + QStringLiteral("     (") + QString::fromLatin1(hint) + QStringLiteral(")");
}
} // namespace

// A fixture on CanvasTest that drives the canvas form's mouse-move handlers directly and reads
// back the captions and tooltips they write.
class ControlHintsTest : public CanvasTest {
protected:
    // Bound once at construction, so every test and helper below works on the same form that the
    // fixture provides.
    FrmCanvas& c = f();

    // Sets the paint mode first, because the handlers read it when called, then puts the marker in
    // the help line and calls the handler through the member pointer with zero arguments. The cast
    // keeps the low eight bits, so 0..31 and 200 all pass through unchanged.
    void hover(Hover h, int mode)
    {
        PaintMode = static_cast<std::uint8_t>(mode);
        c.lHelp.setCaption(kBefore);
        (c.*h)(0, 0, 0, 0);
    }
};

// Nine fixed hints are checked across all 32 mode numbers: the help line gets the same text every
// time, lHelpb mirrors lHelp, and the information line keeps what it had.
TEST_F(ControlHintsTest, FixedHintsAreTheSameInEveryModeAndLeaveTheInformationLine)
{
    struct Case {
        const char* name;
        Hover hover;
        const char* help;
    };
    const Case cases[] = {
        {"ckDcolz", &FrmCanvas::ckDcolz_MouseMove, "Click to enable/disable Transient Color"},
        {"ckHold", &FrmCanvas::ckHold_MouseMove,
         "Click to enable/disable Hold function (Continues draw width change until mouse button is released "
        "or Minimum/Maximum is reached)"},
        {"ckShaDraw", &FrmCanvas::ckShaDraw_MouseMove, "Click to enable/disable drawing with text"},
        {"ckTx", &FrmCanvas::ckTx_MouseMove, "Click to engage/disengage random font size"},
        {"ckVert", &FrmCanvas::ckVert_MouseMove, "Click to engage/disengage vertical option"},
        {"fShad", &FrmCanvas::fShad_MouseMove,
         "Set font by clicking list (Right-click to toggle font options) Set font size with arrows - Enter "
        "text into text box - Checkbox enables/disables drawing with text"},
        {"lFntHlp", &FrmCanvas::lFntHlp_MouseMove,
         "Click arrows to set font size Right-click to set font size to minimum (12)"},
        {"ckHide", &FrmCanvas::ckHide_MouseMove, "Click to enable/disable Hide Pointer On MouseDown"},
        {"ckHoriz", &FrmCanvas::ckHoriz_MouseMove, "Click to engage/disengage horizontal option"},
    };
    // Set once only, since hover() never touches lTell; it must still read "tell" after all 9 × 32
    // hovers.
    c.lTell.setCaption(QStringLiteral("tell"));
    for (const Case& k : cases)
        for (int mode = 0; mode <= kLastMode; ++mode) {
            hover(k.hover, mode);
            EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(k.help)) << k.name << " mode " << mode;
            // The second help label must carry exactly what the first one got.
            EXPECT_EQ(c.lHelpb.Caption(), c.lHelp.Caption()) << k.name;
            EXPECT_EQ(c.lTell.Caption(), QStringLiteral("tell")) << k.name;
        }
}

// Four controls show a joke tooltip in one mode only; in every other mode the hover clears their
// tooltip to empty.
TEST_F(ControlHintsTest, JokeTooltipsShowInTheirOneModeOnly)
{
    struct Case {
        const char* name;
        platform::Control& control;
        Hover hover;
        int jokeMode;
    };
    const Case cases[] = {
        {"ckHide", c.ckHide, &FrmCanvas::ckHide_MouseMove, GradientSpheres},
        {"ckHoriz", c.ckHoriz, &FrmCanvas::ckHoriz_MouseMove, MirrorLine},
        {"lTell", c.lTell, &FrmCanvas::lTell_MouseMove, AirBrush},
        {"lOpVals", c.lOpVals, &FrmCanvas::lOpVals_MouseMove, CircleFX},
    };
    for (const Case& k : cases)
        for (int mode = 0; mode <= kLastMode; ++mode) {
            // Presetting a known tip makes both outcomes prove a write: in the joke mode a new
            // text must replace it, and in the others it must be emptied.
            k.control.setToolTipText(QStringLiteral("old tip"));
            hover(k.hover, mode);
            if (mode == k.jokeMode) {
                EXPECT_FALSE(k.control.ToolTipText().isEmpty()) << k.name;
                EXPECT_NE(k.control.ToolTipText(), QStringLiteral("old tip")) << k.name;
            } else {
                // QString equality compares contents, so this accepts an empty tooltip whether or
                // not it is null.
                EXPECT_EQ(k.control.ToolTipText(), QString()) << k.name << " mode " << mode;
            }
        }
}

// A joke tooltip stays put when the mode changes and is only cleared by the next hover in a
// non-joke mode.
TEST_F(ControlHintsTest, AJokeTooltipStaysThroughAModeChangeUntilTheNextHover)
{
    hover(&FrmCanvas::ckHide_MouseMove, GradientSpheres);
    const QString joke = c.ckHide.ToolTipText();
    ASSERT_FALSE(joke.isEmpty());
    // Choosing the pencil from the menu changes the mode, but the check shows this does not
    // refresh the tooltip.
    c.mPencil.choose();
    EXPECT_EQ(c.ckHide.ToolTipText(), joke);
    // Calling the handler again in the new mode is what clears the joke.
    c.ckHide_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.ckHide.ToolTipText(), QString());
}

// The same for the controls outside the value panel that carry a joke in
// one mode: the colour strip, the draw-width panel, the direction buttons,
// the lower option box and the explorer.
TEST_F(ControlHintsTest, TheOtherControlsJokeTooltipsShowInTheirOneModeOnly)
{
    // Each row carries a callable, because some controls are reached through a form handler and
    // others through the control's own wired MouseMove.
    struct Case {
        const char* name;
        platform::Control& control;
        std::function<void()> hover;
        int jokeMode;
    };
    // Turns a member pointer into a no-argument call on the form with zero coordinates.
    const auto handler = [this](Hover h) { return [this, h] { (c.*h)(0, 0, 0, 0); }; };
    // Calls the function stored on the control itself, so a row also fails if nothing is wired.
    // The reference capture is fine here because the controls are members of the form and outlive
    // the rows.
    const auto wired = [](platform::Control& w) { return [&w] { w.MouseMove(0, 0, 0, 0); }; };
    const Case cases[] = {
        {"pColor", c.pColor, handler(&FrmCanvas::pColor_MouseMove), BoxesNBubblez},
        {"lColor", c.lColor, handler(&FrmCanvas::lColor_MouseMove), ShadowDraw},
        {"lBg", c.lBg, handler(&FrmCanvas::lBg_MouseMove), Eraser},
        {"cSwap", c.cSwap, handler(&FrmCanvas::cSwap_MouseMove), ShadowDraw},
        {"lColMode", c.lColMode, handler(&FrmCanvas::lColMode_MouseMove), GeoSpiralz},
        {"lColorVal", c.lColorVal, handler(&FrmCanvas::lColorVal_MouseMove), TextBrush},
        {"fPencil", c.fPencil, handler(&FrmCanvas::fPencil_MouseMove), DrawLine},
        {"lPenVal", c.lPenVal, handler(&FrmCanvas::lPenVal_MouseMove), CrazyLinez},
        {"opVert", c.opVert(0), handler(&FrmCanvas::opVert_MouseMove), MirrorDraw},
        {"ckVal2", c.ckVal2, handler(&FrmCanvas::ckVal2_MouseMove), BoxesNBubblez},
        {"cPatt", c.cPatt, wired(c.cPatt), PaintWithPix},
        {"Dir1", c.Dir1, wired(c.Dir1), FreehandPencil},
    };
    // Collects each joke seen, so that a repeated joke shrinks the set.
    QSet<QString> jokes;
    for (const Case& k : cases)
        for (int mode = 0; mode <= kLastMode; ++mode) {
            k.control.setToolTipText(QStringLiteral("old tip"));
            PaintMode = static_cast<std::uint8_t>(mode);
            k.hover();
            if (mode == k.jokeMode) {
                EXPECT_FALSE(k.control.ToolTipText().isEmpty()) << k.name;
                EXPECT_NE(k.control.ToolTipText(), QStringLiteral("old tip")) << k.name;
                jokes.insert(k.control.ToolTipText());
            } else {
                EXPECT_EQ(k.control.ToolTipText(), QString()) << k.name << " mode " << mode;
            }
        }
    // Twelve rows should give twelve distinct jokes; any two equal lines make the count smaller.
    EXPECT_EQ(jokes.size(), std::size(cases)) << "a different line each";
}

// Hovering the information line, in mode 0 and in its joke mode, never overwrites the help line.
TEST_F(ControlHintsTest, TheInformationLinesTooltipLeavesTheHelpLine)
{
    for (int mode : {0, int(AirBrush)}) {
        hover(&FrmCanvas::lTell_MouseMove, mode);
        EXPECT_EQ(c.lHelp.Caption(), kBefore) << mode;
    }
}

// The interval and variance hints end with the bar's current value. For fInt at 20, the help line
// ends in "Current Interval : 20", the tooltip ends in "Current Interval : 20", and lTell reads
// "Interval Control".
TEST_F(ControlHintsTest, IntervalAndVarianceHintsCarryTheBarsValue)
{
    struct Case {
        const char* name;
        platform::ScrollBar& bar;
        int value;
        Hover hover;
        platform::Control& tipped;
        const char* help;
        const char* tip;
        const char* tell;
    };
    const char* intervalHelp =
        "Click arrows to set interval (Lower values increase speed - 1 is fastest setting)    Current "
        "Interval : ";
    const char* varianceHelp =
        "Click arrows to set color variance (Higher values increase brilliance and extremes of color "
        "changes)   Current Color Variance : ";
    const Case cases[] = {
        {"fInt at 20", c.vInt, 20, &FrmCanvas::fInt_MouseMove, c.fInt, intervalHelp,
         "Click arrows to set interval     Current Interval : ", "Interval Control"},
        {"fInt at 1", c.vInt, 1, &FrmCanvas::fInt_MouseMove, c.fInt, intervalHelp,
         "Click arrows to set interval     Current Interval : ", "Interval Control"},
        {"fInt at 400", c.vInt, 400, &FrmCanvas::fInt_MouseMove, c.fInt, intervalHelp,
         "Click arrows to set interval     Current Interval : ", "Interval Control"},
        {"lVar at 4", c.vVar, 4, &FrmCanvas::lVar_MouseMove, c.lVar, varianceHelp, "Current Color Variance : ", "Color Variance Control"},
        {"lVar at 57", c.vVar, 57, &FrmCanvas::lVar_MouseMove, c.lVar, varianceHelp, "Current Color Variance : ", "Color Variance Control"},
    };
    for (const Case& k : cases) {
        // The value is set before the hover, because the handler reads the bar at hover time.
        k.bar.setValue(k.value);
        // lTell is emptied so that the expected caption proves this hover wrote it.
        c.lTell.setCaption(QString());
        // Every row uses the same single mode, so only the bar's value changes between rows.
        hover(k.hover, FreehandPencil);
        // QString::number gives the plain decimal form, matching how the value is appended, for
        // example "400" for 400.
        const QString v = QString::number(k.value);
        EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(k.help) + v) << k.name;
        EXPECT_EQ(k.tipped.ToolTipText(), QString::fromLatin1(k.tip) + v) << k.name;
        EXPECT_EQ(c.lTell.Caption(), QString::fromLatin1(k.tell)) << k.name;
    }
}

// What a gated hover leaves in the help line.
struct Expect {
    // Text means the help line must equal text. Unchanged means the marker stays. Joke means the
    // line must end with text and be longer than it, so some joke comes before it.
    enum Kind { Text, Unchanged, Joke } kind;
    QString text; // Text: the line; Joke: what follows the joke ("" for a joke alone)
};

TEST_F(ControlHintsTest, ModeDependentHintsByModeInEveryMode)
{
    const char* modeHint = "Mode Display - Check here if unsure of current paint mode";
    const char* statsHint = "Control Values Display - Displays value of last control change (Select a forecolor, hold Ctrl key "
        "and click to set as Caption Color)";
    const char* xHint = "X (left/right) location indicator - Tooltip displays Mouse Down X and Mouse Up X for reference";
    const char* yHint = "Y (up/down) location indicator - Tooltip displays Mouse Down Y and Mouse Up Y for reference";
    // Makes an exact-text expectation from a Latin-1 literal.
    const auto text = [](const char* s) { return Expect{Expect::Text, QString::fromLatin1(s)}; };
    // joke(nullptr) expects a joke alone, with an empty suffix. joke(hint) expects the joke
    // followed by joined's "     (hint)".
    const auto joke = [](const char* normal) {
        return Expect{Expect::Joke, normal ? joined(QString(), normal) : QString()};
    };
    const Expect unchanged{Expect::Unchanged, {}};
    struct Case {
        const char* name;
        Hover hover;
        // Maps a mode to its special expectation; a mode not in the map falls back to otherModes.
        std::map<int, Expect> special;
        Expect otherModes;
    };
    // lStats keeps a status other than the one the mode's setup leaves.
    const Case cases[] = {
        {"lModeB", &FrmCanvas::lModeB_MouseMove, {{Eraser, joke(nullptr)}, {MirrorLine, unchanged}}, text(modeHint)},
        {"lStatsB", &FrmCanvas::lStatsB_MouseMove, {}, text(statsHint)},
        {"lXb", &FrmCanvas::lXb_MouseMove, {{CircleFX, joke(xHint)}}, text(xHint)},
        {"lYb", &FrmCanvas::lYb_MouseMove, {{FreehandPencil, joke(yHint)}, {FreehandSpiralz, joke(yHint)}},
         text(yHint)},
        {"fText", &FrmCanvas::fText_MouseMove,
         {{TextBrush, text("Set font size with lower arrows - Select font from list - Right checkbox enables gradient colors "
        "(Set gradient color with top arrows) Left checkbox enables random font size")},
          {Text3D, text("Move pointer over controls for instructions - Set font size with arrows - Hold CTRL key while "
        "moving pointer over control boxes to set Depth and X/Y axis (Right-click font list to toggle font "
        "options)")}},
         unchanged},
        {"fVal", &FrmCanvas::fVal_MouseMove, {{MirrorLine, joke(nullptr)}},
         text("Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu")},
    };
    QSet<QString> jokes;
    for (const Case& k : cases)
        for (int mode = 0; mode <= kLastMode; ++mode) {
            // A status other than "Proceed..." is set, so lStatsB gives its plain hint in every
            // mode; the next test covers the status-dependent case.
            c.lStats.setCaption(QStringLiteral("Interval : 20"));
            hover(k.hover, mode);
            const auto it = k.special.find(mode);
            // Looks up the row's expectation for this mode, defaulting when there is no special
            // entry.
            const Expect& e = it == k.special.end() ? k.otherModes : it->second;
            const QString got = c.lHelp.Caption();
            switch (e.kind) {
            case Expect::Text: EXPECT_EQ(got, e.text) << k.name << " mode " << mode; break;
            case Expect::Unchanged: EXPECT_EQ(got, kBefore) << k.name << " mode " << mode; break;
            case Expect::Joke:
                // ASSERT stops this row before chopped() runs on a line that does not end with the
                // suffix. The size check rules out an empty joke part.
                ASSERT_TRUE(got.endsWith(e.text) && got.size() > e.text.size()) << k.name << " mode " << mode;
                EXPECT_NE(got, kBefore);
                // Removing the suffix's length leaves only the joke. For example, "J     (X hint)"
                // minus the 13 characters of "     (X hint)" leaves "J".
                jokes.insert(got.chopped(e.text.size()));
                break;
            }
        }
    // Five joke places: lModeB in Eraser, lXb in CircleFX, lYb in its two modes, and fVal in
    // MirrorLine; all must differ.
    EXPECT_EQ(jokes.size(), 5) << "a different joke in each of the five places";
}

// The status line's hint gains a prefix only in Mirror Line while the status reads exactly
// "Proceed...".
TEST_F(ControlHintsTest, TheStatusTwinsHintIsBoringOnlyRightAfterMirrorLineIsChosen)
{
    const char* plain = "Control Values Display - Displays value of last control change (Select a forecolor, hold Ctrl key "
        "and click to set as Caption Color)";
    const char* boring =
        "BOOORRRING! (But good for some things, I suppose)   Control Values Display - Displays value of last "
        "control change (Select a forecolor, hold Ctrl key and click to set as Caption Color)";
    struct Case {
        const char* name;
        int mode;
        const char* status;
        const char* help;
    };
    // The third row shows the status must match exactly, since a trailing space is enough to give
    // the plain hint. The fourth shows the same status in another mode also gives the plain hint.
    const Case cases[] = {
        {"Mirror Line, status of the setup", MirrorLine, "Proceed...", boring},
        {"Mirror Line, a control changed since", MirrorLine, "Interval : 20", plain},
        {"Mirror Line, a status that only starts alike", MirrorLine, "Proceed... ", plain},
        {"another mode, status of the setup", ShadowDraw, "Proceed...", plain},
    };
    for (const Case& k : cases) {
        c.lStats.setCaption(QString::fromLatin1(k.status));
        hover(&FrmCanvas::lStatsB_MouseMove, k.mode);
        EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(k.help)) << k.name;
    }

    // Through the menu: the mode's setup leaves the status the hint looks for.
    c.mMirLine.choose();
    c.lStatsB_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(boring));
    // After the interval bar changes, the status no longer matches, and the next hover gives the
    // plain hint again.
    c.vInt.setValue(33);
    c.lStatsB_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(plain));
}

// The text-cover hint shows only while outline 36 is not drawn in the not-in-use colour, whatever
// the mode.
TEST_F(ControlHintsTest, TheTextCoversHintFollowsTheVarianceOutlinesColour)
{
    const QString hint = QString::fromLatin1("Click left arrows to set gradient colors - Right arrows set brush interval");
    // As designed the variance bar's outline is drawn in use, so the hint shows.
    EXPECT_EQ(c.Shadow(36).BorderColor(), panel::kOutlineInUse);
    hover(&FrmCanvas::fTcover_MouseMove, TextBrush);
    EXPECT_EQ(c.lHelp.Caption(), hint);

    struct Case {
        platform::Colour border;
        bool shows;
    };
    // Only kOutlineNotInUse hides the hint; the in-use colour, an arbitrary colour and zero all
    // show it.
    const Case cases[] = {{panel::kOutlineNotInUse, false}, {panel::kOutlineInUse, true}, {0x123456, true}, {0, true}};
    for (const Case& k : cases)
        for (int mode : {int(TextBrush), int(FreehandPencil)}) {
            c.Shadow(36).setBorderColor(k.border);
            hover(&FrmCanvas::fTcover_MouseMove, mode);
            EXPECT_EQ(c.lHelp.Caption(), k.shows ? hint : kBefore) << std::hex << k.border << " mode " << mode;
        }
}

// When the help line is hidden, the value-panel frame's hint gains a request to double-click and
// restore it.
TEST_F(ControlHintsTest, ThePanelFramesHintAsksToRestoreTheHiddenHelp)
{
    const QString shown = QString::fromLatin1("Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu");
    const QString hidden = QString::fromLatin1("Controls in this section are active when highlighted in blue - Move pointer next to active controls "
        "for instructions - Right-click for Toolz menu - Double-click to restore Instant Help");
    // The handler still writes the caption of a hidden label, choosing the longer text because the
    // label is not visible.
    c.lHelp.setVisible(false);
    hover(&FrmCanvas::fVal_MouseMove, DrawLine);
    EXPECT_EQ(c.lHelp.Caption(), hidden);
    c.lHelp.setVisible(true);
    // Showing the label again does not rewrite it; the longer text stays until the next hover.
    EXPECT_EQ(c.lHelp.Caption(), hidden) << "seen once the labels show again";
    hover(&FrmCanvas::fVal_MouseMove, DrawLine);
    EXPECT_EQ(c.lHelp.Caption(), shown);

    // Mirror Line's joke wins whether the help shows or not.
    hover(&FrmCanvas::fVal_MouseMove, MirrorLine);
    const QString joke = c.lHelp.Caption();
    c.lHelp.setVisible(false);
    hover(&FrmCanvas::fVal_MouseMove, MirrorLine);
    EXPECT_EQ(c.lHelp.Caption(), joke);
    EXPECT_NE(joke, shown);
    EXPECT_NE(joke, hidden);
}

// lHelpb's own caption is always the generic Instant Help text, while its tooltip depends on the
// mode and on ckVal's value.
TEST_F(ControlHintsTest, TheHelpLabelsTipByModeAndCheckBox)
{
    const QString generic = QString::fromLatin1(
        "Instant Help... Read me for instructions - Read my tooltips for suggestions (Click arrow buttons to "
        "set focus, and use keyboard ARROW KEYS to make fast adjustments) - Right-click for Toolz menu - "
        "Double-click to hide Instant Help");
    struct Case {
        int mode;
        int ckVal;
        // nullopt means the tooltip must stay as it was. An empty string means some joke that is
        // neither empty nor the previous tip. Any other value must match exactly.
        std::optional<QString> tip; // none: the tip is left; "": a joke
    };
    const auto q = [](const char* s) { return std::optional<QString>(QString::fromLatin1(s)); };
    // joke is an engaged, empty optional, while left is disengaged; the branches below tell them
    // apart by these two states.
    const std::optional<QString> joke = QString(), left;
    const Case cases[] = {
        {0, 0, q("Pressing Keyboard ARROW keys while in different Color Modes produces stunning 3D images")},
        {0, 1, q("Clicking the screen while holding ARROW keys will reset the Start point and drawing begins from "
        "that point")},
        {0, 2, left},
        {1, 0, q("You can switch Color Option on-the-fly by pressing the 1 - 7 keys on your keyboard (NumLock and "
        "Numeric keys do the same")},
        {2, 0, q("Press the End and Home keys after setting focus on a control to instantly set their Maximum or "
        "Minimum value")},
        {3, 0, q("Switching colors with the 1 - 7 number keys produces a rainbow effect while in Glow or Gradient "
        "Color Modes")},
        {4, 0, q("Try different settings with the checkboxes to see the different color layering it can produce")},
        {5, 0, q("After drawing a set of lines, switch colors and draw another just a few pixels away from the first "
        "set")},
        {6, 0, q("By pressing the ARROW keys in different Color Modes, you can create a square 3D snake with the "
        "eraser!")},
        {7, 0, q("Set Brush to 1, interval to 120, Color Mode to Glow and scribble for a great effect")},
        {8, 0, q("Set Limit to 160 and Step to 3 for a giant sphere (Limit AND Step together control overall diameter "
        "of spheres)")},
        {9, 1, q("The Random Size checkbox simply exaggerates the size variation of boxes and bubblez")},
        {10, 0, q("Try switching colors, lowering Draw Width and begin drawing exactly where you stopped before")},
        {11, 0, q("Set Color to Blue, Depth to 5, Step to 2, Intensity to 7, then click paint area to see the effect")},
        {12, 1, q("To isolate the shadow spiral beneath the top spiral, set Style to 0 and redraw the spiral")},
        {13, 0, left},
        {14, 0, joke},
        {15, 0, joke},
        {16, 0, q("Press ARROW keys while drawing slowly in Radial Mode to create 3D effects")},
        {17, 0, left},
        {18, 0, joke},
        {19, 0, q("To make a Transparency selection, just right-click selection and the Transparency selection can be "
        "copied from the Transparency window")},
        {20, 0, q("Try scribbling your text in a White gradient and then painting wavey lines in random colors with "
        "the same text")},
        {21, 0, left},
        {22, 0, q("Stop before changing direction, press the SpaceBar, change colors and begin again")},
        {23, 0, joke},
        {24, 0, q("To minimize jumping lines while mirror drawing, start drawing from the edge of the paint area")},
        {25, 0, q("Set a square first, then overlay it will a circle for a cool effect")},
        {26, 0, left}, {27, 0, left}, {28, 0, left}, {29, 0, left}, {30, 0, left}, {31, 0, left}, {200, 0, left},
    };
    // Only the box's value matters here, not what its click does in each mode.
    c.ckVal.Click = nullptr;
    QSet<QString> jokes;
    for (const Case& k : cases) {
        // The box is set before the hover; mode 0 picks its tip by this value, where 0 and 1 give
        // different tips and 2 leaves the tip.
        c.ckVal.setValue(k.ckVal);
        // Presetting a tip lets the "left" rows prove the hover did not write one.
        c.lHelpb.setToolTipText(QStringLiteral("previous tip"));
        hover(&FrmCanvas::lHelpb_MouseMove, k.mode);
        EXPECT_EQ(c.lHelp.Caption(), generic) << "mode " << k.mode;
        EXPECT_EQ(c.lHelpb.Caption(), generic) << "mode " << k.mode;
        const QString tip = c.lHelpb.ToolTipText();
        // Chooses the check by the row's tri-state expectation.
        if (!k.tip)
            EXPECT_EQ(tip, QStringLiteral("previous tip")) << "mode " << k.mode;
        else if (k.tip->isEmpty()) {
            EXPECT_FALSE(tip.isEmpty() || tip == QStringLiteral("previous tip")) << "mode " << k.mode;
            jokes.insert(tip);
        } else
            EXPECT_EQ(tip, *k.tip) << "mode " << k.mode;
    }
    // Modes 14, 15, 18 and 23 must give four different jokes.
    EXPECT_EQ(jokes.size(), 4);
}

// Within each space-separated word of the Crazy Pencil joke, consecutive letters alternate case;
// non-letters are skipped without resetting the alternation.
TEST_F(ControlHintsTest, CrazyPencilsJokeAlternatesCaseLikeItsHelp)
{
    hover(&FrmCanvas::lHelpb_MouseMove, CrazyPencil);
    const QString tip = c.lHelpb.ToolTipText();
    int upper = 0, lower = 0;
    for (const QString& word : tip.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A null QChar means no letter has been seen yet in this word, so the first letter has
        // nothing to compare with.
        QChar last;
        for (QChar ch : word) {
            if (!ch.isLetter())
                continue;
            (ch.isUpper() ? upper : lower) += 1;
            if (!last.isNull()) {
                EXPECT_NE(last.isUpper(), ch.isUpper()) << qPrintable(word);
            }
            last = ch;
        }
    }
    // Requiring more than five of each case rules out a short or single-case line passing by
    // accident.
    EXPECT_GT(upper, 5);
    EXPECT_GT(lower, 5);
}

// Gathers all thirteen jokes from tooltips and help lines and requires them all to differ.
TEST_F(ControlHintsTest, EveryJokeIsADifferentLine)
{
    QSet<QString> jokes;
    const auto take = [&](const QString& s) { EXPECT_FALSE(s.isEmpty()); jokes.insert(s); };
    hover(&FrmCanvas::ckHide_MouseMove, GradientSpheres);
    take(c.ckHide.ToolTipText());
    hover(&FrmCanvas::ckHoriz_MouseMove, MirrorLine);
    take(c.ckHoriz.ToolTipText());
    hover(&FrmCanvas::lTell_MouseMove, AirBrush);
    take(c.lTell.ToolTipText());
    hover(&FrmCanvas::lOpVals_MouseMove, CircleFX);
    take(c.lOpVals.ToolTipText());
    // These two help-line jokes stand alone, so the whole caption is the joke.
    for (auto [h, mode] : {std::pair{&FrmCanvas::lModeB_MouseMove, int(Eraser)}, {&FrmCanvas::fVal_MouseMove, int(MirrorLine)}}) {
        hover(h, mode);
        take(c.lHelp.Caption());
    }
    // These three jokes are followed by the normal hint, so only the part before the suffix is
    // taken.
    for (auto [h, mode] : {std::pair{&FrmCanvas::lXb_MouseMove, int(CircleFX)}, {&FrmCanvas::lYb_MouseMove, int(FreehandPencil)},
                           {&FrmCanvas::lYb_MouseMove, int(FreehandSpiralz)}}) {
        hover(h, mode);
        // section() with the five-space "     (" separator keeps the text before its first
        // occurrence, which is the joke.
        take(c.lHelp.Caption().section(QStringLiteral("     ("), 0, 0));
    }
    // The four lHelpb tooltip jokes, one per listed mode.
    for (int mode : {int(PaintWithPix), int(FloodFill), int(SelectAndClear), int(CrazyPencil)}) {
        hover(&FrmCanvas::lHelpb_MouseMove, mode);
        take(c.lHelpb.ToolTipText());
    }
    // 4 tooltips + 2 + 3 help-line jokes + 4 lHelpb tips make 13; any repeat lowers the count.
    EXPECT_EQ(jokes.size(), 13);
}

// Each hovered control must have a MouseMove function set, and calling it must reach a handler
// that writes the help line.
TEST_F(ControlHintsTest, EveryHoveredControlHasItsHandlerWired)
{
    struct Case {
        const char* name;
        platform::Control& control;
        int mode;
    };
    // In each row's mode the control's hover writes the help line.
    c.Shadow(36).setBorderColor(panel::kOutlineInUse);
    // Most rows use mode 0. fText, fTcover and lFntHlp use TextBrush, and fTcover also relies on
    // the in-use outline set just above.
    const Case cases[] = {
        {"ckDcolz", c.ckDcolz, 0}, {"ckHold", c.ckHold, 0},    {"ckShaDraw", c.ckShaDraw, 0}, {"ckTx", c.ckTx, 0},
        {"ckVert", c.ckVert, 0},   {"fShad", c.fShad, 0},      {"ckHide", c.ckHide, 0},       {"ckHoriz", c.ckHoriz, 0},
        {"fInt", c.fInt, 0},       {"lVar", c.lVar, 0},        {"lModeB", c.lModeB, 0},       {"lStatsB", c.lStatsB, 0},
        {"lXb", c.lXb, 0},         {"lYb", c.lYb, 0},          {"fText", c.fText, TextBrush}, {"fTcover", c.fTcover, TextBrush},
        {"fVal", c.fVal, 0},       {"lHelpb", c.lHelpb, 0},    {"lFntHlp", c.lFntHlp, TextBrush},
    };
    for (const Case& k : cases) {
        PaintMode = static_cast<std::uint8_t>(k.mode);
        c.lHelp.setCaption(kBefore);
        // Fails this row at once if the function is empty, rather than calling an empty function.
        ASSERT_TRUE(k.control.MouseMove) << k.name;
        k.control.MouseMove(0, 0, 0, 0);
        // Any change from the marker proves the wired function reached a handler that writes the
        // help line.
        EXPECT_NE(c.lHelp.Caption(), kBefore) << k.name;
    }
    // The two that only set their own tooltip before anything else.
    struct TipCase {
        const char* name;
        platform::Control& control;
        int mode;
    };
    // lTell and lOpVals are checked by their tooltip in their joke modes, where the hover writes
    // it.
    for (const TipCase& k : {TipCase{"lTell", c.lTell, AirBrush}, TipCase{"lOpVals", c.lOpVals, CircleFX}}) {
        PaintMode = static_cast<std::uint8_t>(k.mode);
        ASSERT_TRUE(k.control.MouseMove) << k.name;
        k.control.MouseMove(0, 0, 0, 0);
        EXPECT_FALSE(k.control.ToolTipText().isEmpty()) << k.name;
    }
}

// In every mode, both the form's background and the option-value label write exactly what
// ShowModeHelp writes.
TEST_F(ControlHintsTest, TheBackgroundAndTheOptionLabelGiveTheModesHelp)
{
    for (int mode = 0; mode <= kLastMode; ++mode) {
        PaintMode = static_cast<std::uint8_t>(mode);
        c.lHelp.setCaption(kBefore);
        // The expected text is taken from ShowModeHelp for this mode first, then each hover is
        // compared against it.
        c.ShowModeHelp();
        const QString modeHelp = c.lHelp.Caption();

        c.lHelp.setCaption(kBefore);
        // The form's own MouseMove must be wired before it is called.
        ASSERT_TRUE(c.MouseMove);
        c.MouseMove(0, 0, 0, 0);
        EXPECT_EQ(c.lHelp.Caption(), modeHelp) << "background, mode " << mode;

        c.lHelp.setCaption(kBefore);
        c.lOpVals.MouseMove(0, 0, 0, 0);
        EXPECT_EQ(c.lHelp.Caption(), modeHelp) << "lOpVals, mode " << mode;
    }
}

// A real Qt mouse move sent to a control's widget, or to any widget inside it, must give the
// control's hint and not its frame's.
TEST_F(ControlHintsTest, AMoveOverAControlInAFrameGivesTheControlsHintNotTheFrames)
{
    // The form is shown before events are sent to its widgets.
    c.Show();
    struct Case {
        const char* name;
        platform::Control& control;
    };
    const Case cases[] = {{"ckVert", c.ckVert}, {"ckHoriz", c.ckHoriz}, {"ckHide", c.ckHide}, {"lHelpb", c.lHelpb},
                          {"ckDcolz", c.ckDcolz}, {"lVar", c.lVar}};
    for (const Case& k : cases) {
        k.control.setVisible(true);
        QWidget* w = k.control.widget();
        ASSERT_NE(w, nullptr) << k.name;
        PaintMode = DrawLine;
        c.lHelp.setCaption(kBefore);
        // The frame's hint in DrawLine, kept to prove the event below did not fall through to the
        // frame.
        c.fVal_MouseMove(0, 0, 0, 0);
        const QString frameHint = c.lHelp.Caption();
        c.lHelp.setCaption(kBefore);
        // The control's own hint, taken through its wired function as the reference.
        k.control.MouseMove(0, 0, 0, 0);
        const QString ownHint = c.lHelp.Caption();
        // The control's own view and every widget inside it (a check box's
        // box ignores a move without a button, and Qt passes it on upwards).
        QList<QWidget*> targets = w->findChildren<QWidget*>();
        // The control's own widget is checked first, then each of its descendants.
        targets.prepend(w);
        for (QWidget* target : targets) {
            c.lHelp.setCaption(kBefore);
            // The centre of the target, in the target's own coordinates; mapToGlobal gives the
            // screen position the event also carries.
            const QPointF at(target->width() / 2, target->height() / 2);
            QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            // sendEvent delivers synchronously, so the caption can be read straight after.
            QApplication::sendEvent(target, &move);
            EXPECT_EQ(c.lHelp.Caption(), ownHint) << k.name << " " << qPrintable(target->metaObject()->className());
            // Also confirms that the two hints differ, so the equality above actually
            // distinguishes control from frame.
            EXPECT_NE(c.lHelp.Caption(), frameHint) << k.name;
        }
    }
}
