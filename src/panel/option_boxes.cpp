// The two option checkboxes: what a change means in the current paint mode,
// and the hints they give when the pointer passes over them.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

void FrmCanvas::ckVal_Click()
{
    const int v = ckVal.Value();
    if (v == 0 || v == 1) {
        const bool on = v == 1;
        auto status = [&](const char* cleared, const char* checked) {
            lStats.setCaption(QString::fromLatin1(on ? checked : cleared));
        };
        switch (PaintMode) {
        case FreehandPencil:
            Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            Shadow(2).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            status("AutoDraw Disabled", "AutoDraw Enabled");
            vMax.setEnabled(!on);
            vMin.setEnabled(!on);
            fInt.setVisible(on);
            break;
        case DrawLine:
            if (on) {
                Shadow(1).setBorderColor(kOutlineInUse);
                lStats.setCaption(QStringLiteral("Shadow Mode"));
            } else if (ckVal2.Value() == 0) {
                Shadow(1).setBorderColor(kOutlineNotInUse);
                lStats.setCaption(QStringLiteral("Single Mode"));
            } else if (ckVal2.Value() == 1) {
                Shadow(1).setBorderColor(kOutlineInUse);
            }
            break;
        case DrawShapes:
            Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            status("Single Mode", "Shadow Mode");
            break;
        case MirrorLine: status("Single Mode", "Shadow Mode"); break;
        case Brushes: status("Click", "Draw"); break;
        case GradientSpheres: status("Mixing Disabled", "Mixing Enabled"); break;
        case BoxesNBubblez:
            status("Boxes", "Bubblez");
            lHelp.setCaption(lStats.Caption());
            Shadow(2).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            vVal2.setEnabled(on);
            Shadow(3).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
            vVal3.setEnabled(on);
            break;
        case GeoSpiralz:
            status("Full Screen", "Mini Mode");
            cCan.setVisible(!on);
            Shadow(20).setVisible(!on);
            ckHide.setVisible(on);
            Shadow(38).setVisible(on);
            break;
        case FreehandSpiralz: status("Radial Mode", "Orbital Mode"); break;
        case MirrorDraw:
            status("AutoDraw Disabled", "AutoDraw Enabled");
            ckVal2.setEnabled(!on);
            if (on) {
                ShowValue1();
            } else {
                vVal1.setVisible(false);
                lVal1.setVisible(false);
                Shadow(1).setVisible(false);
            }
            fInt.setVisible(on);
            ckVert.setVisible(!on);
            ckHoriz.setVisible(!on);
            Shadow(8).setVisible(!on);
            Shadow(9).setVisible(!on);
            break;
        default:
            break;
        }
    }
    fVal.Refresh();
}

void FrmCanvas::ckVal2_Click()
{
    const int v = ckVal2.Value();
    if (v != 0 && v != 1)
        return;
    const bool on = v == 1;
    auto firstInUse = [&] {
        // The offset bar stays in use while either option wants it.
        Shadow(1).setBorderColor(on || ckVal.Value() == 1 ? kOutlineInUse : kOutlineNotInUse);
    };
    // Each row is tested on PaintMode as it stands at that row.
    if (PaintMode == DrawLine) {
        lStats.setCaption(on ? QStringLiteral("3rd Line") : QStringLiteral("Two Lines"));
        firstInUse();
    }
    if (PaintMode == DrawShapes) {
        lStats.setCaption(on ? QStringLiteral("Third Enabled") : QStringLiteral("Third Disabled"));
        firstInUse();
    }
    if (PaintMode == FreehandSpiralz) {
        if (on)
            PaintMode = MiniSpirals;
        lStats.setCaption(on ? QStringLiteral("MiniMode") : QStringLiteral("Fullscreen"));
    }
    if (PaintMode == CrazyPencil)
        Shadow(1).setBorderColor(on ? kOutlineInUse : kOutlineNotInUse);
    if (PaintMode == MirrorDraw)
        lStats.setCaption(on ? QStringLiteral("Freehand") : QStringLiteral("Linez"));
    if (PaintMode == PaintWithTransPix)
        lHelp.setCaption(on ? QStringLiteral("Paint enabled") : QStringLiteral("Paint disabled"));
    if (PaintMode == MiniSpirals) {
        if (on) {
            lStats.setCaption(QStringLiteral("MiniMode"));
        } else {
            PaintMode = FreehandSpiralz;
            lStats.setCaption(QStringLiteral("Fullscreen"));
            Dshp.setVisible(false);
            tTemp.setEnabled(false);
            pPX.setVisible(false);
        }
    }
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
