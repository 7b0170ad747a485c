/*
 * The blender window's own side: it lays out the stage, the left panel and the menus, binds each
 * event to its handler, and takes pictures from the explorer panel, the Canvas, the clipboard or
 * the picture kept at the last close. Every load ends in LoadBlenderImage, which fills image one
 * while ImageOneLoaded is false and image two after that, stretching the picture over the stage
 * pMain and copying the stage into pT1 or pT2. The mode menus and New empty everything with
 * ResetBlender and then forgetLoads, so the next load starts again at image one. The value bar
 * vVal is shared: a percentage in Blend Pix mode, the eraser size in BlueScreen mode. Closing
 * keeps whichever box CurrentResult names, and Form_Load restores it into pMain.
 */
#include "tools/blend/frm_blend.h"

#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/services.h"
#include "platform/units.h"
#include "tools/file_purpose.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"

#include <QFileInfo>

// The one blender window lives in its form slot; Form_Unload unloads that same slot.
FrmBlend& frmBlend() { return platform::formSlot<FrmBlend>().get(); }

namespace {

// The stage's left edge in twips, just past the left panel fCont, which spans 120 + 1455 = 1575.
// pTemp is placed at this edge too, so a result lies exactly over the stage.
constexpr double kStageLeft = 1680;

// The range of the value bar in each mode, set in this order: maximum,
// minimum, value, large change, small change (a new range may move the value).
struct BarRange {
    int max, min, value, large, small;
};
// The minimum is the larger number, as in the designed bar, so the upper arrow raises the
// percentage; steps of 10 run from 10 to 90, starting at 50.
constexpr BarRange kBlendRange{10, 90, 50, 10, 10};
// Eraser sizes from 2 to 240 one at a time, starting at the smallest; the minimum is again the
// larger number.
constexpr BarRange kEraserRange{2, 240, 2, 1, 1};

} // namespace

const QString& blendInstructions()
{
    // Built once, on the first call, and shared by every later call.
    static const QString text = QStringLiteral(
        "First, select either Blend Pix or BlueScreen Mode - Load first and second image with the Explorer - "
        "To blend two images, simply set the percentage with the arrows and press the OK button (The "
        "percentage determines the amount of opacity of the second image - Higher values will show more of "
        "the second image than the first) The default setting of 50% will blend the two images to the same "
        "level - After pressing the OK button, just wait while the blend operation is performed - To save "
        "the image, click the Save menu item - To perform a BlueScreen overlay, first load the image you "
        "want to place the second image over - Then load the second image - If the image has a solid "
        "background OR a large quantity of any given color, you can simply hold the Control key on your "
        "keyboard and click on that color - The color you clicked on will be completely removed from the "
        "image - (By keeping that in mind while creating an image with Brindlewick, you can create some "
        "truly amazing effects) If you need to remove all but a portion of the overlay image, select a color "
        "and use the eraser to erase everything except the  that part of the image - The eraser can be set "
        "to as much as 240 pixels so erasing large areas of the image should take just a few seconds - The "
        "eraser can be either square or round and set to any size you need (Remember to release the left "
        "mouse button after erasing a section so as not to have to start from the beginning, should you "
        "erase too much - If you make a mistake, just right-click the image to Undo - When finished "
        "preparing the image, click the OK button to perform the overlay - If you're satisfied with the "
        "results, just click the Save menu item - Click this caption to close instructions");
    return text;
}

