// Boxed results: a box dragged on the canvas receives a finished figure.
// GeoSpiralz with Mini Mode checked draws its spiral into the floating box
// pSpire laid exactly over the box, where it waits under the blinking frame
// to be dropped or cancelled; with Mini Mode clear the mouse draws nothing
// (the action button draws over the whole canvas).
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"

#include <QImage>

namespace engine {

namespace {

bool miniMode(const FrmCanvas& f) { return f.ckVal.Value() == 1; }

void geoSpiralzPress(FrmCanvas& f, float x, float y)
{
    if (miniMode(f))
        f.RubberBoxPress(x, y);
}

void geoSpiralzDrag(FrmCanvas& f, float x, float y)
{
    if (!miniMode(f))
        return;
    f.PicPaint.setDrawWidth(1);
    f.RubberBoxDrag(x, y);
}

bool geoSpiralzRelease(FrmCanvas& f, float /*x*/, float /*y*/)
{
    if (!miniMode(f))
        return true;
    platform::Shape& box = f.DrawShape;
    const double left = box.Left(), top = box.Top(), w = box.Width(), h = box.Height();
    // A click without a drag gives a box with no height or width, where the
    // box's scale could not be set: no figure is made and a waiting one
    // keeps its frame.
    if (w == 0 || h == 0) {
        if (f.pSpire.Visible())
            box.Move(f.pSpire.Left(), f.pSpire.Top(), f.pSpire.Width(), f.pSpire.Height());
        else
            box.setVisible(false);
        return true;
    }
    platform::PictureBox& spire = f.pSpire;
    spire.setPicture(QImage());
    spire.setBackColor(f.PicPaint.BackColor());
    spire.setHeight(h);
    spire.setScaleHeight(h);
    spire.setWidth(w);
    // The figure's space is square, as high as the box, stretched across its
    // width.
    spire.setScaleWidth(h);
    spire.setTop(top);
    spire.setLeft(left);
    spire.setVisible(true);
    box.setVisible(true);
    f.FrameFloat(true);
    double angle = 0.01;
    f.DrawMiniSpiral(angle);
    return false;
}

} // namespace

const ModeSheet geoSpiralzSheet{
    .canvas = {.press = geoSpiralzPress, .drag = geoSpiralzDrag, .release = geoSpiralzRelease, .key = kit::widthKey},
    .spireDrop = SpireDrop::AtFrame,
};

} // namespace engine
