#pragma once
#include "platform/colour.h"
#include "platform/control.h"

#include <QString>

namespace platform {

class ViewWidget;

// A frame: a container with an optional border and caption. Hiding a frame
// hides everything in it, whatever the children's own Visible.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, QString name, int index = -1);

    QWidget* clientWidget() const override;
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    void Refresh();

private:
    ViewWidget* view_;
    QString caption_;
    int borderStyle_ = 1;
    Colour backColor_ = kSysButtonFace;
};

} // namespace platform
