// The transparency editor's window: its layout, the loads into pBlu, "Done",
// hiding with cX and the close.
#include "tools/blue/frm_blue.h"

#include "platform/errors.h"
#include "platform/services.h"
#include "platform/units.h"
#include "tools/file_purpose.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"

#include <QMainWindow>
#include <QPainter>

// Returns the FrmBlue held in the platform's form slot for this type, the same slot Form_Unload
// empties through unload().
FrmBlue& frmBlue() { return platform::formSlot<FrmBlue>().get(); }

namespace {

// The viewport's left edge, in twips. Form_Resize puts fMax back here on every resize, and fStruct
// is placed here too.
constexpr double kViewportLeft = 720;
// What the tool column, the bars and the frame take of the window's size.
constexpr double kOutsideViewportW = 1215;
constexpr double kOutsideViewportH = 1035;

const QString kTitle = QStringLiteral(" Brindlewick Transparency Tool");

} // namespace

// The text is built once, on the first call, and returned by reference. Form_Load sets it as
// Label1's caption on each load.
const QString& blueInstructions()
{
    static const QString text = QStringLiteral(
    "First, load an image OR copy an image or selection - Load .bmp or .jpg files with the Explorer (To remove a "
    "solid background or a large area of the same color, hold Ctrl key and click on that color - If this is the "
    "case the following step is unnessecary) Set the size of the transparency eraser with the arrows (You can "
    "select a portion of the image, so erasing the entire image isn't required - Erasing the area surrounding the "
    "portion of the image you wish to paint with will suffice unless you plan on painting with most of the image "
    "(Note : Large images take longer to process) - Release the left mouse button as you're erasing or Undo will "
    "revert back to initial starting point) If you erase too much, right-click the image to Undo - When finished "
    "erasing, click the Set Selection menu item - Click the top, left corner to be included in your selection and "
    "drag to set the size of the rectangle (If your selection is unsatisfactory, repeat the Select process) The "
    "window's caption will display that the image is prepared, then click Done - The window will close, the main "
    "window will be restored - Then click where you want to paint the transparent image - Click this caption to "
    "close Instructions");
    return text;
}

namespace {

// cX hides the editor: a small white arrow pointing back down to the main
// window, on the button's face.
QImage hideIcon()
{
    // A 16 by 16 face filled with the button grey. With a 2-pixel black pen it gets a shaft from
    // row 2 to row 12, two strokes meeting at its tip (8, 12), and a bar under it at row 14.
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(192, 192, 192));
    QPainter p(&icon);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(8, 2, 8, 12);
    p.drawLine(4, 8, 8, 12);
    p.drawLine(12, 8, 8, 12);
    p.drawLine(3, 14, 13, 14);
    return icon;
}

} // namespace

// The kit window is given the shared CtrlHeld flag, the same one the CtrlHeld member refers to.
// The layout is built before the eraser and zoom hooks are added, and watchModifiers comes last.
FrmBlue::FrmBlue() : KitWindow(QStringLiteral("frmBlue"), &blueFields().CtrlHeld)
{
    designWindow();
    designEraser();
    designZoom();
    watchModifiers();
}

void FrmBlue::designWindow()
{
    setCaption(kTitle);
    setStartUpPosition(platform::StartUpPosition::CenterScreen);
    // As the other tool windows over the main window.
    setToolWindow();
    setWidth(5505);
    // The caption and menu bar are added on top, so the area under them stays 4800 high whatever
    // their size.
    setHeight(4800 + kCaptionTwips + kMenuBarTwips);
    setKeyPreview(true);

    Frame1.Move(120, 0, 495, 4575);
    Frame1.setBorderStyle(0);
    cX.Move(60, 4080, 375, 375);
    cX.setPicture(hideIcon());
    cX.setToolTipText(QStringLiteral("Hide the editor"));

    fMax.setBorderStyle(0);
    fMax.setBackColor(platform::kBlack);
    // This is the same formula Form_Resize applies to the designed size, so the first resize finds
    // the viewport already at its size.
    fMax.Move(kViewportLeft, 0, 5505 - kOutsideViewportW, 4800 + kCaptionTwips + kMenuBarTwips - kOutsideViewportH);
    pBlu.setBackColor(platform::kBlack);
    pBlu.setBorderStyle(0);
    // pBlu starts out filling the viewport. AutoSize then makes it follow each picture's own size.
    pBlu.Move(0, 0, fMax.Width(), fMax.Height());
    pBlu.setAutoSize(true);
    for (platform::PictureBox* p : {&pUn, &pZun, &pT1})
        p->setVisible(false);
    pZun.setAutoSize(true);

    fStruct.Move(kViewportLeft, 0, 4455, 4455);
    setupInstructions(Label1);
    Label1.Move(0, 0, 4455, 4455); // the text fills its frame
    setupPanel(explorer, tools::kBluePanel);
    // The explorer's frame keeps its own size. Only its place inside fMax is set.
    fX.Move(120, 120, fX.Width(), fX.Height());

    mPrev.setVisible(false);
    mDun.setEnabled(false);

    Resize = [this] { Form_Resize(); };
    KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
    KeyUp = [this](int& k, int s) { Form_KeyUp(k, s); };
    Unload = [this] { Form_Unload(); };
    mOpen.Click = [this] { mOpen_Click(); };
    mPrev.Click = [this] { mPrev_Click(); };
    mCpyInt.Click = [this] { mCpyInt_Click(); };
    mStash.Click = [this] { mStash_Click(); };
    mSendStsh.Click = [this] { mSendStsh_Click(); };
    mSave.Click = [this] { mSave_Click(); };
    mCopy.Click = [this] { mCopy_Click(); };
    mPaste.Click = [this] { mPaste_Click(); };
    mDun.Click = [this] { mDun_Click(); };
    mInstrct.Click = [this] { mInstrct_Click(); };
    cX.Click = [this] { cX_Click(); };
    Label1.Click = [this] { Label1_Click(); };
    cKay.Click = [this] { cKay_Click(); };
    cCancel.Click = [this] { cCancel_Click(); };
}

