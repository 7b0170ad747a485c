// Paint w/Pix and Mini Gradients: a box dragged on the canvas gets a finished
// result at the release. The collage picture is stretched straight into the
// canvas; the gradient is drawn into the floating box pSpire, which waits
// under the blinking frame until a click drops or cancels it. Canvas
// Gradients draws the same gradients, or a linear blend, over the whole
// canvas from the action button.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/colour.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "render/circle_gradient.h"

#include <array>

using namespace ModGarvoth;
using namespace engine::kit;
using platform::CLng;

FrmCanvas::GradientFill FrmCanvas::GradientFillOf(int style, int baseColour, bool mini)
{
    using Row = std::array<GradientFill, 7>;
    static constexpr Row diamonds = {
        &FrmCanvas::DrawDiamondGradientGrey,   &FrmCanvas::DrawDiamondGradientRed,
        &FrmCanvas::DrawDiamondGradientGreen,  &FrmCanvas::DrawDiamondGradientBlue,
        &FrmCanvas::DrawDiamondGradientYellow, &FrmCanvas::DrawDiamondGradientCyan,
        &FrmCanvas::DrawDiamondGradientMagenta};
    static constexpr Row boxes = {&FrmCanvas::DrawBoxGradientGrey,   &FrmCanvas::DrawBoxGradientRed,
                                  &FrmCanvas::DrawBoxGradientGreen,  &FrmCanvas::DrawBoxGradientBlue,
                                  &FrmCanvas::DrawBoxGradientYellow, &FrmCanvas::DrawBoxGradientCyan,
                                  &FrmCanvas::DrawBoxGradientMagenta};
    static constexpr Row miniDiamonds = {
        &FrmCanvas::DrawMiniDiamondGradientGrey,   &FrmCanvas::DrawMiniDiamondGradientRed,
        &FrmCanvas::DrawMiniDiamondGradientGreen,  &FrmCanvas::DrawMiniDiamondGradientBlue,
        &FrmCanvas::DrawMiniDiamondGradientYellow, &FrmCanvas::DrawMiniDiamondGradientCyan,
        &FrmCanvas::DrawMiniDiamondGradientMagenta};
    static constexpr Row miniBoxes = {
        &FrmCanvas::DrawMiniBoxGradientGrey,   &FrmCanvas::DrawMiniBoxGradientRed,
        &FrmCanvas::DrawMiniBoxGradientGreen,  &FrmCanvas::DrawMiniBoxGradientBlue,
        &FrmCanvas::DrawMiniBoxGradientYellow, &FrmCanvas::DrawMiniBoxGradientCyan,
        &FrmCanvas::DrawMiniBoxGradientMagenta};
    if (baseColour < 0 || baseColour > 6)
        return nullptr;
    switch (style) {
    case 0:
        return (mini ? miniDiamonds : diamonds)[baseColour];
    case 1:
        return (mini ? miniBoxes : boxes)[baseColour];
    default:
        return nullptr;
    }
}

bool FrmCanvas::DrawGradientOfStyle(int style, bool mini)
{
    if (style == 2) {
        if (BaseColorIndex > 6)
            return false;
        // The full basic colour at the centre, fading to black at the rim.
        DrawCircleGradient(mini ? pSpire : PicPaint, BasicColor(BaseColorIndex), platform::kBlack);
        return true;
    }
    if (auto fill = GradientFillOf(style, BaseColorIndex, mini))
        (this->*fill)();
    return false;
}

