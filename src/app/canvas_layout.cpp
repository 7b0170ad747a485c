// Start-up, layout, companion pictures, title, guide lines, pointer style
// and closing of the main window.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/style_constants.h"
#include "platform/units.h"

using namespace ModGarvoth;
using platform::Trap;

void FrmCanvas::Form_Load()
{
    // A run-time error in any step ends the start-up; what was done stays.
    Trap([&] {
        const QSize screen = platform::services().screenPixels();
        if (Width() > screen.width() * platform::kTwipsPerPixel) {
            platform::services().messageBox(QStringLiteral("1024x768 Screen Resolution is recommended"),
                                            QStringLiteral("Optimize Display..."));
            m64x48_Click();
        }
        CurForeColor = lForclr.BackColor();
        CurBackColor = lBkclr.BackColor();
        ApplyForeColor();

        SquaresIntensity = 2;
        BaseColorIndex = static_cast<std::uint8_t>(vColors.Value());
        AutoDrawX = 500;
        AutoDrawY = 500;
        AutoDrawSpeed = 4;
        LinesPerPass = 12;
        AirSpread = 5;
        DrawOffset = 40;

        fText.Move(60, 960);
        fX.Move(2400, 1020);
        fCust.Move(1920, 480);
        LoadFontLists();
        CanvasLocked = false;
        File1.setPattern(QStringLiteral("*.bmp"));
        PenWidth = static_cast<std::uint8_t>(vPencil.Value());
        ApplyForeColor();
        Text1.setSelStart(0);
        Text1.setSelLength(static_cast<int>(Text1.Text().size()));
        PicPaint.setFontName(QStringLiteral("Arial"));
        pPix.setFontName(QStringLiteral("Arial"));
        fBow.setBorderStyle(0);
        fInt.setBorderStyle(0);
        fPencil.setBorderStyle(0);
        shErSize.setBorderColor(CurForeColor);
        shErSize.setFillColor(CurForeColor);
        FilePath.clear();

        // One layout, at the start size.
        Move(Left(), Top(), 13760, 10545);

        PaintMode = FreehandSpiralz;
        SetupModePanel();
        vHigh.setVisible(false);
        vWidth.setVisible(false);
        fHide.setTop(Height() + 10000);
        pT1.setTop(fHide.Top());
    });
}

