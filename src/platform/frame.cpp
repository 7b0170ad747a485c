/*
 * Paints a frame's client area through its view widget's painter: the back colour fills it, and
 * border style 1 adds a group box outline with the caption over it. Each setter stores its value
 * and queues a repaint, while Refresh repaints at once.
 */
#include "platform/frame.h"

#include "platform/view.h"

#include <QPainter>

namespace platform {

Frame::Frame(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setPainter([this](QPainter& p, QWidget& w) {
        p.fillRect(w.rect(), toQColor(backColor_));
        if (borderStyle_ == 1) {
            // A group box: the outline below the caption's middle, the caption over it.
            const QColor c = toQColor(backColor_);
            p.setFont(w.font());
            // With a font 12 pixels high, the outline starts 6 pixels down, through the caption's
            // middle.
            const int captionHalf = p.fontMetrics().height() / 2;
            p.setPen(c.darker(150));
            p.drawRect(w.rect().adjusted(0, captionHalf, -1, -1));
            if (!caption_.isEmpty()) {
                const int width = p.fontMetrics().horizontalAdvance(caption_);
                // The back colour spans 2 pixels either side of the text drawn at x 8, breaking
                // the outline under the caption.
                p.fillRect(QRect(6, 0, width + 4, p.fontMetrics().height()), c);
                p.setPen(toQColor(kSysButtonText));
                p.drawText(8, p.fontMetrics().ascent(), caption_);
            }
        }
    });
    view_->setFont(classicFont());
    attach(view_);
}

QWidget* Frame::clientWidget() const { return view_; }

void Frame::setCaption(const QString& c)
{
    caption_ = c;
    view_->update();
}

void Frame::setBorderStyle(int s)
{
    borderStyle_ = s;
    view_->update();
}

void Frame::setBackColor(Colour c)
{
    backColor_ = c;
    view_->update();
}

void Frame::Refresh() { view_->repaint(); }

} // namespace platform