namespace engine {

namespace {

void resultBoxPress(FrmCanvas& f, float x, float y) { f.RubberBoxPress(x, y); }

void resultBoxDrag(FrmCanvas& f, float x, float y)
{
    f.PicPaint.setDrawWidth(1);
    f.RubberBoxDrag(x, y);
}

bool collageRelease(FrmCanvas& f, float, float)
{
    // The button stays disabled until a collage picture has been chosen:
    // until then the box is left standing, and nothing else happens.
    if (!f.cCan.Enabled())
        return true;
    const platform::Shape& box = f.DrawShape;
    f.PicPaint.PaintPicture(f.pT1.Picture(), box.Left(), box.Top(), box.Width(), box.Height());
    f.PicPaint.commit();
    f.DrawShape.setVisible(false);
    return false;
}

bool miniGradientsRelease(FrmCanvas& f, float, float)
{
    if (f.RubberBoxTooSmall(true))
        return true;
    platform::PictureBox& box = f.pSpire;
    box.setScaleMode(platform::PictureBox::Twips);
    box.setPicture(QImage());
    box.setBackColor(f.PicPaint.BackColor());
    box.setHeight(f.DrawShape.Height());
    box.setWidth(f.DrawShape.Width());
    box.setTop(f.DrawShape.Top());
    box.setLeft(f.DrawShape.Left());
    box.setVisible(true);

    f.DrawGradientOfStyle(f.vVal1.Value(), true);
    f.FrameFloat(true);
    return false;
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void collageSettings(FrmCanvas& f)
{
    f.lMode.setCaption(QStringLiteral("Paint w/Pix"));
    f.cCan.setVisible(true);
    f.cCan.setEnabled(false);
    shown(f, {20});
    inUse(f, {20});
    f.fPencil.setVisible(false);
    f.fColCov.setVisible(true);
    f.lStats.setCaption(kProceed);
    f.lHelp.setCaption(QString());
}

void miniGradientsSettings(FrmCanvas& f)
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

void canvasGradientsSettings(FrmCanvas& f)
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
    f.opVert(0).setVisible(true);
    f.opVert(1).setVisible(true);
    f.opVert(0).setValue(true);
    inUse(f, {1});
    notInUse(f, {2});
    colourArrows(f);
    onlyBasicColourArrows(f);
    f.HelpLayout = 3;
    f.LayoutHelpPanel();
    f.ckHide.setVisible(false);
    shown(f, {38}, false);
    f.fPencil.setVisible(false);
    f.lStats.setCaption(QStringLiteral("Diamonds"));
    f.vVal1.setValue(0);
    f.lHelp.setCaption(QString());
}

// The gradients' bars: style, squares intensity, circles aspect and (Mini
// Gradients) basic colour.
void miniGradientsBar1(FrmCanvas& f, int v, bool)
{
    if (v >= 0 && v <= 2) {
        styleOutlines(f, v);
        static const char* const kStyles[] = {"Diamonds", "Squares", "Circles"};
        f.lStats.setCaption(text(kStyles[v]));
    }
}

void canvasGradientsBar1(FrmCanvas& f, int v, bool)
{
    if (v >= 0 && v <= 3) {
        styleOutlines(f, v);
        f.lStats.setCaption(styleWord(v));
    }
}

void gradientsBar2(FrmCanvas& f, int v, bool)
{
    f.SquaresIntensity = platform::CByte(v);
    reportBar2(f, v, "Intensity : ", "Intensity : ", "Click arrows to set Squares Intensity   Current Intensity : ");
}

void gradientsBar3(FrmCanvas& f, int v, bool)
{
    if (f.vVal1.Value() == 2)
        f.lStats.setCaption(text("Aspect : ") + num(v));
    f.lHelp.setCaption(text("Click arrows to set Circles Aspect ratio   Current Aspect : ") + num(v));
    f.lVal3.setToolTipText(text("Aspect : ") + num(v));
}

// The action button of Paint w/Pix: the explorer, to pick a new collage
// picture.
bool collageAction(FrmCanvas& f)
{
    f.showExplorer();
    f.PicPaint.setMousePointer(f.CanvasPointer);
    return false;
}

constexpr const char* kSaucerJoke = "Thirty years watching the skies, and the saucer was in my picture folder all along";

void collageActionHover(FrmCanvas& f)
{
    f.cCan.setToolTipText(QStringLiteral("Click to select new image"));
    f.lHelp.setCaption(QString::fromLatin1(kSaucerJoke));
}

// The linear blend of Canvas Gradients: lines 10 twips apart across the
// canvas, from the drawing colour towards the second colour. The lines lie
// closer than a pixel, so every row (or column) is covered; each one is a
// plain line of the pen width in the canvas's draw mode. Their repaints are
// gathered into one update when the click returns.
void drawLinearBlend(FrmCanvas& f)
{
    f.SaveUndo();
    platform::PictureBox& canvas = f.PicPaint;
    canvas.setDrawWidth(PenWidth);
    LastX = 1;
    LastY = 1;
    // 32-bit: a canvas over 32767 twips (2184 pixels) gets its blend too.
    f.IntPointX = CLng(canvas.Width());
    f.IntPointY = CLng(canvas.Height());
    const int rB = f.GetColorComponent(CurBackColor, 0);
    const int gB = f.GetColorComponent(CurBackColor, 1);
    const int bB = f.GetColorComponent(CurBackColor, 2);
    const int rF = f.GetColorComponent(CurForeColor, 0);
    const int gF = f.GetColorComponent(CurForeColor, 1);
    const int bF = f.GetColorComponent(CurForeColor, 2);
    const bool vertical = f.GradVertical;
    const std::int32_t s = vertical ? CLng(LastX) : CLng(LastY);
    const std::int32_t e = vertical ? f.IntPointX : f.IntPointY;
    if (e == s)
        platform::raise(platform::err::DivisionByZero);
    const double span = e - s;
    const double stepR = (rB - rF) / span, stepG = (gB - gF) / span, stepB = (bB - bF) / span;
    for (std::int64_t i = s; i <= e; i += 10) {
        const double along = static_cast<double>(i - s);
        const platform::Colour colour =
            platform::RGB(CLng(rF + along * stepR), CLng(gF + along * stepG), CLng(bF + along * stepB));
        if (vertical)
            canvas.Line(i, LastY, i, f.IntPointY, colour);
        else
            canvas.Line(LastX, i, f.IntPointX, i, colour);
    }
}

void drawCanvasGradient(FrmCanvas& f)
{
    const int style = f.vVal1.Value();
    if (style == 3) {
        drawLinearBlend(f);
        return;
    }
    if (style < 0 || style > 2)
        return;
    f.SaveUndo();
    if (f.DrawGradientOfStyle(style, false)) {
        // The circles leave the canvas on their own 512 scale; the canvas
        // goes back to its size in twips, which every later press, box and
        // fill reads, as a stroke's release puts it back.
        f.PicPaint.setScaleLeft(0);
        f.PicPaint.setScaleTop(0);
        f.PicPaint.setScaleWidth(f.PicPaint.Width());
        f.PicPaint.setScaleHeight(f.PicPaint.Height());
    }
}

// The action button of Canvas Gradients: the gradient of the style over the
// whole canvas.
bool canvasGradientsAction(FrmCanvas& f)
{
    drawCanvasGradient(f);
    return false;
}

void canvasGradientsActionHover(FrmCanvas& f)
{
    f.cCan.setToolTipText(QStringLiteral("Click to draw gradient"));
    f.lHelp.setCaption(f.cCan.ToolTipText());
}

// ---- the texts

// The instant help.
const HelpRow kCollageHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Select image with Explorer - Hold left mouse button and drag to draw picture in paint "
                    "area - Click button to load new image - Right-click paint area to Undo")},
};

