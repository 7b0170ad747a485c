#include "platform/picturebox.h"

#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/units.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <algorithm>

// The picture box is four files: the widget that shows it and the box's
// place, state and pointer (here); its scale (picturebox_scale.cpp); the
// picture and the persistent image it keeps (picturebox_image.cpp); the
// drawing primitives (picturebox_draw.cpp).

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
        const auto showPlain = [&](const QRect& r, const PixelState::Blank& plain) {
            p.fillRect(r, QColor::fromRgb(plain.fill));
            const QRect shown = r.intersected(QRect(QPoint(b, b), plain.shown));
            if (shown.isEmpty())
                return;
            if (plain.scale == 1) {
                p.drawImage(shown, plain.base, shown.translated(-b, -b));
                return;
            }
            // A magnified view: the part on show made as it will be made.
            QImage part(shown.size(), QImage::Format_RGB32);
            plain.write(part, shown.translated(-b, -b), QPoint(0, 0));
            p.drawImage(shown.topLeft(), part);
        };
        if (const auto& plain = box_.plainImage_) {
            showPlain(target, *plain);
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
                for (const QRect& r : unwritten)
                    showPlain(r.translated(b, b), *box_.imageState_->blank());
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

void PictureBox::repaintAll() { repaint(view_->rect()); }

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
    case MousePointer::Arrow: view_->setCursor(Qt::ArrowCursor); break;
    case MousePointer::Crosshair: view_->setCursor(Qt::CrossCursor); break;
    case MousePointer::IBeam: view_->setCursor(Qt::IBeamCursor); break;
    case MousePointer::Custom:
        if (mouseIcon_.isNull() || (mouseIcon_.hasAlphaChannel() && mouseIcon_.pixelColor(0, 0).alpha() == 0))
            view_->setCursor(Qt::BlankCursor);
        else
            view_->setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
        break;
    default: view_->unsetCursor(); break;
    }
}

void PictureBox::setAcceptsDrops(bool v) { view_->setAcceptDrops(v); }

} // namespace platform
