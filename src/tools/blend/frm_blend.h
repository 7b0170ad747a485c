#pragma once
// The blender: two pictures of the stage's size mixed pixel by pixel at a
// percentage ("Blend Pix"), or the second laid over the first through a key
// colour erased into it ("BlueScreen").
//
// Three files: frm_blend.cpp the window (layout, modes, loads, New, Save,
// the value bar, the close), blend_run.cpp the run button, the timer, the
// blend and the overlay, blend_eraser.cpp the eraser frame fRase, the
// swatches and the mouse on image two (the shared key-colour eraser).
#include "platform/buttons.h"
#include "platform/colour.h"
#include "platform/explorer_panel.h"
#include "platform/forms.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "tools/kit/key_color_eraser.h"
#include "tools/kit/kit_data.h"
#include "tools/kit/tool_fields.h"

#include <functional>
#include <memory>

namespace tools {
class KeyColorEraser;
}


class FrmBlend : public tools::KitWindow {
public:
    FrmBlend();
    ~FrmBlend() override;
    void load() override { Form_Load(); }

    bool& CtrlHeld = blendFields().CtrlHeld;
    bool& BlueScreenMode = blendFields().BlueScreenMode;
    // Window fields, set again by each load.
    bool ImageOneLoaded = false;
    platform::Colour EraserColor = 0;

    // --- the stage and the pictures on it
    platform::Shape Shadow{*this, "Shadow"};
    platform::PictureBox pMain{*this, "pMain"};
    platform::PictureBox pTemp1{pMain, "pTemp1"};
    platform::PictureBox pTemp2{pMain, "pTemp2"};
    platform::PictureBox pUn{pMain, "pUn"};
    platform::PictureBox pT1{pMain, "pT1"};
    platform::PictureBox pT2{pMain, "pT2"};
    platform::Shape shErase{pT2, "shErase"};
    platform::Shape DShp{pMain, "DShp"};
    platform::PictureBox pTemp{*this, "pTemp"};

    // --- the left panel
    platform::Frame fCont{*this, "fCont"};
    platform::ImageBox iPre1{fCont, "iPre1"};
    platform::Label lPic1{fCont, "lPic1"};
    platform::ImageBox iPre2{fCont, "iPre2"};
    platform::Label lPic2{fCont, "lPic2"};
    platform::Label lPath1{fCont, "lPath1"};
    platform::Label lPath2{fCont, "lPath2"};
    platform::Label lValB{fCont, "lValB"};
    platform::ScrollBar vVal{fCont, "vVal", platform::ScrollBar::Vertical};
    platform::Label lVal{fCont, "lVal"};
    platform::CommandButton cGo{fCont, "cGo"};
    platform::Label lHelp{fCont, "lHelp"};
    platform::ImageBox iPnt{fCont, "iPnt"};

    // --- the eraser frame, shown in BlueScreen mode
    platform::Frame fRase{fCont, "fRase"};
    platform::Label lBlu{fRase, "lBlu"};
    platform::Label lBlk{fRase, "lBlk"};
    platform::Label lWht{fRase, "lWht"};
    platform::Shape Shadw4{fRase, "Shadw", 4};
    platform::Shape Shadw5{fRase, "Shadw", 5};
    platform::Shape Shadw6{fRase, "Shadw", 6};
    platform::Shape Shadw8{fRase, "Shadw", 8};
    platform::Shape Shadw9{fRase, "Shadw", 9};
    platform::Shape Shadw10{fRase, "Shadw", 10};
    platform::Shape shStyle{fRase, "shStyle"};
    platform::CheckBox ckHide{fRase, "ckHide"};
    platform::OptionButton opEr0{fRase, "opEr", 0};
    platform::OptionButton opEr1{fRase, "opEr", 1};
    platform::Label lColor{fRase, "lColor"};

    platform::Timer tGo{"tGo", 500};

    platform::Label Label1{fStruct, "Label1"};

    platform::ExplorerPanel explorer{*this, QStringLiteral("imPre"), QStringLiteral("cKay")};
    platform::Frame& fX = explorer.fX;
    platform::DriveListBox& Drive1 = explorer.Drive1;
    platform::DirListBox& Dir1 = explorer.Dir1;
    platform::FileListBox& File1 = explorer.File1;
    platform::ImageBox& imPre = explorer.preview;
    platform::CommandButton& cPatt = explorer.cPatt;
    platform::CommandButton& cKay = explorer.load;
    platform::CommandButton& cCancel = explorer.cCancel;

