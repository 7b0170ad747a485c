// Canvas presets, the canvas lock and the viewport scroll bars.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/units.h"

using namespace ModGarvoth;
using platform::Trap;

void FrmCanvas::applyCanvasPreset(double windowW, double windowH, double canvasW, double canvasH)
{
    Trap([&] {
        mLock.setChecked(false);
        CanvasLocked = false;
        mLock.setCaption(QStringLiteral("Lock Canvas"));
        setWidth(windowW);
        setHeight(windowH);
        fMax.setWidth(canvasW);
        fMax.setHeight(canvasH);
        PicPaint.setWidth(canvasW);
        PicPaint.setHeight(canvasH);
        vHigh.setVisible(false);
        vWidth.setVisible(false);
        const QSize screen = platform::services().screenPixels();
        setLeft((screen.width() * platform::kTwipsPerPixel - Width()) / 2);
        setTop((screen.height() * platform::kTwipsPerPixel - Height()) / 2);
        FilePath.clear();
        Form_Resize();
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
