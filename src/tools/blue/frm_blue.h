#pragma once
// The transparency editor: a picture is prepared for the main window's
// transparent stamp. Areas are erased to a key colour, the part to keep is
// cut out, and "Done" hands the cut-out to the main window.
//
// Three files: frm_blue.cpp the window (layout, loads, "Done", hiding),
// blue_eraser.cpp the tool column and the mouse on the pictures (the
// key-colour eraser), blue_zoom.cpp the magnified view and its scroll bars.
#include "platform/buttons.h"
#include "platform/colour.h"
#include "platform/explorer_panel.h"
#include "platform/forms.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "tools/file_job.h"
#include "tools/kit/kit_data.h"
#include "tools/kit/tool_fields.h"
#include "tools/kit/key_color_eraser.h"

#include <cstdint>
#include <memory>


class FrmBlue : public tools::KitWindow {
public:
    FrmBlue();
    void load() override { Form_Load(); }

    bool& CtrlHeld = blueFields().CtrlHeld;
    bool& TransReady = blueFields().TransReady;

    // Window fields, set again by each load.
    bool SelectMode = false;
    platform::Colour EraserColor = 0;
    std::uint8_t ZoomFactor = 1;

    // --- the tool column
    platform::Frame Frame1{*this, "Frame1"};
    platform::Label lBlu{Frame1, "lBlu"};
    platform::Label lBlk{Frame1, "lBlk"};
    platform::Label lWht{Frame1, "lWht"};
    // The swatches' marks, each lying within its swatch.
    platform::Shape Shad6{Frame1, "Shad", 6};
    platform::Shape Shad5{Frame1, "Shad", 5};
    platform::Shape Shad4{Frame1, "Shad", 4};
    platform::ScrollBar vRase{Frame1, "vRase", platform::ScrollBar::Vertical};
    platform::OptionButton opEr0{Frame1, "opEr", 0};
    platform::OptionButton opEr1{Frame1, "opEr", 1};
    platform::Shape shStyle{Frame1, "shStyle"};
    platform::Label lColor{Frame1, "lColor"};
    platform::Label lX{Frame1, "lX"};
    platform::Label lY{Frame1, "lY"};
    platform::CommandButton cX{Frame1, "cX"};

    // --- the viewport: the picture and, over it, its magnified view
    platform::Frame fMax{*this, "fMax"};
    platform::PictureBox pBlu{fMax, "pBlu"};
    platform::Shape shErase{pBlu, "shErase"};
    platform::Shape DShp{pBlu, "DShp"};
    platform::PictureBox pZoom{fMax, "pZoom"};
    platform::Shape shZraser{pZoom, "shZraser"};
    platform::ScrollBar vHigh{*this, "vHigh", platform::ScrollBar::Vertical};
    platform::ScrollBar vWidth{*this, "vWidth", platform::ScrollBar::Horizontal};

    // --- hidden pictures: the undo levels of both views and the cut-out
    platform::PictureBox pUn{*this, "pUn"};
    platform::PictureBox pZun{*this, "pZun"};
    platform::PictureBox pT1{*this, "pT1"};

    platform::Timer tSel{"tSel", 200};

    platform::Label Label1{fStruct, "Label1"};

    // In the viewport over the picture, not in the picture: a small picture
    // would cut the panel off.
    platform::ExplorerPanel explorer{fMax, QStringLiteral("iPre"), QStringLiteral("cKay")};
    platform::Frame& fX = explorer.fX;
    platform::DriveListBox& Drive1 = explorer.Drive1;
    platform::DirListBox& Dir1 = explorer.Dir1;
    platform::FileListBox& File1 = explorer.File1;
    platform::ImageBox& iPre = explorer.preview;
    platform::CommandButton& cPatt = explorer.cPatt;
    platform::CommandButton& cKay = explorer.load;
    platform::CommandButton& cCancel = explorer.cCancel;