// The base gets the address of blendFields' CtrlHeld, the same flag the window's CtrlHeld member
// refers to. Layout comes first; designRun and designEraser then set up and bind their own
// controls.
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
    setCaption(QStringLiteral(" Brindlewick Image Blender"));
    setKeyPreview(true);
    // As designed, the window has the size of the "800 x 600" preset.
    setWidth(tools::kBlendPresets[1].formWidth);
    setHeight(*tools::kBlendPresets[1].formHeight);

    // The stage, in twips; everything inside it works in pixels.
    pMain.setBorderStyle(0);
    pMain.setBackColor(platform::kBlack);
    // pMain's size set here is copied below by pTemp and DShp, so they must come after this line.
    pMain.Move(kStageLeft, 0, 12015, 9000);
    // The shadow sits 120 twips right of and below the stage's corner and takes the 800 x 600
    // preset's shadow size, like the window.
    Shadow.Move(kStageLeft + 120, 120, tools::kBlendPresets[1].shadowWidth, tools::kBlendPresets[1].shadowHeight);
    Shadow.setBorderColor(platform::kGrey);
    // Every picture box is borderless, measures in pixels, grows to fit its picture and stays
    // hidden until a load or a result shows it; only the back colours differ.
    for (auto [box, back] : {std::pair{&pT1, platform::kDarkGrey}, std::pair{&pT2, platform::kGrey}, std::pair{&pTemp, platform::kLightGrey},
                             std::pair{&pUn, platform::kWhite}, std::pair{&pTemp1, platform::kBlack}, std::pair{&pTemp2, platform::kBlack}}) {
        box->setBorderStyle(0);
        box->setScaleMode(platform::PictureBox::Pixels);
        box->setAutoSize(true);
        box->setBackColor(back);
        box->setVisible(false);
    }
    // These boxes are children of pMain and sit at its top-left at their current size. pTemp is
    // not among them: its parent is the window, so it is moved over the stage below instead.
    for (platform::PictureBox* box : {&pT1, &pT2, &pTemp1, &pTemp2, &pUn})
        box->Move(0, 0, box->Width(), box->Height());
    pTemp.Move(kStageLeft, 0, pMain.Width(), pMain.Height());
    // DShp covers the stage; LoadBlenderImage sizes it to pMain again on each load.
    DShp.Move(0, 0, pMain.Width(), pMain.Height());
    DShp.setVisible(false);

    // The left panel.
    fCont.setBorderStyle(0);
    fCont.Move(120, 0, 1455, 9015);
    iPre1.Move(120, 120, 1215, 855);
    lPic1.Move(120, 1020, 1215, 375);
    iPre2.Move(120, 1440, 1215, 855);
    lPic2.Move(120, 2340, 1215, 375);
    for (platform::ImageBox* i : {&iPre1, &iPre2}) {
        i->setStretch(true);
        i->setVisible(false);
    }
    lPic2.setVisible(false);
    for (platform::Label* l : {&lPic1, &lPic2}) {
        l->setAlignment(2);
        l->setBackStyle(0);
    }
    for (platform::Label* l : {&lPath1, &lPath2}) {
        l->Move(0, 0, 15, 15);
        l->setVisible(false);
    }
    lValB.Move(0, 2760, 615, 615);
    lValB.setBackStyle(0);
    vVal.Move(120, 2880, 375, 375);
    // The same range and start as kBlendRange, since the window opens in Blend Pix mode.
    vVal.setMin(90);
    vVal.setMax(10);
    vVal.setSmallChange(10);
    vVal.setLargeChange(10);
    vVal.setValue(50);
    // Clear of the bar on its left and of the run button on its right (the
    // designed place overlaps the bar by a pixel).
    lVal.Move(555, 3000, 375, 255);
    lVal.setBackStyle(0);
    cGo.Move(960, 2880, 375, 375);
    cGo.setToolTipText(QStringLiteral("Click to Execute"));
    cGo.setEnabled(false);
    fRase.setBorderStyle(0);
    fRase.Move(0, 3480, 1455, 2775);
    // The eraser frame appears only through mBlue_Click.
    fRase.setVisible(false);
    lHelp.Move(0, 6240, 1455, 2775);
    lHelp.setForeColor(platform::kBlack);
    lHelp.setAlignment(2);
    lHelp.setBackStyle(0);

    // Load Image Two appears once image one is loaded; New and Save appear once a blend or an
    // overlay has been made.
    for (platform::MenuItem* m : {&mLd2, &mNew, &mSave})
        m->setVisible(false);

    setupInstructions(Label1);
    // On the stage's top-left, large enough for the whole text.
    fStruct.Move(240, 240, 6015, 4815);
    Label1.Move(0, 0, 6015, 4815);
    setupPanel(explorer, tools::kBlendPanel);

    // Each handler is bound through a lambda capturing this, so every control calls into this
    // window.
    Resize = [this] { fitHintLine(); };
    KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
    KeyUp = [this](int& k, int s) { Form_KeyUp(k, s); };
    Unload = [this] { Form_Unload(); };
    mBlend.Click = [this] { mBlend_Click(); };
    mBlue.Click = [this] { mBlue_Click(); };
    mLd1.Click = [this] { mLd1_Click(); };
    mLd2.Click = [this] { mLd2_Click(); };
    mLdGarvoth.Click = [this] { mLdGarvoth_Click(); };
    mNew.Click = [this] { mNew_Click(); };
    mSave.Click = [this] { mSave_Click(); };
    mPaste.Click = [this] { mPaste_Click(); };
    mCopyClip.Click = [this] { mCopyClip_Click(); };
    m64.Click = [this] { m64_Click(); };
    m8x6.Click = [this] { m8x6_Click(); };
    m768.Click = [this] { m768_Click(); };
    mIns.Click = [this] { mIns_Click(); };
    Label1.Click = [this] { Label1_Click(); };
    cKay.Click = [this] { cKay_Click(); };
    cCancel.Click = [this] { cCancel_Click(); };
    vVal.Change = [this] { vVal_Change(); };

    // The mode is passed as a function, so the hints follow BlueScreenMode as it changes rather
    // than its value at this point.
    setupHints(lHelp, "Instant Help...", tools::kBlendHints, [this] { return BlueScreenMode; });
}

