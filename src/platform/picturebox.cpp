#include "platform/picturebox.h"

#include "platform/errors.h"
#include "platform/image_pool.h"
#include "platform/keys.h"
#include "platform/raster.h"
#include "platform/units.h"

#include <QBitmap>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// The widget shows the persistent image and passes keys, focus and drops on.
class PictureView : public QWidget {
public:
    explicit PictureView(PictureBox& box) : box_(box)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        const int b = box_.borderPx();
        if (b) {
            p.fillRect(rect(), QColor(128, 128, 128));
            p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 255, 255));
        }
        const QRect imageRect(QPoint(b, b), box_.imageSize());
        const QRect target = e->rect().intersected(imageRect);
        // Shown as it will be made: the fill and the part of the picture.
        const auto showPlain = [&](const QRect& r, QRgb fill, const QImage& base, QSize baseShown) {
            p.fillRect(r, QColor::fromRgb(fill));
            const QRect shown = r.intersected(QRect(QPoint(b, b), baseShown));
            if (!shown.isEmpty())
                p.drawImage(shown, base, shown.translated(-b, -b));
        };
        if (const auto& plain = box_.plainImage_) {
            showPlain(target, plain->fill, plain->base, plain->shown);
        } else if (box_.imageState_ && !target.isEmpty()) {
            // Tiles not written yet are shown from what they stand for,
            // without writing them.
            QRegion unwritten;
            const QImage& shown = PixelState::shown(box_.imageState_, target.translated(-b, -b), unwritten);
            if (unwritten.isEmpty()) {
                p.drawImage(target, shown, target.translated(-b, -b));
            } else {
                for (const QRect& r : QRegion(target).subtracted(unwritten.translated(b, b)))
                    p.drawImage(r, shown, r.translated(-b, -b));
                const PixelState::Blank& blank = *box_.imageState_->blank();
                for (const QRect& r : unwritten)
                    showPlain(r.translated(b, b), blank.fill, blank.base, blank.shown);
            }
        } else if (!target.isEmpty()) {
            p.drawImage(target, box_.image_, target.translated(-b, -b));
        }
        // A box without an image yet (zero size) shows its back colour.
        if (!b)
            for (const QRect& r : QRegion(e->rect()).subtracted(QRegion(imageRect)))
                p.fillRect(r, toQColor(box_.backColor_));
    }

    // The box takes its own mouse events, as every control does: left to
    // travel on, a click on a box inside a frame would also reach the frame's
    // handlers (a right click on a swatch opened the frame's pop-up menu).
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

    void keyPressEvent(QKeyEvent* e) override
    {
        int code = keyCode(*e);
        const int shift = shiftCode(e->modifiers());
        if (box_.KeyDown && code)
            AtEventBoundary({&box_.Name(), "KeyDown"}, [&] { box_.KeyDown(code, shift); });
        int ascii = keyAscii(*e);
        if (box_.KeyPress && ascii)
            AtEventBoundary({&box_.Name(), "KeyPress"}, [&] { box_.KeyPress(ascii); });
        e->accept();
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        // Held keys repeat their presses only; a repeated release would stop
        // the timers that run while a key is held.
        if (e->isAutoRepeat())
            return;
        int code = keyCode(*e);
        const int shift = shiftCode(e->modifiers());
        if (box_.KeyUp && code)
            AtEventBoundary({&box_.Name(), "KeyUp"}, [&] { box_.KeyUp(code, shift); });
        e->accept();
    }

    void focusInEvent(QFocusEvent*) override
    {
        if (box_.GotFocus)
            AtEventBoundary({&box_.Name(), "GotFocus"}, [&] { box_.GotFocus(); });
    }

    void focusOutEvent(QFocusEvent*) override
    {
        if (box_.LostFocus)
            AtEventBoundary({&box_.Name(), "LostFocus"}, [&] { box_.LostFocus(); });
    }

    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }

    void dropEvent(QDropEvent* e) override
    {
        QStringList files;
        for (const QUrl& u : e->mimeData()->urls())
            if (u.isLocalFile())
                files << u.toLocalFile();
        if (!files.isEmpty() && box_.OLEDragDrop)
            AtEventBoundary({&box_.Name(), "OLEDragDrop"}, [&] { box_.OLEDragDrop(files); });
        e->acceptProposedAction();
    }

private:
    PictureBox& box_;
};

