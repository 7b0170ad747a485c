// Select and Clear and Select Rectangle: a rectangle dragged on the canvas is
// lifted into the floating selection pSpire, which later presses on the
// canvas move; Select and Clear fills the area it came from with the canvas
// colour. Paste Image: the pasted picture pTemp follows the pointer.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "platform/colour.h"
#include "platform/image_pool.h"
#include "platform/units.h"
#include "tools/blue/frm_blue.h"

#include <QRect>
#include <algorithm>

using namespace ModGarvoth;
using namespace engine::kit;
using Box = platform::PictureBox::Box;
using platform::roundHalfEven;

namespace engine {

namespace {

int pixels(double v) { return static_cast<int>(roundHalfEven(v)); }

// The frame's rectangle in canvas pixels, rounded as the picture copies
// round it.
QRect frameInPixels(const FrmCanvas& f)
{
    const platform::PictureBox& canvas = f.PicPaint;
    const double perUnitX = canvas.pixelWidth() / canvas.ScaleWidth();
    const double perUnitY = canvas.pixelHeight() / canvas.ScaleHeight();
    return {pixels(canvas.deviceX(f.DrawShape.Left())), pixels(canvas.deviceY(f.DrawShape.Top())),
            pixels(f.DrawShape.Width() * perUnitX), pixels(f.DrawShape.Height() * perUnitY)};
}

// A copy of the canvas's committed picture under `area`. The pointer is
// captured while a box is dragged, so the box may reach past the canvas's
// edges: there the copy is the canvas colour, so the float keeps the box's
// size and holds all there is of the canvas.
QImage canvasArea(const FrmCanvas& f, QRect area)
{
    QImage out = platform::recycledImage(area.width(), area.height());
    if (out.isNull())
        return out;
    out.fill(platform::toQColor(f.PicPaint.BackColor()).rgb());
    const QImage& picture = f.PicPaint.Picture();
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + inside.left(), inside.width(),
                    reinterpret_cast<QRgb*>(out.scanLine(y - area.top())) + (inside.left() - area.left()));
    return out;
}

// The area under the frame copied into pT1 (committed) and into pSpire,
// which takes the frame's place and size; pSpire stays hidden.
void lift(FrmCanvas& f)
{
    if (PaintMode == SelectRectangle)
        f.pT1.setPicture(QImage());
    const platform::Shape& frame = f.DrawShape;
    f.pT1.setWidth(frame.Width());
    f.pT1.setHeight(frame.Height());
    f.pSpire.Move(frame.Left(), frame.Top(), frame.Width(), frame.Height());
    const QImage area = canvasArea(f, frameInPixels(f));
    f.pT1.setPicture(area);
    f.pSpire.setPicture(area);
}

// Select and Clear fills the lifted area with the canvas colour: exactly the
// pixels the selection took, so a drop at the same place gives back the
// canvas as it was. What it covers is kept first, for a cancel.
void clearLiftedArea(FrmCanvas& f)
{
    platform::Shape& erase = f.shErase;
    erase.setBackColor(f.PicPaint.BackColor());
    erase.Move(f.pSpire.Left(), f.pSpire.Top(), f.pSpire.Width(), f.pSpire.Height());
    const QRect lifted = frameInPixels(f);
    const QRect covered = lifted & QRect(0, 0, f.PicPaint.pixelWidth(), f.PicPaint.pixelHeight());
    f.ClearedArea = f.PicPaint.Image().copy(covered);
    f.ClearedAt = covered.topLeft();
    if (!covered.isEmpty()) {
        // A filled box takes both corners: the far one is the last lifted pixel.
        const platform::PictureBox& c = f.PicPaint;
        f.PicPaint.Line(c.userX(covered.left()), c.userY(covered.top()), c.userX(covered.right()),
                        c.userY(covered.bottom()), erase.BackColor(), Box::BF);
    }
    f.pT1.setScaleMode(platform::PictureBox::Pixels);
}

// Select for Tranparency: the area goes to the transparency editor, which
// then takes over from the main window.
void handToTransparencyEditor(FrmCanvas& f)
{
    lift(f);
    f.FrameFloat(false);
    f.pSpire.commit();
    frmBlue().pBlu.setPicture(f.pSpire.Picture());
    f.TransSelect = false;
    f.mBluScrn_Click();
}


void selectPress(FrmCanvas& f, float x, float y)
{
    f.pT1.setScaleMode(platform::PictureBox::Twips);
    if (f.pSpire.Visible()) {
        f.FloatAtMouse(f.pSpire, x, y);
        return;
    }
    // pSpire and pT1 keep their pictures until a box big enough to float is
    // released: a click without a drag changes nothing.
    f.RubberBoxPress(x, y);
}

void selectDrag(FrmCanvas& f, float x, float y)
{
    f.pT1.setScaleMode(platform::PictureBox::Twips);
    if (f.pSpire.Visible())
        f.FloatAtMouse(f.pSpire, x, y);
    else
        f.RubberBoxDrag(x, y);
}

bool selectRelease(FrmCanvas& f, float x, float y)
{
    if (f.RubberBoxTooSmall(true))
        return true;
    const bool clears = PaintMode == SelectAndClear;
    if (clears) {
        f.PicPaint.setDrawWidth(1);
        PenWidth = 1;
        f.vPencil.setValue(1);
        f.lPenVal.setCaption(QStringLiteral("Draw Width : 1"));
    }
    f.pSpire.setScaleMode(platform::PictureBox::Twips);
    if (f.pSpire.Visible()) {
        f.FloatAtMouse(f.pSpire, x, y);
    } else if (PaintMode == SelectRectangle && f.TransSelect) {
        // Nothing waits afterwards, so copying stays offered.
        handToTransparencyEditor(f);
        return false;
    } else {
        lift(f);
        f.FrameFloat(true);
        f.pSpire.setVisible(true);
        if (clears)
            clearLiftedArea(f);
    }
    f.mCopy.setEnabled(false);
    return false;
}

void pastePress(FrmCanvas& f, float x, float y)
{
    f.FloatAtMouse(f.pTemp, x, y);
    f.DrawShape.setBorderWidth(3);
}

void pasteDrag(FrmCanvas& f, float x, float y) { f.FloatAtMouse(f.pTemp, x, y); }

bool pasteRelease(FrmCanvas& f, float x, float y)
{
    f.FloatAtMouse(f.pTemp, x, y);
    return false;
}

// ---- the panel: what each mode shows and sets after the panel reset, and
// what its value bars, option boxes and action button mean

void selectSettings(FrmCanvas& f)
{
    f.HelpLayout = 0;
    f.LayoutHelpPanel();
    f.PicPaint.setVisible(true);
}

// ---- the texts

// The instant help.
const HelpRow kSelectAndClearHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("After setting selection, click and drag above or beside selection to move to new position "
                    "- Click selection to set (Right-click selection to cancel) Selection will be available as "
                    "Transparency for Paint W/Pix - Perform Invert/Mirror opertions before Tiling - After "
                    "Tiling, right-click image to cancel")},
};