void FrmBlend::Form_Load()
{
    platform::Trap([&] {
        if (tools::RestoreLastPicture(tools::MemorySlot::Blend, pMain)) {
            // The kept result comes back as the view and as image one.
            pT1.setVisible(false);
            pT1.setPicture(pMain.Picture());
        }
        // The screen width is turned into twips to compare it with the window's width. A window
        // wider than the screen brings up the message, then the Canvas preset 0 through m64_Click.
        const double screenW = platform::services().screenPixels().width() * double(platform::kTwipsPerPixel);
        if (Width() > screenW) {
            platform::services().messageBox(QStringLiteral("1024x768 Screen Resolution is recommended"),
                                            QStringLiteral("Optimize Display..."));
            m64_Click();
        }
        // Both key colours go back to 0, and BlueScreenMode, a reference into blendFields, goes
        // back to Blend Pix mode, which also resets the shared field.
        EraserColor = 0;
        tools::mainWindow().setTransKeyColor(0);
        // pTemp takes pMain's size after any preset m64_Click may have applied, so a blend result
        // covers the whole stage.
        pTemp.setWidth(pMain.Width());
        pTemp.setHeight(pMain.Height());
        BlueScreenMode = false;
        fX.Move(1940, 240, fX.Width(), fX.Height());
        fStruct.Move(240, 240, fStruct.Width(), fStruct.Height());
        Label1.setCaption(blendInstructions());
        fStruct.setVisible(false);
        fX.setVisible(false);
    });
}

platform::PictureBox& FrmBlend::CurrentResult()
{
    // pTemp is checked first because it lies in front of the stage. After an overlay, pT1 is
    // visible and pT2 hidden, so pT1 is returned; while image two is being erased, pT2 is visible
    // and pT1 is still returned, which gives image one rather than the half-erased image two.
    // Otherwise the stage pMain is returned.
    if (pTemp.Visible())
        return pTemp;
    // pT1 holds the overlay, or image one while image two is edited on pT2
    // over an emptied stage.
    if (pT1.Visible() || pT2.Visible())
        return pT1;
    return pMain;
}

void FrmBlend::Form_Unload()
{
    // The picture kept is whatever CurrentResult picks at the moment of closing.
    closeBox([this] { tools::KeepLastPicture(tools::MemorySlot::Blend, CurrentResult()); },
             [] { platform::formSlot<FrmBlend>().unload(); });
}

void FrmBlend::TakeLoadedPicture(const QImage& picture, const QString& path)
{
    fStruct.setVisible(false);
    // The full path becomes image two's path text, which cGo_Click requires to be non-empty; the
    // file name alone becomes the caption under the thumbnail.
    LoadBlenderImage(picture, path, QFileInfo(path).fileName());
}