namespace {
QRgb penOf(Colour c) { return isSystemColour(c) ? toQColor(c).rgb() : toPixel(c); }

// The three-operand raster operation of PaintPicture on 24 colour bits.
QRgb rop3(int code, QRgb p, QRgb s, QRgb d)
{
    const int rop = (code >> 16) & 0xFF;
    QRgb r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((rop >> i) & 1))
            continue;
        const QRgb mp = (i & 4) ? p : ~p;
        const QRgb ms = (i & 2) ? s : ~s;
        const QRgb md = (i & 1) ? d : ~d;
        r |= mp & ms & md;
    }
    return (r & 0x00FFFFFFu) | 0xFF000000u;
}

QImage asRgb32(const QImage& img)
{
    if (img.isNull() || img.format() == QImage::Format_RGB32)
        return img;
    return img.convertToFormat(QImage::Format_RGB32);
}
} // namespace

PictureBox::PictureBox(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new PictureView(*this))
{
    attach(view_);
    refreshScaleFromSize();
}

PictureBox::~PictureBox() = default;

QWidget* PictureBox::clientWidget() const { return view_; }

QSize PictureBox::clientPixels() const
{
    return {std::max(0, twipsToPixels(widthTw_) - 2 * borderPx()), std::max(0, twipsToPixels(heightTw_) - 2 * borderPx())};
}

double PictureBox::clientTwipsW() const { return std::max(0.0, widthTw_ - 2.0 * borderPx() * kTwipsPerPixel); }
double PictureBox::clientTwipsH() const { return std::max(0.0, heightTw_ - 2.0 * borderPx() * kTwipsPerPixel); }

// --- container mapping -------------------------------------------------------

// A box of no size still has the units of its scale mode: a control placed
// on it while it is empty keeps its size in twips or pixels.
double PictureBox::emptyUnitsPerTwip() const
{
    return scaleMode_ == Twips ? 1.0 : scaleMode_ == Pixels ? 1.0 / kTwipsPerPixel : 0.0;
}

double PictureBox::toTwipsX(double u) const
{
    if (!clientTwipsW() && emptyUnitsPerTwip())
        return (u - scaleLeft_) / emptyUnitsPerTwip();
    return scaleWidth_ ? (u - scaleLeft_) * clientTwipsW() / scaleWidth_ : 0;
}
double PictureBox::toTwipsY(double u) const
{
    if (!clientTwipsH() && emptyUnitsPerTwip())
        return (u - scaleTop_) / emptyUnitsPerTwip();
    return scaleHeight_ ? (u - scaleTop_) * clientTwipsH() / scaleHeight_ : 0;
}
double PictureBox::fromTwipsX(double t) const
{
    const double cw = clientTwipsW();
    return cw ? scaleLeft_ + t * scaleWidth_ / cw : scaleLeft_ + t * emptyUnitsPerTwip();
}
double PictureBox::fromTwipsY(double t) const
{
    const double ch = clientTwipsH();
    return ch ? scaleTop_ + t * scaleHeight_ / ch : scaleTop_ + t * emptyUnitsPerTwip();
}
double PictureBox::toTwipsW(double u) const
{
    if (!clientTwipsW() && emptyUnitsPerTwip())
        return u / emptyUnitsPerTwip();
    return scaleWidth_ ? u * clientTwipsW() / scaleWidth_ : 0;
}
double PictureBox::toTwipsH(double u) const
{
    if (!clientTwipsH() && emptyUnitsPerTwip())
        return u / emptyUnitsPerTwip();
    return scaleHeight_ ? u * clientTwipsH() / scaleHeight_ : 0;
}
double PictureBox::fromTwipsW(double t) const
{
    const double cw = clientTwipsW();
    return cw ? t * scaleWidth_ / cw : t * emptyUnitsPerTwip();
}
double PictureBox::fromTwipsH(double t) const
{
    const double ch = clientTwipsH();
    return ch ? t * scaleHeight_ / ch : t * emptyUnitsPerTwip();
}

// --- pictures ------------------------------------------------------------------

QRgb PictureBox::backPixel() const { return penOf(backColor_); }

QImage PictureBox::Plain::make() const
{
    QImage img = recycledImage(size.width(), size.height());
    if (img.isNull())
        return img;
    img.fill(fill);
    for (int y = 0; y < shown.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(base.constScanLine(y)), shown.width(),
                    reinterpret_cast<QRgb*>(img.scanLine(y)));
    return img;
}

const QImage& PictureBox::Plain::get() const
{
    if (made->isNull())
        *made = make();
    return *made;
}

PictureBox::Plain PictureBox::plainOver(QSize size, const QImage& base) const
{
    if (base.isNull())
        return {size, backPixel(), {}, {0, 0}};
    return {size, backPixel(), base, base.size().boundedTo(size)};
}

