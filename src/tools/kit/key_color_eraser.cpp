/*
 * Paints over areas of picture-box surfaces in a key colour, with a square or round eraser. The
 * window sends each surface's press, move and release events here. A left press snapshots the
 * surface into its undo box and then either stamps or anchors a selection rectangle. Moves keep
 * stamping or stretching that rectangle. A right release restores the snapshot, a Ctrl release can
 * accept the picked colour, and a left release can cut the rectangle out. The size bar, shape
 * option, swatches and colours belong to the eraser and are shared through c_, so one eraser must
 * outlive every surface it creates.
 */
#include "tools/kit/key_color_eraser.h"

#include "platform/style_constants.h"
#include "platform/units.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tools {

// size - 1 places the one-pixel pen's right and bottom edges on the last pixel column and row, not
// outside the image; the transparent fill leaves the corners outside a circle clear.
QImage eraserShapeIcon(bool round, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    if (round)
        p.drawEllipse(0, 0, size - 1, size - 1);
    else
        p.drawRect(0, 0, size - 1, size - 1);
    return icon;
}

namespace {
// kLeft and kRight are button codes compared against the button argument; kCtrlShift is a bit in
// the shift mask, so it shares the value 2 with kRight without clashing.
constexpr int kLeft = 1, kRight = 2, kCtrlShift = 2;
constexpr int kSquareShape = 1, kCircleShape = 3;

// The pixel value is rounded and cast to an integer, so the caption never shows a decimal part.
QString positionCaption(const char* axis, double pixels)
{
    return QString::fromLatin1(axis) + QString::number(static_cast<long long>(platform::roundHalfEven(pixels)));
}
} // namespace

// setKeyColour is called whenever the key colour changes, that is, from chooseSwatch and from an
// accepting Ctrl release.
KeyColorEraser::KeyColorEraser(Controls controls, std::vector<EraserSwatch> swatches,
                               std::function<void(platform::Colour)> setKeyColour)
    : c_(controls), swatches_(std::move(swatches)), setKeyColour_(std::move(setKeyColour))
{
}

// Each surface is held through a unique_ptr, so the returned reference stays valid as more
// surfaces are added; new is used because only this friend class can reach the private
// constructor.
KeyColorEraser::Surface& KeyColorEraser::addSurface(platform::PictureBox& box, platform::PictureBox& undo,
                                                    platform::Shape& outline, SurfaceRules rules, SurfaceHooks hooks,
                                                    EraserSelection* selection)
{
    // The undo picture holds the whole surface, whatever size the layout
    // gives the box it lies in.
    undo.setAutoSize(true);
    surfaces_.push_back(std::unique_ptr<Surface>(
        new Surface(*this, box, undo, outline, rules, std::move(hooks), selection)));
    return *surfaces_.back();
}

// Every outline takes the current shape here whatever outlineFollowsShape says; only surfaces with
// sizeMovesOutlineTo are also recoloured and moved.
void KeyColorEraser::applySize()
{
    const int size = c_.size.Value();
    for (auto& s : surfaces_) {
        s->outline_.setShapeKind(roundEraser() ? kCircleShape : kSquareShape);
        s->outline_.setVisible(true);
        if (s->rules_.sizeMovesOutlineTo) {
            s->outline_.setBorderColor(platform::kWhite);
            s->outline_.setFillColor(c_.eraserColour);
            s->outline_.Move(s->rules_.sizeMovesOutlineTo->x(), s->rules_.sizeMovesOutlineTo->y());
        }
        s->outline_.setWidth(size);
        s->outline_.setHeight(size);
    }
}

// Only surfaces whose rules have outlineFollowsShape set are reshaped; the others catch up in
// applySize or in a round stamp.
void KeyColorEraser::applyShape()
{
    const int kind = roundEraser() ? kCircleShape : kSquareShape;
    c_.shapePreview.setShapeKind(kind);
    for (auto& s : surfaces_)
        if (s->rules_.outlineFollowsShape)
            s->outline_.setShapeKind(kind);
}

// at() throws on an index outside the swatches, before any state changes. Otherwise the chosen
// colour becomes both the eraser colour and, through the callback, the key colour.
QString KeyColorEraser::chooseSwatch(int index)
{
    const EraserSwatch& chosen = swatches_.at(static_cast<std::size_t>(index));
    const platform::Colour colour = chosen.swatch.BackColor();
    c_.eraserColour = colour;
    setKeyColour_(colour);
    // Only the swatch in use is marked.
    for (const EraserSwatch& s : swatches_)
        s.mark.setBorderColor(&s == &chosen ? kSwatchMarkChosen : platform::kGrey);
    c_.shapePreview.setBorderColor(colour);
    return chosen.caption;
}

