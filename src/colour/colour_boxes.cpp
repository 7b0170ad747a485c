// The colour boxes, the swatches, the custom-colour strips and the basic
// colours of the colour panel.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "colour/colour_texts.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/services.h"
#include "platform/units.h"

#include <cmath>

using namespace ModGarvoth;
using platform::Colour;
using platform::Trap;

namespace {
// Eight colours, indexed by ColorKeyIndex in SetBasicColor and by BasicColor; the name table
// beside it has one entry fewer, so index 7 has a colour but no name.
constexpr Colour kBasicColors[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0x9B9B9B};
constexpr const char* kBaseColorNames[] = {"White", "Red", "Green", "Blue", "Yellow", "Cyan", "Magenta"};
} // namespace

// Any index outside 0..7 gives -1 instead of reading past the table.
Colour FrmCanvas::BasicColor(int index)
{
    return index >= 0 && index <= 7 ? kBasicColors[index] : -1;
}

// The fore-colour box is the source: its colour becomes CurForeColor, the canvas pen colour and
// the eraser-size shape's fill. While fText is shown, HS1 bars 3..5 take the fore channels, bars
// 0..2 take the back channels read from lBkclr, and the gradient text is drawn again.
void FrmCanvas::ApplyForeColor()
{
    Trap([&] {
        CurForeColor = lForclr.BackColor();
        PicPaint.setForeColor(CurForeColor);
        shErSize.setFillColor(CurForeColor);
        if (fText.Visible()) {
            for (int i = 0; i < 3; ++i)
                HS1(3 + i).setValue(GetColorComponent(CurForeColor, i));
            CurBackColor = lBkclr.BackColor();
            for (int i = 0; i < 3; ++i)
                HS1(i).setValue(GetColorComponent(CurBackColor, i));
            RenderGradientText();
        }
    });
}

// Unlike ApplyForeColor, this refreshes the HS1 bars even when fText is hidden. Only the gradient
// text waits for fText to be shown.
void FrmCanvas::SwapColors()
{
    Trap([&] {
        const Colour oldFore = lForclr.BackColor(), oldBack = lBkclr.BackColor();
        lForclr.setBackColor(oldBack);
        lBkclr.setBackColor(oldFore);
        CurForeColor = lForclr.BackColor();
        for (int i = 0; i < 3; ++i)
            HS1(3 + i).setValue(GetColorComponent(CurForeColor, i));
        CurBackColor = lBkclr.BackColor();
        for (int i = 0; i < 3; ++i)
            HS1(i).setValue(GetColorComponent(CurBackColor, i));
        if (fText.Visible())
            RenderGradientText();
    });
}

// Returns channel 0, 1 or 2 of colour, and 0 for any other value of which. Example: 65793 gives
// red 65793 - 256*257 = 1. Then c = 257 and green is 1. Then c = 1 and blue is 1.
std::int32_t FrmCanvas::GetColorComponent(Colour colour, int which)
{
    std::int32_t result = 0;
    Trap([&] {
        // Successive remainders of division by 256; the red part always lands in CurRed.
        double c = colour;
        const double red = c - 256 * std::floor(c / 256);
        CurRed = static_cast<std::int16_t>(red);
        c = (c - red) / 256;
        const double green = c - 256 * std::floor(c / 256);
        c = (c - green) / 256;
        const double blue = c - 256 * std::floor(c / 256);
        result = which == 0 ? CurRed : which == 1 ? static_cast<std::int32_t>(green) : which == 2 ? static_cast<std::int32_t>(blue) : 0;
    });
    return result;
}

// A ColorKeyIndex above 7 leaves every box as it is; the return leaves only the lambda.
void FrmCanvas::SetBasicColor()
{
    Trap([&] {
        if (ColorKeyIndex > 7)
            return;
        // The picked colour goes through the option box into the fore box, and ApplyForeColor then
        // spreads it.
        lColor.setBackColor(kBasicColors[ColorKeyIndex]);
        lForclr.setBackColor(lColor.BackColor());
        ApplyForeColor();
    });
}

// kBaseColorNames holds seven names, so an index above 6 leaves the caption and tip unchanged.
void FrmCanvas::ShowBaseColorName()
{
    if (BaseColorIndex > 6)
        return;
    const QString name = QString::fromLatin1(kBaseColorNames[BaseColorIndex]);
    lStats.setCaption(name);
    lColorVal.setToolTipText(QStringLiteral("Color : ") + name);
}