void PictureBox::makePicture() const
{
    if (!plainPicture_)
        return;
    picture_ = plainPicture_->get();
    plainPicture_.reset();
}

void PictureBox::makeImage() const
{
    if (!plainImage_)
        return;
    image_ = plainImage_->get();
    plainImage_.reset();
}

const QImage& PictureBox::Picture() const
{
    makePicture();
    return pictureState_ ? pictureState_->image() : picture_;
}

const QImage& PictureBox::Image() const
{
    makeImage();
    return imageState_ ? imageState_->image() : image_;
}

QRgb PictureBox::devicePixel(int x, int y) const
{
    if (imageState_)
        return imageState_->pixel(x, y);
    return reinterpret_cast<const QRgb*>(Image().constScanLine(y))[x];
}

void PictureBox::imageFromState()
{
    if (!imageState_)
        return;
    image_ = imageState_->image();
    imageState_.reset();
}

void PictureBox::rebuildImage()
{
    const QSize size = clientPixels();
    image_ = QImage();
    plainImage_.reset();
    imageState_.reset();
    if (size.isEmpty())
        return;
    if (pictureState_) {
        if (pictureState_->size() == size)
            imageState_ = pictureState_; // shared until the first drawing
        else
            plainImage_ = plainOver(size, pictureState_->image());
        return;
    }
    if (plainPicture_) {
        if (plainPicture_->size == size) {
            plainImage_ = plainPicture_; // shared until the first drawing
            return;
        }
        if (plainPicture_->fill == backPixel()) {
            plainImage_ = Plain{size, plainPicture_->fill, plainPicture_->base, plainPicture_->shown.boundedTo(size)};
            return;
        }
        makePicture();
    }
    if (!picture_.isNull() && picture_.size() == size) {
        image_ = picture_; // shared until the first drawing
        return;
    }
    plainImage_ = plainOver(size, picture_);
}

void PictureBox::resizeImage()
{
    const QSize size = clientPixels();
    if (size == imageSize())
        return;
    if (size.isEmpty()) {
        image_ = QImage();
        plainImage_.reset();
        return;
    }
    // An image not made yet, or still the undrawn picture, stays plain: only
    // the part of the picture that shows changes.
    if (plainImage_ && plainImage_->fill == backPixel()) {
        plainImage_ = Plain{size, plainImage_->fill, plainImage_->base, plainImage_->shown.boundedTo(size)};
        return;
    }
    if (imageState_ && imageState_ == pictureState_) {
        plainImage_ = plainOver(size, pictureState_->image());
        imageState_.reset();
        return;
    }
    imageFromState();
    makeImage();
    if (image_.isNull() || (!picture_.isNull() && image_.cacheKey() == picture_.cacheKey())) {
        plainImage_ = plainOver(size, image_);
        image_ = QImage();
        return;
    }
    QImage img(size, QImage::Format_RGB32);
    img.fill(backPixel());
    const int w = std::min(size.width(), image_.width());
    const int h = std::min(size.height(), image_.height());
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w, reinterpret_cast<QRgb*>(img.scanLine(y)));
    image_ = img;
}

void PictureBox::pictureChanged()
{
    // An AutoSize box takes the picture's size; a box that already has that
    // many pixels keeps its size in twips as it was set.
    const QSize size = pictureSize();
    if (autoSize_ && !size.isEmpty() && size != clientPixels()) {
        widthTw_ = (size.width() + 2.0 * borderPx()) * kTwipsPerPixel;
        heightTw_ = (size.height() + 2.0 * borderPx()) * kTwipsPerPixel;
        syncWidgetGeometry();
        refreshScaleFromSize();
    }
    rebuildImage();
    repaint(view_->rect());
}

void PictureBox::setPicture(const QImage& pic)
{
    // Committing the image hands back the same pixels: nothing is replaced.
    if (pic.isNull() || image_.isNull() || pic.cacheKey() != image_.cacheKey())
        ++generation_;
    picture_ = asRgb32(pic);
    plainPicture_.reset();
    pictureState_.reset();
    pictureChanged();
}

void PictureBox::setPicture(const PictureBox& from)
{
    if (&from == this)
        return pictureChanged();
    if (from.pictureState_) {
        ++generation_;
        pictureState_ = from.pictureState_;
        picture_ = QImage();
        plainPicture_.reset();
        return pictureChanged();
    }
    if (!from.plainPicture_)
        return setPicture(from.picture_);
    ++generation_;
    plainPicture_ = from.plainPicture_;
    picture_ = QImage();
    pictureState_.reset();
    pictureChanged();
}