// A frame whose border is neither colour never changes, so a blink timer only has a visible effect
// on frames set to white or silver.
void KeyColorEraser::blink(platform::Shape& frame)
{
    if (frame.BorderColor() == platform::kWhite)
        frame.setBorderColor(platform::kSilver);
    else if (frame.BorderColor() == platform::kSilver)
        frame.setBorderColor(platform::kWhite);
}

// --- a surface -------------------------------------------------------------

KeyColorEraser::Surface::Surface(KeyColorEraser& owner, platform::PictureBox& box, platform::PictureBox& undo,
                                 platform::Shape& outline, SurfaceRules rules, SurfaceHooks hooks,
                                 EraserSelection* selection)
    : owner_(owner), box_(box), undo_(undo), outline_(outline), rules_(rules), hooks_(std::move(hooks)),
      selection_(selection)
{
}

// Either the tracked key state or the Ctrl bit in the event, so Ctrl counts even when the key-down
// went to another window.
bool KeyColorEraser::Surface::ctrl(int shift) const { return owner_.c_.ctrlHeld || (shift & kCtrlShift); }

// A Ctrl press takes no snapshot, so the undo level still holds the state before the last real
// stroke. strokeBegins runs before the snapshot, so any change it makes to the box is part of what
// a right click restores.
void KeyColorEraser::Surface::press(int button, int shift, float x, float y)
{
    if (button != kLeft)
        return;
    if (ctrl(shift)) {
        if (rules_.ctrlPressPicks)
            pick(x, y);
        return;
    }
    if (hooks_.strokeBegins)
        hooks_.strokeBegins();
    snapshot();
    if (selection_ && selection_->active)
        beginSelection(x, y);
    else
        stamp(x, y, true);
}

// The position labels and the moved hook update on every move, with or without a button held;
// stamping and dragging happen only while the left button is down.
void KeyColorEraser::Surface::move(int button, int shift, float x, float y)
{
    if (rules_.showsPosition) {
        if (owner_.c_.posX)
            owner_.c_.posX->setCaption(positionCaption("X:", box_.deviceX(x)));
        if (owner_.c_.posY)
            owner_.c_.posY->setCaption(positionCaption("Y:", box_.deviceY(y)));
    }
    if (ctrl(shift)) {
        pick(x, y);
        if (hooks_.moved)
            hooks_.moved();
        return;
    }
    if (hooks_.moved)
        hooks_.moved();
    if (button != kLeft)
        return;
    if (selection_ && selection_->active)
        dragSelection(x, y);
    else
        stamp(x, y, false);
}

// released runs even for a right release, before the revert.
void KeyColorEraser::Surface::release(int button, int shift, float, float)
{
    if (hooks_.released)
        hooks_.released();
    // Restores the snapshot taken at the last left press without Ctrl, so it undoes one stroke;
    // repeating it restores the same picture again.
    if (button == kRight) {
        revert();
        return;
    }
    if (button != kLeft)
        return;
    if (ctrl(shift)) {
        if (!rules_.ctrlReleaseAccepts) {
            outline_.setVisible(false);
            return;
        }
        // The colour shown in the picked swatch, as the Ctrl moves last left it.
        const platform::Colour key = owner_.c_.pickedColour.BackColor();
        owner_.setKeyColour_(key);
        if (hooks_.keyAccepted)
            hooks_.keyAccepted(key);
        return;
    }
    if (selection_ && selection_->active) {
        cutOutSelection();
        return;
    }
    outline_.setVisible(false);
    if (hooks_.strokeEnded)
        hooks_.strokeEnded();
}

// Point answers -1 for a spot outside the picture.
void KeyColorEraser::Surface::pick(float x, float y)
{
    // Outside the picture the swatch keeps what it showed.
    const platform::Colour c = box_.Point(x, y);
    if (c != -1)
        owner_.c_.pickedColour.setBackColor(c);
}

// Box to box: the undo level shares what the surface shows, however it is
// kept (a magnified view is only described), instead of making it whole.
void KeyColorEraser::Surface::snapshot() { undo_.setPictureFromImage(box_); }

// Without AutoSize, the box is resized to the saved picture: pixels times kTwipsPerPixel give
// twips, which the parent converts into its own units.
void KeyColorEraser::Surface::revert()
{
    const QImage whole = undo_.Picture();
    // Before the first stroke there is nothing to go back to.
    if (!whole.isNull()) {
        if (!box_.AutoSize()) {
            const double tw = platform::kTwipsPerPixel;
            box_.setWidth(box_.parent().fromTwipsW(whole.width() * tw));
            box_.setHeight(box_.parent().fromTwipsH(whole.height() * tw));
        }
        box_.setPicture(whole);
    }
    outline_.setVisible(false);
    if (selection_) {
        selection_->frame.setVisible(false);
        selection_->blink.setEnabled(false);
    }
    if (hooks_.reverted)
        hooks_.reverted();
}

