// The blender's run: the blend of Blend Pix mode and the overlay of
// BlueScreen mode.
#include "tools/blend/blend_mix.h"
#include "tools/blend/frm_blend.h"

#include "platform/errors.h"
#include "platform/gdi.h"
#include "tools/main_window.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString kProcessing = QStringLiteral("Processing... Please Wait");
const QString kRestingHelp = QStringLiteral("Instant Help...");
const QString kRestingCaption = QStringLiteral(" Brindlewick Image Blender");
const QString kBlendFailed = QStringLiteral("The blend failed - Instant Help...");

// The run button's face: a green tick.
QImage runIcon()
{
    QImage icon(19, 19, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3.5, 10);
    tick.lineTo(7.5, 14.5);
    tick.lineTo(15.5, 4.5);
    p.drawPath(tick);
    p.end();
    return icon;
}

} // namespace

void FrmBlend::designRun()
{
    cGo.setPicture(runIcon());
    cGo.setEnabled(false);
    tGo.setInterval(500);
    tGo.setEnabled(false);
    cGo.Click = [this] { cGo_Click(); };
    tGo.Tick = [this] { tGo_Timer(); };
}

void FrmBlend::showProgress()
{
    lHelp.setForeColor(platform::kYellow);
    lHelp.setCaption(kProcessing);
    setCaption(kProcessing);
}

void FrmBlend::showRestingTexts()
{
    lHelp.setForeColor(0);
    lHelp.setCaption(kRestingHelp);
    setCaption(kRestingCaption);
}

void FrmBlend::cGo_Click()
{
    platform::Trap([&] {
        if (lPath2.Caption().isEmpty())
            return;
        showProgress();
        if (!BlueScreenMode) {
            // The blend starts from the timer so that the progress texts are
            // painted first; Save and New wait for its result.
            tGo.setEnabled(true);
        } else {
            platform::TransparentCopy(pT1, 0, 0, pT2.Image(), tools::mainWindow().TransKeyColor());
            pT1.Refresh();
            pT1.setVisible(true);
            pT2.setVisible(false);
            pT1.Refresh();
            showRestingTexts();
            mSave.setVisible(true);
            mNew.setVisible(true);
        }
        fStruct.setVisible(false);
        fX.setVisible(false);
    });
}

void FrmBlend::tGo_Timer()
{
    BlendImages();
    tGo.setEnabled(false);
}

void FrmBlend::BlendImages()
{
    const bool done = platform::Trap([&] {
        const int p = vVal.Value();
        if (blendStarting)
            blendStarting();
        // The result has image one's size; a Canvas preset between the loads
        // may have left image two another size, and only the common part mixes.
        pTemp.setPicture(tools::blendPictures(pT1.Image(), pT2.Image(), p));
        pTemp.setVisible(true);
        pTemp.Refresh();
        showRestingTexts();
        mSave.setVisible(true);
        mNew.setVisible(true);
    });
    if (!done) {
        // Leave no progress text behind: the user can run it again.
        showRestingTexts();
        lHelp.setCaption(kBlendFailed);
    }
}
