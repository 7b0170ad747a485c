// What each paint mode shows and sets after the panel reset, in the order
// the steps run (a value assigned to a bar or a box runs its handler at
// once, with the outline colours set so far).
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"
#include "platform/services.h"
#include "platform/style_constants.h"
#include "render/gradient_text.h"
#include "tools/blue/frm_blue.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;
using F = FrmCanvas;

namespace {

// Min, Max, Value, then the same small and large step, in that order.
void setBar(platform::ScrollBar& bar, int min, int max, int value, int step)
{
    // Min and Max are set before the value, so the value is placed into the new range. The first
    // number becomes Min even when it is the larger one, so setBar(bar, 40, 1, 4, 1) puts 40 at
    // the Min end and 1 at the Max end.
    bar.setMin(min);
    bar.setMax(max);
    bar.setValue(value);
    bar.setSmallChange(step);
    bar.setLargeChange(step);
}

// The bar's range and value stay as they are; this only gives both arrow clicks and trough clicks
// the same step.
void steps(platform::ScrollBar& bar, int step)
{
    bar.setSmallChange(step);
    bar.setLargeChange(step);
}

// The numbers are Shadow outline indices. A bar whose outline carries this colour acts on its
// value changes.
void inUse(F& f, std::initializer_list<int> outlines)
{
    for (int i : outlines)
        f.Shadow(i).setBorderColor(kOutlineInUse);
}

// The reset already greys outlines 1 to 9, so this matters for those only after a mode has put
// them in use, or for other indices.
void notInUse(F& f, std::initializer_list<int> outlines)
{
    for (int i : outlines)
        f.Shadow(i).setBorderColor(kOutlineNotInUse);
}

// Pass false to hide the listed outlines instead of showing them.
void shown(F& f, std::initializer_list<int> outlines, bool visible = true)
{
    for (int i : outlines)
        f.Shadow(i).setVisible(visible);
}

// An option box shown with its outline, in use; its value set when given.
void option(F& f, platform::CheckBox& box, int outline, std::optional<int> value = {})
{
    // The box is shown before its value is set. With no value given, it keeps what the reset left:
    // ckVal and ckVal2 are both cleared there, so they stay at 0.
    box.setVisible(true);
    if (value)
        box.setValue(*value);
    shown(f, {outline});
    inUse(f, {outline});
}

void ending(F& f, std::uint8_t helpLayout, const QString& status)
{
    // HelpLayout is stored first because LayoutHelpPanel reads it to pick the help panel's top.
    f.HelpLayout = helpLayout;
    f.LayoutHelpPanel();
    f.lStats.setCaption(status);
    // The help text is emptied after the layout, so the panel opens without a leftover hint.
    f.lHelp.setCaption(QString());
}

void colourArrows(F& f)
{
    // The colour group is made visible before SetColorOptionShown runs for it.
    f.fBow.setVisible(true);
    f.SetColorOptionShown();
}

// Only the basic-colour arrows of the colour group.
void onlyBasicColourArrows(F& f)
{
    f.vColmode.setVisible(false);
    f.vVar.setVisible(false);
    f.lColMode.setVisible(false);
    f.lVar.setVisible(false);
    shown(f, {10, 36}, false);
    f.vColors.setVisible(true);
    shown(f, {33});
}

// These are the same two bars and outlines 35 and 32 that ShowMinMax shows during the reset, so
// passing false hides what the reset showed.
void keyboardWidthBars(F& f, bool visible)
{
    f.vMin.setVisible(visible);
    f.vMax.setVisible(visible);
    shown(f, {35, 32}, visible);
}

const QString kProceed = QStringLiteral("Proceed...");

void freehandPencil(F& f)
{
    f.lMode.setCaption(QStringLiteral("Freehand Pencil"));
    // The value 4 lies between Max 1 and Min 40. When it is assigned, outline 1 is still grey from
    // the reset.
    setBar(f.vVal1, 40, 1, 4, 1);
    option(f, f.ckVal, 24);
    // Bar 1 shows, but acts only once AutoDraw is switched on.
    notInUse(f, {1});
    f.fInt.setVisible(false);
    f.ShowValue1();
    colourArrows(f);
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    keyboardWidthBars(f, true);
    // Layout 0 puts the help panel's top at 2040.
    ending(f, 0, kProceed);
}

void drawLine(F& f)
{
    f.lMode.setCaption(QStringLiteral("Draw Line"));
    // ending() below replaces this with "Single Mode", so this caption shows only while the steps
    // between run.
    f.lStats.setCaption(kProceed);
    option(f, f.ckVal, 24);
    option(f, f.ckVal2, 34);
    f.ShowValue1();
    // The range runs from 1200 at the Min end to 40 at the Max end, and the value 60 is set last.
    f.vVal1.setMin(1200);
    f.vVal1.setMax(40);
    f.vVal1.setValue(60);
    // DrawOffset is given the same 60 that the bar starts at.
    DrawOffset = 60;
    steps(f.vVal1, 20);
    notInUse(f, {1});
    f.cSwap.setVisible(true);
    shown(f, {14});
    f.ckHold.setVisible(false);
    keyboardWidthBars(f, false);
    ending(f, 0, QStringLiteral("Single Mode"));
}

void drawShapes(F& f)
{
    f.lMode.setCaption(QStringLiteral("Draw Shapes"));
    f.ShowValue1();
    f.ShowValue2();
    f.ShowValue3();
    // Bar 1 runs from 960 down to 40 and starts at 40, its Max end. Its outline is greyed again at
    // the end of this function.
    setBar(f.vVal1, 960, 40, 40, 10);
    shown(f, {1});
    setBar(f.vVal3, 3, 0, 0, 1);
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34);
    // Outlines 2 and 3 are still grey when bars 2 and 3 get their values; they are put in use on
    // the next line.
    setBar(f.vVal2, 7, 0, 1, 1);
    inUse(f, {2, 3});
    f.opVert(0).setVisible(false);
    f.opVert(1).setVisible(false);
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    f.cSwap.setVisible(true);
    shown(f, {14});
    notInUse(f, {1});
    // Layout 2 puts the help panel's top at 3000.
    ending(f, 2, kProceed);
}