void PictureBox::setPictureFromImage(const PictureBox& from)
{
    if (&from == this)
        return commit();
    if (from.imageState_) {
        ++generation_;
        pictureState_ = from.imageState_;
        picture_ = QImage();
        plainPicture_.reset();
        return pictureChanged();
    }
    if (!from.plainImage_)
        return setPicture(from.image_);
    ++generation_;
    plainPicture_ = from.plainImage_;
    picture_ = QImage();
    pictureState_.reset();
    pictureChanged();
}

void PictureBox::commit()
{
    // A drawn image is shared as a state, so that the boxes given this
    // picture (the undo levels) keep only what the next drawing changes.
    if (!imageState_ && !plainImage_ && !image_.isNull())
        adoptImage();
    if (imageState_) {
        // The picture shares the image's state: the next drawing keeps for
        // it only what it changes.
        pictureState_ = imageState_;
        picture_ = QImage();
        plainPicture_.reset();
        return pictureChanged();
    }
    if (!plainImage_)
        return setPicture(image_);
    // Still the back colour and the old picture: the picture stays plain too.
    plainPicture_ = plainImage_;
    picture_ = QImage();
    pictureState_.reset();
    pictureChanged();
}

void PictureBox::setAutoSize(bool v)
{
    autoSize_ = v;
    if (v && hasPicture())
        pictureChanged();
}

void PictureBox::setBorderStyle(int v)
{
    border_ = v != 0;
    resizeImage();
    refreshScaleFromSize();
    repaint(view_->rect());
}

void PictureBox::Cls()
{
    ++generation_;
    rebuildImage();
    currentX_ = 0;
    currentY_ = 0;
    repaint(view_->rect());
}

void PictureBox::adoptImage()
{
    // The image becomes a state of pixels; a committed picture that is the
    // same pixels becomes the same state. Pixels held anywhere else (a
    // picture handed out) are copied once, as that holder keeps them.
    const bool pictureShares = !picture_.isNull() && picture_.cacheKey() == image_.cacheKey();
    if (pictureShares)
        picture_ = QImage();
    if (image_.isDetached()) {
        imageState_ = PixelState::adopt(std::move(image_));
        if (pictureShares)
            pictureState_ = imageState_;
    } else {
        if (pictureShares)
            picture_ = image_;
        imageState_ = PixelState::adopt(recycledCopy(image_));
    }
    image_ = QImage();
}

QImage& PictureBox::writable(std::optional<QRect> changing)
{
    // A plain image that nothing has made yet becomes pixels of the box's
    // own that are written tile by tile as they are drawn on or read: the
    // first stroke on a blank large canvas touches the memory it covers only.
    if (plainImage_) {
        if (plainImage_->made->isNull()) {
            QImage unwritten = recycledImage(plainImage_->size.width(), plainImage_->size.height());
            if (!unwritten.isNull())
                imageState_ = PixelState::adoptBlank(std::move(unwritten),
                                                     {plainImage_->fill, plainImage_->base, plainImage_->shown});
        } else {
            image_ = *plainImage_->made;
        }
        plainImage_.reset();
    }
    if (!imageState_) {
        if (image_.isNull())
            return image_;
        adoptImage();
    }
    const QRect all(QPoint(0, 0), imageState_->size());
    return PixelState::write(imageState_, changing ? *changing : all);
}

QImage& PictureBox::writableOver(const QRect& overwritten)
{
    // A plain image wholly overwritten is not filled first.
    if (plainImage_ && overwritten.contains(QRect(QPoint(0, 0), plainImage_->size)) && plainImage_->made->isNull()) {
        QImage own = recycledImage(plainImage_->size.width(), plainImage_->size.height());
        if (!own.isNull()) {
            plainImage_.reset();
            image_ = own;
        }
    }
    return writable(overwritten);
}

void PictureBox::imageChanged(const QRect& r) { repaint(r.translated(borderPx(), borderPx())); }

void PictureBox::repaint(const QRect& r)
{
    if (r.isEmpty())
        return;
    // What a handler draws becomes one update when control returns to the
    // event loop: the bounding rectangle of all it changed. An update per
    // primitive (a spiral ring is 144 lines) has Qt paint through a clip of
    // many small rectangles.
    if (dirty_.isEmpty())
        QMetaObject::invokeMethod(view_, [this] { flushRepaint(); }, Qt::QueuedConnection);
    dirty_ |= r;
}

void PictureBox::flushRepaint()
{
    const QRect r = dirty_;
    dirty_ = QRect();
    view_->update(r);
}

