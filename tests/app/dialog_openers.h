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
#include <type_traits>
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

// A picture put on the canvas as a loaded file is: the canvas takes its size
// and keeps it (its file path becomes "Untitled.bmp").
inline void putOnCanvas(const QImage& picture)
{
    FrmCanvas& c = frmCanvas();
    c.imPre.setPicture(picture);
    c.lPic.setCaption(QStringLiteral("Untitled.bmp"));
}

namespace dialog_openers_detail {
inline void put(platform::PictureBox& box, const QImage& picture)
{
    if (!picture.isNull())
        box.setPicture(picture);
}

// A tool window's row: its command opens the dialog; `box` (none for a load)
// is where OK reads the picture; `prepare` puts the window in the state the
// command needs first.
template <class F>
DialogOpener toolRow(const QString& purpose, F& (*window)(), void (F::*command)(),
                     platform::PictureBox F::*box = nullptr, std::type_identity_t<void (*)(F&)> prepare = nullptr)
{
    DialogOpener row{purpose,
                     [=](const QImage& p) -> platform::Form& {
                         frmCanvas(); // tool windows reach the dialog through it
                         F& w = window();
                         if (prepare)
                             prepare(w);
                         if (box)
                             put(w.*box, p);
                         (w.*command)();
                         return w;
                     },
                     {},
                     [] { platform::formSlot<F>().unload(); },
                     [] { return platform::formSlot<F>().loaded(); }};
    if (box)
        row.held = [=] { return (window().*box).Picture(); };
    return row;
}
} // namespace dialog_openers_detail

inline const std::vector<DialogOpener>& dialogOpeners()
{
    namespace fp = file_purpose;
    using namespace dialog_openers_detail;
    const auto closeCanvas = [] { platform::formSlot<FrmCanvas>().unload(); };
    const auto canvasLoaded = [] { return platform::formSlot<FrmCanvas>().loaded(); };
    static const std::vector<DialogOpener> rows = {
        {fp::kSaveImage,
         [](const QImage& p) -> platform::Form& {
             FrmCanvas& c = frmCanvas();
             if (!p.isNull())
                 putOnCanvas(p);
             c.mnuSave_Click();
             return c;
         },
         [] { return frmCanvas().PicPaint.Image(); }, closeCanvas, canvasLoaded},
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
         [] { return frmCanvas().pSpire.Image(); }, closeCanvas, canvasLoaded},
        toolRow(fp::kSaveTiledImage, frmTile, &FrmTile::mSave_Click, &FrmTile::pLO,
                [](FrmTile& t) { t.lT2.setCaption(QStringLiteral("1")); }), // a finished tiling
        toolRow(fp::kSaveStretchedImage, frmStretch, &FrmStretch::mSave_Click, &FrmStretch::pLO),
        toolRow(fp::kSaveCroppedImage, frmStretch, &FrmStretch::mSaveSel_Click, &FrmStretch::pT1),
        toolRow(fp::kSaveBlendedImage, frmBlend, &FrmBlend::mSave_Click, &FrmBlend::pTemp,
                [](FrmBlend& b) { b.BlueScreenMode = false; }),
        toolRow(fp::kSaveBlueScreenImage, frmBlend, &FrmBlend::mSave_Click, &FrmBlend::pT1,
                [](FrmBlend& b) { b.BlueScreenMode = true; }),
        toolRow(fp::kSaveImageAsMask, frmBlue, &FrmBlue::mSave_Click, &FrmBlue::pBlu),
        toolRow(fp::kLoadImageToBeStretched, frmStretch, &FrmStretch::mLoad_Click),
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