void airBrush(F& f)
{
    f.lMode.setCaption(QStringLiteral("AirBrush"));
    f.ShowValue1();
    // The bar starts at the stored AirSpread, within 1 to 160.
    setBar(f.vVal1, 160, 1, f.AirSpread, 1);
    inUse(f, {1});
    option(f, f.ckVal2, 34);
    f.fInt.setVisible(true);
    // Assigning 1 runs vInt_Change, which sets every drawing timer's interval to 1 unless tDraw is
    // running. The next line sets tAir from vInt either way, so tAir gets 1 even then.
    f.vInt.setValue(1);
    f.tAir.setInterval(f.vInt.Value());
    colourArrows(f);
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    ending(f, 0, kProceed);
}

void shadowDraw(F& f)
{
    f.lMode.setCaption(QStringLiteral("Shadow Draw"));
    f.ShowValue1();
    // Draw Line and GeoSpiralz let the offset reach 1200; this bar stops at
    // 960, so a larger offset is shown at the bar's end.
    setBar(f.vVal1, 960, 40, std::clamp<int>(DrawOffset, 40, 960), 10);
    inUse(f, {1});
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34);
    f.cSwap.setVisible(true);
    shown(f, {14});
    colourArrows(f);
    ending(f, 0, kProceed);
}

void mirrorLine(F& f)
{
    f.lMode.setCaption(QStringLiteral("Mirror Line"));
    option(f, f.ckVal, 24, 0);
    // Bar 1 itself was hidden by the reset; this hides its outline too.
    shown(f, {1}, false);
    f.ckVert.setVisible(true);
    f.ckHoriz.setVisible(true);
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    // The reset hid outlines 8 and 9; here they come back in use beside the vertical and
    // horizontal boxes.
    shown(f, {8, 9});
    inUse(f, {8, 9});
    ending(f, 2, kProceed);
}