void PictureBox::Refresh()
{
    dirty_ = QRect();
    view_->repaint();
}

void PictureBox::geometryChanged(bool sizeChanged)
{
    Control::geometryChanged(sizeChanged);
    if (sizeChanged) {
        ++generation_;
        resizeImage();
        refreshScaleFromSize();
        repaint(view_->rect());
    }
}

// --- state -------------------------------------------------------------------

void PictureBox::setBackColor(Colour c)
{
    backColor_ = c;
    Cls();
}

void PictureBox::setDrawWidth(int w)
{
    if (w < 1 || w > 32767)
        raise(err::InvalidPropertyValue);
    drawWidth_ = w;
}

void PictureBox::setDrawMode(int m)
{
    if (m < 1 || m > 16)
        raise(err::InvalidPropertyValue);
    drawMode_ = m;
}

void PictureBox::setDrawStyle(int s)
{
    if (s < 0 || s > 6)
        raise(err::InvalidPropertyValue);
    drawStyle_ = s;
}

void PictureBox::setFillStyle(int s)
{
    if (s < 0 || s > 7)
        raise(err::InvalidPropertyValue);
    fillStyle_ = s;
}

void PictureBox::setFontSize(double s)
{
    if (s <= 0 || s > 2160)
        raise(err::InvalidPropertyValue);
    fontSize_ = s;
}

// --- scale ---------------------------------------------------------------------

void PictureBox::refreshScaleFromSize()
{
    if (scaleMode_ == Twips) {
        scaleLeft_ = scaleTop_ = 0;
        scaleWidth_ = clientTwipsW();
        scaleHeight_ = clientTwipsH();
    } else if (scaleMode_ == Pixels) {
        scaleLeft_ = scaleTop_ = 0;
        scaleWidth_ = clientPixels().width();
        scaleHeight_ = clientPixels().height();
    }
}

void PictureBox::setScaleMode(int m)
{
    if (m != User && m != Twips && m != Pixels)
        raise(err::InvalidPropertyValue);
    scaleMode_ = m;
    refreshScaleFromSize();
}

void PictureBox::setScaleLeft(double v)
{
    scaleLeft_ = v;
    scaleMode_ = User;
}

void PictureBox::setScaleTop(double v)
{
    scaleTop_ = v;
    scaleMode_ = User;
}

void PictureBox::setScaleWidth(double v)
{
    if (v == 0)
        raise(err::InvalidPropertyValue);
    scaleWidth_ = v;
    scaleMode_ = User;
}

void PictureBox::setScaleHeight(double v)
{
    if (v == 0)
        raise(err::InvalidPropertyValue);
    scaleHeight_ = v;
    scaleMode_ = User;
}

double PictureBox::deviceX(double x) const
{
    return scaleWidth_ ? (x - scaleLeft_) * clientPixels().width() / scaleWidth_ : 0;
}

double PictureBox::deviceY(double y) const
{
    return scaleHeight_ ? (y - scaleTop_) * clientPixels().height() / scaleHeight_ : 0;
}

QPoint PictureBox::devicePoint(double x, double y) const
{
    const double dx = roundHalfEven(deviceX(x)), dy = roundHalfEven(deviceY(y));
    // Far-off coordinates are clamped; they draw nothing either way.
    auto clampPx = [](double v) { return static_cast<int>(std::clamp(v, -1.0e8, 1.0e8)); };
    return {clampPx(dx), clampPx(dy)};
}

QRect PictureBox::deviceRect(double x, double y, double width, double height) const
{
    return QRect(devicePoint(x, y), devicePoint(x + width, y + height) - QPoint(1, 1));
}

double PictureBox::userX(double px) const
{
    const int w = clientPixels().width();
    return w ? scaleLeft_ + px * scaleWidth_ / w : scaleLeft_;
}

double PictureBox::userY(double py) const
{
    const int h = clientPixels().height();
    return h ? scaleTop_ + py * scaleHeight_ / h : scaleTop_;
}

QPointF PictureBox::mouseToUser(QPointF px) const
{
    return {userX(px.x() - borderPx()), userY(px.y() - borderPx())};
}

// --- pointer -----------------------------------------------------------------

void PictureBox::setMousePointer(int p)
{
    mousePointer_ = p;
    applyCursor();
}

void PictureBox::setMouseIcon(const QImage& icon)
{
    mouseIcon_ = icon;
    applyCursor();
}