void FrmBlue::Form_Load()
{
    // The restore runs inside Trap, so a failed restore still lets the rest of the load run.
    platform::Trap([&] { tools::RestoreLastPicture(tools::MemorySlot::Blue, pBlu); });
    ZoomFactor = 1;
    EraserColor = platform::kBlack;
    // The main window may not be installed yet. Its key colour is set only when it is, and then to
    // black, the same colour as EraserColor.
    if (tools::MainWindow* main = tools::installedMainWindow())
        main->setTransKeyColor(platform::kBlack);
    SelectMode = false;
    // A cut-out belongs to the opening that made it.
    TransReady = false;
    // Each load puts the instructions and explorer panels back at their starting places.
    fStruct.Move(kViewportLeft, 0, fStruct.Width(), fStruct.Height());
    fX.Move(120, 120, fX.Width(), fX.Height());
    Label1.setCaption(blueInstructions());
    platform::Trap([&] {
        // An empty box not drawn on stays without a picture: its commit
        // would only give the back colour it already shows.
        if (!pBlu.ImageIsPlain())
            pBlu.commit();
        pZoom.setBackColor(pBlu.BackColor());
        // Both eraser marks, on pBlu and on pZoom, are made square with vRase's current value as
        // their side.
        for (platform::Shape* s : {&shZraser, &shErase}) {
            s->setWidth(vRase.Value());
            s->setHeight(vRase.Value());
        }
    });
    Form_Resize();
}

// Sizes the viewport, never pBlu: pBlu keeps its picture's size and the
// viewport cuts what lies beyond, so no commit crops or pads the picture.
void FrmBlue::Form_Resize()
{
    using platform::Trap;
    // fMax is put back at its left edge even when the window turns out too small to lay out.
    Trap([&] { fMax.setLeft(kViewportLeft); });
    const double w = Width() - kOutsideViewportW;
    const double h = Height() - kOutsideViewportH;
    // For example, a window 1000 twips wide gives w = -215, so nothing after this is moved.
    if (w < 0 || h < 0)
        return; // too small: the layout stays as it was
    Trap([&] {
        fMax.setWidth(w);
        fMax.setHeight(h);
    });
    Trap([&] {
        // While the view is hidden it just tracks the viewport. While it is shown, ZoomResized
        // keeps it at the picture's size times the factor.
        if (!pZoom.Visible()) {
            pZoom.setWidth(w);
            pZoom.setHeight(h);
        }
    });
    Trap([&] {
        // The vertical bar sits 60 twips right of the viewport and is as tall as it.
        vHigh.setLeft(fMax.Left() + fMax.Width() + 60);
        vHigh.setHeight(fMax.Height());
        if (!pZoom.Visible())
            vHigh.setMax(static_cast<int>(platform::roundHalfEven(fMax.Height())));
    });
    Trap([&] {
        // The horizontal bar sits 60 twips below the viewport and is as wide as it.
        vWidth.setTop(fMax.Height() + 60);
        vWidth.setWidth(fMax.Width());
    });
    // The magnified view keeps its factor; only its scroll ranges follow.
    ZoomResized();
    Trap([&] {
        // The undo level is kept at the picture's size, so it can hold all of pBlu.
        pUn.setWidth(pBlu.Width());
        pUn.setHeight(pBlu.Height());
    });
    hidePanels();
}

void FrmBlue::Form_Unload()
{
    // closeBox is given two steps: keep pBlu in the Blue memory slot, then unload this form's
    // slot.
    closeBox([this] { tools::KeepLastPicture(tools::MemorySlot::Blue, pBlu); },
             [] { platform::formSlot<FrmBlue>().unload(); });
}

