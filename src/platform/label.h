#pragma once
#include "platform/colour.h"
#include "platform/control.h"

#include <QString>
#include <QTextLayout>
#include <functional>

namespace platform {

class ViewWidget;

// A label: a caption whose real changes run Change; transparent or opaque.
class Label : public Control {
public:
    Label(Container& parent, QString name, int index = -1);
    bool lightweight() const override { return true; }

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour c);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    int BackStyle() const { return backStyle_; } // 0 transparent, 1 opaque
    void setBackStyle(int s);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    int Alignment() const { return alignment_; } // 0 left, 1 right, 2 centre
    void setAlignment(int a);
    void setFont(const QString& name, double points, bool bold = false);
    // Not a classic property: the caption shows only the whole lines that end
    // above this height of the container (twips), so that a long text stops
    // cleanly above what lies under it. Negative: down to the label's bottom.
    void setTextBottom(double containerTwips);
    // Not a classic property: the caption is laid out one line every
    // lineHeight() pixels and shows only the lines that fit whole (set too
    // by setTextBottom).
    void setWholeLines(bool v);
    // Where the next line of the caption starts, in pixels: the font's line
    // spacing rounded up to whole pixels, as Qt lays out its lines.
    int lineHeight() const;
    // The tallest height of whole lines that is not over `twips`.
    double wholeLinesHeight(double twips) const;
    // How many lines the whole caption takes at the label's width.
    int captionLines() const;

    std::function<void()> Change;

private:
    void update();
    // Alignment as Qt's flag.
    int alignFlag() const;
    // The caption's lines in `layout` (made with the label's font and
    // widget), as many as fit in `room` pixels; how many there are.
    int layOutLines(QTextLayout& layout, int room) const;
    void setOpaque();
    ViewWidget* view_;
    QString caption_;
    Colour foreColor_ = kSysButtonText;
    Colour backColor_ = kSysButtonFace;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    int alignment_ = 0;
    QString fontName_;
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    double textBottom_ = -1;
    bool wholeLines_ = false;
};

} // namespace platform
