// The main window's controls as designed: positions (twips), captions,
// colours and ranges, and the menus.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "app/tool_link.h"
#include "engine/mode_table.h"
#include "panel/help_text.h"
#include "panel/outline.h"

#include "platform/errors.h"
#include "platform/services.h"
#include "platform/style_constants.h"

#include <QImage>

using panel::kOutlineNotInUse;
using platform::Colour;
using platform::kBlack;
using platform::kDarkGrey;
using platform::kGrey;
using platform::kSilver;
using platform::kWhite;
using platform::kYellow;

namespace {
// The swatch palette: 6 columns and 3 rows of 8 x 10 pixel cells.
QImage swatchPicture()
{
    static constexpr Colour kSwatches[3][6] = {
        {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF},
        {0x000000, 0x808080, 0xC0C0C0, 0xD9D9D9, 0xE9E9E9, 0xFFFFFF},
        {0x000080, 0x008000, 0x800000, 0x008080, 0x808000, 0x800080},
    };
    QImage img(48, 30, QImage::Format_RGB32);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col)
            for (int y = row * 10; y < row * 10 + 10; ++y)
                std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + col * 8, 8, platform::toPixel(kSwatches[row][col]));
    return img;
}

} // namespace

FrmCanvas& frmCanvas() { return platform::formSlot<FrmCanvas>().get(); }
platform::FormSlot<FrmCanvas>& frmCanvasSlot() { return platform::formSlot<FrmCanvas>(); }

FrmCanvas::FrmCanvas() : Form(QStringLiteral("frmCanvas"), true)
{
    setCaption(QStringLiteral(" Brindlewick Pro"));
    setBackColor(kDarkGrey);
    // The other windows open centred over this one; it opens where the
    // window system puts it.
    platform::setMainForm(this);
    setStartUpPosition(platform::StartUpPosition::SystemDefault);
    setKeyPreview(true);
    // The designed size; the start-up gives the window its start size.
    setWidth(12990);
    setHeight(9375);
    designViewport();
    designPanel();
    designColourStrip();
    designPopups();
    designMenus();
    wireHandlers();
    toolLink_ = std::make_unique<ToolLink>(*this);
}

FrmCanvas::~FrmCanvas()
{
    if (platform::mainForm() == this)
        platform::setMainForm(nullptr);
}

FrmCanvas::Shape& FrmCanvas::makeOutline(int index, platform::Control& around)
{
    // Each outline sits 120 twips right of and below its control's place.
    Shape& s = Shadow.create(index, around.parent());
    s.Move(around.Left() + 120, around.Top() + 120, around.Width(), around.Height());
    s.setBorderColor(kOutlineNotInUse);
    s.setVisible(around.Visible());
    return s;
}

