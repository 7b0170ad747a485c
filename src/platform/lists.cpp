#include "platform/lists.h"

#include "platform/errors.h"
#include "platform/view.h"

#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform {

TextBox::TextBox(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new QPlainTextEdit)
{
    view_->setFont(classicFont());
    QObject::connect(view_, &QPlainTextEdit::textChanged, view_, [this] {
        if (syncing_)
            return;
        AtEventBoundary([&] { setText(view_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))); });
    });
    QObject::connect(view_, &QPlainTextEdit::cursorPositionChanged, view_, [this] {
        if (syncing_)
            return;
        const QTextCursor c = view_->textCursor();
        selStart_ = c.selectionStart();
        selLength_ = c.selectionEnd() - c.selectionStart();
    });
    attach(view_);
}

void TextBox::setText(const QString& t)
{
    if (t == text_)
        return;
    text_ = t;
    QString shown = t;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (view_->toPlainText() != shown) {
        syncing_ = true;
        view_->setPlainText(shown);
        syncing_ = false;
    }
    selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
    selLength_ = 0;
    if (Change)
        Change();
}

void TextBox::setSelStart(int v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    selStart_ = std::min<int>(v, static_cast<int>(text_.size()));
    selLength_ = 0;
    syncSelection();
}

void TextBox::setSelLength(int v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    selLength_ = std::min<int>(v, static_cast<int>(text_.size()) - selStart_);
    syncSelection();
}

void TextBox::syncSelection()
{
    syncing_ = true;
    QTextCursor c = view_->textCursor();
    // The widget counts a CR LF as one character.
    auto toWidget = [this](int i) { return i - static_cast<int>(text_.left(i).count(QStringLiteral("\r\n"))); };
    c.setPosition(toWidget(selStart_));
    c.setPosition(toWidget(selStart_ + selLength_), QTextCursor::KeepAnchor);
    view_->setTextCursor(c);
    syncing_ = false;
}

void TextBox::setFont(const QString& name, double points, bool bold) { view_->setFont(classicFont(name, points, bold)); }

ListBox::ListBox(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new QListWidget)
{
    view_->setFont(classicFont());
    QObject::connect(view_, &QListWidget::currentRowChanged, view_, [this](int row) {
        if (syncing_)
            return;
        AtEventBoundary([&] { setListIndex(row); });
    });
    attach(view_);
}

void ListBox::AddItem(const QString& item)
{
    items_ << item;
    syncing_ = true;
    view_->addItem(item);
    syncing_ = false;
}

void ListBox::Clear()
{
    items_.clear();
    index_ = -1;
    syncing_ = true;
    view_->clear();
    syncing_ = false;
}

QString ListBox::List(int i) const
{
    if (i < 0 || i >= items_.size())
        raise(err::InvalidPropertyValue);
    return items_[i];
}

void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= items_.size())
        raise(err::InvalidPropertyValue);
    if (i == index_)
        return;
    index_ = i;
    syncing_ = true;
    view_->setCurrentRow(i);
    syncing_ = false;
    if (Click)
        Click();
}

ImageBox::ImageBox(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setPainter([this](QPainter& p, QWidget& w) {
        if (picture_.isNull())
            return;
        if (stretch_)
            p.drawImage(w.rect(), picture_);
        else
            p.drawImage(0, 0, picture_);
    });
    attach(view_);
}

void ImageBox::setPicture(const QImage& p)
{
    picture_ = p;
    view_->update();
}

void ImageBox::setStretch(bool v)
{
    stretch_ = v;
    view_->update();
}

void ImageBox::Refresh() { view_->repaint(); }

} // namespace platform

namespace platform {

FileListBox::FileListBox(Container& parent, QString name, int index) : ListBox(parent, std::move(name), index)
{
    path_ = QDir::currentPath();
}

void FileListBox::setPath(const QString& p)
{
    path_ = p;
    Refresh();
}

void FileListBox::setPattern(const QString& p)
{
    pattern_ = p;
    Refresh();
}

void FileListBox::Refresh()
{
    Clear();
    QDir dir(path_);
    const QStringList filters = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const auto entries = dir.entryList(filters, QDir::Files | QDir::NoDotAndDotDot,
                                       QDir::Name | QDir::IgnoreCase);
    for (const QString& e : entries)
        AddItem(e);
}

} // namespace platform
