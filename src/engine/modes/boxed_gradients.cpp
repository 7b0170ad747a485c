// Paint w/Pix and Mini Gradients: a box dragged on the canvas gets a finished
// result at the release. The collage picture is stretched straight into the
// canvas; the gradient is drawn into the floating box pSpire, which waits
// under the blinking frame until a click drops or cancels it.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/colour.h"
#include "render/circle_gradient.h"

#include <array>

using namespace ModGarvoth;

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

} // namespace engine