namespace {

// A fresh start forgets the loads too: the next load is image one again and
// there is nothing to run until image two is back.
void forgetLoads(FrmBlend& w)
{
    // Clearing lPath2 is what stops a run, since cGo_Click returns at once while lPath2 is empty.
    w.ImageOneLoaded = false;
    w.lPath1.setCaption(QString());
    w.lPath2.setCaption(QString());
    w.cGo.setEnabled(false);
}

} // namespace

void FrmBlend::mBlend_Click()
{
    ResetBlender();
    forgetLoads(*this);
    BlueScreenMode = false;
    for (platform::MenuItem* m : {&mLd2, &mSave, &mNew})
        m->setVisible(false);
    fRase.setVisible(false);
    vVal.setMax(kBlendRange.max);
    vVal.setMin(kBlendRange.min);
    vVal.setValue(kBlendRange.value);
    vVal.setLargeChange(kBlendRange.large);
    vVal.setSmallChange(kBlendRange.small);
}

void FrmBlend::mBlue_Click()
{
    ResetBlender();
    forgetLoads(*this);
    BlueScreenMode = true;
    for (platform::MenuItem* m : {&mLd2, &mSave, &mNew})
        m->setVisible(false);
    // Only BlueScreen mode shows the eraser frame.
    fRase.setVisible(true);
    // Switching from 10..90 to 2..240 sets the maximum first, then the minimum, then the value, so
    // the value is placed inside the new range.
    vVal.setMax(kEraserRange.max);
    vVal.setMin(kEraserRange.min);
    vVal.setValue(kEraserRange.value);
    vVal.setLargeChange(kEraserRange.large);
    vVal.setSmallChange(kEraserRange.small);
}

void FrmBlend::mLd1_Click()
{
    // Sends the next load into image one; image two is left as it was.
    ImageOneLoaded = false;
    explorer.ShowPanel();
    fStruct.setVisible(false);
}

void FrmBlend::mLd2_Click()
{
    // Sends the next load into image two, even when image one was never loaded.
    ImageOneLoaded = true;
    explorer.ShowPanel();
    fStruct.setVisible(false);
}

void FrmBlend::mLdGarvoth_Click()
{
    // The same holder that LoadBlenderImage chooses from ImageOneLoaded, which then sets that
    // holder's picture again from its own picture.
    platform::PictureBox& holder = ImageOneLoaded ? pTemp2 : pTemp1;
    if (!loadCanvasInto(holder, true))
        return;
    // One text serves as both the path and the name, so image two's path turns non-empty and the
    // run is allowed.
    const QString text = ImageOneLoaded ? QStringLiteral("Image2: Brindlewick") : QStringLiteral("Image1: Brindlewick");
    LoadBlenderImage(holder.Picture(), text, text);
}

void FrmBlend::mPaste_Click()
{
    platform::PictureBox& holder = ImageOneLoaded ? pTemp2 : pTemp1;
    // A failed paste leaves the loads unchanged.
    if (!pasteInto(holder))
        return;
    const QString text = ImageOneLoaded ? QStringLiteral("Clipboard Image 2") : QStringLiteral("Clipboard Image 1");
    LoadBlenderImage(holder.Picture(), text, text);
}

void FrmBlend::mNew_Click()
{
    // Unlike the mode menus, New keeps the current mode and the value bar's range.
    ResetBlender();
    forgetLoads(*this);
}

void FrmBlend::mSave_Click()
{
    platform::Trap([&] {
        // The overlay's result is pT1 and the blend's is pTemp, the same boxes that
        // mCopyClip_Click copies.
        if (BlueScreenMode) {
            pT1.commit();
            tools::mainWindow().ShowFileDialog(tools::saveBoxJob(file_purpose::kSaveBlueScreenImage, *this, pT1));
        } else {
            pTemp.commit();
            tools::mainWindow().ShowFileDialog(tools::saveBoxJob(file_purpose::kSaveBlendedImage, *this, pTemp));
        }
        tools::mainWindow().setFileDialogWidth(5760);
        fStruct.setVisible(false);
        fX.setVisible(false);
    });
}

void FrmBlend::vVal_Change()
{
    // For example, a value of 50 shows "50%" in Blend Pix mode, while in BlueScreen mode a value
    // of 2 resizes the eraser first and then shows "2".
    const QString value = QString::number(vVal.Value());
    if (!BlueScreenMode) {
        lVal.setCaption(value + QStringLiteral("%"));
        return;
    }
    ApplyEraserSize();
    lVal.setCaption(value);
}

