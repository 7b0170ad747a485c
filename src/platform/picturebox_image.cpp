// The picture box's picture and persistent image: made on demand, shared
// between boxes and undo levels, written through one door (writable).
#include "platform/picturebox.h"
#include "platform/picturebox_pixels.h"

#include "platform/image_pool.h"
#include "platform/units.h"

#include <algorithm>

namespace platform {

// --- pictures ------------------------------------------------------------------

QRgb PictureBox::backPixel() const { return penOf(backColor_); }

QImage PictureBox::Plain::make() const
{
    QImage img = recycledImage(size.width(), size.height());
    if (!img.isNull())
        write(img, img.rect());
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
    return {{backPixel(), base, base.size().boundedTo(size)}, size};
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
            plainImage_ = plainPicture_->resized(size);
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
        plainImage_ = plainImage_->resized(size);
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
    // A drawn image keeps what it shows, made at once: it is no longer plain.
    image_ = plainOver(size, image_).make();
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
    repaintAll();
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

// The picture becomes the same pixels as another box's picture or image,
// shared, not copied: its pixel state, its plain description, or its image.
void PictureBox::sharePicture(const PixelStateRef& state, const std::optional<Plain>& plain, const QImage& image)
{
    if (!state && !plain)
        return setPicture(image);
    ++generation_;
    pictureState_ = state;
    plainPicture_ = state ? std::nullopt : plain;
    picture_ = QImage();
    pictureChanged();
}

void PictureBox::setPicture(const PictureBox& from)
{
    if (&from == this)
        return pictureChanged();
    sharePicture(from.pictureState_, from.plainPicture_, from.picture_);
}

void PictureBox::setPictureFromImage(const PictureBox& from)
{
    if (&from == this)
        return commit();
    sharePicture(from.imageState_, from.plainImage_, from.image_);
}

void PictureBox::commit()
{
    // A drawn image is shared as a state, so that the boxes given this
    // picture (the undo levels) keep only what the next drawing changes.
    if (!imageState_ && !plainImage_ && !image_.isNull())
        adoptImage();
    // Below, the picture becomes what the image is, of the image's size: the
    // image, the size and what is shown stay as they are, so nothing is
    // repainted (the canvas commits on every press).
    if (imageState_) {
        // The picture shares the image's state: the next drawing keeps for
        // it only what it changes.
        pictureState_ = imageState_;
        picture_ = QImage();
        plainPicture_.reset();
        return;
    }
    if (!plainImage_)
        return setPicture(image_);
    // Still the back colour and the old picture: the picture stays plain too.
    plainPicture_ = plainImage_;
    picture_ = QImage();
    pictureState_.reset();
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
    repaintAll();
}

void PictureBox::showMagnified(const QImage& base, int factor)
{
    // Taken before the box lets go of its image: `base` may be that image,
    // whose pixels would go with it.
    const QImage from = asRgb32(base);
    ++generation_;
    image_ = QImage();
    imageState_.reset();
    const QSize size = clientPixels();
    Plain plain = plainOver(size, from);
    plain.scale = std::max(1, factor);
    plain.shown = (plain.base.size() * plain.scale).boundedTo(size);
    plainImage_ = plain;
    repaintAll();
}

void PictureBox::Cls()
{
    ++generation_;
    rebuildImage();
    currentX_ = 0;
    currentY_ = 0;
    repaintAll();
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
            QImage unwritten = recycledImage(plainImage_->size.width(), plainImage_->size.height(), false);
            if (!unwritten.isNull())
                imageState_ = PixelState::adoptBlank(std::move(unwritten), *plainImage_);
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

} // namespace platform
