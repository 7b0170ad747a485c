// The transparency editor's tool column and the mouse on its pictures: one
// key-colour eraser with two surfaces, the picture pBlu (with the selection)
// and its magnified view pZoom.
#include "tools/blue/frm_blue.h"

#include "platform/errors.h"
#include "platform/style_constants.h"
#include "tools/main_window.h"


namespace {

const QString kSwatchTip = QStringLiteral("Click to select as eraser/transparency color");
// mSelect's caption records the current mode: mSelect_Click compares it with kSetSelection, and
// keyAccepted sets it to kErase.
const QString kSetSelection = QStringLiteral("Set Selection");
const QString kErase = QStringLiteral("Erase");

} // namespace

void FrmBlue::designEraser()
{
    // The tool column: swatches, size bar, shape options, colour preview and position labels,
    // stacked from top to bottom in twips.
    Frame1.Move(120, 0, 495, 4575);

    struct SwatchPlace {
        platform::Label& swatch;
        platform::Shape& mark;
        double top;
        platform::Colour colour;
    };
    // The swatches are laid out blue, black, white, 360 twips apart; the eraser's own swatch list
    // below orders them black, blue, white.
    for (const SwatchPlace& s : {SwatchPlace{lBlu, Shad6, 120, 0xFF0000}, SwatchPlace{lBlk, Shad5, 480, platform::kBlack},
                                 SwatchPlace{lWht, Shad4, 840, platform::kWhite}}) {
        s.swatch.Move(120, s.top, 255, 255);
        s.swatch.setBackColor(s.colour);
        s.swatch.setToolTipText(kSwatchTip);
        // The mark lies within its swatch.
        s.mark.Move(180, s.top + 60, 135, 135);
        s.mark.setShapeKind(1);
        s.mark.setBorderColor(platform::kGrey);
    }

    vRase.Move(60, 1320, 375, 375);
    // Min above Max: the upper arrow makes the eraser larger.
    vRase.setMin(3600);
    vRase.setMax(20);
    vRase.setSmallChange(20);
    vRase.setLargeChange(20);
    // The starting size of 120 matches the 120 by 120 outlines set below, and each arrow step
    // changes it by 20.
    vRase.setValue(120);

    opEr0.Move(120, 1920, 255, 255);
    opEr1.Move(120, 2280, 255, 255);
    opEr0.setToolTipText(QStringLiteral("Square Eraser"));
    opEr1.setToolTipText(QStringLiteral("Round Eraser"));
    opEr0.setPicture(tools::eraserShapeIcon(false, 9));
    opEr1.setPicture(tools::eraserShapeIcon(true, 9));
    // The square eraser is selected at the start.
    opEr0.setValue(true);

    shStyle.Move(120, 2640, 255, 255);
    shStyle.setShapeKind(1);
    shStyle.setBorderColor(0);
    lColor.Move(120, 3000, 255, 255);
    lColor.setBackColor(0);
    lX.Move(0, 3480, 495, 255);
    lY.Move(0, 3720, 495, 255);
    lX.setCaption(QStringLiteral("X:00"));
    lY.setCaption(QStringLiteral("Y:00"));

    // shErase belongs to pBlu and shZraser to pZoom; both stay hidden until the eraser shows them.
    for (platform::Shape* outline : {&shErase, &shZraser}) {
        outline->setVisible(false);
        outline->setShapeKind(1);
        outline->setBorderColor(platform::kWhite);
        outline->setWidth(120);
        outline->setHeight(120);
    }
    DShp.setVisible(false);
    DShp.setBorderStyle(platform::BorderStyle::Dot);
    DShp.setBorderColor(platform::kWhite);
    // tSel blinks the dotted selection frame DShp every 200 ms through tSel_Timer once it is
    // enabled.
    tSel.setInterval(200);
    tSel.setEnabled(false);
    // Set Selection stays disabled until a stroke ends or a key colour is accepted; both hooks
    // below enable it.
    mSelect.setEnabled(false);

    // The selection must exist before bluSurface_ is added, because that surface receives
    // selection_.get().
    selection_ = std::make_unique<tools::EraserSelection>(tools::EraserSelection{DShp, tSel, pT1, SelectMode});
    // The swatch indices here are the ones chooseSwatch takes: 0 black, 1 blue, 2 white. Each
    // colour the eraser settles on is also set as the main window's transparency key colour.
    eraser_ = std::make_unique<tools::KeyColorEraser>(
        tools::KeyColorEraser::Controls{vRase, opEr1, shStyle, lColor, EraserColor, CtrlHeld, &lX, &lY},
        std::vector<tools::EraserSwatch>{{lBlk, Shad5, QStringLiteral("Transparent Color : Black")},
                                         {lBlu, Shad6, QStringLiteral("Transparent Color : Blue")},
                                         {lWht, Shad4, QStringLiteral("Transparent Color : White")}},
        [](platform::Colour c) { tools::mainWindow().setTransKeyColor(c); });

    tools::SurfaceHooks bluHooks;
    bluHooks.strokeEnded = [this] {
        mDun.setEnabled(true);
        mSelect.setEnabled(true);
    };
    // Accepting a key colour turns on selection mode and sets the caption to kErase, the same
    // state mSelect_Click reaches from kSetSelection.
    bluHooks.keyAccepted = [this](platform::Colour) {
        setCaption(QStringLiteral("Transparent Color Selected - Draw Selection Now"));
        mSelect.setEnabled(true);
        SelectMode = true;
        // The menu offers the way back to erasing, as after choosing it.
        mSelect.setCaption(kErase);
    };
    // Once the cut is made, TransReady marks the picture as ready and Done is enabled.
    bluHooks.cutOut = [this] {
        setCaption(QStringLiteral("Transparency Ready..."));
        mDun.setEnabled(true);
        TransReady = true;
    };
    // pBlu, with pUn for undo and shErase as its outline, shows the position in lX and lY, and a
    // Ctrl press or release picks or accepts the key colour. Only this surface has hooks and the
    // selection.
    bluSurface_ = &eraser_->addSurface(
        pBlu, pUn, shErase,
        tools::SurfaceRules{.showsPosition = true, .ctrlPressPicks = true, .ctrlReleaseAccepts = true},
        std::move(bluHooks), selection_.get());
    // The zoom view edits with pZun and shZraser; it shows no position, its Ctrl release accepts
    // nothing, a round press does not move its outline, and it has no hooks or selection.
    zoomSurface_ = &eraser_->addSurface(pZoom, pZun, shZraser,
                                        tools::SurfaceRules{.showsPosition = false,
                                                            .ctrlPressPicks = true,
                                                            .ctrlReleaseAccepts = false,
                                                            .roundPressMovesOutline = false});

    pBlu.MouseDown = [this](int b, int s, float x, float y) { pBlu_MouseDown(b, s, x, y); };
    pBlu.MouseMove = [this](int b, int s, float x, float y) { pBlu_MouseMove(b, s, x, y); };
    pBlu.MouseUp = [this](int b, int s, float x, float y) { pBlu_MouseUp(b, s, x, y); };
    pZoom.MouseDown = [this](int b, int s, float x, float y) { pZoom_MouseDown(b, s, x, y); };
    pZoom.MouseMove = [this](int b, int s, float x, float y) { pZoom_MouseMove(b, s, x, y); };
    pZoom.MouseUp = [this](int b, int s, float x, float y) { pZoom_MouseUp(b, s, x, y); };
    vRase.Change = [this] { vRase_Change(); };
    opEr0.Click = [this] { opEr_Click(0); };
    opEr1.Click = [this] { opEr_Click(1); };
    lBlk.Click = [this] { lBlk_Click(); };
    lBlu.Click = [this] { lBlu_Click(); };
    lWht.Click = [this] { lWht_Click(); };
    tSel.Tick = [this] { tSel_Timer(); };
    mSelect.Click = [this] { mSelect_Click(); };
}

