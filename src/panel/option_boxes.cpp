// The two option checkboxes: a click asks the current mode's sheet what it
// means; and the hints they give when the pointer passes over them.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"

using namespace ModGarvoth;

void FrmCanvas::ckVal_Click()
{
    const int v = ckVal.Value();
    if (v == 0 || v == 1)
        if (auto click = engine::sheetOf(PaintMode).ckVal)
            click(*this, v == 1);
    fVal.Refresh();
}

void FrmCanvas::ckVal2_Click()
{
    const int v = ckVal2.Value();
    if (v != 0 && v != 1)
        return;
    if (auto click = engine::sheetOf(PaintMode).ckVal2)
        click(*this, v == 1);
}

namespace {
// Joke lines, each in one paint mode.
constexpr const char* kMoreLinesJoke = "This box makes more lines. No need to shout about it!";
constexpr const char* kSirenJoke = "This is only a test of the emergency painting system. Repeat: only a test.";
constexpr const char* kStationJoke = "That's no moon...";

QString text(const char* s) { return QString::fromLatin1(s); }
} // namespace

void FrmCanvas::ckVal_MouseMove(int, int, float, float)
{
    struct Hint {
        std::uint8_t mode;
        const char* cleared;
        const char* checked;
    };
    static const Hint kHints[] = {
        {FreehandPencil, "Click to enable AutoDraw", "Click to disable AutoDraw"},
        {MirrorDraw, "Click to enable AutoDraw", "Click to disable AutoDraw"},
        {DrawLine, "Click to enable Shadow Mode", "Click to disable Shadow Mode"},
        {DrawShapes, "Click to enable Shadow Mode", "Click to disable Shadow Mode"},
        {ShadowDraw, "Click to enable third color", "Click to disable third color"},
        {MirrorLine, "Click to enable connecting lines", "Click to disable connecting lines"},
        {Brushes, "Click to enable draw mode", "Click to disable draw mode"},
        {GradientSpheres, "Click to enable color mixing", "Click to disable color mixing"},
        {BoxesNBubblez, "Click to enable Bubblez", "Click to enable Boxes"},
        {GeoSpiralz, "Click to enable MiniSpiralz", "Click to disable MiniSpiralz"},
        {FreehandSpiralz, "Click to engage Orbital Mode", "Click to engage Radial Mode"},
        {CrazyPencil, "kLik 2 N aBlE/diSaBL rANduM kuLUrz", "kLik 2 N aBlE/diSaBL rANduM kuLUrz"},
    };
    const int v = ckVal.Value();
    for (const Hint& h : kHints) {
        if (h.mode != PaintMode || (v != 0 && v != 1))
            continue;
        lHelp.setCaption(text(v == 0 ? h.cleared : h.checked));
        if (PaintMode == FreehandSpiralz)
            lStats.setCaption(v == 0 ? QStringLiteral("Radial Mode") : QStringLiteral("Orbital Mode"));
    }
}

void FrmCanvas::ckVal2_MouseMove(int, int, float, float)
{
    ckVal2.setToolTipText(QString());
    struct Hint {
        std::uint8_t mode;
        const char* cleared;
        const char* checked;
    };
    static const Hint kHints[] = {
        {DrawLine, "Click to enable third line", "Click to disable third line"},
        {DrawShapes, "Click to enable third shape", "Click to disable third shape"},
        {AirBrush, "Click to enable Spread control while controlling draw width with ARROW keys",
         "Click to disable Spread control while controlling draw width with ARROW keys"},
        {ShadowDraw, kMoreLinesJoke, kMoreLinesJoke},
        {Brushes, "Click to randomize size", "Click to disable random size"},
        {BoxesNBubblez, "Click to increase random size", "Click to decrease random size"},
        {FreehandSpiralz,
         "Click to engage MiniMode (Click and drag in paint area to set mini paint area, then draw inside it) "
         "Right-click sets image when finished drawing - CTRL KEY + RIGHT-CLICK to Clear (Sorry... No Undo - Hey! "
         "Whaddaya want here? I'm just one guy!)",
         "Click to engage MiniMode (Click and drag in paint area to set mini paint area, then draw inside it) "
         "Right-click sets image when finished drawing - CTRL KEY + RIGHT-CLICK to Clear (Sorry... No Undo - Hey! "
         "Whaddaya want here? I'm just one guy!)"},
        {CrazyPencil, "cLiK toO inGagE/DisNgAgE aRroWz", "cLiK toO inGagE/DisNgAgE aRroWz"},
        {MirrorDraw, "Click to enable Pencil", "Click to enable Lines"},
        {PaintWithTransPix, kSirenJoke, kSirenJoke},
        {MiniSpirals, "Click to engage FullScreen Mode", "Click to engage FullScreen Mode"},
    };
    const int v = ckVal2.Value();
    for (const Hint& h : kHints)
        if (h.mode == PaintMode && (v == 0 || v == 1))
            lHelp.setCaption(text(v == 0 ? h.cleared : h.checked));
    // The only tooltip the two boxes ever carry.
    if (PaintMode == BoxesNBubblez)
        ckVal2.setToolTipText(text(kStationJoke));
}