void eraser(F& f)
{
    f.lMode.setCaption(QStringLiteral("Eraser"));
    f.ShowValue1();
    // The eraser size runs from 20 to 1600 in steps of 10 and starts at 120.
    setBar(f.vVal1, 1600, 20, 120, 10);
    inUse(f, {1});
    f.shErSize.setVisible(true);
    // The size preview is a square whose side is the bar's value: 120 gives 120 by 120.
    f.shErSize.setWidth(f.vVal1.Value());
    f.shErSize.setHeight(f.shErSize.Width());
    // Border and fill both take CurForeColor, so the preview shows as one solid block.
    f.shErSize.setBorderColor(CurForeColor);
    f.shErSize.setFillStyle(platform::vbFSSolid);
    f.shErSize.setFillColor(CurForeColor);
    f.shErase.setBorderWidth(1);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    colourArrows(f);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void brushes(F& f)
{
    f.lMode.setCaption(QStringLiteral("Brushes"));
    f.ShowValue1();
    setBar(f.vVal1, 55, 0, 0, 1);
    f.ShowValue2();
    setBar(f.vVal2, 20, 1, 4, 1);
    f.fInt.setVisible(true);
    // The box is set to 1, unlike most modes, which leave it at 0.
    option(f, f.ckVal, 24, 1);
    option(f, f.ckVal2, 34);
    colourArrows(f);
    inUse(f, {1, 2});
    ending(f, 0, QStringLiteral("Horizontal"));
}

void gradientSpheres(F& f)
{
    f.lMode.setCaption(QStringLiteral("Gradient Spheres"));
    f.ShowValue1();
    setBar(f.vVal1, 500, 20, 50, 2);
    f.ShowValue2();
    setBar(f.vVal2, 25, 1, 10, 1);
    f.ShowValue3();
    // Here Max is set before Min, the reverse of setBar. The bar runs from 24 at Min to 1 at Max
    // and starts at 6.
    f.vVal3.setMax(1);
    f.vVal3.setMin(24);
    f.vVal3.setValue(6);
    steps(f.vVal3, 1);
    f.ShowValue4();
    f.vVal4.setMax(0);
    f.vVal4.setMin(6);
    // Bar 4 starts at the stored BaseColorIndex, within 0 to 6.
    f.vVal4.setValue(BaseColorIndex);
    steps(f.vVal4, 1);
    option(f, f.ckVal, 24, 0);
    option(f, f.ckVal2, 34, 0);
    inUse(f, {1, 2, 3, 4});
    f.fInt.setVisible(true);
    f.HelpLayout = 2;
    f.LayoutHelpPanel();
    f.lStats.setCaption(kProceed);
    // The pencil frame that the reset showed is hidden for this mode.
    f.fPencil.setVisible(false);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void boxesNBubblez(F& f)
{
    f.lMode.setCaption(QStringLiteral("Boxes N Bubblez"));
    f.ShowValue1();
    setBar(f.vVal1, 12, 1, 2, 1);
    f.ShowValue2();
    setBar(f.vVal2, 960, 120, 240, 20);
    f.ShowValue3();
    setBar(f.vVal3, 24, 3, 6, 1);
    f.vVal2.setEnabled(false);
    f.vVal3.setEnabled(false);
    f.ckVal.setVisible(true);
    f.ckVal.setValue(0);
    inUse(f, {24});
    shown(f, {24});
    option(f, f.ckVal2, 34, 1);
    inUse(f, {1});
    notInUse(f, {2, 3});
    // Layout 1 puts the help panel's top at 2520.
    f.HelpLayout = 1;
    f.LayoutHelpPanel();
    f.fInt.setVisible(true);
    colourArrows(f);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void crazyLinez(F& f)
{
    f.lMode.setCaption(QStringLiteral("Crazy Linez"));
    f.ShowValue1();
    setBar(f.vVal1, 50, 1, 1, 1);
    f.vVal1.setEnabled(true);
    // The equation number is copied from the bar's starting value 1, matching the "Equation : 1"
    // status set by ending().
    f.CrazyLineEquation = static_cast<std::uint8_t>(f.vVal1.Value());
    f.fInt.setVisible(false);
    colourArrows(f);
    inUse(f, {1});
    ending(f, 0, QStringLiteral("Equation : 1"));
}

void circleFX(F& f)
{
    f.lMode.setCaption(QStringLiteral("Circle FX"));
    f.ShowValue1();
    setBar(f.vVal1, 10, 1, 3, 1);
    f.ShowValue2();
    setBar(f.vVal2, 500, 20, 50, 2);
    f.ShowValue3();
    setBar(f.vVal3, 20, 1, 12, 1);
    f.ShowValue4();
    setBar(f.vVal4, 60, 1, 5, 1);
    // Bars 1 to 4 already have their values, so their assignments ran with grey outlines. Only bar
    // 5's assignments below run with an outline in use.
    inUse(f, {1, 2, 3, 4, 5});
    shown(f, {5});
    f.vVal5.setVisible(true);
    f.lVal5.setVisible(true);
    // Outline 5 is in use already: these assignments run bar 5's handler.
    f.vVal5.setMax(1);
    f.vVal5.setMin(36);
    f.vVal5.setValue(6);
    steps(f.vVal5, 1);
    colourArrows(f);
    option(f, f.ckVal2, 34, 0);
    // This narrows the colour group that colourArrows just showed, leaving only the basic-colour
    // arrows.
    onlyBasicColourArrows(f);
    f.fPencil.setVisible(false);
    f.fInt.setVisible(true);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void geoSpiralz(F& f)
{
    f.lMode.setCaption(QStringLiteral("GeoSpiralz"));
    f.cCan.setVisible(true);
    // The reset hid cCan and outline 20; here they are shown and in use.
    shown(f, {20});
    inUse(f, {20});
    f.ShowValue1();
    setBar(f.vVal1, 15, 0, 0, 1);
    f.ShowValue2();
    setBar(f.vVal2, 32, 1, 3, 1);
    f.ShowValue3();
    setBar(f.vVal3, 8, 1, 3, 1);
    f.ShowValue4();
    setBar(f.vVal4, 2, 0, 0, 1);
    f.lVal5.setVisible(true);
    f.vVal5.setVisible(true);
    shown(f, {5});
    setBar(f.vVal5, 1200, 60, 120, 20);
    option(f, f.ckVal, 24, 0);
    f.ckVert.setVisible(false);
    f.ckHoriz.setVisible(false);
    inUse(f, {1, 2, 3, 4});
    notInUse(f, {5});
    f.cSwap.setVisible(true);
    shown(f, {14});
    keyboardWidthBars(f, false);
    f.ckHold.setVisible(false);
    // The hide option and its outline 38, shown by the reset, are taken away for this mode.
    f.ckHide.setVisible(false);
    shown(f, {38}, false);
    f.lStats.setCaption(kProceed);
    colourArrows(f);
    f.fInt.setVisible(false);
    // Layout 3 puts the help panel's top at 3600.
    f.HelpLayout = 3;
    f.LayoutHelpPanel();
    f.lHelp.setCaption(QString());
}

void paintWithPix(F& f)
{
    f.lMode.setCaption(QStringLiteral("Paint w/Pix"));
    f.cCan.setVisible(true);
    // The canvas option is visible with its outline in use but cannot be clicked in this mode.
    f.cCan.setEnabled(false);
    shown(f, {20});
    inUse(f, {20});
    f.fPencil.setVisible(false);
    f.fColCov.setVisible(true);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void floodFill(F& f)
{
    f.mnuOpen.setEnabled(false);
    // The canvas picture is copied into pPix and pPix is shown. On the next mode choice, the reset
    // finds pPix visible, copies it back onto PicPaint and hides it.
    f.pPix.setPictureFromImage(f.PicPaint);
    f.lStats.setCaption(kProceed);
    f.pPix.setVisible(true);
    f.fPencil.setVisible(false);
    // Open and Paste stay off while this mode is chosen; the next reset enables them again.
    f.mnuPaste.setEnabled(false);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.lMode.setCaption(QStringLiteral("FloodFill"));
    f.lHelp.setCaption(QString());
}

void freehandSpiralz(F& f)
{
    f.ShowValue1();
    setBar(f.vVal1, 72, 6, 12, 6);
    inUse(f, {1});
    f.fInt.setVisible(false);
    shown(f, {24});
    inUse(f, {24});
    f.ckVal.setVisible(true);
    // ckVal starts checked here.
    f.ckVal.setValue(1);
    shown(f, {34});
    inUse(f, {34});
    f.ckVal2.setVisible(true);
    // Drawing shows on pPix while PicPaint is hidden. As with FloodFill, the next reset copies
    // pPix back onto PicPaint.
    f.pPix.setVisible(true);
    f.PicPaint.setVisible(false);
    colourArrows(f);
    // The colour mode starts at Rainbow.
    f.vColmode.setValue(Rainbow);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.mnuPaste.setEnabled(false);
    f.lMode.setCaption(QStringLiteral("Freehand Spiralz"));
    f.lHelp.setCaption(QString());
}

void miniGradients(F& f)
{
    f.lMode.setCaption(QStringLiteral("Mini Gradients"));
    f.ShowValue1();
    f.ShowValue2();
    f.ShowValue3();
    f.ShowValue4();
    f.opVert(0).setVisible(false);
    f.opVert(1).setVisible(false);
    f.vVal1.setMin(0);
    f.vVal1.setMax(2);
    steps(f.vVal1, 1);
    // Here the upper arrow lowers the value.
    setBar(f.vVal2, 1, 20, 2, 1);
    setBar(f.vVal3, 24, 1, 6, 1);
    setBar(f.vVal4, 6, 0, BaseColorIndex, 1);
    // Bars 1 and 4 are in use, and bars 2 and 3 are shown with grey outlines.
    notInUse(f, {3});
    inUse(f, {1});
    notInUse(f, {2});
    inUse(f, {4});
    f.fPencil.setVisible(false);
    f.fColCov.setVisible(true);
    f.shErSize.setVisible(false);
    f.HelpLayout = 2;
    f.LayoutHelpPanel();
    f.lStats.setCaption(QStringLiteral("Diamond"));
    f.vVal1.setValue(0);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void selection(F& f)
{
    // Both selection modes share these settings: layout 0 and a visible canvas.
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.PicPaint.setVisible(true);
}

void textBrush(F& f)
{
    f.fText.setVisible(true);
    f.fTcover.setVisible(true);
    f.lstFont.setListIndex(0);
    f.fInt.setVisible(true);
    // Assigning 200 runs vInt_Change, which sets the drawing timers to 200 and shows "Interval :
    // 200", unless tDraw is running.
    f.vInt.setValue(200);
    f.fPencil.setVisible(false);
    colourArrows(f);
    f.lMode.setCaption(QStringLiteral("Text Brush"));
    f.ckTx.setVisible(true);
    f.lHelp.setCaption(QString());
}

void text3D(F& f)
{
    f.fText.setVisible(true);
    f.fText.setTop(720);
    f.fTcover.setVisible(false);
    f.vFont.setMin(120);
    f.lstFont.setListIndex(0);
    f.mnuPaste.setEnabled(false);
    f.pPix.setPictureFromImage(f.PicPaint);
    f.pPix.setVisible(true);
    f.PicPaint.setVisible(false);
    // pPix keeps its current font when no font is selected in the list.
    if (!f.lstFont.Text().isEmpty())
        f.pPix.setFontName(f.lstFont.Text());
    f.pPix.setFontSize(f.vFont.Value());
    f.fPencil.setVisible(false);
    // The 3D text is drawn once with the current pad and colour values, so the preview shows
    // before any change.
    f.RenderGradientText();
    f.cSwap.setVisible(true);
    shown(f, {14});
    f.lMode.setCaption(QStringLiteral("3D Text"));
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void crazyPencil(F& f)
{
    f.lMode.setCaption(QStringLiteral("kRAzY peNCiL"));
    // The reset had read PenWidth from vPencil; both are now set to 60, and the width label is
    // updated to match.
    f.vPencil.setValue(60);
    PenWidth = 60;
    f.lPenVal.setCaption(QStringLiteral("Draw Width : 60"));
    option(f, f.ckVal, 24, 1);
    option(f, f.ckVal2, 34);
    f.vVal1.setVisible(true);
    f.lVal1.setVisible(true);
    // Another mode may have left the bar disabled (Simple Shapes' Box Gradient).
    f.vVal1.setEnabled(true);
    shown(f, {1});
    // Bar 1 runs from 13 at Min to 0 at Max and starts at 13.
    setBar(f.vVal1, 13, 0, 13, 1);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.lStats.setCaption(QStringLiteral("pROcEed..."));
    platform::services().messageBox(
        QStringLiteral("Click the paint area once or so to initialize, then hang on 'cause this thing is NUTZ!"),
        QString(44, QLatin1Char(' ')) + QStringLiteral("WHO'S IDEA WAS THIS?!!"));
    f.lHelp.setCaption(QString());
}

void mirrorDraw(F& f)
{
    f.lMode.setCaption(QStringLiteral("Mirror Draw"));
    setBar(f.vVal1, 50, 2, 16, 1);
    inUse(f, {1});
    f.ckVert.setVisible(true);
    f.ckHoriz.setVisible(true);
    // Both mirror axes start checked.
    f.ckVert.setValue(1);
    f.ckHoriz.setValue(1);
    f.ckVal.setVisible(true);
    f.ckVal.setValue(0);
    f.ckVal2.setVisible(true);
    shown(f, {24});
    inUse(f, {24});
    shown(f, {34});
    inUse(f, {34});
    shown(f, {8, 9});
    inUse(f, {8, 9});
    f.fInt.setVisible(true);
    colourArrows(f);
    // Layout 2 puts the help panel's top at 3000.
    ending(f, 2, kProceed);
}

void canvasGradients(F& f)
{
    f.lMode.setCaption(QStringLiteral("Canvas Gradients"));
    f.cCan.setVisible(true);
    shown(f, {20});
    inUse(f, {20});
    f.ShowValue1();
    f.vVal1.setMin(0);
    f.vVal1.setMax(3);
    steps(f.vVal1, 1);
    setBar(f.vVal2, 20, 2, 2, 1);
    f.ShowValue2();
    setBar(f.vVal3, 24, 1, 6, 1);
    f.ShowValue3();
    notInUse(f, {3});
    // Both opVert options are shown, with the first one selected.
    f.opVert(0).setVisible(true);
    f.opVert(1).setVisible(true);
    f.opVert(0).setValue(true);
    inUse(f, {1});
    notInUse(f, {2});
    colourArrows(f);
    // These steps hide the same controls as onlyBasicColourArrows: the colour mode and variation
    // bars, their labels and outlines 10 and 36.
    f.vColmode.setVisible(false);
    f.lVar.setVisible(false);
    f.vVar.setVisible(false);
    shown(f, {10}, false);
    f.lColMode.setVisible(false);
    shown(f, {36}, false);
    f.vColors.setVisible(true);
    shown(f, {33});
    f.HelpLayout = 3;
    f.LayoutHelpPanel();
    f.ckHide.setVisible(false);
    shown(f, {38}, false);
    f.fPencil.setVisible(false);
    // No "Proceed..." follows, so after the bar 1 assignment the status keeps "Diamonds" or
    // whatever that handler writes.
    f.lStats.setCaption(QStringLiteral("Diamonds"));
    f.vVal1.setValue(0);
    f.lHelp.setCaption(QString());
}

void paintWithTransPix(F& f)
{
    f.mnuOpen.setEnabled(false);
    f.lMode.setCaption(QStringLiteral("Paint w/TransPix"));
    f.fPencil.setVisible(false);
    f.fColCov.setVisible(true);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
    option(f, f.ckVal2, 34, 0);
    f.fInt.setVisible(true);
    f.pPix.setVisible(true);
    // pT1's picture is cleared before the blue-screen form is shown.
    f.pT1.setPicture(QImage());
    // The canvas form is hidden while frmBlue is shown. This runs inside the reset's trap, and
    // placePanelFoot still runs after it.
    frmBlue().Show();
    f.Hide();
}

void shadowText(F& f)
{
    f.lMode.setCaption(QStringLiteral("Shadow Text"));
    // Layout 4 puts the help panel's top at 4000.
    f.HelpLayout = 4;
    f.LayoutHelpPanel();
    // Because fShad is now visible, SetupModePanel draws the shadow preview right after these
    // settings.
    f.fShad.setVisible(true);
    f.lStats.setCaption(kProceed);
    colourArrows(f);
    f.lHelp.setCaption(QString());
}

void polygonsPlus(F& f)
{
    f.lMode.setCaption(QStringLiteral("Polygons Plus"));
    // The bar runs from 960 down to 60 and starts at 60, its Max end, in steps of 10.
    setBar(f.vVal1, 960, 60, 60, 10);
    inUse(f, {1});
    f.fInt.setVisible(false);
    f.ShowValue1();
    colourArrows(f);
    f.vMin.setEnabled(true);
    f.vMax.setEnabled(true);
    keyboardWidthBars(f, true);
    ending(f, 0, kProceed);
}

// The settings of each paint mode; modes without an entry (13, 22, 27, 28)
// keep only the reset.
std::array<void (*)(F&), 31> settingsTable()
{
    // The array is value-initialised, so any mode without an assignment below holds a null entry.
    std::array<void (*)(F&), 31> t{};
    t[FreehandPencil] = freehandPencil;
    t[DrawLine] = drawLine;
    t[DrawShapes] = drawShapes;
    t[AirBrush] = airBrush;
    t[ShadowDraw] = shadowDraw;
    t[MirrorLine] = mirrorLine;
    t[Eraser] = eraser;
    t[Brushes] = brushes;
    t[GradientSpheres] = gradientSpheres;
    t[BoxesNBubblez] = boxesNBubblez;
    t[CrazyLinez] = crazyLinez;
    t[CircleFX] = circleFX;
    t[GeoSpiralz] = geoSpiralz;
    t[PaintWithPix] = paintWithPix;
    t[FloodFill] = floodFill;
    t[FreehandSpiralz] = freehandSpiralz;
    t[MiniGradients] = miniGradients;
    // Both selection modes map to the same function.
    t[SelectAndClear] = selection;
    t[SelectRectangle] = selection;
    t[TextBrush] = textBrush;
    t[Text3D] = text3D;
    t[CrazyPencil] = crazyPencil;
    t[MirrorDraw] = mirrorDraw;
    t[CanvasGradients] = canvasGradients;
    t[PaintWithTransPix] = paintWithTransPix;
    t[ShadowText] = shadowText;
    t[PolygonsPlus] = polygonsPlus;
    return t;
}

} // namespace

void FrmCanvas::runModeSettings()
{
    // The table is built once, on the first call.
    static const auto table = settingsTable();
    // A mode number of 31 or above, or one with a null entry, runs nothing.
    if (PaintMode < table.size() && table[PaintMode])
        table[PaintMode](*this);
}

void FrmCanvas::RenderGradientText()
{
    // The callers pass copies of the bar values.
    float r1 = HS1(0).Value(), g1 = HS1(1).Value(), b1 = HS1(2).Value();
    float r2 = HS1(3).Value(), g2 = HS1(4).Value(), b2 = HS1(5).Value();
    float dx = Px(0).Value(), dy = Px(1).Value();
    // The depth is narrowed to 16 bits. The arguments go as the first colour, the second colour,
    // the X and Y shift, and then the text.
    DrawGradientText(*this, pPix, static_cast<std::int16_t>(HScroll1.Value()), r1, g1, b1, r2, g2, b2, dx, dy, Text1.Text());
}
