// Canvas presets, the canvas lock and the viewport scroll bars.
#include "app/frm_canvas.h"
#include "app/frm_lo.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"
#include "platform/units.h"

using namespace ModGarvoth;
using platform::Trap;

void FrmCanvas::unlockCanvas()
{
    mLock.setChecked(false);
    CanvasLocked = false;
    mLock.setCaption(QStringLiteral("Lock Canvas"));
}

void FrmCanvas::applyCanvasPreset(double windowW, double windowH, double canvasW, double canvasH)
{
    Trap([&] {
        // Centred on the screen the window is on, where the fits and F9
        // measure it too: on the second of two monitors, the first's centre
        // would carry the window off to it.
        const QRect screen = this->screen().screen;
        // One change: the window system is asked for the new size and place
        // together, once, and its one answer is the answer to the whole.
        inOneChange([&] {
            unlockCanvas();
            setWidth(windowW);
            setHeight(windowH);
            fMax.setWidth(canvasW);
            fMax.setHeight(canvasH);
            PicPaint.setWidth(canvasW);
            PicPaint.setHeight(canvasH);
            vHigh.setVisible(false);
            vWidth.setVisible(false);
            FilePath.clear();
            // The layouts that the new width and height ran still kept a fixed
            // canvas (a saved file's): one wider than the new viewport locked it,
            // so that every later layout did nothing, and one lower fitted the
            // window to it, undoing the preset's height. Now that the canvas
            // follows the window, the lock goes and the window takes the
            // preset's size again, so that the last layout is whole: the strip
            // and the panel's foot inside the window, the new size in the title.
            unlockCanvas();
            setWidth(windowW);
            setHeight(windowH);
            const double tw = platform::kTwipsPerPixel;
            setLeft(screen.x() * tw + (screen.width() * tw - Width()) / 2);
            setTop(screen.y() * tw + (screen.height() * tw - Height()) / 2);
            Form_Resize();
        });
    });
}

void FrmCanvas::m64x48_Click() { applyCanvasPreset(11360, 8985, 9600, 7200); }
void FrmCanvas::m768_Click() { applyCanvasPreset(13280, 8985, 11520, 7200); }
void FrmCanvas::m8x6_Click() { applyCanvasPreset(13760, 10785, 12000, 9000); }

void FrmCanvas::mLock_Click()
{
    Trap([&] {
        if (!mLock.Checked()) {
            mLock.setChecked(true);
            CanvasLocked = true;
            mLock.setCaption(QStringLiteral("Unlock Canvas"));
        } else {
            mLock.setChecked(false);
            CanvasLocked = false;
            mLock.setCaption(QStringLiteral("Lock Canvas"));
        }
    });
}

void FrmCanvas::vWidth_Change()
{
    Trap([&] {
        PicPaint.setLeft(-vWidth.Value());
        pPix.setLeft(PicPaint.Left());
    });
}

void FrmCanvas::vWidth_Scroll() { vWidth_Change(); }

void FrmCanvas::vHigh_Change()
{
    Trap([&] {
        PicPaint.setTop(-vHigh.Value());
        pPix.setTop(PicPaint.Top());
    });
}

void FrmCanvas::vHigh_Scroll() { vHigh_Change(); }

void FrmCanvas::mFull_Click() { SetScreenSizeCanvas(); }

void FrmCanvas::SetScreenSizeCanvas()
{
    Trap([&] {
        // A screen past the picture size limit (a wall of monitors) gives the
        // largest canvas within it.
        const QSize screen = platform::WithinPictureLimit(platform::services().screenPixels());
        PicPaint.setWidth(screen.width() * platform::kTwipsPerPixel);
        PicPaint.setHeight(screen.height() * platform::kTwipsPerPixel);
        SyncCanvasBuffers();
        if (FilePath.isEmpty())
            FilePath = QStringLiteral("Untitled.bmp");
        unlockCanvas();
        Form_Resize();
    });
}

void FrmCanvas::mCustm_Click()
{
    fCust.setVisible(true);
    PicPaint.setMousePointer(CanvasPointer);
}

void FrmCanvas::cCanCust_Click()
{
    fCust.setVisible(false);
    PicPaint.setMousePointer(CanvasPointer);
}

void FrmCanvas::hCustm_Change()
{
    Trap([&] {
        shCustm.setWidth(hCustm.Value() / 10.0);
        Shadow(7).setWidth(shCustm.Width() - 120);
        lWid.setCaption(QStringLiteral("Width : ") + QString::number(platform::CLng(hCustm.Value() / 15.0)));
    });
}

void FrmCanvas::hCustm_Scroll() { hCustm_Change(); }

void FrmCanvas::vCustm_Change()
{
    Trap([&] {
        shCustm.setHeight(vCustm.Value() / 10.0);
        Shadow(7).setHeight(shCustm.Height() - 120);
        lHgt.setCaption(QStringLiteral("Height : ") + QString::number(platform::CLng(vCustm.Value() / 15.0)));
    });
}

void FrmCanvas::vCustm_Scroll() { vCustm_Change(); }

void FrmCanvas::cCustm_Click()
{
    Trap([&] {
        PicPaint.setMousePointer(CanvasPointer);
        // A size stays only when it is wider than the canvas: the width decides.
        FilePath = vCustm.Value() > PicPaint.Height() ? QStringLiteral("Untitled.bmp") : QString();
        FilePath = hCustm.Value() > PicPaint.Width() ? QStringLiteral("Untitled.bmp") : QString();
        PicPaint.setWidth(hCustm.Value());
        PicPaint.setHeight(vCustm.Value());
        unlockCanvas();
        Form_Resize();
        fCust.setVisible(false);
    });
}

void FrmCanvas::mCvReset_Click()
{
    FilePath.clear();
    Form_Resize();
}

void FrmCanvas::mLo_Click()
{
    Trap([&] {
        FrmLO& lo = frmLO();
        lo.pLO.setWidth(PicPaint.Width() / 3);
        lo.pLO.setHeight(PicPaint.Height() / 3);
        // The overview shows what is painted on the second surface too.
        if (pPix.Visible()) {
            pPix.commit();
            PicPaint.setPicture(pPix);
        }
        lo.Show();
    });
}