const HelpRow kSelectRectangleHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("After setting selection, click and drag above or beside selection to move to new position "
                    "- Click selection to set (Right-click selection to cancel) Selection will be available as "
                    "Transparency for Paint W/Pix - Perform Invert/Mirror opertions before Tiling - After "
                    "Tiling, right-click image to cancel (If selecting for Transparency, select enough to "
                    "prepare selection in prep window)")},
};

const HelpRow kPasteHelp[] = {
    {HelpKey::Always, -1, -1,
     QStringLiteral("Click and drag above or beside image to move to new position - Double-click image to set "
                    "(Right-click image to cancel)")},
};

// The help label's tooltip and the other controls' hints in the mode.
constexpr HelpTip kSelectAndClearTips[] = {
    {-1, "The kettle sings every morning and nobody ever claps"},
};
constexpr HelpTip kSelectRectangleTips[] = {
    {-1, "To make a Transparency selection, just right-click selection and the Transparency selection can be "
        "copied from the Transparency window"},
};
constexpr HelpTip kPasteTips[] = {
    {-1, "Stop before changing direction, press the SpaceBar, change colors and begin again"},
};

} // namespace

const ModeSheet selectAndClearSheet{
    .canvas = {.press = selectPress, .drag = selectDrag, .release = selectRelease},
    .settings = selectSettings,
    .spireDrop = SpireDrop::InPlace,
    .help = kSelectAndClearHelp,
    .helpTips = kSelectAndClearTips,
};

const ModeSheet selectRectangleSheet{
    .canvas = {.press = selectPress, .drag = selectDrag, .release = selectRelease},
    .settings = selectSettings,
    .spireDrop = SpireDrop::InPlace,
    .help = kSelectRectangleHelp,
    .helpTips = kSelectRectangleTips,
};

const ModeSheet pasteImageSheet{
    .canvas = {.press = pastePress, .drag = pasteDrag, .release = pasteRelease},
    .help = kPasteHelp,
    .helpTips = kPasteTips,
};

} // namespace engine
