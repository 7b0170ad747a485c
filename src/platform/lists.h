#pragma once
// Text boxes, list boxes and image controls.
#include "platform/control.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QListWidget;
class QPlainTextEdit;

namespace platform {

class ViewWidget;

class TextBox : public Control {
public:
    TextBox(Container& parent, QString name, int index = -1);

    QString Text() const { return text_; }
    void setText(const QString& t); // runs Change when the text really changes
    int SelStart() const { return selStart_; }
    void setSelStart(int v);
    int SelLength() const { return selLength_; }
    void setSelLength(int v);
    void setFont(const QString& name, double points, bool bold = false);

    std::function<void()> Change;

private:
    void syncSelection();
    QPlainTextEdit* view_;
    QString text_;
    int selStart_ = 0, selLength_ = 0;
    bool syncing_ = false;
};

class ListBox : public Control {
public:
    ListBox(Container& parent, QString name, int index = -1);

    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    // An index outside the list is refused with a run-time error.
    QString List(int i) const;
    int ListIndex() const { return index_; }
    // Selecting another item runs Click.
    void setListIndex(int i);

private:
    QListWidget* view_;
    QStringList items_;
    int index_ = -1;
    bool syncing_ = false;
};

// An image control: shows its picture, stretched to its size when Stretch is set.
class ImageBox : public Control {
public:
    ImageBox(Container& parent, QString name, int index = -1);
    bool lightweight() const override { return true; }

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& p);
    bool Stretch() const { return stretch_; }
    void setStretch(bool v);
    void Refresh();

private:
    ViewWidget* view_;
    QImage picture_;
    bool stretch_ = false;
};

// A list of the files of one folder whose names match a pattern such as
// "*.bmp" (case-insensitive; several patterns separated by ";").
class FileListBox : public ListBox {
public:
    FileListBox(Container& parent, QString name, int index = -1);

    const QString& Path() const { return path_; }
    void setPath(const QString& p);
    const QString& Pattern() const { return pattern_; }
    void setPattern(const QString& p);
    QString FileName() const { return ListIndex() >= 0 ? List(ListIndex()) : QString(); }
    void Refresh();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace platform
