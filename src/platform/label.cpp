/*
 * Draws a label's background, border and caption through a ViewWidget painter, and can lay the
 * caption out in whole lines. The painter reads the fields each time it runs, so every setter only
 * changes a field and asks for a repaint. With whole lines on, layOutLines places each line at a
 * multiple of lineHeight() and stops at the room left above the text bottom. captionLines runs the
 * same layout with unlimited room in order to count the lines.
 */
#include "platform/label.h"

#include "platform/units.h"
#include "platform/view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

Label::Label(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setPainter([this](QPainter& p, QWidget& w) {
        const QRect r = w.rect();
        // Only the opaque back style fills; a transparent label leaves what lies under it showing.
        if (backStyle_ == 1)
            p.fillRect(r, toQColor(backColor_));
        if (borderStyle_ == 1) {
            p.setPen(QColor(0, 0, 0));
            // The rectangle is one pixel smaller on the right and bottom, so its edges fall on the
            // widget's last pixels.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setFont(w.font());
        p.setPen(toQColor(foreColor_));
        // The text sits one pixel in from each side; layOutLines takes the same two pixels off the
        // line width.
        const QRect text = r.adjusted(1, 0, -1, 0);
        if (!wholeLines_) {
            p.drawText(text, alignFlag() | Qt::AlignTop | Qt::TextWordWrap, caption_);
            return;
        }
        int room = text.height();
        // The text bottom is in container twips, so the label's own top is taken off first; a
        // bottom above the label leaves no room and so no lines.
        if (textBottom_ >= 0)
            room = std::min(room, std::max(0, twipsToPixels(textBottom_ - topTwips())));
        QTextLayout layout(QString(), w.font(), &w);
        layOutLines(layout, room);
        layout.draw(&p, text.topLeft());
    });
    view_->setFont(classicFont());
    setOpaque();
    attach(view_);
}


void Label::update() { view_->update(); }

int Label::alignFlag() const
{
    return alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

int Label::layOutLines(QTextLayout& layout, int room) const
{
    // Each line at a whole multiple of the line height, so that a height of
    // whole lines ends between two lines, never through one.
    const int width = std::max(0, view_->width() - 2);
    const int pitch = lineHeight();
    QString shown = caption_;
    // A CR becomes a space and a LF becomes a line separator, so a CR LF pair gives one line
    // break.
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    QTextOption option{Qt::Alignment(alignFlag())};
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // A line is placed only if it fits whole: with a room of 50 and a pitch of 16, lines go at 0,
    // 16 and 32, and the next one, which would end at 64, is left out.
    for (int y = 0; y + pitch <= room; y += pitch, ++lines) {
        QTextLine line = layout.createLine();
        // An invalid line means the caption has run out of text.
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
    return lines;
}

int Label::captionLines() const
{
    // An empty caption counts as no lines.
    if (caption_.isEmpty())
        return 0;
    QTextLayout layout(QString(), view_->font(), view_);
    // Half of int's largest value is room enough for any caption, while y + pitch in the loop
    // cannot overflow.
    return layOutLines(layout, std::numeric_limits<int>::max() / 2);
}

void Label::setOpaque()
{
    // An opaque label paints all its pixels: what lies under it is not painted first.
    view_->setAttribute(Qt::WA_OpaquePaintEvent, backStyle_ == 1);
}

void Label::setCaption(const QString& c)
{
    // An equal caption runs neither Change nor a repaint.
    if (c == caption_)
        return;
    caption_ = c;
    update();
    if (Change)
        Change();
}

void Label::setForeColor(Colour c) { setAndRepaint(*view_, foreColor_, c); }
void Label::setBackColor(Colour c) { setAndRepaint(*view_, backColor_, c); }
void Label::setBackStyle(int s)
{
    setAndRepaint(*view_, backStyle_, s);
    // The opaque attribute follows the back style, so it is set again after the style changes.
    setOpaque();
}
void Label::setBorderStyle(int s) { setAndRepaint(*view_, borderStyle_, s); }
void Label::setAlignment(int a) { setAndRepaint(*view_, alignment_, a); }

void Label::setTextBottom(double containerTwips)
{
    textBottom_ = containerTwips;
    // Setting a text bottom also turns whole lines on.
    wholeLines_ = true;
    update();
}

void Label::setWholeLines(bool v) { setAndRepaint(*view_, wholeLines_, v); }

int Label::lineHeight() const { return static_cast<int>(std::ceil(QFontMetricsF(view_->font()).lineSpacing())); }

double Label::wholeLinesHeight(double twips) const
{
    // The height goes to whole pixels, then to whole lines, then back to twips. For example, 50
    // pixels with a line height of 16 gives 3 lines, or 48 pixels; a negative height gives 0.
    const int lines = std::max(0, static_cast<int>(std::floor(twips / kTwipsPerPixel)) / lineHeight());
    return lines * lineHeight() * double(kTwipsPerPixel);
}

void Label::setFont(const QString& name, double points, bool bold)
{
    // An unchanged font neither rebuilds the widget's font nor repaints.
    if (name == fontName_ && points == fontSize_ && bold == fontBold_)
        return;
    fontName_ = name;
    fontSize_ = points;
    fontBold_ = bold;
    view_->setFont(classicFont(fontName_, fontSize_, fontBold_));
    update();
}

} // namespace platform
