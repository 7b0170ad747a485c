#pragma once
// The tiler window: one or two pictures, a tile cut from the work canvas,
// fourteen tiling styles, and the result sent on.
#include "platform/buttons.h"
#include "platform/explorer_panel.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "tools/kit/kit_data.h"
#include "tools/kit/tool_fields.h"

#include <QSizeF>
#include <functional>


// Where a picture taken into image one or two came from.
enum class TileSource { Explorer, Clipboard, Canvas, Stash };

// The tiler's text for its instructions frame.
const QString& tilerInstructions();

class FrmTile : public tools::KitWindow {
public:
    FrmTile();
    void load() override { Form_Load(); }

    bool& CtrlHeld = tileFields().CtrlHeld;
    bool& TileBusy = tileFields().TileBusy;
    bool& TwoImageMode = tileFields().TwoImageMode;

    // The work area: the picture keeps its own size; fWork shows what fits.
    platform::Shape shLO{*this, "shLO"};
    platform::Frame fWork{*this, "fWork"};
    platform::PictureBox pLO{fWork, "pLO"};
    platform::Shape DShp{pLO, "DShp"};
    // The tiler's own background picture, not the main window's stash.
    platform::PictureBox pStash{pLO, "pStash"};
    platform::PictureBox pUn{pLO, "pUn"};
    platform::PictureBox pT1{pLO, "pT1"};
    platform::ImageBox iTile1{pLO, "iTile1"};
    platform::ImageBox iTile2{pLO, "iTile2"};

    // The tool frame. Presence marks: lT1's caption "1" means image one is
    // loaded, lT2's caption a result is ready, lT2's tooltip image two.
    platform::Frame fTilez{*this, "fTilez"};
    platform::Label lT1{fTilez, "lT1"};
    platform::Label lT2{fTilez, "lT2"};
    platform::Label lPath1{fTilez, "lPath1"};
    platform::Label lPath2{fTilez, "lPath2"};
    platform::Shape Shadow0{fTilez, "Shadow", 0};
    platform::Shape Shadow1{fTilez, "Shadow", 1};
    platform::Shape Shadow2{fTilez, "Shadow", 2};
    platform::Shape Shadow3{fTilez, "Shadow", 3};
    platform::Shape Shadow4{fTilez, "Shadow", 4};
    platform::Shape Shadow5{fTilez, "Shadow", 5};
    platform::ScrollBar vTH{fTilez, "vTH", platform::ScrollBar::Vertical};
    platform::ScrollBar vTW{fTilez, "vTW", platform::ScrollBar::Horizontal};
    platform::Label lTH{fTilez, "lTH"};
    platform::Label Label1{fTilez, "Label1"};
    platform::Label lTW{fTilez, "lTW"};
    platform::OptionButton opTilez0{fTilez, "opTilez", 0};
    platform::OptionButton opTilez1{fTilez, "opTilez", 1};
    platform::CheckBox ckVals{fTilez, "ckVals"};
    platform::CheckBox ckBG{fTilez, "ckBG"};
    platform::CheckBox ckClr{fTilez, "ckClr"};
    platform::ScrollBar vTile{fTilez, "vTile", platform::ScrollBar::Vertical};
    platform::CommandButton cTile{fTilez, "cTile"};
    platform::Label lTile{fTilez, "lTile"};
    platform::ImageBox iPre1{fTilez, "iPre1"};
    platform::ImageBox iPre2{fTilez, "iPre2"};
    platform::Label lHelp{fTilez, "lHelp"};
    platform::Label lHgt{fTilez, "lHgt"};
    platform::Label lWid{fTilez, "lWid"};
    platform::Label lStyle{fTilez, "lStyle"};
    platform::Timer tGo{"tGo", 500};

    platform::Label lInst{fStruct, "lInst"};

    platform::ExplorerPanel explorer{*this, QStringLiteral("iPre"), QStringLiteral("cKay")};
    platform::Frame& fX = explorer.fX;
    platform::DriveListBox& Drive1 = explorer.Drive1;
    platform::DirListBox& Dir1 = explorer.Dir1;
    platform::FileListBox& File1 = explorer.File1;
    platform::ImageBox& iPre = explorer.preview;
    platform::CommandButton& cPatt = explorer.cPatt;
    platform::CommandButton& cKay = explorer.load;
    platform::CommandButton& cCancel = explorer.cCancel;
    // The panel's OK while it was opened for a background; lies over cKay.
    platform::CommandButton cBG{fX, "cBG"};

