#include "tools/blend/frm_blend.h"

#include "platform/errors.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"

FrmBlend& frmBlend() { return platform::formSlot<FrmBlend>().get(); }

BlendFields& blendFields()
{
    static BlendFields fields;
    return fields;
}

FrmBlend::FrmBlend() : KitWindow(QStringLiteral("frmBlend"), &blendFields().CtrlHeld)
{
    designWindow();
    designRun();
    designEraser();
    watchModifiers();
}

FrmBlend::~FrmBlend() = default;

void FrmBlend::designWindow()
{
    setKeyPreview(true);
    pTemp.setAutoSize(true);
    pT1.setAutoSize(true);
    // The results show once there is one.
    pTemp.setVisible(false);
    pT1.setVisible(false);
    Shadow.setBorderColor(0x808080);
    // The main view at the smallest canvas preset until the window has its layout.
    pMain.Move(0, 0, tools::kBlendPresets[0].surfaceWidth, tools::kBlendPresets[0].surfaceHeight);
    setupInstructions(Label1);
    setupPanel(explorer, tools::kBlendPanel);

    KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
    KeyUp = [this](int& k, int s) { Form_KeyUp(k, s); };
    Unload = [this] { Form_Unload(); };
    mCopyClip.Click = [this] { mCopyClip_Click(); };
    m64.Click = [this] { m64_Click(); };
    m8x6.Click = [this] { m8x6_Click(); };
    m768.Click = [this] { m768_Click(); };
    mIns.Click = [this] { mIns_Click(); };
    Label1.Click = [this] { Label1_Click(); };
    cKay.Click = [this] { cKay_Click(); };
    cCancel.Click = [this] { cCancel_Click(); };

    setupHints(lHelp, "Instant Help...", tools::kBlendHints, [this] { return BlueScreenMode; });
}

void FrmBlend::Form_Load()
{
    platform::Trap([&] {
        if (!tools::RestoreLastPicture(tools::MemorySlot::Blend, pMain))
            return;
        // The kept result comes back as the view and as image one.
        pT1.setVisible(false);
        pT1.setPicture(pMain.Picture());
    });
}

platform::PictureBox& FrmBlend::CurrentResult()
{
    platform::PictureBox& result = BlueScreenMode ? pT1 : pTemp;
    return result.Visible() ? result : pMain;
}

void FrmBlend::Form_Unload()
{
    closeBox([this] { tools::KeepLastPicture(tools::MemorySlot::Blend, CurrentResult()); },
             [] { platform::formSlot<FrmBlend>().unload(); });
}

void FrmBlend::TakeLoadedPicture(const QImage& picture, const QString&)
{
    pMain.setPicture(picture);
    fX.setVisible(false);
}

void FrmBlend::mBlend_Click() {}
void FrmBlend::mBlue_Click() {}
void FrmBlend::mLd1_Click() {}
void FrmBlend::mLd2_Click() {}
void FrmBlend::mLdGarvoth_Click() {}
void FrmBlend::mPaste_Click() {}
void FrmBlend::mNew_Click() {}
void FrmBlend::mSave_Click() {}
void FrmBlend::vVal_Change() {}
void FrmBlend::ResetBlender() {}
void FrmBlend::LoadBlenderImage(const QImage&, const QString&, const QString&) {}