void FrmCanvas::Form_Resize()
{
    if (CanvasLocked) {
        // Nothing is laid out again, but the helps stay inside the window.
        fitPanelTexts();
        placeHelpFrame();
        return;
    }
    ++layoutDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{layoutDepth_};
    // Each step on its own: a failing step (a negative size) is skipped.
    const double W = Width(), H = Height();
    Trap([&] {
        fMax.setLeft(1440);
        fMax.setTop(0);
        fMax.setWidth(W - 1760);
        fMax.setHeight(H - 1785);
    });
    Trap([&] {
        vHigh.setLeft(fMax.Left() + fMax.Width() + 60);
        vHigh.setHeight(fMax.Height());
        vHigh.setMax(platform::CLng(fMax.Height()));
    });
    Trap([&] {
        vWidth.setTop(fMax.Height() + 60);
        vWidth.setWidth(fMax.Width());
    });
    Trap([&] { fColors.setTop(fMax.Height() + 240); });
    Trap([&] {
        if (FilePath.isEmpty()) {
            PicPaint.setWidth(fMax.Width());
            PicPaint.setHeight(fMax.Height());
            vHigh.setVisible(false);
            vWidth.setVisible(false);
        }
    });
    Trap([&] {
        Shadow(21).setHeight(fMax.Height() - 120);
        Shadow(21).setWidth(fMax.Width() - 120);
    });
    Trap([&] {
        const bool wider = PicPaint.Width() > fMax.Width();
        vWidth.setVisible(wider);
        mLo.setVisible(wider);
    });
    Trap([&] {
        // This test comes second, so it alone decides the Layout item.
        const bool taller = PicPaint.Height() > fMax.Height();
        vHigh.setVisible(taller);
        mLo.setVisible(taller);
    });
    Trap([&] {
        vWidth.setMax(platform::CLng(PicPaint.Width() - fMax.Width()));
        vHigh.setMax(platform::CLng(PicPaint.Height() - fMax.Height()));
    });
    Trap([&] { placeHelpFrame(); });
    Trap([&] {
        fVal.setHeight(fColors.Top());
        placePanelFoot();
        fColCov.setTop(fColors.Top());
    });
    Trap([&] {
        PicPaint.setScaleHeight(PicPaint.Height());
        PicPaint.setScaleWidth(PicPaint.Width());
    });
    Trap([&] {
        for (Label* l : {&lVal1, &lVal2, &lVal3, &lVal4, &lVal5, &lOpVals, &lColorVal, &lColMode, &lVar})
            l->setBorderStyle(0);
        lHelp.setCaption(QString());
    });
    Trap([&] {
        SyncCanvasBuffers();
        FitWindowToCanvas();
    });
    Trap([&] {
        // A fixed size holds for one layout: the outermost one. Fitting the
        // window runs layouts inside this one; were they to end the fixed
        // size, the last of them would shrink the canvas and cut off the
        // bottom of the drawing.
        if (layoutDepth_ == 1)
            FilePath = lPic.Caption();
        UpdateWindowTitle();
    });
    Trap([&] {
        if (PicPaint.Width() > fMax.Width()) {
            CanvasLocked = true;
            mLock.setChecked(true);
            mLock.setCaption(QStringLiteral("Unlock Canvas"));
        }
    });
}

void FrmCanvas::SyncCanvasBuffers()
{
    // What was drawn on a shown second surface since the last press is not
    // in the canvas yet: fold it in before the surface takes the canvas's
    // picture, or a resize would throw the stroke away. In 3D Text the
    // surface shows only the preview of the text being placed; what is set
    // is in the canvas already. A surface not drawn on since it took the
    // canvas's picture has nothing to add.
    if (pPix.Visible() && PaintMode != Text3D && !pPix.ImageIsPlain()) {
        // The surface at the canvas's size first: the canvas takes the size
        // of every picture it is given.
        pPix.setWidth(PicPaint.Width());
        pPix.setHeight(PicPaint.Height());
        PicPaint.setPictureFromImage(pPix);
    }
    PicPaint.commit();
    pPix.setPicture(PicPaint);
    pPix.setWidth(PicPaint.ScaleWidth());
    pPix.setHeight(PicPaint.ScaleHeight());
    pPix.Move(PicPaint.Left(), PicPaint.Top());
    pPix.setBackColor(PicPaint.BackColor());
    PicUndo.setWidth(PicPaint.Width());
    PicUndo.setHeight(PicPaint.Height());
    PicUndo.setBackColor(PicPaint.BackColor());
    // The guides, centred; each second point copies the first as just stored.
    auto vertical = [](LineControl& l, double x, double height) {
        l.setX1(x);
        l.setY1(0);
        l.setX2(l.X1());
        l.setY2(height);
    };
    auto horizontal = [](LineControl& l, double y, double width) {
        l.setX1(0);
        l.setY1(y);
        l.setX2(width);
        l.setY2(l.Y1());
    };
    vertical(lnX, PicPaint.Width() / 2, PicPaint.Height());
    horizontal(lnY, PicPaint.Height() / 2, PicPaint.Width());
    vertical(lnPX, pPix.ScaleWidth() / 2, pPix.Height());
    horizontal(lnPY, pPix.ScaleHeight() / 2, pPix.Width());
}

