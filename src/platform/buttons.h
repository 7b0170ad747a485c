#pragma once
// Check boxes, option buttons and command buttons.
#include "platform/colour.h"
#include "platform/control.h"

#include <QImage>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {

// Click runs on every real change of Value, from code too.
class CheckBox : public Control {
public:
    CheckBox(Container& parent, QString name, int index = -1);

    int Value() const { return value_; } // 0 clear, 1 checked, 2 grey
    void setValue(int v);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    void setForeColor(Colour c);
    void setBackColor(Colour c);

private:
    void syncView();
    QWidget* view_;
    QCheckBox* box_;
    QLabel* label_;
    int value_ = 0;
    QString caption_;
    Colour foreColor_ = kSysButtonText;
    Colour backColor_ = kSysButtonFace;
};

// Option buttons of one container form a group: choosing one clears the
// others and runs Click once, for the one chosen.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, QString name, int index = -1);

    bool Value() const { return value_; }
    void setValue(bool v);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // A picture makes it a picture button: the picture centred on a button
    // face that stays pressed in while the option is chosen.
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& p);

private:
    QRadioButton* view_;
    bool value_ = false;
    QString caption_;
    QImage picture_;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, QString name, int index = -1);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // A graphical button shows its picture at the picture's own size.
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& icon);
    // What a user's click does.
    void press();

private:
    QPushButton* view_;
    QString caption_;
    QImage picture_;
};

} // namespace platform
