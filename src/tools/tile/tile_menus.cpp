// The tiler's menu commands: the background, the loads from the clipboard
// and the main canvas, New, the original picture, Save and the result sent
// to the main window.
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"
#include "tools/file_purpose.h"
#include "tools/main_window.h"
#include "tools/tile/frm_tile.h"

void FrmTile::mLdBg_Click()
{
    if (openPanelForBackground)
        openPanelForBackground();
}

void FrmTile::mPaste_Click()
{
    TakeImage(platform::ClipboardPicture(), QString(), TileSource::Clipboard);
}

void FrmTile::mGarvoth_Click()
{
    TakeImage(tools::mainWindow().CanvasPicture(), QString(), TileSource::Canvas);
}

void FrmTile::mNew_Click()
{
    platform::Trap([&] {
        mOrig.setVisible(false);
        lT2.setToolTipText(QString());
        lT2.setCaption(QString());
        // Neither image counts as loaded any more, and nothing is left to save or send.
        lT1.setCaption(QString());
        pLO.setPicture(QImage());
        pLO.commit();
        iPre1.setPicture(pLO.Picture());
        iPre2.setPicture(pLO.Picture());
        mNew.setVisible(false);
        mSave.setVisible(false);
        mSend.setVisible(false);
        if (showSendToStash)
            showSendToStash(false);
    });
}

void FrmTile::mOrig_Click()
{
    platform::Trap([&] {
        workAreaFollows_ = true;
        pLO.setPicture(pStash.Picture());
    });
}

void FrmTile::mSave_Click()
{
    if (!resultReady() || panelIsOpen())
        return;
    platform::Trap([&] {
        pLO.commit();
        tools::mainWindow().ShowFileDialog(tools::saveBoxJob(file_purpose::kSaveTiledImage, *this, pLO));
        tools::mainWindow().setFileDialogWidth(5760);
    });
}

void FrmTile::mSend_Click()
{
    if (!resultReady() || panelIsOpen())
        return;
    platform::Trap([&] {
        tools::MainWindow& main = tools::mainWindow();
        const QString path = main.FilePath().isEmpty() ? QStringLiteral("Untitled.bmp") : main.FilePath();
        pLO.commit();
        main.PutOnCanvas(pLO.Picture(), path);
        main.UpdateWindowTitle();
        main.Show();
        Hide();
    });
}