void FrmBlue::hidePanels()
{
    fStruct.setVisible(false);
    fX.setVisible(false);
}

void FrmBlue::mOpen_Click()
{
    platform::Trap([&] {
        explorer.ShowPanel();
        fStruct.setVisible(false);
    });
}

void FrmBlue::TakeLoadedPicture(const QImage& picture, const QString&)
{
    LeaveZoom();
    platform::Trap([&] {
        // The picture is committed at once. Form_Resize then lays the window out again for the new
        // size.
        pBlu.setPicture(picture);
        pBlu.commit();
        fX.setVisible(false);
        Form_Resize();
    });
}

void FrmBlue::mPaste_Click()
{
    LeaveZoom();
    platform::Trap([&] {
        // If nothing was pasted, pBlu and the panels stay as they were.
        if (!pasteInto(pBlu))
            return;
        pBlu.commit();
        hidePanels();
    });
}

void FrmBlue::mCpyInt_Click()
{
    LeaveZoom();
    platform::Trap([&] {
        hidePanels();
        const QImage selection = tools::mainWindow().SelectionPicture();
        // With no selection, pBlu keeps its current picture and the user is told why.
        if (selection.isNull()) {
            tellFailure(QStringLiteral("Nothing loaded: the main window holds no selection"));
            return;
        }
        pBlu.setPicture(selection);
        pBlu.commit();
        Form_Resize();
    });
}

void FrmBlue::mStash_Click()
{
    LeaveZoom();
    platform::Trap([&] {
        const QImage stash = tools::mainWindow().StashPicture();
        if (stash.isNull()) {
            tellFailure(QStringLiteral("Nothing loaded: the stash holds no picture"));
            return;
        }
        pBlu.setPicture(stash);
        hidePanels();
        Form_Resize();
    });
}

void FrmBlue::mPrev_Click()
{
    // This runs only while the stash window's lBlu reads "Temp". In any other case it returns
    // before the view is even left.
    if (frmStash().lBlu.Caption() != QLatin1String("Temp"))
        return;
    LeaveZoom();
    platform::Trap([&] {
        // The replaced picture, whole, for a right click to bring back.
        pBlu.commit();
        // The current picture is taken before RestoreLastPicture writes over pBlu.
        const QImage replaced = pBlu.Picture();
        pUn.setWidth(pBlu.Width());
        pUn.setHeight(pBlu.Height());
        pUn.setPicture(replaced);
        tools::RestoreLastPicture(tools::MemorySlot::Blue, pBlu);
    });
}

void FrmBlue::mSendStsh_Click()
{
    platform::Trap([&] {
        // The commit comes first, so Picture() includes what has been drawn on pBlu.
        pBlu.commit();
        tools::mainWindow().setStashPicture(pBlu.Picture());
        hidePanels();
    });
}

void FrmBlue::mCopy_Click()
{
    platform::Trap([&] {
        // The clipboard is emptied before the image is put on it.
        platform::services().clipboardClear();
        pBlu.commit();
        platform::services().clipboardSetImage(pBlu.Picture());
        hidePanels();
    });
}

void FrmBlue::mSave_Click()
{
    platform::Trap([&] {
        pBlu.commit();
        // The job reads pBlu only when OK is pressed, not now.
        ShowFileDialog(tools::saveBoxJob(file_purpose::kSaveImageAsMask, *this, pBlu));
        tools::mainWindow().setFileDialogWidth(5760);
    });
}

void FrmBlue::ShowFileDialog(const tools::FileJob& job)
{
    tools::mainWindow().ShowFileDialog(job);
    hidePanels();
}

// Hides the editor with everything in it; the picture is kept too, so
// "Load Previous" brings it back after a later close.
void FrmBlue::cX_Click()
{
    platform::Trap([&] {
        pBlu.commit();
        // The picture goes into the Blue slot, and "Load Previous" is shown so it can be brought
        // back.
        tools::KeepLastPicture(tools::MemorySlot::Blue, pBlu);
        mPrev.setVisible(true);
        tools::mainWindow().Show();
        Hide();
    });
}

void FrmBlue::mDun_Click()
{
    // If TakeCutOut fails, Trap returns false and TransReady stays true. The window then stays
    // open, so "Done" can be tried again.
    if (TransReady) {
        const bool handed = platform::Trap([&] {
            tSel.setEnabled(false);
            pT1.commit();
            tools::mainWindow().TakeCutOut(pT1.Picture());
            // Handed over: nothing waits for "Done" any more.
            TransReady = false;
        });
        if (!handed) {
            hidePanels();
            return;
        }
    }
    // With no cut-out waiting, or once it has been handed over, the main window is shown and this
    // window closes.
    tools::mainWindow().Show();
    Form_Unload();
}