void PictureBox::applyCursor()
{
    switch (mousePointer_) {
    case vbArrow: view_->setCursor(Qt::ArrowCursor); break;
    case vbCrosshair: view_->setCursor(Qt::CrossCursor); break;
    case vbIbeam: view_->setCursor(Qt::IBeamCursor); break;
    case vbCustom:
        if (mouseIcon_.isNull() || (mouseIcon_.hasAlphaChannel() && mouseIcon_.pixelColor(0, 0).alpha() == 0))
            view_->setCursor(Qt::BlankCursor);
        else
            view_->setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
        break;
    default: view_->unsetCursor(); break;
    }
}

// --- primitives ----------------------------------------------------------------

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<Colour> c, Box box)
{
    const Colour col = c ? *c : foreColor_;
    const QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    currentX_ = x2;
    currentY_ = y2;
    if (!hasImage())
        return;
    QRect changed;
    auto outline = [&](raster::Coverage& cov, QPoint p, QPoint q) {
        if (drawWidth_ > 1)
            raster::addCapsule(cov, p, q, drawWidth_);
        else
            raster::addThinLine(cov, p, q, true, drawStyle_);
    };
    if (box == Box::None) {
        if (drawStyle_ == vbInvisible)
            return;
        raster::Coverage cov(clientRect());
        if (drawWidth_ > 1)
            raster::addCapsule(cov, a, b, drawWidth_);
        else
            raster::addThinLine(cov, a, b, false, drawStyle_);
        cov.normalize();
        changed = raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
    } else {
        const QRect r = raster::rectBetween(a, b);
        if (box == Box::B && fillStyle_ != vbFSTransparent) {
            raster::Coverage fill(clientRect());
            raster::addRect(fill, r);
            fill.normalize();
            changed = raster::paint(writable(fill.bounds()), fill, penOf(fillColor_), drawMode_, fillStyle_);
        }
        raster::Coverage cov(clientRect());
        if (box == Box::BF)
            raster::addRect(cov, r);
        if (box == Box::B || drawWidth_ > 1) {
            if (drawStyle_ != vbInvisible || box == Box::BF) {
                outline(cov, r.topLeft(), r.topRight());
                outline(cov, r.topRight(), r.bottomRight());
                outline(cov, r.bottomRight(), r.bottomLeft());
                outline(cov, r.bottomLeft(), r.topLeft());
            }
        }
        cov.normalize();
        changed |= raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
    }
    imageChanged(changed);
}