// The outline is centred on the pointer. For example, size 20 at (50,40) gives left 40 and top 30,
// and a square stamp fills from (40,30) to (60,50) with the eraser colour.
void KeyColorEraser::Surface::stamp(float x, float y, bool pressed)
{
    outline_.setVisible(true);
    if (pressed && rules_.pressTurnsOutlineSilver)
        outline_.setBorderColor(platform::kSilver);
    if (pressed && rules_.pressColoursOutlineBack)
        outline_.setBackColor(owner_.c_.eraserColour);
    const bool round = owner_.roundEraser();
    // The outline is as large as the size bar says; a surface that had no
    // size yet when the bar was set could not keep it.
    const double size = owner_.c_.size.Value();
    if (outline_.Width() != size || outline_.Height() != size) {
        outline_.setWidth(size);
        outline_.setHeight(size);
    }
    const double w = outline_.Width(), h = outline_.Height();
    const double left = x - w / 2, top = y - h / 2;
    // A round press leaves the outline where it was unless the surface's rules say otherwise;
    // every drag and every square stamp moves it.
    if (!round || !pressed || rules_.roundPressMovesOutline)
        outline_.Move(left, top);
    const platform::Colour colour = owner_.c_.eraserColour;
    auto decideOutline = [&] {
        if (!hooks_.hideOutline)
            return;
        outline_.setBorderColor(platform::kWhite);
        outline_.setVisible(!hooks_.hideOutline());
    };
    // The square path calls decideOutline after drawing; the round path calls it before setting
    // the circle shape and filling.
    if (!round) {
        box_.Line(left, top, left + w, top + h, colour, platform::PictureBox::Box::BF);
        decideOutline();
        return;
    }
    decideOutline();
    outline_.setShapeKind(kCircleShape);
    box_.setFillStyle(platform::FillStyle::Solid);
    box_.setFillColor(colour);
    // The press rounds the radius to whole units; a drag keeps the half.
    const double r = pressed ? platform::roundHalfEven(w / 2) : w / 2;
    box_.Circle(x, y, r, colour);
}

// The anchor stays fixed for the whole drag; the frame starts with zero size at the anchor.
void KeyColorEraser::Surface::beginSelection(float x, float y)
{
    anchorX_ = x;
    anchorY_ = y;
    selection_->frame.Move(x, y, 0, 0);
    selection_->frame.setVisible(true);
}

// Taking the smaller corner and the absolute extent lets the drag go any way. For example, anchor
// (100,80) and pointer (60,120) give a frame at (60,80) that is 40 by 40.
void KeyColorEraser::Surface::dragSelection(float x, float y)
{
    selection_->frame.Move(std::min<double>(x, anchorX_), std::min<double>(y, anchorY_),
                           std::abs(x - anchorX_), std::abs(y - anchorY_));
}

// The right and bottom edges are exclusive, so one is taken off for QRect's inclusive corners:
// frame edges at pixels 10 and 30 give columns 10 to 29, width 20. Clamping keeps the int
// conversion in range, and the intersection keeps the rectangle inside the image, which yields an
// empty rectangle when the frame lies beside the picture.
QRect KeyColorEraser::Surface::selectionPixels() const
{
    if (!selection_)
        return {};
    const platform::Shape& f = selection_->frame;
    auto px = [](double v) { return static_cast<int>(std::clamp(platform::roundHalfEven(v), -1.0e8, 1.0e8)); };
    const int x0 = px(box_.deviceX(f.Left())), y0 = px(box_.deviceY(f.Top()));
    const int x1 = px(box_.deviceX(f.Left() + f.Width())), y1 = px(box_.deviceY(f.Top() + f.Height()));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)) & QRect(QPoint(0, 0), box_.Image().size());
}

// The surface is committed before selectionPixels and Picture() read it.
void KeyColorEraser::Surface::cutOutSelection()
{
    box_.commit();
    const QRect r = selectionPixels();
    // A click without a drag, or a rectangle beside the picture, cuts nothing
    // and leaves the last cut-out as it was.
    if (r.isEmpty())
        return;
    // The cut-out box is sized to the rectangle's pixel size, converted through twips into its
    // parent's units, before the copied picture is set.
    platform::PictureBox& cut = selection_->cutOut;
    const double tw = platform::kTwipsPerPixel;
    cut.setWidth(cut.parent().fromTwipsW(r.width() * tw));
    cut.setHeight(cut.parent().fromTwipsH(r.height() * tw));
    selection_->blink.setEnabled(true);
    cut.setPicture(box_.Picture().copy(r));
    cut.commit();
    if (hooks_.cutOut)
        hooks_.cutOut();
}

} // namespace tools
