#include "platform/label.h"

#include "platform/units.h"
#include "platform/view.h"

#include <QPainter>
#include <algorithm>

namespace platform {

Label::Label(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setPainter([this](QPainter& p, QWidget& w) {
        const QRect r = w.rect();
        if (backStyle_ == 1)
            p.fillRect(r, toQColor(backColor_));
        if (borderStyle_ == 1) {
            p.setPen(QColor(0, 0, 0));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setFont(w.font());
        p.setPen(toQColor(foreColor_));
        const int align = alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        QRect text = r.adjusted(1, 0, -1, 0);
        if (textBottom_ >= 0) {
            // The text is clipped to its rectangle: a height of whole lines
            // leaves out the line that would be cut.
            const int lines = std::max(0, twipsToPixels(textBottom_ - topTwips())) / p.fontMetrics().lineSpacing();
            text.setHeight(std::min(text.height(), lines * p.fontMetrics().lineSpacing()));
        }
        p.drawText(text, align | Qt::AlignTop | Qt::TextWordWrap, caption_);
    });
    view_->setFont(classicFont());
    attach(view_);
}

void Label::update() { view_->update(); }

void Label::setCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    update();
    if (Change)
        Change();
}

void Label::setForeColor(Colour c)
{
    foreColor_ = c;
    update();
}

void Label::setBackColor(Colour c)
{
    backColor_ = c;
    update();
}

void Label::setBackStyle(int s)
{
    backStyle_ = s;
    update();
}

void Label::setBorderStyle(int s)
{
    borderStyle_ = s;
    update();
}

void Label::setAlignment(int a)
{
    alignment_ = a;
    update();
}

void Label::setTextBottom(double containerTwips)
{
    textBottom_ = containerTwips;
    update();
}

void Label::setFont(const QString& name, double points, bool bold)
{
    fontName_ = name;
    fontSize_ = points;
    fontBold_ = bold;
    view_->setFont(classicFont(fontName_, fontSize_, fontBold_));
    update();
}

} // namespace platform