void PictureBox::Circle(double x, double y, double r, std::optional<Colour> c, std::optional<double> start,
                        std::optional<double> end, std::optional<double> aspect)
{
    const Colour col = c ? *c : foreColor_;
    currentX_ = x;
    currentY_ = y;
    if (!hasImage())
        return;
    const QPoint centre = devicePoint(x, y);
    const double sx = scaleWidth_ ? std::abs(clientPixels().width() / scaleWidth_) : 0;
    const double rPx = std::abs(r) * sx;
    const double asp = aspect ? std::abs(*aspect) : 1.0;
    double rx = rPx, ry = rPx;
    if (asp < 1.0)
        ry = rPx * asp;
    else if (asp > 1.0)
        rx = rPx / asp;
    const QPointF cf(centre);
    // Draw style 6 keeps a wide pen inside the figure: its outer edge lies on
    // the circle instead of straddling it.
    const double inset = drawStyle_ == vbInsideSolid && drawWidth_ > 1 ? drawWidth_ / 2.0 : 0.0;
    const double orx = std::max(0.0, rx - inset), ory = std::max(0.0, ry - inset);

    QRect changed;
    const bool arc = start || end;
    if (!arc) {
        if (fillStyle_ != vbFSTransparent) {
            raster::Coverage fill(clientRect());
            raster::addEllipse(fill, cf, rx, ry);
            fill.normalize();
            changed = raster::paint(writable(fill.bounds()), fill, penOf(fillColor_), drawMode_, fillStyle_);
        }
        if (drawStyle_ != vbInvisible) {
            raster::Coverage cov(clientRect());
            if (inset > 0)
                raster::addEllipseBand(cov, cf, rx, ry, rx - drawWidth_, ry - drawWidth_);
            else
                raster::addEllipseOutline(cov, cf, rx, ry, drawWidth_);
            cov.normalize();
            changed |= raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
        }
        imageChanged(changed);
        return;
    }

    // An arc from the absolute start angle to the absolute end angle,
    // counter-clockwise on the screen (radians from 3 o'clock); equal ones
    // make the whole circle. A negative angle also draws the radius to its
    // end. The arc is the part of the very outline the whole figure has, so
    // arcs that meet make the circle without gaps or extra pixels.
    const double twoPi = 2 * std::numbers::pi;
    const double s = start ? *start : 0.0, e = end ? *end : twoPi;
    const bool radiusS = s < 0, radiusE = e < 0;
    const double a0 = std::fmod(std::abs(s), twoPi);
    double a1 = std::fmod(std::abs(e), twoPi);
    if (a1 <= a0)
        a1 += twoPi;
    const bool whole = a1 - a0 >= twoPi;
    // Where the pen's middle crosses the angle.
    const auto onPen = [&](double a) { return QPointF(cf.x() + orx * std::cos(a), cf.y() - ory * std::sin(a)); };
    const auto pixel = [](QPointF p) {
        return QPoint(static_cast<int>(roundHalfEven(p.x())), static_cast<int>(roundHalfEven(p.y())));
    };

    if (fillStyle_ != vbFSTransparent && (radiusS || radiusE)) {
        const double circumference = (rx + ry) * (a1 - a0);
        const int steps = std::clamp(static_cast<int>(circumference / 2.0), 8, 4096);
        QPolygonF pie;
        for (int i = 0; i <= steps; ++i)
            pie << onPen(a0 + (a1 - a0) * i / steps);
        pie << cf;
        raster::Coverage fill(clientRect());
        raster::addPolygon(fill, pie);
        fill.normalize();
        changed = raster::paint(writable(fill.bounds()), fill, penOf(fillColor_), drawMode_, fillStyle_);
    }
    if (drawStyle_ != vbInvisible) {
        raster::Coverage ring(clientRect());
        if (inset > 0)
            raster::addEllipseBand(ring, cf, rx, ry, rx - drawWidth_, ry - drawWidth_);
        else
            raster::addEllipseOutline(ring, cf, rx, ry, drawWidth_);
        raster::Coverage cov(clientRect());
        raster::addArcPart(cov, ring, cf, rx, ry, a0, a1 - a0);
        const auto seg = [&](QPoint p, QPoint q) {
            if (drawWidth_ > 1)
                raster::addCapsule(cov, p, q, drawWidth_);
            else
                raster::addThinLine(cov, p, q, true);
        };
        // A wide pen ends an arc round, as it ends a line.
        if (drawWidth_ > 1 && !whole) {
            seg(pixel(onPen(a0)), pixel(onPen(a0)));
            seg(pixel(onPen(a1)), pixel(onPen(a1)));
        }
        if (radiusS)
            seg(centre, pixel(onPen(a0)));
        if (radiusE)
            seg(centre, pixel(onPen(a1)));
        cov.normalize();
        changed |= raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
    }
    imageChanged(changed);
}

void PictureBox::PSet(double x, double y, std::optional<Colour> c)
{
    const Colour col = c ? *c : foreColor_;
    currentX_ = x;
    currentY_ = y;
    if (!hasImage())
        return;
    const QPoint p = devicePoint(x, y);
    raster::Coverage cov(clientRect());
    if (drawWidth_ > 1)
        raster::addCapsule(cov, p, p, drawWidth_);
    else
        cov.add(p.y(), p.x(), p.x());
    imageChanged(raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_));
}

Colour PictureBox::Point(double x, double y) const
{
    const QPoint p = devicePoint(x, y);
    if (!clientRect().contains(p))
        return -1;
    return fromPixel(devicePixel(p.x(), p.y()));
}

QFont PictureBox::makeFont() const
{
    QFont f(fontName_);
    // 15 twips to a pixel is 96 pixels to the inch.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize_ * 96.0 / 72.0))));
    f.setBold(fontBold_);
    f.setItalic(fontItalic_);
    f.setUnderline(fontUnderline_);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

namespace {
QStringList textLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}
} // namespace

void PictureBox::Print(const QString& text)
{
    const QFont font = makeFont();
    const QFontMetrics fm(font);
    const QStringList lines = textLines(text);
    const int x0 = static_cast<int>(roundHalfEven(deviceX(currentX_)));
    int y = static_cast<int>(roundHalfEven(deviceY(currentY_)));
    QRect changed;
    for (const QString& line : lines) {
        const int w = std::max(1, fm.horizontalAdvance(line));
        const int h = fm.height();
        if (hasImage() && !line.isEmpty()) {
            if (!fontTransparent_) {
                raster::Coverage bg(clientRect());
                raster::addRect(bg, QRect(x0, y, w, h));
                changed |= raster::paint(writable(bg.bounds()), bg, penOf(backColor_), drawMode_);
            }
            QImage mask(w + fm.maxWidth(), h, QImage::Format_Grayscale8);
            mask.fill(0);
            {
                QPainter p(&mask);
                p.setRenderHint(QPainter::TextAntialiasing, false);
                p.setFont(font);
                p.setPen(Qt::white);
                p.drawText(0, fm.ascent(), line);
            }
            raster::Coverage cov(clientRect());
            raster::addMask(cov, mask, QPoint(x0, y));
            cov.normalize();
            changed |= raster::paint(writable(cov.bounds()), cov, penOf(foreColor_), drawMode_);
        }
        y += h;
    }
    currentX_ = 0;
    currentY_ = userY(y);
    imageChanged(changed);
}

