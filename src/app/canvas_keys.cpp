// The main window's keyboard shortcuts: one table for the whole window,
// which sees every key before the focused control does.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/keys.h"
#include "platform/services.h"

#include <QMainWindow>
#include "app/frm_full.h"

using namespace ModGarvoth;
namespace key = platform::key;

// Handles the main window's key presses in two stages. The first switch handles keys that work
// even while a text panel is shown: end, paste, clear, help, width-timer speed, colour mode,
// numpad colours and the maximum width. The second switch is reached only while neither fText nor
// fShad is visible, and handles keys that would get in the way of typing. Form_KeyUp clears the
// Control flag and refreshes the width caption. The timer helpers step both width timers by 10
// together and report tPenUp's interval.
void FrmCanvas::Form_KeyDown(int keyCode, int /*shift*/)
{
    // Keeps PenWidth, its caption and the vPencil bar in step, so a key-set width reads the same
    // everywhere.
    const auto widthTo = [&](int width) {
        PenWidth = static_cast<std::uint8_t>(width);
        lPenVal.setCaption(QStringLiteral("Draw Width : ") + QString::number(PenWidth));
        vPencil.setValue(PenWidth);
    };
    const auto basicColour = [&](int index) {
        ColorKeyIndex = static_cast<std::uint8_t>(index);
        SetBasicColor();
        // Set after: SetBasicColor runs while the previous basic colour holds.
        BaseColorIndex = static_cast<std::uint8_t>(index);
    };

    // Always active.
    switch (keyCode) {
    case key::Escape: platform::EndProgram();
    case key::Control: CtrlHeld = true; break;
    case key::Insert:
        // The key does what the "Paste (Insert)" item may do: where the item
        // is disabled (a shown second surface would hide the paste), nothing.
        if (mnuPaste.Enabled())
            PasteFromClipboard();
        break;
    case key::Delete: DeleteClear(); break;
    case key::F2: mHelp_Click(); break;
    case key::F7: SlowDownWidthTimers(); break;
    case key::F8: SpeedUpWidthTimers(); break;
    case key::F11: LowerColorMode(); break;
    case key::F12: RaiseColorMode(); break;
    case key::Return: widthTo(vMax.Value()); break;
    default:
        // Numpad0 to Numpad6 give basic colour indexes 0 to 6, so Numpad3 gives 3; the digit keys
        // '1' to '7' below give the same indexes, so '4' gives 3 too.
        if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 6)
            basicColour(keyCode - key::Numpad0);
        break;
    }
    // While a text panel is shown, the rest would get in the way of typing.
    if (fText.Visible() || fShad.Visible())
        return;
    // Only keys that clash with typing in a text panel are handled here.
    switch (keyCode) {
    case key::Back: RestoreUndo(); break;
    case key::Capital: ToggleCoordinateLines(); break;
    case 'Z': platform::services().popupMenu(mToolz); break;
    case 'C': ApplyGuideColors(); break;
    case 'K': ShowKeyboardShortcuts(); break;
    case key::Space:
        // The canvas goes to the undo buffer before it is copied.
        SaveUndo();
        mCopy_Click();
        break;
    case '8':
        // Grey: the fore colour only, the basic colour stays.
        ColorKeyIndex = 7;
        SetBasicColor();
        break;
    case key::Shift: widthTo(vMin.Value()); break;
    case key::F9:
        // F9 acts only in FreehandSpiralz; in any other mode the key does nothing here.
        if (PaintMode == FreehandSpiralz) {
            FrmFull& full = frmFull();
            full.Show();
            // The surface takes the keys from now on.
            full.window()->activateWindow();
            full.pPix.SetFocus();
            Hide();
        }
        break;
    default:
        if (keyCode >= '1' && keyCode <= '7')
            basicColour(keyCode - '1');
        break;
    }
}

void FrmCanvas::Form_KeyUp(int keyCode, int /*shift*/)
{
    if (keyCode == key::Control)
        CtrlHeld = false;
    // Every key release rewrites the caption from the vPencil bar, whichever key it was.
    lPenVal.setCaption(QStringLiteral("Draw Width : ") + QString::number(vPencil.Value()));
}

// Both timers stop; their intervals are kept for the next start.
void FrmCanvas::StopWidthTimers()
{
    tPenUp.setEnabled(false);
    tPenDwn.setEnabled(false);
}

void FrmCanvas::SpeedUpWidthTimers()
{
    // Only tPenUp's interval is tested, but both timers change: from 30 one step gives 20, and
    // then no further step is taken.
    if (tPenUp.Interval() >= 30) {
        tPenUp.setInterval(tPenUp.Interval() - 10);
        tPenDwn.setInterval(tPenDwn.Interval() - 10);
    }
    lHelp.setCaption(QStringLiteral("Current Draw Width Interval : ") + QString::number(tPenUp.Interval()));
}

void FrmCanvas::SlowDownWidthTimers()
{
    // This bound tests tPenDwn rather than tPenUp: from 390 one step gives 400, and then no
    // further step is taken.
    if (tPenDwn.Interval() < 391) {
        tPenUp.setInterval(tPenUp.Interval() + 10);
        tPenDwn.setInterval(tPenDwn.Interval() + 10);
    }
    lHelp.setCaption(QStringLiteral("Current Draw Width Interval : ") + QString::number(tPenUp.Interval()));
}

void FrmCanvas::ShowKeyboardShortcuts()
{
    static const char* const kLines[] = {
        "Copy : SpaceBar", "Paste:  Insert Key", "End: Escape Key", "Toolz:  Z Key", "Clear:  Delete Key",
        "Undo:  Backspace Key", "Undo2:  Backspace Ctrl", "Help:  F2 Key", "Coordinates:  CapsLock Key",
        "Coord Colors: C Key", "Max Drw Wdth : Enter key", "Min Drw Wdth : Shift key", "Key Interval Dwn : F7 key",
        "Key Interval Up : F8 key", "White : 1  key (Num 0)", "Red : 2 key (Num 1)", "Green : 3 key (Num 2)",
        "Blue : 4 key (Num 3)", "Yellow : 5 key (Num 4)", "Teal : 6 key (Num 5)", "Magenta : 7 key (Num 6)",
        "", "(If Text panels are visible", "shortcuts are disabled)",
    };
    // Each line is read as Latin-1 and joined with CRLF into one message box text.
    QStringList lines;
    for (const char* l : kLines)
        lines << QString::fromLatin1(l);
    platform::services().messageBox(lines.join(QStringLiteral("\r\n")), QStringLiteral("Keyboard Shortcuts"));
}

void FrmCanvas::opVert_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QStringLiteral("Click to engage/disengage horizontal or vertical option"));
    // The tooltip is fetched from the mode table on every hover, so it follows the current mode.
    opVert(0).setToolTipText(engine::modeTip(engine::HintAt::opVert));
}

void FrmCanvas::mHelp_Click()
{
    // Toggles the help frame; the canvas pointer is set again either way.
    fHelp.setVisible(!fHelp.Visible());
    PicPaint.setMousePointer(CanvasPointer);
}

void FrmCanvas::cXhelp_Click()
{
    // Closing always hides the help frame, unlike mHelp_Click, which toggles it.
    fHelp.setVisible(false);
    PicPaint.setMousePointer(CanvasPointer);
}