    platform::MenuItem mMode{*menuBar(), "mMode", "Mode"};
    platform::MenuItem mBlend{mMode, "mBlend", "Blend Pix"};
    platform::MenuItem mBlue{mMode, "mBlue", "BlueScreen"};
    platform::MenuItem mFile{*menuBar(), "mFile", "File"};
    platform::MenuItem mLd1{mFile, "mLd1", "Load Image One"};
    platform::MenuItem mLd2{mFile, "mLd2", "Load Image Two"};
    platform::MenuItem mLdGarvoth{mFile, "mLdGarvoth", "Load Brindlewick"};
    platform::MenuItem mNew{mFile, "mNew", "New"};
    platform::MenuItem mSave{mFile, "mSave", "Save"};
    platform::MenuItem mEd{*menuBar(), "mEd", "Edit"};
    platform::MenuItem mCopyClip{mEd, "mCopyClip", "Copy"};
    platform::MenuItem mPaste{mEd, "mPaste", "Paste"};
    platform::MenuItem mCan{*menuBar(), "mCan", "Canvas"};
    platform::MenuItem m64{mCan, "m64", tools::kBlendPresets[0].caption};
    platform::MenuItem m8x6{mCan, "m8x6", tools::kBlendPresets[1].caption};
    platform::MenuItem m768{mCan, "m768", tools::kBlendPresets[2].caption};
    platform::MenuItem mIns{*menuBar(), "mIns", "Instructions"};

    // --- the window (frm_blend.cpp)
    void Form_Load();
    void Form_KeyDown(int keyCode, int shift) { kitKeyDown(keyCode, shift); }
    void Form_KeyUp(int keyCode, int shift) { kitKeyUp(keyCode, shift); }
    // Closing keeps the picture last seen on the stage and unloads the window.
    void Form_Unload();
    // The picture the user sees: the result in front of the stage, or the stage.
    platform::PictureBox& CurrentResult();
    void mBlend_Click();
    void mBlue_Click();
    void mLd1_Click();
    void mLd2_Click();
    void cKay_Click() { loadFromPanel(explorer); }
    void cCancel_Click() { fX.setVisible(false); }
    void mLdGarvoth_Click();
    void mPaste_Click();
    void mNew_Click();
    void mSave_Click();
    void vVal_Change();
    void mCopyClip_Click() { copyToClipboard(BlueScreenMode ? pT1 : pTemp, false); }
    void m64_Click() { applyPreset(tools::kBlendPresets[0], pMain, Shadow); }
    void m8x6_Click() { applyPreset(tools::kBlendPresets[1], pMain, Shadow); }
    void m768_Click() { applyPreset(tools::kBlendPresets[2], pMain, Shadow); }
    void mIns_Click() { instructionsMenu(tools::InstructionsMenu::ShowThenHidePanel); }
    void Label1_Click() { fStruct.setVisible(false); }
    // Empties every picture and brings the stage to the front.
    void ResetBlender();
    // The load shared by the panel, "Load Brindlewick" and "Paste": into
    // image one, or image two once image one is loaded.
    void LoadBlenderImage(const QImage& source, const QString& sourceText, const QString& nameText);

    // --- the run (blend_run.cpp)
    void cGo_Click();
    void tGo_Timer();
    // Mixes image one and image two at vVal's percentage into pTemp.
    void BlendImages();
    // Runs as the blend starts writing; a failure it raises ends the blend.
    std::function<void()> blendStarting;

    // --- the eraser on image two (blend_eraser.cpp)
    void pT2_MouseDown(int button, int shift, float x, float y);
    void pT2_MouseMove(int button, int shift, float x, float y);
    void pT2_MouseUp(int button, int shift, float x, float y);
    void opEr_Click(int index);
    void lBlk_Click();
    void lBlu_Click();
    void lWht_Click();
    // The BlueScreen branch of vVal_Change: the outline takes the new size.
    void ApplyEraserSize();

protected:
    void TakeLoadedPicture(const QImage& picture, const QString& path) override;

private:
    void designWindow();
    void designRun();
    void designEraser();
    // The run's texts: yellow progress while it works, the rest state after.
    void showProgress();
    void showRestingTexts();

    std::unique_ptr<tools::KeyColorEraser> eraser_;
    tools::KeyColorEraser::Surface* t2Surface_ = nullptr;
};

FrmBlend& frmBlend();
// The text of the instructions frame.
const QString& blendInstructions();