double PictureBox::TextWidth(const QString& text) const
{
    const QFontMetrics fm(makeFont());
    int w = 0;
    for (const QString& line : textLines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    const int pw = clientPixels().width();
    return pw ? w * scaleWidth_ / pw : w * kTwipsPerPixel;
}

double PictureBox::TextHeight(const QString& text) const
{
    const QFontMetrics fm(makeFont());
    const int h = fm.height() * static_cast<int>(textLines(text).size());
    const int ph = clientPixels().height();
    return ph ? h * scaleHeight_ / ph : h * kTwipsPerPixel;
}

void PictureBox::PaintPicture(const QImage& pic, double x1, double y1, std::optional<double> w1,
                              std::optional<double> h1, std::optional<double> x2, std::optional<double> y2,
                              std::optional<double> w2, std::optional<double> h2, int opcode)
{
    if (pic.isNull())
        raise(err::InvalidPicture);
    if (!hasImage())
        return;
    const QImage src = asRgb32(pic);
    const double sx = scaleWidth_ ? clientPixels().width() / scaleWidth_ : 0;
    const double sy = scaleHeight_ ? clientPixels().height() / scaleHeight_ : 0;
    auto px = [](double v) { return static_cast<int>(roundHalfEven(std::clamp(v, -1.0e8, 1.0e8))); };

    const int dx = px(deviceX(x1)), dy = px(deviceY(y1));
    const int dw = w1 ? px(*w1 * sx) : src.width();
    const int dh = h1 ? px(*h1 * sy) : src.height();
    const int srcX = x2 ? px(*x2 * sx) : 0, srcY = y2 ? px(*y2 * sy) : 0;
    const int sw = w2 ? px(*w2 * sx) : src.width();
    const int sh = h2 ? px(*h2 * sy) : src.height();
    if (!dw || !dh || !sw || !sh)
        return;
    const bool flipH = (dw < 0) != (sw < 0), flipV = (dh < 0) != (sh < 0);
    const QRect destRect = QRect(QPoint(std::min(dx, dx + dw), std::min(dy, dy + dh)), QSize(std::abs(dw), std::abs(dh)));
    const QRect srcRect = QRect(QPoint(std::min(srcX, srcX + sw), std::min(srcY, srcY + sh)), QSize(std::abs(sw), std::abs(sh)));

    // An unscaled, unmirrored copy from inside the source reads the source's
    // rows as they are; anything else is made into a part of its own first.
    const bool direct = !flipH && !flipV && srcRect.size() == destRect.size() && src.rect().contains(srcRect);
    QImage part;
    if (!direct) {
        part = src.copy(srcRect); // outside the source reads as black
        if (part.size() != destRect.size())
            part = part.scaled(destRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (flipH || flipV)
            part = part.mirrored(flipH, flipV);
        part = asRgb32(part);
    }
    const QImage& from = direct ? src : part;
    const QPoint origin = direct ? srcRect.topLeft() : QPoint(0, 0);

    const QRect clip = destRect.intersected(clientRect());
    if (clip.isEmpty())
        return;
    const QRgb pat = penOf(fillColor_);
    // A plain copy covers the clip whole: an image shared with the undo
    // levels gets its own copy of the rest only.
    QImage& img = opcode == vbSrcCopy ? writableOver(clip) : writable(clip);
    // Both rows start at the clip's left edge, which lies inside each of them.
    const int w = clip.width(), partLeft = origin.x() + clip.left() - destRect.left();
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(img.scanLine(y)) + clip.left();
        const auto* s =
            reinterpret_cast<const QRgb*>(from.constScanLine(origin.y() + y - destRect.top())) + partLeft;
        if (opcode == vbSrcCopy) {
            // RGB32 pixels carry the alpha byte 0xFF already.
            std::copy_n(s, w, d);
        } else {
            for (int i = 0; i < w; ++i)
                d[i] = rop3(opcode, pat, s[i], d[i]);
        }
    }
    imageChanged(clip);
}

void PictureBox::setAcceptsDrops(bool v) { view_->setAcceptDrops(v); }

} // namespace platform