void FrmCanvas::placePanelFoot()
{
    // The foot is as tall as what it shows: the option at the bottom, and
    // above it the information line while that says something. An empty
    // information line is nothing to read, so it takes no lines from the
    // help. The option keeps its place at the panel's bottom either way.
    // The first row lies at the foot's top: the help stops at the foot, so
    // a margin above that row would be room its last line could not use.
    const bool telling = !lTell.Caption().isEmpty();
    const bool option = ckHide.Visible();
    const double tellRow = lTell.Top() + lTell.Height();
    const double optionRow = ckHide.Height() + kFootOutline + kFootMargin; // with its outline
    double height = 0;
    if (option) {
        ckHide.setTop(telling ? tellRow + kFootGap : 0);
        Shadow(38).setTop(ckHide.Top() + kFootOutline);
        height = ckHide.Top() + optionRow;
    } else if (telling) {
        height = tellRow + kFootMargin;
    }
    fFoot.setHeight(height);
    // Never above the value bars, however low the window. The instant help
    // stops in whole lines above it.
    fFoot.setTop(std::max(3600.0, fVal.Height() - height));
    fitPanelTexts();
}

void FrmCanvas::lTell_Change() { placePanelFoot(); }

void FrmCanvas::fitPanelTexts()
{
    // A text panel shown over the help's first line would hide the help
    // whole, and its hints and the mode's help are all the instructions
    // the panel has: there the help starts under the panel.
    for (const Frame* panel : {&fText, &fShad}) {
        const double end = panel->Top() + panel->Height();
        if (panel->Visible() && panel->Top() <= lHelp.Top() && lHelp.Top() < end) {
            lHelpb.setTop(end);
            lHelp.setTop(end + 15);
        }
    }
    // 3D Text's read-outs carry fractions too long for half the panel's
    // width: they take a line each across it, under the mode's name, which
    // keeps to one line.
    if (PaintMode == Text3D && fText.Visible()) {
        lXb.Move(0, 225, 1425, 225);
        lX.Move(15, 240, 1425, 225);
        lYb.Move(0, 450, 1425, 255);
        lY.Move(15, 465, 1425, 255);
    } else {
        // As designed: side by side.
        lXb.Move(0, 465, 615, 225);
        lX.Move(15, 480, 615, 225);
        lYb.Move(720, 450, 615, 255);
        lY.Move(735, 465, 615, 255);
    }
    // Whole lines down to the foot, or to the top of a text panel that lies
    // under the help. Never past the panel's or the window's bottom either.
    double bottom = std::min({fFoot.Top(), fVal.Height(), ScaleHeight() - fVal.Top()});
    for (const Frame* panel : {&fText, &fShad})
        if (panel->Visible() && panel->Top() > lHelp.Top())
            bottom = std::min(bottom, panel->Top());
    // The line is as tall as the lines it shows; its twin, which takes the
    // mouse over the whole help area, keeps its height and shows as many.
    lHelp.setHeight(lHelp.wholeLinesHeight(bottom - lHelp.Top()));
    lHelpb.setTextBottom(bottom - (lHelp.Top() - lHelpb.Top()));
}

void FrmCanvas::FitWindowToCanvas()
{
    // Sizes are read afresh at each step: a window change runs a nested layout.
    Trap([&] {
        if (PicPaint.Width() < 9600 || PicPaint.Height() < 7200)
            return;
        auto followCanvasHeight = [&] {
            Shadow(21).setHeight(fMax.Height() - 120);
            Shadow(21).setWidth(fMax.Width() - 120);
            fColors.setTop(fMax.Height() + 240);
            fVal.setHeight(fColors.Top());
            placePanelFoot();
        };
        if (PicPaint.Width() < fMax.Width()) {
            fMax.setWidth(PicPaint.Width());
            fMax.setHeight(PicPaint.Height());
            followCanvasHeight();
            setWidth(fMax.Width() + 1760);
            setHeight(fMax.Height() + 1545);
        } else if (PicPaint.Height() < fMax.Height()) {
            fMax.setHeight(PicPaint.Height());
            fMax.setWidth(PicPaint.Width());
            followCanvasHeight();
            setHeight(fMax.Height() + 1545);
        }
    });
}

