#include "tools/stretch/frm_stretch.h"

#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/picturefile.h"
#include "platform/style_constants.h"
#include "platform/units.h"
#include "tools/file_purpose.h"
#include "tools/main_window.h"

#include <QFileInfo>
#include <QMainWindow>
#include <algorithm>
#include <charconv>
#include <cmath>

FrmStretch& frmStretch() { return platform::formSlot<FrmStretch>().get(); }

namespace {
constexpr double kTwipsPerPixel = platform::kTwipsPerPixel;
constexpr double kClientWidth = 4725, kClientHeight = 4140;
// What the window's outer size keeps beside the picture area.
constexpr double kOutsideAreaW = 360, kOutsideAreaH = 720;
constexpr double kSaveDialogWidth = 5760;
const QString kTitle = QStringLiteral(" Brindlewick Image Stretcher");
const QString kSelectionReady = QStringLiteral("Selection Ready To Be Saved...");
const QString kAreaTip = QStringLiteral("Click and drag to crop and save a selection");

// A pixel count as a single-precision number in its shortest form.
QString shortest(float v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

// Why a dropped path gives no picture, or nothing when it does.
QString dropFailure(const QString& path, QImage& picture)
{
    const QFileInfo info(path);
    const QString start = QStringLiteral("Could not load ") + (info.fileName().isEmpty() ? path : info.fileName());
    if (!info.exists())
        return start + QStringLiteral(": no such file");
    if (info.isDir())
        return start + QStringLiteral(": a folder, not a picture");
    // Pipes and devices are never opened: reading one may never end.
    if (!info.isFile())
        return start + QStringLiteral(": not a plain file");
    if (!info.isReadable())
        return start + QStringLiteral(": not readable");
    if (!platform::Trap([&] { picture = platform::LoadPicture(path); }) || picture.isNull())
        return start + QStringLiteral(": not a readable picture");
    return {};
}
} // namespace

const QString& stretcherInstructions()
{
    static const QString text = QStringLiteral("Load image with Explorer or drag file into window\r\n"
                                               "Resize window to stretch image, then click SAVE\r\n"
                                               "Click and drag on stretched imaged to crop and save a selection "
                                               "(Click to close)");
    return text;
}

QString stretchSizeCaption(double areaWidthTwips, double areaHeightTwips)
{
    return QStringLiteral(" ") + shortest(float(areaWidthTwips / kTwipsPerPixel)) + QStringLiteral(" x ") +
           shortest(float(areaHeightTwips / kTwipsPerPixel));
}

FrmStretch::FrmStretch() : KitWindow(QStringLiteral("frmStretch"), nullptr) { designStretcher(); }

void FrmStretch::designStretcher()
{
    setStartUpPosition(platform::StartUpPosition::CenterScreen);
    // As the other tool windows; the border stays resizable: the window's
    // size is the stretched size.
    setToolWindow();

    pLO.setBorderStyle(0);
    pLO.setBackColor(platform::kBlack);
    pLO.Move(120, 0, kClientWidth - kOutsideAreaW, kClientHeight);
    pTemp.setBorderStyle(0);
    pTemp.setBackColor(platform::kDarkGrey);
    pTemp.Move(0, 0, pLO.Width(), pLO.Height());
    pTemp.setVisible(false);
    pT1.setBorderStyle(0);
    pT1.setBackColor(platform::kGrey);
    pT1.setAutoSize(true);
    pT1.setVisible(false);
    for (platform::Shape* s : {&DShp, &DrawShape}) {
        s->setBorderColor(platform::kWhite);
        s->setBorderStyle(platform::BorderStyle::Dot);
        s->setVisible(false);
    }
    DrawShape.Move(0, 0, pLO.Width(), pLO.Height());
    shLO.setBorderColor(platform::kGrey);
    shLO.setBorderWidth(7);
    for (platform::Label* l : {&lDrive, &lDir}) {
        l->Move(0, 0, 15, 15);
        l->setVisible(false);
    }
    tSel.setEnabled(false);
    mSave.setVisible(false);
    mSaveSel.setVisible(false);

    setupInstructions(lInst);
    fStruct.Move(120, 0, 4365, 3135);
    lInst.Move(0, 0, 4365, 3135);
    fStruct.widget()->raise();

    // Dropped files come to the picture area; the kit passes local files only.
    pLO.setAcceptsDrops(true);

    Resize = [this] { Form_Resize(); };
    Unload = [this] { Form_Unload(); };
    mLoad.Click = [this] { mLoad_Click(); };
    mStash.Click = [this] { mStash_Click(); };
    mLdGarvoth.Click = [this] { mLdGarvoth_Click(); };
    mSave.Click = [this] { mSave_Click(); };
    mSaveSel.Click = [this] { mSaveSel_Click(); };
    mCopyClip.Click = [this] { mCopyClip_Click(); };
    mClip.Click = [this] { mClip_Click(); };
    mInst.Click = [this] { mInst_Click(); };
    lInst.Click = [this] { lInst_Click(); };
    pLO.OLEDragDrop = [this](const QStringList& files) { pLO_OLEDragDrop(files); };
    pLO.MouseDown = [this](int b, int s, float x, float y) { pLO_MouseDown(b, s, x, y); };
    pLO.MouseMove = [this](int b, int s, float x, float y) { pLO_MouseMove(b, s, x, y); };
    pLO.MouseUp = [this](int b, int s, float x, float y) { pLO_MouseUp(b, s, x, y); };
    tSel.Tick = [this] { tSel_Timer(); };
    watchModifiers();

    // The designed size; the first showing lays the window out again and
    // replaces the designed caption once there is a picture.
    setWidth(kClientWidth);
    setHeight(kClientHeight + kCaptionTwips + kMenuBarTwips);
    setCaption(kTitle);
}

void FrmStretch::Form_Load() { lInst.setCaption(stretcherInstructions()); }

void FrmStretch::Form_Resize()
{
    platform::Trap([&] {
        setCaption(QString());
        DShp.setVisible(false);
        tSel.setEnabled(false);
        mSaveSel.setVisible(false);
        const double w = Width() - kOutsideAreaW;
        const double h = Height() - kOutsideAreaH;
        // Too small for even a pixel of picture: the pass ends here.
        if (w < kTwipsPerPixel || h < kTwipsPerPixel)
            return;
        pLO.Move(pLO.Left(), pLO.Top(), w, h);
        DrawShape.Move(0, 0, w, h);
        pTemp.Move(0, 0, w, h);
        // An area narrower than the outline's inset gets no outline rather
        // than no picture.
        shLO.Move(240, 120, std::max(0.0, w - 120), std::max(0.0, h - 120));
        // Every load stretches at once, so the raw view is never needed.
        pTemp.setVisible(false);
        const QImage& source = pTemp.Picture();
        // Nothing loaded yet: nothing to paint, nothing to save, and the
        // window's name stays in its caption rather than an empty one.
        if (source.isNull()) {
            mSave.setVisible(false);
            setCaption(kTitle);
            return;
        }
        // Always from the source as loaded, never from an earlier stretch.
        platform::StretchSmooth(pLO, source, QRect(0, 0, pLO.pixelWidth(), pLO.pixelHeight()));
        pLO.commit();
        pLO.setToolTipText(kAreaTip);
        mSave.setVisible(true);
        setCaption(stretchSizeCaption(w, h));
    });
}

void FrmStretch::Form_Unload()
{
    closeBox({}, [] { platform::formSlot<FrmStretch>().unload(); });
}

bool FrmStretch::takeSource(const QImage& picture, const QString& failure)
{
    if (picture.isNull()) {
        tellFailure(failure);
        return false;
    }
    if (!platform::Trap([&] { pTemp.setPicture(picture); }))
        return false;
    mSave.setVisible(true);
    Form_Resize();
    return true;
}

void FrmStretch::TakeFilePicture(const QImage& picture)
{
    takeSource(picture, QStringLiteral("The file holds no picture"));
}

tools::FileJob FrmStretch::remembering(tools::FileJob job)
{
    job.lastDrive = &lDrive;
    job.lastDir = &lDir;
    return job;
}

void FrmStretch::mLoad_Click()
{
    // Nothing is emptied here: the dialog replaces the source only when a
    // file was loaded, so cancelling it loses nothing.
    platform::Trap([&] {
        tools::FileJob job{.purpose = file_purpose::kLoadImageToBeStretched,
                           .owner = this,
                           .take = [this](const QImage& picture) { TakeFilePicture(picture); }};
        tools::mainWindow().ShowFileDialog(remembering(std::move(job)));
    });
}

void FrmStretch::mStash_Click()
{
    platform::Trap([&] {
        takeSource(tools::mainWindow().StashPicture(), QStringLiteral("The stash holds no picture"));
    });
}

void FrmStretch::mLdGarvoth_Click()
{
    platform::Trap([&] {
        if (loadCanvasInto(pTemp, true)) {
            mSave.setVisible(true);
            Form_Resize();
        }
    });
}

void FrmStretch::mClip_Click()
{
    if (pasteInto(pTemp)) {
        mSave.setVisible(true);
        Form_Resize();
    }
}

void FrmStretch::pLO_OLEDragDrop(const QStringList& files)
{
    if (files.isEmpty())
        return;
    QImage picture;
    const QString failure = dropFailure(files.first(), picture);
    if (!failure.isEmpty()) {
        tellFailure(failure);
        return;
    }
    takeSource(picture, failure);
}

void FrmStretch::mSave_Click()
{
    platform::Trap([&] {
        pLO.commit();
        tools::mainWindow().ShowFileDialog(remembering(tools::saveBoxJob(file_purpose::kSaveStretchedImage, *this, pLO)));
        tools::mainWindow().setFileDialogWidth(kSaveDialogWidth);
    });
}

void FrmStretch::mSaveSel_Click()
{
    platform::Trap([&] {
        pT1.commit();
        tools::mainWindow().ShowFileDialog(remembering(tools::saveBoxJob(file_purpose::kSaveCroppedImage, *this, pT1)));
    });
}

void FrmStretch::pLO_MouseDown(int button, int, float x, float y)
{
    if (button != 1)
        return;
    platform::Trap([&] {
        bandBefore_ = QRectF(DShp.Left(), DShp.Top(), DShp.Width(), DShp.Height());
        bandWasShown_ = DShp.Visible();
        LastX = x;
        LastY = y;
        DShp.Move(x, y, 0, 0);
        DShp.setVisible(true);
        dragging_ = true;
    });
}

void FrmStretch::pLO_MouseMove(int button, int, float x, float y)
{
    if (button != 1 || !dragging_)
        return;
    platform::Trap([&] {
        DShp.Move(std::min<double>(x, LastX), std::min<double>(y, LastY), std::abs(x - LastX), std::abs(y - LastY));
    });
}

void FrmStretch::pLO_MouseUp(int button, int, float, float)
{
    if (button != 1 || !dragging_)
        return;
    dragging_ = false;
    platform::Trap([&] {
        pLO.commit();
        // The band in the area's pixels, clipped to the stretched picture.
        // With nothing loaded there is no stretched picture to crop.
        const QRect picture = pTemp.Picture().isNull() ? QRect() : pLO.Picture().rect();
        const QRect cut = pLO.deviceRect(DShp.Left(), DShp.Top(), DShp.Width(), DShp.Height()).intersected(picture);
        if (cut.isEmpty()) {
            // A click, or a band wholly off the picture: the last crop stays.
            DShp.Move(bandBefore_.left(), bandBefore_.top(), bandBefore_.width(), bandBefore_.height());
            DShp.setVisible(bandWasShown_);
            return;
        }
        DShp.Move(cut.left() * kTwipsPerPixel, cut.top() * kTwipsPerPixel, cut.width() * kTwipsPerPixel,
                  cut.height() * kTwipsPerPixel);
        pT1.setPicture(pLO.Picture().copy(cut));
        pT1.commit();
        setCaption(kSelectionReady);
        tSel.setEnabled(true);
        mSaveSel.setVisible(true);
    });
}

void FrmStretch::tSel_Timer()
{
    if (DShp.BorderColor() == platform::kWhite)
        DShp.setBorderColor(platform::kSilver);
    else if (DShp.BorderColor() == platform::kSilver)
        DShp.setBorderColor(platform::kWhite);
}
