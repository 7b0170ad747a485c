#pragma once
// Text boxes, list boxes and image controls.
#include "platform/control.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace platform {

class ViewWidget;

// A text box: one line, or several with CR LF line breaks. Its widget is
// made when its container first shows.
class TextBox : public Control {
public:
    enum Lines { SingleLine, MultiLine };
    TextBox(Container& parent, QString name, Lines lines = MultiLine, int index = -1);

    QString Text() const { return text_; }
    void setText(const QString& t); // runs Change when the text really changes
    int SelStart() const { return selStart_; }
    void setSelStart(int v);
    int SelLength() const { return selLength_; }
    void setSelLength(int v);
    void setFont(const QString& name, double points, bool bold = false);
    // Locked: the user can read, select and scroll, not edit.
    bool Locked() const { return locked_; }
    void setLocked(bool v);
    // 0 none, 1 horizontal, 2 vertical, 3 both; a bar that is on always shows.
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int v);

    std::function<void()> Change;

private:
    QWidget* makeView() override;
    void syncSelection();
    void takeWidgetSelection();
    void syncText();
    void syncLook();
    Lines lines_;
    QPlainTextEdit* multi_ = nullptr;
    QLineEdit* single_ = nullptr;
    QString text_;
    QString fontName_;
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    bool locked_ = false;
    int scrollBars_ = -1; // -1: as the widget likes (as needed)
    int selStart_ = 0, selLength_ = 0;
    bool syncing_ = false;
};

// The entries and the selection that list boxes and drop-down lists share;
// the view shows them, and is made when the container first shows.
// Selecting another entry runs Click.
class ItemList : public Control {
public:
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const
    {
        fresh();
        return static_cast<int>(items_.size());
    }
    // An index outside the list is refused with a run-time error.
    QString List(int i) const;
    int ListIndex() const
    {
        fresh();
        return index_;
    }
    void setListIndex(int i);
    // The selected item, empty when none is selected.
    QString Text() const
    {
        fresh();
        return index_ >= 0 ? items_[index_] : QString();
    }

protected:
    using Control::Control;
    // Selects entry i without running Click (a list refreshed by code).
    void restoreIndex(int i);
    // The user chose row i in the view.
    void viewChose(int row);
    // Fills a view just made with the entries and the selection.
    void fillView();
    // Lists that read the disk (drives, folders, files) read it when their
    // entries are next used, or at once while they have a view: a hidden
    // panel reads nothing until it is shown or its list is read.
    void refillLater();
    void refillNow();
    void fresh() const
    {
        if (stale_)
            const_cast<ItemList*>(this)->refillNow();
    }
    bool stale() const { return stale_; }
    // Reads the entries (Clear, AddItem); the lists that read the disk say how.
    virtual void refill() {}

private:
    virtual void viewAdd(const QString& item) = 0;
    virtual void viewClear() = 0;
    virtual void viewSelect(int i) = 0;
    QStringList items_;
    int index_ = -1;
    bool syncing_ = false;
    bool stale_ = false;
};

// A list box. Its MouseDown comes after the press has selected an item, so a
// handler reads the item just clicked.
class ListBox : public ItemList {
public:
    ListBox(Container& parent, QString name, int index = -1);
    bool relaysPress() const override { return false; }

protected:
    QListWidget* view_ = nullptr;

private:
    QWidget* makeView() override;
    void viewAdd(const QString& item) override;
    void viewClear() override;
    void viewSelect(int i) override;
};

// A drop-down list of fixed entries.
class ComboBox : public ItemList {
public:
    ComboBox(Container& parent, QString name, int index = -1);

protected:
    QComboBox* view_ = nullptr;

private:
    QWidget* makeView() override;
    void viewAdd(const QString& item) override;
    void viewClear() override;
    void viewSelect(int i) override;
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



} // namespace platform