void FrmCanvas::ShowBaseColorTip()
{
    if (BaseColorIndex > 6)
        return;
    lColorVal.setToolTipText(QStringLiteral("Color : ") + QString::fromLatin1(kBaseColorNames[BaseColorIndex]));
}

// The bar's one value drives both the base colour name and the key colour. The name must be shown
// first, because lHelp copies the tip that ShowBaseColorName has just set.
void FrmCanvas::vColors_Change()
{
    BaseColorIndex = static_cast<std::uint8_t>(vColors.Value());
    ShowBaseColorName();
    lHelp.setCaption(QStringLiteral("Current ") + lColorVal.ToolTipText());
    ColorKeyIndex = static_cast<std::uint8_t>(vColors.Value());
    SetBasicColor();
    fVal.Refresh();
}

// --- swatches ------------------------------------------------------------------

void FrmCanvas::pColor_MouseMove(int, int, float x, float y)
{
    // While Ctrl is held, the boxes keep their colours and only the help texts change. Otherwise
    // the pixel under the pointer (twips turned to pixels) becomes the option colour and the
    // eraser-size shape's border and fill.
    Trap([&] {
        if (!CtrlHeld) {
            const Colour c = platform::GetPixel(pColor, platform::CLng(x / platform::kTwipsPerPixel),
                                                platform::CLng(y / platform::kTwipsPerPixel));
            if (c < 0)
                return; // outside the palette: the boxes keep their colours
            lColor.setBackColor(c);
            shErSize.setBorderColor(c);
            shErSize.setFillColor(c);
        }
        lHelp.setCaption(QString::fromLatin1(colour_texts::kSwatchHelp));
        pColor.setToolTipText(engine::modeTip(engine::HintAt::pColor));
    });
}

// Only a left press, and not in PaintWithTransPix mode, makes the option colour the fore colour.
void FrmCanvas::pColor_MouseDown(int button, int, float, float)
{
    Trap([&] {
        if (button != 1 || PaintMode == PaintWithTransPix)
            return;
        CurForeColor = lColor.BackColor();
        lForclr.setBackColor(CurForeColor);
        shErSize.setBorderColor(lColor.BackColor());
        shErSize.setFillColor(lColor.BackColor());
        ApplyForeColor();
    });
}

// A right release on a swatch or on the option box makes the option colour the back colour.
// ApplyForeColor follows, so while fText is shown the HS1 bars and the gradient text pick up the
// new back colour.
void FrmCanvas::takeBackColourFromOption()
{
    Trap([&] {
        CurBackColor = lColor.BackColor();
        lBkclr.setBackColor(CurBackColor);
        ApplyForeColor();
    });
}

void FrmCanvas::pColor_MouseUp(int button, int, float, float)
{
    if (button == 2)
        takeBackColourFromOption();
}

// --- colour-option box, fore-colour box, canvas-colour box --------------------

void FrmCanvas::lColor_MouseDown(int button, int, float, float)
{
    Trap([&] {
        // A left press copies the option colour to the fore box. Unlike a swatch press, it leaves
        // the eraser-size shape's border as it was.
        if (button != 1)
            return;
        lForclr.setBackColor(lColor.BackColor());
        ApplyForeColor();
    });
}

void FrmCanvas::lColor_MouseUp(int button, int, float, float)
{
    if (button == 2)
        takeBackColourFromOption();
}

void FrmCanvas::lColor_DblClick()
{
    Trap([&] {
        // The drawing goes into the undo levels first, so that Backspace
        // brings it back after the canvas has been filled.
        SaveUndo();
        // The picture is emptied so the new back colour shows through. pPix is then copied from
        // the refreshed canvas so the second surface matches it.
        PicPaint.setPicture(QImage());
        lBg.setBackColor(lColor.BackColor());
        PicPaint.setBackColor(lColor.BackColor());
        PicPaint.Refresh();
        pPix.setPictureFromImage(PicPaint);
    });
}

void FrmCanvas::lColor_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QString::fromLatin1(colour_texts::kColourOptionHelp));
    lColor.setToolTipText(engine::modeTip(engine::HintAt::lColor));
}

void FrmCanvas::lForclr_MouseUp(int button, int, float, float)
{
    if (button == 2)
        SwapColors();
}

void FrmCanvas::lBg_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QString::fromLatin1(colour_texts::kCanvasColourHelp));
    lBg.setToolTipText(engine::modeTip(engine::HintAt::lBg));
}

void FrmCanvas::fColors_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QString::fromLatin1(colour_texts::kColourPanelHelp));
    lTell.setCaption(QString());
}

void FrmCanvas::fColors_MouseUp(int button, int, float, float)
{
    if (button == 2)
        platform::services().popupMenu(mToolz);
}