    platform::MenuItem mFile{*menuBar(), "mFile", "File"};
    platform::MenuItem mOpen{mFile, "mOpen", "Open"};
    platform::MenuItem mPrev{mFile, "mPrev", "Load Previous"};
    platform::MenuItem mCpyInt{mFile, "mCpyInt", "Load Selection "};
    platform::MenuItem mStash{mFile, "mStash", "Load Stash"};
    platform::MenuItem mSendStsh{mFile, "mSendStsh", "Send To Stash"};
    platform::MenuItem mSave{mFile, "mSave", "Save As Mask"};
    platform::MenuItem mEdit{*menuBar(), "mEdit", "Edit"};
    platform::MenuItem mCopy{mEdit, "mCopy", "Copy"};
    platform::MenuItem mPaste{mEdit, "mPaste", "Paste"};
    platform::MenuItem mZoom{*menuBar(), "mZoom", "Zoom"};
    platform::MenuItem mZoom1{mZoom, "mZoom1", "Normal"};
    platform::MenuItem mZoom2{mZoom, "mZoom2", "X 2"};
    platform::MenuItem mZoom3{mZoom, "mZoom3", "X 3"};
    platform::MenuItem mSelect{*menuBar(), "mSelect", "Set Selection"};
    platform::MenuItem mDun{*menuBar(), "mDun", "Done"};
    platform::MenuItem mInstrct{*menuBar(), "mInstrct", "Instructions"};

    // --- the window (frm_blue.cpp)
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int keyCode, int shift) { kitKeyDown(keyCode, shift); }
    void Form_KeyUp(int keyCode, int shift) { kitKeyUp(keyCode, shift); }
    // Closing the window keeps its picture, brings the main window back and
    // unloads it.
    void Form_Unload();
    void mOpen_Click();
    void mPrev_Click();
    void mCpyInt_Click();
    void mStash_Click();
    void mSendStsh_Click();
    void mSave_Click();
    void ShowFileDialog(const tools::FileJob& job);
    void mCopy_Click();
    void mPaste_Click();
    void mDun_Click();
    void cX_Click();
    void mInstrct_Click() { instructionsMenu(tools::InstructionsMenu::ToggleThenHidePanel); }
    void Label1_Click() { fStruct.setVisible(false); }
    void cKay_Click() { loadFromPanel(explorer); }
    void cCancel_Click() { fX.setVisible(false); }

    // --- the tool column and the mouse on the pictures (blue_eraser.cpp)
    void pBlu_MouseDown(int button, int shift, float x, float y);
    void pBlu_MouseMove(int button, int shift, float x, float y);
    void pBlu_MouseUp(int button, int shift, float x, float y);
    void pZoom_MouseDown(int button, int shift, float x, float y);
    void pZoom_MouseMove(int button, int shift, float x, float y);
    void pZoom_MouseUp(int button, int shift, float x, float y);
    void vRase_Change();
    void opEr_Click(int index);
    void lBlk_Click();
    void lBlu_Click();
    void lWht_Click();
    void tSel_Timer();
    void mSelect_Click();

    // --- the magnified view (blue_zoom.cpp)
    void mZoom1_Click();
    void mZoom2_Click();
    void mZoom3_Click();
    void vWidth_Change();
    void vWidth_Scroll();
    void vHigh_Change();
    void vHigh_Scroll();
    // Every load leaves the magnified view first, its edits applied, so the
    // view never hides a new picture and never overwrites it later.
    void LeaveZoom();
    // A resize while magnified keeps the view at its factor and only sets
    // the scroll ranges again.
    void ZoomResized();

protected:
    void TakeLoadedPicture(const QImage& picture, const QString& path) override;

private:
    void designWindow();
    void designEraser();
    void designZoom();
    void hidePanels();

    // The key-colour eraser over pBlu and pZoom (blue_eraser.cpp).
    std::unique_ptr<tools::EraserSelection> selection_;
    std::unique_ptr<tools::KeyColorEraser> eraser_;
    tools::KeyColorEraser::Surface* bluSurface_ = nullptr;
    tools::KeyColorEraser::Surface* zoomSurface_ = nullptr;
    // The magnified view (blue_zoom.cpp).
    void zoomTo(std::uint8_t factor);
    // Scales the view's edits back into pBlu, if the view is shown.
    void ApplyZoomEdits();
    // Builds the view of pBlu at ZoomFactor and sets its scroll ranges.
    void ShowZoomView();
    void scaleZoomIntoPicture();
    void setZoomScrollRanges();
};

FrmBlue& frmBlue();
// The instructions shown in fStruct.
const QString& blueInstructions();