void FrmBlue::pBlu_MouseDown(int button, int shift, float x, float y)
{
    // Each mouse handler passes its event to its surface inside Trap.
    platform::Trap([&] { bluSurface_->press(button, shift, x, y); });
}

void FrmBlue::pBlu_MouseMove(int button, int shift, float x, float y)
{
    platform::Trap([&] { bluSurface_->move(button, shift, x, y); });
}

void FrmBlue::pBlu_MouseUp(int button, int shift, float x, float y)
{
    platform::Trap([&] { bluSurface_->release(button, shift, x, y); });
}

void FrmBlue::pZoom_MouseDown(int button, int shift, float x, float y)
{
    platform::Trap([&] { zoomSurface_->press(button, shift, x, y); });
}

void FrmBlue::pZoom_MouseMove(int button, int shift, float x, float y)
{
    platform::Trap([&] { zoomSurface_->move(button, shift, x, y); });
}

void FrmBlue::pZoom_MouseUp(int button, int shift, float x, float y)
{
    platform::Trap([&] { zoomSurface_->release(button, shift, x, y); });
}

void FrmBlue::vRase_Change()
{
    platform::Trap([&] { eraser_->applySize(); });
}

// The index is ignored: applyShape reads the round option opEr1 from the eraser's controls.
void FrmBlue::opEr_Click(int) { eraser_->applyShape(); }

void FrmBlue::lBlk_Click()
{
    // The swatch's index in the eraser's list, not its place in the column, picks the colour, and
    // the text it returns becomes the window caption.
    platform::Trap([&] { setCaption(eraser_->chooseSwatch(0)); });
}

void FrmBlue::lBlu_Click()
{
    platform::Trap([&] { setCaption(eraser_->chooseSwatch(1)); });
}

void FrmBlue::lWht_Click()
{
    platform::Trap([&] { setCaption(eraser_->chooseSwatch(2)); });
}

void FrmBlue::tSel_Timer() { tools::KeyColorEraser::blink(DShp); }

void FrmBlue::mSelect_Click()
{
    // Only the exact kSetSelection caption turns selection on; any other caption, kErase included,
    // turns it off. The panels are hidden either way.
    if (mSelect.Caption() == kSetSelection) {
        SelectMode = true;
        mSelect.setCaption(kErase);
    } else {
        SelectMode = false;
        mSelect.setCaption(kSetSelection);
    }
    hidePanels();
}
