#pragma once
// A picture box: a committed Picture (may be empty) and a persistent Image
// that every primitive draws into; a user scale that mouse events and
// primitives use; and the pen, fill and font state of the classic kit.
// Child controls are placed in the box's current scale.
#include "platform/colour.h"
#include "platform/control.h"
#include "platform/pixel_state.h"
#include "platform/style_constants.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class PictureView;

class PictureBox : public Control, public Container {
public:
    enum class Box { None, B, BF };
    enum Scale { User = 0, Twips = 1, Pixels = 3 };

    PictureBox(Container& parent, QString name, int index = -1);
    ~PictureBox() override;

    // Container: children are placed in this box's scale.
    QWidget* clientWidget() const override;
    double toTwipsX(double u) const override;
    double toTwipsY(double u) const override;
    double fromTwipsX(double t) const override;
    double fromTwipsY(double t) const override;
    double toTwipsW(double u) const override;
    double toTwipsH(double u) const override;
    double fromTwipsW(double t) const override;
    double fromTwipsH(double t) const override;

    // --- pictures
    const QImage& Picture() const;
    // The image is reset to the back colour with the picture at its top-left;
    // an AutoSize box first takes the picture's size.
    void setPicture(const QImage& pic);
    // Picture = from.Picture, without making a picture that is still plain,
    // and sharing the state the other box keeps, so that drawing on either
    // afterwards copies only what it changes.
    void setPicture(const PictureBox& from);
    // Picture = from.Image, in the same way.
    void setPictureFromImage(const PictureBox& from);
    const QImage& Image() const;
    // Whether the image is still only its picture on the back colour, as Cls
    // leaves it, not yet read or drawn on.
    bool ImageIsPlain() const { return plainImage_.has_value(); }
    // Picture = Image.
    void commit();
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    int BorderStyle() const { return border_ ? 1 : 0; }
    void setBorderStyle(int v);
    // Back to the picture, or to the back colour when there is none.
    void Cls();
    // Not a classic method: the image becomes `base` magnified `factor`
    // times on the back colour, described, not made: it is shown from the
    // description and written tile by tile as it is drawn on or read, so a
    // large magnified view costs what is on show.
    void showMagnified(const QImage& base, int factor);
    // Changes whenever what the box shows is replaced as a whole: another
    // picture, Cls or a new back colour, a new size. Drawing on the image and
    // committing it leave it as it is. A drawing that lets events run while
    // it waits checks it to stop when its target was cleared under it.
    std::uint64_t Generation() const { return generation_; }

    // Direct pixel access for the kit's pixel helpers, everything in
    // `changing` (device pixels; all of the image when not given) about to
    // be changed; report what changed.
    QImage& imageForWriting(std::optional<QRect> changing = std::nullopt) { return writable(changing); }
    // The same, every pixel of `overwritten` about to be written: a blank
    // image is not filled there first.
    QImage& imageForOverwriting(const QRect& overwritten) { return writableOver(overwritten); }
    // One pixel of the image, device pixels inside it.
    QRgb devicePixel(int x, int y) const;
    void imageChanged(const QRect& deviceRect);

