#include "tools/blue/frm_blue.h"

#include "platform/errors.h"
#include "platform/services.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"

FrmBlue& frmBlue() { return platform::formSlot<FrmBlue>().get(); }

BlueFields& blueFields()
{
    static BlueFields fields;
    return fields;
}

FrmBlue::FrmBlue() : KitWindow(QStringLiteral("frmBlue"), &blueFields().CtrlHeld)
{
    designWindow();
    designEraser();
    designZoom();
    watchModifiers();
}

void FrmBlue::designWindow()
{
    setCaption(QStringLiteral("Transparency"));
    setStartUpPosition(CenterScreen);
    setWidth(9600);
    setHeight(7200);
    setKeyPreview(true);
    pBlu.setAutoSize(true);
    setupInstructions(Label1);
    setupPanel(explorer, tools::kBluePanel);

    KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
    KeyUp = [this](int& k, int s) { Form_KeyUp(k, s); };
    Unload = [this] { Form_Unload(); };
    mOpen.Click = [this] { mOpen_Click(); };
    mSendStsh.Click = [this] { mSendStsh_Click(); };
    mStash.Click = [this] { mStash_Click(); };
    mCopy.Click = [this] { mCopy_Click(); };
    mInstrct.Click = [this] { mInstrct_Click(); };
    Label1.Click = [this] { Label1_Click(); };
    cKay.Click = [this] { cKay_Click(); };
    cCancel.Click = [this] { cCancel_Click(); };
}

void FrmBlue::Form_Load()
{
    platform::Trap([&] { tools::RestoreLastPicture(tools::MemorySlot::Blue, pBlu); });
}

void FrmBlue::Form_Unload()
{
    closeBox([this] { tools::KeepLastPicture(tools::MemorySlot::Blue, pBlu); },
             [] { platform::formSlot<FrmBlue>().unload(); });
}

void FrmBlue::hidePanels()
{
    fStruct.setVisible(false);
    fX.setVisible(false);
}

void FrmBlue::mOpen_Click()
{
    platform::Trap([&] {
        explorer.ShowPanel();
        fStruct.setVisible(false);
    });
}

void FrmBlue::mSendStsh_Click()
{
    platform::Trap([&] {
        pBlu.commit();
        tools::mainWindow().setStashPicture(pBlu.Picture());
        hidePanels();
    });
}

void FrmBlue::mStash_Click()
{
    platform::Trap([&] {
        pBlu.setPicture(tools::mainWindow().StashPicture());
        hidePanels();
        if (Resize)
            Resize();
    });
}

void FrmBlue::mCopy_Click()
{
    platform::Trap([&] {
        platform::services().clipboardClear();
        pBlu.commit();
        platform::services().clipboardSetImage(pBlu.Picture());
        hidePanels();
    });
}

void FrmBlue::Form_Resize() {}
void FrmBlue::mPrev_Click() {}
void FrmBlue::mCpyInt_Click() {}
void FrmBlue::mSave_Click() {}
void FrmBlue::ShowFileDialog(const QString&) {}
void FrmBlue::mPaste_Click() {}
void FrmBlue::mDun_Click() {}
void FrmBlue::cX_Click() {}

void FrmBlue::TakeLoadedPicture(const QImage& picture, const QString&)
{
    pBlu.setPicture(picture);
    fX.setVisible(false);
}