void FrmCanvas::cSwap_Click() { SwapColors(); }

void FrmCanvas::cSwap_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QString::fromLatin1(colour_texts::kSwapHelp));
    lTell.setCaption(QString::fromLatin1(colour_texts::kSwapTell));
    cSwap.setToolTipText(engine::modeTip(engine::HintAt::cSwap));
}

// --- custom colour strips ---------------------------------------------------------

namespace {
// One entry per custom-colour strip, in channel order 0 red, 1 green, 2 blue. The member pointers
// let setChannel and stripMouseMove serve all three strips through kStrips.
struct Strip {
    platform::PictureBox FrmCanvas::*box;
    platform::ScrollBar FrmCanvas::*bar;
    const char* name;
    const char* help;
};
const Strip kStrips[] = {
    {&FrmCanvas::pR, &FrmCanvas::vRed, "Red : ", colour_texts::kRedStripHelp},
    {&FrmCanvas::pG, &FrmCanvas::vGrn, "Green : ", colour_texts::kGreenStripHelp},
    {&FrmCanvas::pB, &FrmCanvas::vBlu, "Blue : ", colour_texts::kBlueStripHelp},
};
} // namespace

// channel indexes kStrips unchecked, so it must be 0..2. The option colour is rebuilt from all
// three bars, not only the one just set, and the strip's tip shows the bar's value as read back.
void FrmCanvas::setChannel(int channel, int value)
{
    const Strip& s = kStrips[channel];
    (this->*s.bar).setValue(value);
    lColor.setBackColor(platform::RGB(vRed.Value(), vGrn.Value(), vBlu.Value()));
    (this->*s.box).setToolTipText(QString::fromLatin1(s.name) + QString::number((this->*s.bar).Value()));
}

// y, the pointer height on the strip, is taken as the channel value. The help text updates on any
// move, but the value changes only while the left button (bit 1) is held.
void FrmCanvas::stripMouseMove(int channel, int button, float y)
{
    Trap([&] {
        if (PaintMode == PaintWithTransPix)
            return;
        const Strip& s = kStrips[channel];
        lHelp.setCaption(QString::fromLatin1(s.help) + QString::number((this->*s.bar).Value()) +
                         QString::fromLatin1(colour_texts::kGreyHint));
        if (!(button & 1))
            return;
        // With Ctrl, the whole colour is first set to the grey of level y. Then this strip's
        // channel is set to the same clamped value.
        if (CtrlHeld) {
            PointY = platform::CLng(y);
            SetCustomColorGray();
        }
        // The value is clamped to 0..255: y = 300 gives 255, y = -4 gives 0, and y = 120 gives
        // 120.
        if (y >= 255)
            setChannel(channel, 255);
        else if (y <= 0)
            setChannel(channel, 0);
        else
            setChannel(channel, platform::CLng(y));
    });
}

void FrmCanvas::pR_MouseMove(int button, int, float, float y) { stripMouseMove(0, button, y); }
void FrmCanvas::pG_MouseMove(int button, int, float, float y) { stripMouseMove(1, button, y); }
void FrmCanvas::pB_MouseMove(int button, int, float, float y) { stripMouseMove(2, button, y); }

void FrmCanvas::SetRedMax() { setChannel(0, 255); }
void FrmCanvas::SetRedZero() { setChannel(0, 0); }
void FrmCanvas::SetGreenMax() { setChannel(1, 255); }
void FrmCanvas::SetGreenZero() { setChannel(1, 0); }
void FrmCanvas::SetBlueMax() { setChannel(2, 255); }
void FrmCanvas::SetBlueZero() { setChannel(2, 0); }

void FrmCanvas::SetCustomColorWhite()
{
    for (int channel : {2, 1, 0})
        setChannel(channel, 255);
    lColor.setBackColor(platform::kWhite);
}

void FrmCanvas::SetCustomColorBlack()
{
    for (int channel : {2, 1, 0})
        setChannel(channel, 0);
    lColor.setBackColor(platform::kBlack);
}

// The level comes from PointY, which stripMouseMove sets. PointY 300 gives white, 0 or below gives
// black, and 128 sets all three channels and the option colour to 128.
void FrmCanvas::SetCustomColorGray()
{
    const std::int32_t level = PointY;
    if (level >= 255) {
        SetCustomColorWhite();
    } else if (level > 0) {
        for (int channel : {0, 1, 2})
            setChannel(channel, level);
        lColor.setBackColor(platform::RGB(level, level, level));
    } else {
        SetCustomColorBlack();
    }
}