void FrmBlend::ResetBlender()
{
    platform::Trap([&] {
        // pT1, pT2 and pTemp are emptied and hidden while pMain stays visible, so CurrentResult
        // then returns pMain. The holders and pUn are only emptied. ImageOneLoaded and the path
        // texts are left to forgetLoads.
        for (platform::PictureBox* box : {&pT1, &pT2, &pTemp}) {
            box->setPicture(QImage());
            box->setVisible(false);
        }
        pTemp1.setPicture(QImage());
        pTemp2.setPicture(QImage());
        pMain.setPicture(QImage());
        pMain.setVisible(true);
        pUn.setPicture(QImage());
        for (platform::ImageBox* i : {&iPre1, &iPre2}) {
            i->setPicture(QImage());
            i->setVisible(false);
        }
        lPic1.setCaption(QString());
        lPic2.setCaption(QString());
        fStruct.setVisible(false);
        fX.setVisible(false);
    });
}

void FrmBlend::LoadBlenderImage(const QImage& source, const QString& sourceText, const QString& nameText)
{
    // With no picture, only the failure is reported: ImageOneLoaded, the holders and the stage
    // stay as they were.
    if (source.isNull()) {
        tellFailure(QStringLiteral("There is no picture to load"));
        return;
    }
    // The target is chosen once, before any change. On the first load, ImageOneLoaded is false, so
    // the picture goes to pTemp1, lPath1, iPre1, lPic1 and pT1.
    const bool intoOne = !ImageOneLoaded;
    platform::PictureBox& holder = intoOne ? pTemp1 : pTemp2;
    platform::Label& path = intoOne ? lPath1 : lPath2;
    platform::ImageBox& thumb = intoOne ? iPre1 : iPre2;
    platform::Label& name = intoOne ? lPic1 : lPic2;
    platform::PictureBox& image = intoOne ? pT1 : pT2;
    platform::Trap([&] {
        DShp.setWidth(pMain.Width());
        DShp.setHeight(pMain.Height());
        holder.setPicture(source);
        path.setCaption(sourceText);
        thumb.setPicture(source);
        thumb.setVisible(true);
        name.setCaption(nameText);
        // lPic2 has been hidden since designWindow and appears with the first load into image two;
        // lPic1 is never hidden.
        if (!intoOne)
            name.setVisible(true);
        // The whole stage, whatever the picture's proportions. The overlay's
        // image two keeps its colours exact: a smooth stretch would make
        // in-between colours along its edges, and a rim of the key colour
        // would stay round every shape kept.
        pMain.Cls();
        // The stage is measured in pixels because the stretches draw in pixels.
        const QSize stage(pMain.pixelWidth(), pMain.pixelHeight());
        if (!intoOne && BlueScreenMode)
            platform::StretchNearest(pMain, holder.Picture(), stage);
        else
            platform::StretchSmooth(pMain, holder.Picture(), QRect(QPoint(0, 0), stage));
        // The stage is committed before its picture is copied into pT1 or pT2.
        pMain.commit();
        // A result shown in front would hide the picture just loaded.
        pTemp.setVisible(false);
        // The image box takes the stage's size, so it lines up with pMain at the top-left.
        image.setWidth(pMain.Width());
        image.setHeight(pMain.Height());
        image.setPicture(pMain.Picture());
        if (intoOne) {
            // After image one, Load Image Two is offered and the next load goes to image two; in
            // BlueScreen mode pT1 also shows image one over the stage.
            mLd2.setVisible(true);
            ImageOneLoaded = true;
            if (BlueScreenMode)
                pT1.setVisible(true);
        } else if (BlueScreenMode) {
            // Image two comes forward on pT2 to be erased. pT1 is hidden and the stage emptied,
            // yet pT1 still holds image one for TransparentCopy in cGo_Click.
            pT2.setVisible(true);
            pT1.setVisible(false);
            pMain.setPicture(QImage());
        } else {
            // In Blend Pix mode, the run becomes possible only once image two is loaded.
            cGo.setEnabled(true);
        }
        fX.setVisible(false);
    });
}