    // --- colours, pen, fill, text
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c); // erases the drawing, as the classic kit did
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour c) { foreColor_ = c; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int w);
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int m);
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int s);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    Colour FillColor() const { return fillColor_; }
    void setFillColor(Colour c) { fillColor_ = c; }
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool v) { fontTransparent_ = v; }
    const QString& FontName() const { return fontName_; }
    void setFontName(const QString& n) { fontName_ = n; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double s);
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool v) { fontBold_ = v; }
    bool FontItalic() const { return fontItalic_; }
    void setFontItalic(bool v) { fontItalic_ = v; }
    bool FontUnderline() const { return fontUnderline_; }
    void setFontUnderline(bool v) { fontUnderline_ = v; }
    double CurrentX() const { return currentX_; }
    void setCurrentX(double v) { currentX_ = v; }
    double CurrentY() const { return currentY_; }
    void setCurrentY(double v) { currentY_ = v; }

    // --- scale
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int m);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);

    // --- pointer: one of MousePointer's values; Custom shows the MouseIcon
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    const QImage& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QImage& icon);

    // --- primitives (user units)
    void Line(double x1, double y1, double x2, double y2, std::optional<Colour> c = {}, Box box = Box::None);
    void Circle(double x, double y, double r, std::optional<Colour> c = {}, std::optional<double> start = {},
                std::optional<double> end = {}, std::optional<double> aspect = {});
    void PSet(double x, double y, std::optional<Colour> c = {});
    // The colour at a point, -1 outside the picture.
    Colour Point(double x, double y) const;
    void Print(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Copies (part of) a picture, stretched; a negative width or height
    // mirrors. Source coordinates are in this box's scale.
    void PaintPicture(const QImage& pic, double x1, double y1, std::optional<double> w1 = {},
                      std::optional<double> h1 = {}, std::optional<double> x2 = {}, std::optional<double> y2 = {},
                      std::optional<double> w2 = {}, std::optional<double> h2 = {}, int opcode = RasterOp::SrcCopy);
    void Refresh();

    // --- mapping between user units and device pixels
    int pixelWidth() const { return imageSize().width(); }
    int pixelHeight() const { return imageSize().height(); }
    double deviceX(double x) const;
    double deviceY(double y) const;
    QPoint devicePoint(double x, double y) const;
    // The pixels a rectangle in user units covers: from its top-left corner's
    // pixel up to, not including, its bottom-right corner's.
    QRect deviceRect(double x, double y, double width, double height) const;
    double userX(double px) const;
    double userY(double py) const;
    QPointF mouseToUser(QPointF px) const override;

    // --- events beyond the mouse
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> GotFocus, LostFocus;
    std::function<void(const QStringList& files)> OLEDragDrop;
    void setAcceptsDrops(bool v);

protected:
    void geometryChanged(bool sizeChanged) override;

private:
    friend class PictureView;
    int borderPx() const { return border_ ? 2 : 0; }
    // The image to draw on, everything in `changing` (the whole image when
    // not given) about to be changed: only that part is kept for the boxes
    // that share the image's state.
    QImage& writable(std::optional<QRect> changing);
    // The image to draw on where all of `overwritten` is about to be
    // replaced: a blank image is not filled there first.
    QImage& writableOver(const QRect& overwritten);
    double emptyUnitsPerTwip() const;
    QSize clientPixels() const;
    double clientTwipsW() const;
    double clientTwipsH() const;
    void resizeImage();
    void rebuildImage();
    void refreshScaleFromSize();
    QFont makeFont() const;
    QRect clientRect() const { return QRect(QPoint(0, 0), imageSize()); }
    QRgb backPixel() const;

    // A picture or image not made yet: the fill with the top-left part
    // `shown` of base on it. Pictures and images are made only when
    // something reads them or draws on them, so a box that is resized again
    // and again, or never drawn on, costs no memory until then. The copies
    // of one plain picture (the image, other boxes given the picture) share
    // what is made of it, as they would share a picture.
    struct Plain : PixelState::Blank {
        QSize size;
        std::shared_ptr<QImage> made = std::make_shared<QImage>();
        QImage make() const;
        const QImage& get() const;
        // The same fill and picture over another size, not made.
        Plain resized(QSize to) const { return {{fill, base, shown.boundedTo(to), scale}, to}; }
    };
    // This box's back colour with the top-left of base on it.
    Plain plainOver(QSize size, const QImage& base) const;
    QSize imageSize() const
    {
        return plainImage_ ? plainImage_->size : imageState_ ? imageState_->size() : image_.size();
    }
    bool hasImage() const { return plainImage_ || imageState_ || !image_.isNull(); }
    QSize pictureSize() const
    {
        return plainPicture_ ? plainPicture_->size : pictureState_ ? pictureState_->size() : picture_.size();
    }
    bool hasPicture() const { return plainPicture_ || pictureState_ || !picture_.isNull(); }
    // The image as a plain picture, its state given up.
    void imageFromState();
    // The image, a plain picture, becomes a state of pixels.
    void adoptImage();
    void makeImage() const;
    void makePicture() const;
    // After a new picture: the AutoSize size and the image.
    void pictureChanged();
    void repaint(const QRect& r);
    // The whole box, border included.
    void repaintAll();
    void sharePicture(const PixelStateRef& state, const std::optional<Plain>& plain, const QImage& image);
    void flushRepaint();
    void applyCursor();

    PictureView* view_;
    // Changed since the last update, in widget pixels.
    QRect dirty_;
    mutable QImage picture_;
    mutable std::optional<Plain> plainPicture_;
    mutable QImage image_;
    mutable std::optional<Plain> plainImage_;
    // A picture or image shared as a state of pixels that a box draws on
    // (see PixelState); then the QImage and the Plain above are empty.
    PixelStateRef pictureState_;
    PixelStateRef imageState_;
    std::uint64_t generation_ = 0;
    bool autoSize_ = false;
    bool border_ = false;
    Colour backColor_ = kSysButtonFace;
    Colour foreColor_ = 0;
    int drawWidth_ = 1;
    int drawMode_ = DrawMode::CopyPen;
    int drawStyle_ = PenStyle::Solid;
    int fillStyle_ = FillStyle::Transparent;
    Colour fillColor_ = 0;
    bool fontTransparent_ = true;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
    double currentX_ = 0, currentY_ = 0;
    int scaleMode_ = Twips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    int mousePointer_ = MousePointer::Default;
    QImage mouseIcon_;
};

} // namespace platform