void FrmCanvas::designViewport()
{
    fHide.setBorderStyle(0);
    fHide.Move(0, 20000, 3000, 3000);
    fHide.setVisible(false);
    Frame2.Move(0, 0, 2000, 2000);
    for (int i = 0; i < 6; ++i) {
        ScrollBar& b = HS1.create(i, Frame2, ScrollBar::Horizontal);
        b.Move(0, i * 255, 1500, 255);
        b.setMin(0);
        b.setMax(255);
        b.setValue(i < 3 ? 55 : 255);
    }
    HScroll1.Move(0, 1600, 1500, 255);
    HScroll1.setMin(1);
    HScroll1.setMax(60);
    HScroll1.setValue(30);
    for (int i = 0; i < 2; ++i) {
        ScrollBar& b = Px.create(i, Frame2, ScrollBar::Horizontal);
        b.Move(0, 1900 + i * 255, 1500, 255);
        b.setMin(-40);
        b.setMax(40);
        b.setValue(4);
    }
    vWid.Move(0, 2500, 1500, 255);
    vWid.setMin(0);
    vWid.setMax(615);
    vWid.setValue(320);
    vHgt.Move(0, 2760, 1500, 255);
    vHgt.setMin(0);
    vHgt.setMax(470);
    vHgt.setValue(240);
    for (PictureBox* p : {&pUn2, &pStash}) {
        p->setAutoSize(true);
        p->setVisible(false);
    }
    lPic.setVisible(false);

    Shape& outline = Shadow.create(21, *this);
    outline.Move(1560, 120, 11880, 8640);
    outline.setBorderColor(0);

    fMax.setBorderStyle(0);
    fMax.setBackColor(kGrey);
    fMax.Move(1440, 0, 12000, 8760);
    for (PictureBox* p : {&PicPaint, &pPix, &PicUndo}) {
        p->setAutoSize(true);
        p->Move(0, 0, 12000, 8760);
        p->setBackColor(kBlack);
        p->setForeColor(kWhite);
    }
    PicPaint.setFontName(QStringLiteral("Arial"));
    PicPaint.setAcceptsDrops(true);
    pPix.setVisible(false);
    pPix.setScaleMode(PictureBox::Pixels);
    PicUndo.setVisible(false);

    for (PictureBox* p : {&pSpire, &pTemp})
        p->setVisible(false);
    pSpire.setBackColor(kGrey);
    pSpire.setToolTipText(QStringLiteral("Click to set image (Right-click to cancel)"));
    pTemp.setBackColor(kSilver);
    pTemp.setAutoSize(true);
    pTemp.setToolTipText(QStringLiteral("Click to set image - Right-click to cancel"));
    imPrev.setVisible(false);
    pT1.setVisible(true);
    pT1.setAutoSize(true);
    pT1.Move(0, 20000, 0, 0);
    pPX.setVisible(false);
    pPX.setBorderStyle(0);

    for (Shape* s : {&DrawShape, &Dshp}) {
        s->setBorderColor(kFrameGrey);
        s->setBorderStyle(platform::BorderStyle::Dot);
        s->setVisible(false);
    }
    // Each frame lies over the box it frames: under it, it would not show.
    DrawShape.widget()->raise();
    Dshp.widget()->raise();
    shErase.setVisible(false);
    shErase.Move(0, 0, 135, 135);
    shErase.setBorderColor(kWhite);
    lnDraw.setVisible(false);
    lnDraw.setBorderColor(kSilver);

    // The guide lines and their labels.
    for (LineControl* l : {&lnX, &lnY, &lnPX, &lnPY}) {
        l->setVisible(false);
        l->setBorderStyle(platform::BorderStyle::Dot);
    }
    lnX.setBorderColor(kWhite);
    lnPX.setBorderColor(kWhite);
    lnY.setBorderColor(kGrey);
    lnPY.setBorderColor(kGrey);
    lLnX.setCaption(QStringLiteral("X : 00"));
    lLnY.setCaption(QStringLiteral("Y : 00"));
    lLnPX.setCaption(QStringLiteral("X : 0"));
    lLnPY.setCaption(QStringLiteral("Y : 0"));
    for (Label* l : {&lLnX, &lLnY, &lLnPX, &lLnPY}) {
        l->setVisible(false);
        l->setBackStyle(0);
        l->Move(0, 0, 1200, 255);
    }

    vHigh.Move(13500, 0, 255, 8760);
    vWidth.Move(1440, 8820, 12000, 255);
    for (ScrollBar* b : {&vHigh, &vWidth}) {
        b->setMin(0);
        b->setMax(0);
        b->setSmallChange(10);
        b->setLargeChange(100);
        b->setVisible(false);
    }
}