void FrmCanvas::LoadFontLists()
{
    Trap([&] {
        const QStringList fonts = platform::services().screenFonts();
        // The first screen font is not listed, nor any that cannot write
        // letters: the first entry is every text mode's default.
        for (int i = 1; i < fonts.size(); ++i) {
            if (!platform::services().writesLatin(fonts[i]))
                continue;
            lstFont.AddItem(fonts[i]);
            lstShad.AddItem(fonts[i]);
        }
    });
}

void FrmCanvas::StopPaintActivity()
{
    tGrad.setEnabled(false);
    tSphere.setEnabled(false);
    lHelp.setForeColor(platform::kSilver);
    lTell.setCaption(QString());
    for (Timer* t : {&tPenUp, &tAir, &tDraw, &tPenDwn, &tPix, &tGrdTx, &tTemp, &tTemp2, &tBrush, &tBrushTime})
        t->setEnabled(false);
    PicPaint.setScaleWidth(PicPaint.Width());
    PicPaint.setScaleHeight(PicPaint.Height());
    HideGuides();
}

std::array<platform::Control*, 8> FrmCanvas::guideControls()
{
    return {&lnX, &lnY, &lLnX, &lLnY, &lnPX, &lnPY, &lLnPX, &lLnPY};
}

void FrmCanvas::HideGuides()
{
    for (platform::Control* c : guideControls())
        c->setVisible(false);
}

void FrmCanvas::FollowWithGuides(LineControl& vertical, LineControl& horizontal, Label& labelX, Label& labelY,
                                 float x, float y, QPointF offsetX, QPointF offsetY)
{
    if (!vertical.Visible())
        return;
    vertical.setX1(x);
    vertical.setX2(x);
    horizontal.setY1(y);
    horizontal.setY2(y);
    labelX.Move(x + offsetX.x(), y + offsetX.y());
    labelX.setCaption(lX.Caption());
    labelY.Move(x + offsetY.x(), y + offsetY.y());
    labelY.setCaption(lY.Caption());
}

void FrmCanvas::ToggleCoordinateLines()
{
    const bool show = !lnX.Visible();
    for (platform::Control* c : guideControls())
        c->setVisible(show);
}

void FrmCanvas::ApplyGuideColors()
{
    lnX.setBorderColor(CurForeColor);
    lnPX.setBorderColor(CurForeColor);
    lXb.setForeColor(CurForeColor);
    lLnX.setForeColor(CurForeColor);
    lLnPX.setForeColor(CurForeColor);
    lnY.setBorderColor(CurBackColor);
    lnPY.setBorderColor(CurBackColor);
    lYb.setForeColor(CurBackColor);
    lLnY.setForeColor(CurBackColor);
    lLnPY.setForeColor(CurBackColor);
}

void FrmCanvas::mCoords_Click() { ToggleCoordinateLines(); }

void FrmCanvas::setPointerStyle(bool cross)
{
    mArrow.setChecked(!cross);
    mCross.setChecked(cross);
    CanvasPointer = cross ? platform::MousePointer::Crosshair : platform::MousePointer::Arrow;
    PicPaint.setMousePointer(CanvasPointer);
    pPix.setMousePointer(CanvasPointer);
}

// Both items switch between the two styles.
void FrmCanvas::mCross_Click() { setPointerStyle(!mCross.Checked()); }
void FrmCanvas::mArrow_Click() { setPointerStyle(!mCross.Checked()); }

void FrmCanvas::Form_Terminate()
{
    Trap([&] {
        SaveUndo();
        platform::services().clipboardClear();
        platform::services().clipboardSetImage(PicPaint.Picture());
    });
}

void FrmCanvas::Form_Unload()
{
    // The canvas stays on the clipboard after the program has ended.
    Form_Terminate();
    platform::EndProgram();
}

void FrmCanvas::mnuExit_Click() { platform::EndProgram(); }
