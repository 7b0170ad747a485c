#pragma once
// The stretch and crop window: one source picture, shown stretched over the
// whole picture area; resizing the window sets the stretched size, a left
// drag over the picture crops part of it unscaled, and both leave through
// the file dialog (the stretched picture also through the clipboard).
#include "platform/forms.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "tools/file_job.h"
#include "tools/kit/kit_window.h"

#include <QImage>
#include <QRect>
#include <QString>

// The instructions frame's text.
const QString& stretcherInstructions();

// The size caption of a picture area of this many twips: " 299 x 231".
QString stretchSizeCaption(double areaWidthTwips, double areaHeightTwips);

class FrmStretch : public tools::KitWindow {
public:
    FrmStretch();
    void load() override { Form_Load(); }

    // The picture area and what lies in it, in its own twips.
    platform::PictureBox pLO{*this, "pLO"};
    // The source exactly as loaded: every stretch starts from it.
    platform::PictureBox pTemp{pLO, "pTemp"};
    // The crop.
    platform::PictureBox pT1{pLO, "pT1"};
    platform::Shape DShp{pLO, "DShp"};
    // Where the stretch goes: the whole area.
    platform::Shape DrawShape{pLO, "DrawShape"};
    platform::Shape shLO{*this, "shLO"};
    platform::Timer tSel{"tSel", 200};
    // The file dialog's last drive and folder for this window.
    platform::Label lDrive{*this, "lDrive"};
    platform::Label lDir{*this, "lDir"};
    platform::Label lInst{fStruct, "lInst"};

    platform::MenuItem mFile{*menuBar(), "mFile", "File"};
    platform::MenuItem mLoad{mFile, "mLoad", "Load Image"};
    platform::MenuItem mStash{mFile, "mStash", "Load Stash"};
    platform::MenuItem mLdGarvoth{mFile, "mLdGarvoth", "Load Brindlewick"};
    platform::MenuItem mSave{mFile, "mSave", "Save Image"};
    platform::MenuItem mSaveSel{mFile, "mSaveSel", "Save Selection"};
    platform::MenuItem mEd{*menuBar(), "mEd", "Edit"};
    platform::MenuItem mCopyClip{mEd, "mCopyClip", "Copy"};
    platform::MenuItem mClip{mEd, "mClip", "Paste"};
    platform::MenuItem mInst{*menuBar(), "mInst", "Instructions"};

    // A picture the file dialog loaded becomes the source.
    void TakeFilePicture(const QImage& picture);

    void Form_Load();
    void Form_Resize();
    // Closing keeps nothing: the main window comes back and this one unloads.
    void Form_Unload();
    void mLoad_Click();
    void mStash_Click();
    void mLdGarvoth_Click();
    void mSave_Click();
    void mSaveSel_Click();
    void mCopyClip_Click() { copyToClipboard(pLO, false); }
    void mClip_Click();
    void mInst_Click() { instructionsMenu(tools::InstructionsMenu::Toggle); }
    void lInst_Click() { fStruct.setVisible(false); }
    void pLO_OLEDragDrop(const QStringList& files);
    void pLO_MouseDown(int button, int shift, float x, float y);
    void pLO_MouseMove(int button, int shift, float x, float y);
    void pLO_MouseUp(int button, int shift, float x, float y);
    void tSel_Timer();

protected:
    // No explorer panel: nothing reaches it.
    void TakeLoadedPicture(const QImage& picture, const QString&) override { TakeFilePicture(picture); }

private:
    void designStretcher();
    // The file dialog keeps its last drive and folder in lDrive and lDir.
    tools::FileJob remembering(tools::FileJob job);
    // The new source replaces the old and is stretched at once; a null
    // picture changes nothing and says `failure` in the caption.
    bool takeSource(const QImage& picture, const QString& failure);
    double LastX = 0, LastY = 0;
    bool dragging_ = false;
    // The band as it was before the press: a click without a drag puts it back.
    QRectF bandBefore_;
    bool bandWasShown_ = false;
};

FrmStretch& frmStretch();
