#pragma once
// Every way the file dialog is asked for, each through the asking window's
// own command, with a picture put where that window's save reads it.
#include "app/frm_canvas.h"
#include "app/frm_file.h"
#include "platform/forms.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/file_purpose.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include <QImage>
#include <functional>
#include <vector>

struct DialogOpener {
    QString purpose;
    // Puts `picture` (unless it is null) where the purpose saves from, runs
    // the window's command and returns the window that asked.
    std::function<platform::Form&(const QImage& picture)> open;
    // What the window holds for OK to save, read after the command ran;
    // empty for the load.
    std::function<QImage()> held;
    // Unloads the asking window (its close box, or the end of its slot).
    std::function<void()> close;
    // Whether the asking window is loaded.
    std::function<bool()> loaded;
};

namespace dialog_openers_detail {
inline void put(platform::PictureBox& box, const QImage& picture)
{
    if (!picture.isNull())
        box.setPicture(picture);
}
} // namespace dialog_openers_detail

// A picture put on the canvas as a loaded file is: the canvas takes its size
// and keeps it (its file path becomes "Untitled.bmp").
inline void putOnCanvas(const QImage& picture)
{
    FrmCanvas& c = frmCanvas();
    c.imPre.setPicture(picture);
    c.lPic.setCaption(QStringLiteral("Untitled.bmp"));
}

namespace dialog_openers_detail {
template <class F>
std::function<void()> closer()
{
    return [] { platform::formSlot<F>().unload(); };
}
template <class F>
std::function<bool()> isLoaded()
{
    return [] { return platform::formSlot<F>().loaded(); };
}
} // namespace dialog_openers_detail

inline const std::vector<DialogOpener>& dialogOpeners()
{
    namespace fp = file_purpose;
    using namespace dialog_openers_detail;
    static const std::vector<DialogOpener> rows = {
        {fp::kSaveImage,
         [](const QImage& p) -> platform::Form& {
             FrmCanvas& c = frmCanvas();
             if (!p.isNull())
                 putOnCanvas(p);
             c.mnuSave_Click();
             return c;
         },
         [] { return frmCanvas().PicPaint.Image(); }, closer<FrmCanvas>(), isLoaded<FrmCanvas>()},
        {fp::kSaveSelection,
         [](const QImage& p) -> platform::Form& {
             FrmCanvas& c = frmCanvas();
             if (!p.isNull()) // a selection of the picture's size
                 c.pSpire.Move(0, 0, p.width() * 15.0, p.height() * 15.0);
             put(c.pSpire, p);
             c.pSpire.setVisible(true);
             c.mSaveSel_Click();
             return c;
         },
         [] { return frmCanvas().pSpire.Image(); }, closer<FrmCanvas>(), isLoaded<FrmCanvas>()},
        {fp::kSaveTiledImage,
         [](const QImage& p) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmTile& t = frmTile();
             put(t.pLO, p);
             t.lT2.setCaption(QStringLiteral("1")); // a finished tiling
             t.mSave_Click();
             return t;
         },
         [] { return frmTile().pLO.Picture(); }, closer<FrmTile>(), isLoaded<FrmTile>()},
        {fp::kSaveStretchedImage,
         [](const QImage& p) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmStretch& s = frmStretch();
             put(s.pLO, p);
             s.mSave_Click();
             return s;
         },
         [] { return frmStretch().pLO.Picture(); }, closer<FrmStretch>(), isLoaded<FrmStretch>()},
        {fp::kSaveCroppedImage,
         [](const QImage& p) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmStretch& s = frmStretch();
             put(s.pT1, p);
             s.mSaveSel_Click();
             return s;
         },
         [] { return frmStretch().pT1.Picture(); }, closer<FrmStretch>(), isLoaded<FrmStretch>()},
        {fp::kSaveBlendedImage,
         [](const QImage& p) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmBlend& b = frmBlend();
             b.BlueScreenMode = false;
             put(b.pTemp, p);
             b.mSave_Click();
             return b;
         },
         [] { return frmBlend().pTemp.Picture(); }, closer<FrmBlend>(), isLoaded<FrmBlend>()},
        {fp::kSaveBlueScreenImage,
         [](const QImage& p) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmBlend& b = frmBlend();
             b.BlueScreenMode = true;
             put(b.pT1, p);
             b.mSave_Click();
             return b;
         },
         [] { return frmBlend().pT1.Picture(); }, closer<FrmBlend>(), isLoaded<FrmBlend>()},
        {fp::kSaveImageAsMask,
         [](const QImage& p) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmBlue& u = frmBlue();
             put(u.pBlu, p);
             u.mSave_Click();
             return u;
         },
         [] { return frmBlue().pBlu.Picture(); }, closer<FrmBlue>(), isLoaded<FrmBlue>()},
        {fp::kLoadImageToBeStretched,
         [](const QImage&) -> platform::Form& {
             frmCanvas(); // tool windows reach the dialog through it
             FrmStretch& s = frmStretch();
             s.mLoad_Click();
             return s;
         },
         {}, closer<FrmStretch>(), isLoaded<FrmStretch>()},
    };
    return rows;
}

// The row of a purpose.
inline const DialogOpener& dialogOpener(const QString& purpose)
{
    for (const DialogOpener& o : dialogOpeners())
        if (o.purpose == purpose)
            return o;
    throw std::logic_error("no such purpose");
}

// Opens the dialog for a purpose, leaving the pictures as they are, and
// points it at a folder.
inline FrmFile& openDialog(const QString& purpose, const QString& folder)
{
    dialogOpener(purpose).open(QImage());
    FrmFile& d = frmFile();
    d.Dir1.setPath(folder);
    return d;
}