void FrmCanvas::designPanel()
{
    fVal.setBorderStyle(0);
    fVal.Move(0, 0, 1440, 9000);
    fVal.setBackColor(kDarkGrey);

    struct Twin {
        Label& plain;
        Label& twin;
        int x, y, w, h;
        int tx, ty, tw, th;
        Colour colour, twinColour;
        const char* caption;
    };
    const Twin twins[] = {
        // The mode's name across the whole panel: "Canvas Gradients" needs
        // it for one line, and a second line would touch the read-outs below.
        {lMode, lModeB, 15, 0, 1425, 495, 0, 0, 1425, 495, 0xFFC0C0, platform::kSysButtonText, "Mode : "},
        {lStats, lStatsB, 60, 705, 1335, 375, 45, 690, 1335, 375, 0x80FF80, platform::kSysButtonText, ""},
        {lHelp, lHelpb, 60, 3615, 1335, 4575, 30, 3600, 1335, 4575, kSilver, kDarkGrey, ""},
        {lX, lXb, 15, 480, 615, 225, 0, 465, 615, 225, kGrey, kYellow, "X : 000"},
        {lY, lYb, 735, 465, 615, 255, 720, 450, 615, 255, kGrey, 0x00FF00, "Y : 000"},
    };
    for (const Twin& t : twins) {
        t.plain.Move(t.x, t.y, t.w, t.h);
        t.twin.Move(t.tx, t.ty, t.tw, t.th);
        t.plain.setForeColor(t.colour);
        t.twin.setForeColor(t.twinColour);
        for (Label* l : {&t.plain, &t.twin}) {
            l->setBackStyle(0);
            l->setCaption(QString::fromLatin1(t.caption));
        }
    }
    lMode.setFont({}, 9.75, true);
    lModeB.setFont({}, 9.75, true);
    // The help's height is fitted to whole lines by every layout.
    lHelp.setWholeLines(true);

    lOpVals.Move(840, 1080, 615, 2415);
    lOpVals.setBackStyle(0);

    Label* barLabels[] = {&lVal1, &lVal2, &lVal3, &lVal4, &lVal5};
    ScrollBar* bars[] = {&vVal1, &vVal2, &vVal3, &vVal4, &vVal5};
    for (int i = 0; i < 5; ++i) {
        const int top = 1080 + i * 480;
        barLabels[i]->Move(840, top, 480, 375);
        barLabels[i]->setBackStyle(0);
        barLabels[i]->setBorderStyle(1);
        // Bars 3 to 5 are square; all five outlines end at the same edge.
        if (i < 2)
            bars[i]->Move(1020, top, 255, 375);
        else
            bars[i]->Move(900, top, 375, 375);
        bars[i]->setVisible(false);
        barLabels[i]->setVisible(false);
        makeOutline(i + 1, *bars[i]);
    }

    ckVal.Move(240, 1080, 375, 375);
    ckVal2.Move(240, 1560, 375, 375);
    cCan.Move(120, 2040, 615, 375);
    cCan.setPicture(ActionButtonIcon());
    opVert.create(0, fVal).Move(240, 2520, 255, 255);
    opVert.create(1, fVal).Move(720, 2520, 255, 255);
    ckVert.Move(240, 2520, 255, 255);
    ckHoriz.Move(720, 2520, 255, 255);
    // The foot: the information line, then the option; each takes up to two
    // lines, and the option's outline fits beside it. The layout keeps the
    // foot at the panel's bottom; its first row lies at its top.
    fFoot.setBorderStyle(0);
    fFoot.setBackColor(kDarkGrey);
    fFoot.Move(0, 9000 - kPanelFootHeight, 1440, kPanelFootHeight);
    lTell.Move(60, 0, 1335, 420);
    lTell.setBackStyle(0);
    lTell.setForeColor(0xC0C0FF);
    ckHide.Move(60, 450, 1215, 495);
    ckHide.setCaption(QStringLiteral("Hide Pointer On MouseDown"));
    ckHide.setToolTipText(QStringLiteral("Click to enable/disable Hide Pointer On MouseDown"));
    ckHide.setForeColor(kSilver);
    // Opaque, so that its outline shows as a shadow beside it, not through the caption.
    ckHide.setBackColor(kDarkGrey);
    for (platform::Control* c : {static_cast<platform::Control*>(&ckVal), static_cast<platform::Control*>(&ckVal2),
                                 static_cast<platform::Control*>(&cCan), static_cast<platform::Control*>(&ckVert),
                                 static_cast<platform::Control*>(&ckHoriz)})
        c->setVisible(false);
    opVert(0).setVisible(false);
    opVert(1).setVisible(false);
    makeOutline(24, ckVal);
    makeOutline(34, ckVal2);
    makeOutline(20, cCan);
    makeOutline(9, ckVert);
    makeOutline(8, ckHoriz);
    makeOutline(38, ckHide);

    // The pointer hidden while drawing: a 16 x 16 icon with every pixel transparent.
    QImage blank(16, 16, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    iPnt.setPicture(blank);
    iPnt.setVisible(false);
}

void FrmCanvas::designColourStrip()
{
    fColors.setBorderStyle(0);
    fColors.Move(0, 9000, 13200, 705);
    fColors.setBackColor(kDarkGrey);

    lBg.Move(60, 60, 495, 495);
    lBg.setBackColor(kBlack);
    lBkclr.Move(180, 180, 285, 285);
    lBkclr.setBackColor(kGrey);
    lForclr.Move(120, 120, 285, 285);
    lForclr.setBackColor(kWhite);
    for (Label* l : {&lBg, &lBkclr, &lForclr})
        l->setBorderStyle(1);
    cSwap.Move(660, 60, 255, 255);
    cSwap.setCaption(QStringLiteral("<>"));
    cSwap.setVisible(false);
    makeOutline(14, cSwap);
    lColor.Move(660, 360, 255, 255);
    lColor.setBackColor(platform::RGB(0, 0, 255));
    lColor.setBorderStyle(1);
    shErSize.Move(960, 420, 180, 180);
    shErSize.setFillStyle(platform::FillStyle::Solid);
    shErSize.setVisible(false);

    pColor.Move(1200, 60, 720, 455);
    pColor.setPicture(swatchPicture());
    // The strips end inside the 2520 twips that the cover fColCov hides.
    pR.Move(2010, 60, 135, 540);
    pG.Move(2190, 60, 135, 540);
    pB.Move(2370, 60, 135, 540);
    pR.setBackColor(platform::RGB(255, 0, 0));
    pG.setBackColor(platform::RGB(0, 192, 0));
    pB.setBackColor(platform::RGB(0, 0, 255));
    for (PictureBox* strip : {&pR, &pG, &pB}) {
        // 255 units high: 0 at the top edge, 255 at the bottom.
        strip->setScaleTop(0);
        strip->setScaleHeight(255);
    }
    for (ScrollBar* b : {&vRed, &vGrn, &vBlu}) {
        b->setMin(0);
        b->setMax(255);
        b->setVisible(false);
    }
    vBlu.setValue(255);

    fBow.setBorderStyle(1);
    // The colour group, the interval and the draw-width frames side by side:
    // the last ends inside the narrowest window, the 640 x 480 preset's.
    fBow.Move(2640, 0, 2880, 705);
    fBow.setBackColor(kDarkGrey);
    lColMode.Move(60, 120, 840, 495);
    lColMode.setBackStyle(0);
    vColmode.Move(300, 180, 375, 375);
    vColmode.setMin(3);
    vColmode.setMax(0);
    makeOutline(10, vColmode);
    ckDcolz.Move(960, 240, 255, 255);
    ckDcolz.setVisible(false);
    lVar.Move(1320, 120, 720, 495);
    lVar.setBackStyle(0);
    vVar.Move(1560, 180, 255, 375);
    vVar.setMin(80);
    vVar.setMax(4);
    vVar.setValue(30);
    // The variance bar acts whenever it shows (Rainbow and Glow), so its
    // outline is drawn in use; the text cover's hint shows by this colour.
    makeOutline(36, vVar).setBorderColor(panel::kOutlineInUse);
    lColorVal.Move(2040, 120, 780, 495);
    lColorVal.setBackStyle(0);
    vColors.Move(2280, 180, 375, 375);
    vColors.setMin(6);
    vColors.setMax(0);
    vColors.setValue(0);
    makeOutline(33, vColors);

    fInt.setBorderStyle(1);
    fInt.Move(5640, 0, 1320, 705);
    fInt.setBackColor(kDarkGrey);
    vInt.Move(120, 300, 1080, 255);
    vInt.setMin(1);
    vInt.setMax(400);
    vInt.setSmallChange(1);
    vInt.setLargeChange(10);
    fInt.setVisible(false);

    fPencil.setBorderStyle(1);
    fPencil.Move(7080, 0, 4080, 705);
    fPencil.setBackColor(kDarkGrey);
    vPencil.Move(120, 90, 255, 540);
    vPencil.setMin(160);
    vPencil.setMax(1);
    vPencil.setValue(1);
    vPencil.setSmallChange(1);
    vPencil.setLargeChange(10);
    makeOutline(11, vPencil);
    lPenVal.Move(480, 240, 1200, 255);
    lPenVal.setBackStyle(0);
    lPenVal.setForeColor(kSilver);
    lPenVal.setCaption(QStringLiteral("Draw Width : 1"));
    lMax.Move(1680, 60, 960, 600);
    lMax.setBackStyle(0);
    vMax.Move(1920, 150, 255, 375);
    vMax.setMin(160);
    vMax.setMax(24);
    vMax.setValue(24);
    vMax.setSmallChange(2);
    vMax.setLargeChange(2);
    makeOutline(32, vMax);
    lPenMin.Move(2640, 60, 960, 600);
    lPenMin.setBackStyle(0);
    vMin.Move(2880, 150, 255, 375);
    vMin.setMin(36);
    vMin.setMax(1);
    vMin.setValue(4);
    makeOutline(35, vMin);
    ckHold.Move(3720, 210, 255, 255);
    ckHold.setToolTipText(QStringLiteral("Click to enable/disable Hold function (Continues draw width change until mouse "
                                         "button is released or Minimum/Maximum is reached)"));

    fColCov.setBorderStyle(0);
    fColCov.Move(0, 9000, 2520, 705);
    fColCov.setBackColor(kDarkGrey);
    fColCov.setVisible(false);
}

void FrmCanvas::designPopups()
{
    fHelp.Move(1680, 240, 9615, 5295);
    fHelp.setVisible(false);
    fHelp.setCaption(QStringLiteral("Help"));
    txHelp.Move(240, 480, 9135, 4575);
    txHelp.setFont(QStringLiteral("Arial"), 9.75, true);
    txHelp.setScrollBars(2);
    txHelp.setLocked(true);
    txHelp.setText(panel::HelpText());
    cXhelp.Move(9120, 60, 255, 255);
    cXhelp.setCaption(QStringLiteral("X"));
    // The image explorer.
    fX.Move(2400, 1020, 4920, 4680);
    fX.setVisible(false);
    fX.setCaption(QStringLiteral("Explorer"));
    Drive1.Move(120, 300, 2160, 315);
    Dir1.Move(120, 660, 2160, 1980);
    File1.Move(2400, 300, 2400, 2340);
    imPre.Move(120, 2760, 2160, 1800);
    imPre.setStretch(true);
    cPic.Move(2400, 2760, 1140, 375);
    cPic.setCaption(QStringLiteral("Select"));
    cPic.setToolTipText(QStringLiteral("Click to select current image"));
    cPatt.Move(3660, 2760, 1140, 375);
    cPatt.setCaption(QStringLiteral("*.bmp / *.jpg"));
    cCancel.Move(3660, 3240, 1140, 375);
    cCancel.setCaption(QStringLiteral("Close"));
    platform::startListsIn(Drive1, Dir1, File1, platform::services().startFolder());

    // The custom canvas size box.
    fCust.Move(1920, 480, 3255, 4335);
    fCust.setVisible(false);
    fCust.setCaption(QStringLiteral("Custom Size"));
    vCustm.Move(240, 480, 255, 3015);
    hCustm.Move(720, 480, 2295, 255);
    vCustm.setMin(7200);
    vCustm.setMax(23220);
    vCustm.setSmallChange(2);
    vCustm.setLargeChange(2);
    vCustm.setValue(7200);
    hCustm.setMin(9600);
    hCustm.setMax(23220);
    hCustm.setSmallChange(2);
    hCustm.setLargeChange(2);
    hCustm.setValue(9600);
    shCustm.Move(720, 1200, 960, 720);
    shCustm.setFillStyle(platform::FillStyle::Solid);
    shCustm.setFillColor(kWhite);
    shCustm.setBorderColor(kBlack);
    lWid.Move(720, 3600, 1200, 255);
    lWid.setCaption(QStringLiteral("Width :"));
    lHgt.Move(720, 3870, 1200, 255);
    lHgt.setCaption(QStringLiteral("Height :"));
    cCustm.Move(2160, 3600, 375, 375);
    cCustm.setCaption(QStringLiteral("OK"));
    cCanCust.Move(2640, 3600, 375, 375);
    cCanCust.setCaption(QStringLiteral("X"));
    cCanCust.setToolTipText(QStringLiteral("Click to close"));
    // The preview's outline, and one outline kept in the parking frame: the
    // panel reset walks outlines 1 to 9.
    Shape& preview = Shadow.create(7, fCust);
    preview.Move(shCustm.Left() + 120, shCustm.Top() + 120, shCustm.Width() - 120, shCustm.Height() - 120);
    preview.setBorderColor(kOutlineNotInUse);
    Shadow.create(6, fHide).setVisible(false);

    fText.Move(60, 960, 1335, 4575);
    fText.setVisible(false);
    pCount.Move(0, 0, 135, 735);
    // Depth 1 at the top edge, down to 101 at the bottom.
    pCount.setScaleLeft(0);
    pCount.setScaleWidth(135);
    pCount.setScaleTop(1);
    pCount.setScaleHeight(100);
    pCoords.Move(360, 0, 855, 735);
    // No shift in the middle; y grows downward.
    pCoords.setScaleLeft(-80);
    pCoords.setScaleWidth(160);
    pCoords.setScaleTop(-80);
    pCoords.setScaleHeight(160);
    for (PictureBox* pad : {&pCount, &pCoords})
        pad->setBackColor(kBlack);
    ckFreeTx.Move(120, 120, 255, 255);
    ckFreeTx.setToolTipText(QStringLiteral("Paint w/Text"));
    fTcover.setBorderStyle(0);
    // Over the pads. Each caption takes two lines.
    fTcover.Move(0, 0, 1335, 960);
    ckTx.Move(60, 60, 1215, 405);
    ckTx.setCaption(QStringLiteral("Random Font Size"));
    ckTxGrad.Move(60, 465, 1215, 405);
    ckTxGrad.setCaption(QStringLiteral("Random       Colors"));
    Text1.Move(0, 960, 1215, 285);
    Text1.setText(QStringLiteral("Brindlewick\r\n"));
    lstFont.Move(0, 1320, 1215, 615);
    vFont.Move(480, 2040, 375, 375);
    vFont.setMin(120);
    vFont.setMax(8);
    vFont.setValue(24);
    lFont.Move(960, 2160, 255, 255);
    lFont.setCaption(QStringLiteral("24"));
    lFntHlp.Move(360, 2040, 615, 495);
    lFntHlp.setBackStyle(0);

    fShad.Move(60, 960, 1335, 4575);
    fShad.setVisible(false);
    pShadTest.Move(120, 0, 1215, 975);
    pShadTest.setBackColor(kBlack);
    vShad.Move(120, 1080, 375, 375);
    // The upper arrow makes the text larger.
    vShad.setMin(96);
    vShad.setMax(12);
    vShad.setSmallChange(2);
    vShad.setLargeChange(2);
    vShad.setValue(12);
    lShadFnt.Move(540, 1200, 375, 255);
    lShadFnt.setCaption(QStringLiteral("12"));
    lstShad.Move(120, 1560, 1215, 810);
    Text2.Move(120, 2520, 1215, 285);
    Text2.setText(QStringLiteral("Brindlewick"));
    ckShaDraw.Move(1080, 1200, 215, 215);
}

void FrmCanvas::designMenus()
{
    mCross.setChecked(true);
    mArrow.setChecked(false);
    mLo.setVisible(false);
    // Nothing in the stash yet.
    mGet.setEnabled(false);
}