const HelpRow kMiniGradientsHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Click and drag to draw gradient - Select style with top arrows - Set Squares Intensity "
                    "with middle arrows - Set circle aspect with lower arrows - Select colors with lowermost "
                    "arrows - Click image to set it - Right-click image to cancel")},
};

const HelpRow kCanvasGradientsHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Click button to draw gradient - Select style with top arrows - Set Square intensity using "
                    "middle arrows - Set Circle Aspect Ratio with bottom arrows - Select colors arrows below - "
                    "Click image to set - Right-click paint area to Undo")},
};

// The value-bar labels' hints.
constexpr BarHint kStyleHints[] = {
    {-1, -1, nullptr,
     "Click arrows to select style      Current Style : ", Shown::Style, nullptr, "", Shown::Style, true},
};
constexpr BarHint kIntensityHints[] = {
    {-1, -1, nullptr,
     "Click arrows to set Squares Intensity   Current Intensity : ", Shown::Value, nullptr, "Intensity : ",
     Shown::Value},
};
constexpr BarHint kCirclesAspectHints[] = {
    {-1, -1, nullptr,
     "Click arrows to set Circles Aspect ratio   Current Aspect : ", Shown::Value, nullptr, "Aspect : ",
     Shown::Value},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kCollageTips[] = {
    {-1, "Tuesday is just Monday wearing a fake moustache"},
};
constexpr ControlHint kCollageHints[] = {
    {HintAt::cPatt, "Bitmaps or JPEGs? Life is full of choices"},
};
constexpr HelpTip kCanvasGradientsTips[] = {
    {-1, "Set a square first, then overlay it will a circle for a cool effect"},
};

} // namespace

const ModeSheet paintWithPixSheet{
    .canvas = {.press = resultBoxPress, .drag = resultBoxDrag, .release = collageRelease},
    .settings = collageSettings,
    .cCan = collageAction,
    .cCanHover = collageActionHover,
    .help = kCollageHelp,
    .helpTips = kCollageTips,
    .hints = kCollageHints,
};

const ModeSheet miniGradientsSheet{
    .canvas = {.press = resultBoxPress, .drag = resultBoxDrag, .release = miniGradientsRelease},
    .settings = miniGradientsSettings,
    .bars = {miniGradientsBar1, gradientsBar2, gradientsBar3, baseColourBar},
    .spireDrop = SpireDrop::AtFrame,
    .help = kMiniGradientsHelp,
    .barHints = {kStyleHints, kIntensityHints, kCirclesAspectHints},
};

const ModeSheet canvasGradientsSheet{
    .settings = canvasGradientsSettings,
    .bars = {canvasGradientsBar1, gradientsBar2, gradientsBar3},
    .cCan = canvasGradientsAction,
    .cCanHover = canvasGradientsActionHover,
    .help = kCanvasGradientsHelp,
    .barHints = {kStyleHints, kIntensityHints, kCirclesAspectHints},
    .helpTips = kCanvasGradientsTips,
};

} // namespace engine
