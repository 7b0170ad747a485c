// The modes that paint on the second surface besides the spirals:
// FloodFill fills the area of one colour round the pointer, Paint
// w/TransPix stamps the transparency editor's cut-out (again and again on
// tPix with the upper option checked), and 3D Text places the gradient text
// under the pointer while Ctrl is held and sets it into the canvas with a
// click.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/errors.h"
#include "platform/gdi.h"
#include "platform/services.h"
#include "platform/style_constants.h"
#include "platform/text.h"
#include "platform/units.h"
#include "tools/blue/frm_blue.h"

#include <algorithm>

using namespace ModGarvoth;
using namespace engine::kit;
using platform::CInt;
using platform::CLng;

namespace {
const QString kFillHelp = QStringLiteral(
    "Select color and click in area you want to fill (Hold Ctrl key and right-click paint area to select custom "
    "fill color) Right-click paint area to Undo");
const QString kStampHelp = QStringLiteral(
    "Click paint area to paint transparent image - Upper checkbox allows you to draw with transparent image - Set "
    "draw interval below - Right-click paint area to Undo");
const QString kText3DHelp = QStringLiteral(
    "Move pointer over controls for instructions - Set font size with arrows - Hold CTRL key while moving pointer "
    "over control boxes to set Depth and X/Y axis (Right-click font list to toggle font options)");

// Gives the surface one unit per pixel and returns the event's point in it.
// The point came in whatever scale the surface had, which on the first
// press after a spiral mode is still the spiral scale.
QPointF toPixelScale(FrmCanvas& f, float x, float y)
{
    auto& s = f.pPix;
    const double dx = s.deviceX(x), dy = s.deviceY(y);
    s.setScaleWidth(s.Width() / platform::kTwipsPerPixel);
    s.setScaleHeight(s.Height() / platform::kTwipsPerPixel);
    return {s.userX(dx), s.userY(dy)};
}

// The stamp's corner an eighth of the surface up and left of the pointer,
// whatever the stamp's size.
void placeStamp(FrmCanvas& f, float x, float y)
{
    const QPointF p = toPixelScale(f, x, y);
    StampX = CLng(static_cast<float>(p.x()) - static_cast<float>(f.pPix.ScaleWidth()) / 8);
    StampY = CLng(static_cast<float>(p.y()) - static_cast<float>(f.pPix.ScaleHeight()) / 8);
}
} // namespace

void FrmCanvas::tPix_Timer()
{
    platform::Trap([&] { BlitTransparentAt(pPix, pT1, TransKeyColor); });
}

namespace engine {

namespace {

void floodFillPress(FrmCanvas& f, float x, float y)
{
    const QPointF p = toPixelScale(f, x, y);
    // The colour as the last drawing left it: no colour-mode step here.
    f.pPix.setFillColor(CurForeColor);
    f.pPix.setFillStyle(platform::FillStyle::Solid);
    platform::FloodFillSurface(f.pPix, CLng(p.x()), CLng(p.y()), f.pPix.FillColor());
}

void stampPress(FrmCanvas& f, float x, float y)
{
    placeStamp(f, x, y);
    BlitTransparentAt(f.pPix, f.pT1, TransKeyColor);
    if (f.ckVal2.Value() == 1)
        f.tPix.setEnabled(true);
}

void stampDrag(FrmCanvas& f, float x, float y)
{
    // The move draws nothing: the timer's next tick stamps where it points.
    if (f.ckVal2.Value() == 0) {
        f.tPix.setEnabled(false);
        return;
    }
    placeStamp(f, x, y);
}

void text3DPress(FrmCanvas& f, float /*x*/, float /*y*/)
{
    if (f.CtrlHeld)
        return;
    // The clipboard keeps the canvas as it was before the text is set.
    platform::services().clipboardClear();
    platform::services().clipboardSetImage(f.PicPaint.Picture());
    // Committed on the surface too, so the next rendering keeps it.
    f.pPix.commit();
    f.PicPaint.setPictureFromImage(f.pPix);
}

void text3DHover(FrmCanvas& f, float x, float y)
{
    f.lX.setCaption(QStringLiteral("X : ") + platform::singleText(x));
    f.lY.setCaption(QStringLiteral("Y : ") + platform::singleText(y));
    // The bars hold 16-bit values: a surface beyond 32767 twips stops here.
    f.vWid.setMax(CInt(f.pPix.Width()));
    f.vHgt.setMax(CInt(f.pPix.Height()));
    if (!f.CtrlHeld)
        return;
    // Each change renders the text centred on the bars' point.
    f.vWid.setValue(CLng(std::clamp<double>(x, 0, f.vWid.Max())));
    f.vHgt.setValue(CLng(std::clamp<double>(y, 0, f.vHgt.Max())));
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void floodFillSettings(FrmCanvas& f)
{
    f.mnuOpen.setEnabled(false);
    f.pPix.setPictureFromImage(f.PicPaint);
    f.lStats.setCaption(kProceed);
    f.pPix.setVisible(true);
    f.fPencil.setVisible(false);
    f.mnuPaste.setEnabled(false);
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.lMode.setCaption(QStringLiteral("FloodFill"));
    f.lHelp.setCaption(QString());
}

void stampSettings(FrmCanvas& f)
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
    f.pT1.setPicture(QImage());
    frmBlue().Show();
    f.Hide();
}

void text3DSettings(FrmCanvas& f)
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
    if (!f.lstFont.Text().isEmpty())
        f.pPix.setFontName(f.lstFont.Text());
    f.pPix.setFontSize(f.vFont.Value());
    f.fPencil.setVisible(false);
    f.RenderGradientText();
    f.cSwap.setVisible(true);
    shown(f, {14});
    f.lMode.setCaption(QStringLiteral("3D Text"));
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

// Paint w/TransPix's lower option: stamping on while the button is held.
void stampCheck2(FrmCanvas& f, bool on)
{
    f.lHelp.setCaption(on ? QStringLiteral("Paint enabled") : QStringLiteral("Paint disabled"));
}

// ---- the texts

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kFillTips[] = {
    {-1, "A cactus is just a cucumber with trust issues"},
};
constexpr ControlHint kText3DHints[] = {
    {HintAt::fText, 
        "Move pointer over controls for instructions - Set font size with arrows - Hold CTRL key while "
        "moving pointer over control boxes to set Depth and X/Y axis (Right-click font list to toggle font "
        "options)"},
    {HintAt::lstFont, "Click to set font (Right-click to toggle FONT OPTIONS)"},
};

// The option boxes' hints.
// Paint w/TransPix's lower option has a joke, not a hint.
constexpr const char* kSirenJoke = "This is only a test of the emergency painting system. Repeat: only a test.";
constexpr OptionHint kStampOption2Hint{kSirenJoke, kSirenJoke};

} // namespace

const ModeSheet floodFillSheet{
    .canvas = {.key = kit::widthKey},
    .surface = {.press = floodFillPress},
    .settings = floodFillSettings,
    .surfaceHelp = &kFillHelp,
    .helpTips = kFillTips,
};

const ModeSheet paintWithTransPixSheet{
    .surface = {.press = stampPress, .drag = stampDrag},
    .settings = stampSettings,
    .ckVal2 = stampCheck2,
    .surfaceHelp = &kStampHelp,
    .ckVal2Hint = kStampOption2Hint,
};

const ModeSheet text3DSheet{
    .surface = {.press = text3DPress, .hover = text3DHover},
    .settings = text3DSettings,
    .surfaceHelp = &kText3DHelp,
    .hints = kText3DHints,
};

} // namespace engine