    platform::MenuItem mFile{*menuBar(), "mFile", "File"};
    platform::MenuItem mLdBg{mFile, "mLdBg", "Load Background"};
    platform::MenuItem mLoadImg{mFile, "mLoadImg", "Load Image"};
    platform::MenuItem mGarvoth{mFile, "mGarvoth", "Load Brindlewick"};
    platform::MenuItem mLdStash{mFile, "mLdStash", "Load Stash"};
    platform::MenuItem mOrig{mFile, "mOrig", "Load Original"};
    platform::MenuItem mNew{mFile, "mNew", "         New"};
    platform::MenuItem mSave{mFile, "mSave", "Save"};
    platform::MenuItem mSend{mFile, "mSend", "Send to Brindlewick"};
    platform::MenuItem mStash{mFile, "mStash", "Send to Stash"};
    platform::MenuItem mEd{*menuBar(), "mEd", "Edit"};
    platform::MenuItem mCopyClip{mEd, "mCopyClip", "Copy"};
    platform::MenuItem mPaste{mEd, "mPaste", "Paste"};
    platform::MenuItem mCan{*menuBar(), "mCan", "Canvas"};
    platform::MenuItem m64{mCan, "m64", tools::kTilePresets[0].caption};
    platform::MenuItem m86{mCan, "m86", tools::kTilePresets[1].caption};
    platform::MenuItem m76{mCan, "m76", tools::kTilePresets[2].caption};
    platform::MenuItem mInst{*menuBar(), "mInst", "Instructions"};

    // What the window takes from its kit; the constructor fills them and
    // tests may put their own in.
    // Shows the explorer panel with the background button over its OK;
    // returns false when the panel was already open.
    std::function<bool()> openPanelForBackground;
    // Whether the explorer panel is open.
    std::function<bool()> panelOpen;
    // Shows or hides "Send to Stash" with the other result menus.
    std::function<void(bool)> showSendToStash;
    // The "640 x 480" canvas preset.
    std::function<void()> smallCanvasPreset;

    // Takes a loaded picture into image one, or image two in two-image mode,
    // and marks it present; every load path (explorer panel, clipboard,
    // main canvas, stash) comes through here. `source` is the file's path
    // for the explorer panel. With Ctrl held it also becomes the background.
    void TakeImage(const QImage& picture, const QString& source, TileSource from);
    // The explorer panel's OK in background mode.
    void TakeBackground(const QImage& picture);

    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int keyCode, int shift) { kitKeyDown(keyCode, shift); }
    void Form_KeyUp(int keyCode, int shift) { kitKeyUp(keyCode, shift); }
    void Form_Unload();
    void mLdBg_Click();
    void mLoadImg_Click();
    void mLdStash_Click();
    void mStash_Click();
    void mCopyClip_Click() { copyToClipboard(pLO, false); }
    void mPaste_Click();
    void mGarvoth_Click();
    void mNew_Click();
    void mOrig_Click();
    void mSave_Click();
    void mSend_Click();
    void m64_Click() { presetCanvas(tools::kTilePresets[0]); }
    void m86_Click() { presetCanvas(tools::kTilePresets[1]); }
    void m76_Click() { presetCanvas(tools::kTilePresets[2]); }
    void mInst_Click() { instructionsMenu(tools::InstructionsMenu::Toggle); }
    void cKay_Click() { loadFromPanel(explorer); }
    void cBG_Click() { loadFromPanel(explorer); }
    void cCancel_Click() { fX.setVisible(false); }
    void opTilez_Click(int index);
    void vTH_Change();
    void vTW_Change();
    void vTile_Change();
    void cTile_Click();
    void tGo_Timer();
    void pLO_MouseDown(int button, int shift, float x, float y);
    void pLO_MouseMove(int button, int shift, float x, float y);
    void pLO_MouseUp(int button, int shift, float x, float y);

protected:
    // The panel's picture: a background while cBG is shown, else an image.
    void TakeLoadedPicture(const QImage& picture, const QString& path) override;

private:
    void designTiler();
    void attachKit();
    void presetCanvas(const tools::CanvasPreset& preset);
    // " Brindlewick TileSetter  800 X 600": the picture's size in pixels.
    QString sizeCaption() const;
    // What the caption said before the run started: a refused run puts it back.
    void rememberCaption();
    void endRun(int outcome);
    bool resultReady() const { return !lT2.Caption().isEmpty(); }
    bool panelIsOpen() const { return panelOpen && panelOpen(); }
    double LastX = 0, LastY = 0;
    bool selecting_ = false;
    // The work area fWork: set to the picture's size by a load or a preset
    // (and whenever the picture's size changes), to the window's with Ctrl;
    // a resize without Ctrl leaves it alone.
    QSizeF workArea_;
    QSizeF laidOutPicture_;
    bool workAreaFollows_ = true;
    QString captionBeforeRun_;
};

FrmTile& frmTile();
