/*
 * Gives text boxes, list boxes, drop-down lists and image controls a model that lives apart from
 * the Qt widget showing it. The text, the entries and the selection are kept in fields, and the
 * widget is made in makeView when the container first shows, then filled from those fields. Code
 * changes reach the widget through the sync and view methods under a syncing_ flag, so the
 * widget's signals fired by those changes are not taken for user actions. User edits and choices
 * run through AtEventBoundary into setText or setListIndex, which run Change or Click. An ItemList
 * marked stale rereads its entries before any of them is used.
 */
#include "platform/lists.h"

#include "platform/errors.h"
#include "platform/view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A double-click on a text box whose DblClick is handled is the handler's
// alone: the box selects no word of its own, so nothing is left selected
// after a handler that keeps the text.
class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(const TextBox& box) : box_(box) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // Accepting the event without calling the base handler keeps Qt from selecting the word
        // under the pointer.
        if (box_.DblClick)
            e->accept();
        else
            QPlainTextEdit::mouseDoubleClickEvent(e);
    }

    // Qt's paste reads the first offered format without asking whether there
    // is one, and a clipboard whose owner has ended offers none.
    void insertFromMimeData(const QMimeData* source) override
    {
        // A clipboard offering no format pastes nothing.
        if (!source->formats().isEmpty())
            QPlainTextEdit::insertFromMimeData(source);
    }

private:
    const TextBox& box_;
};

class SingleLineEdit : public QLineEdit {
public:
    explicit SingleLineEdit(const TextBox& box) : box_(box) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (box_.DblClick)
            e->accept();
        else
            QLineEdit::mouseDoubleClickEvent(e);
    }

private:
    const TextBox& box_;
};
} // namespace

TextBox::TextBox(Container& parent, QString name, Lines lines, int index)
    : Control(parent, std::move(name), index), lines_(lines)
{
    attachWhenShown();
}

QWidget* TextBox::makeView()
{
    QWidget* view = nullptr;
    if (lines_ == MultiLine) {
        multi_ = new MultiLineEdit(*this);
        view = multi_;
        // Edits made while syncText fills the widget are skipped; the user's LF breaks are stored
        // as CR LF, so "a\nb" is kept as "a\r\nb".
        QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
            if (syncing_)
                return;
            AtEventBoundary({&Name(), "Change"}, [&] { setText(multi_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))); });
        });
        QObject::connect(multi_, &QPlainTextEdit::cursorPositionChanged, multi_, [this] {
            if (syncing_)
                return;
            // The selection is taken as the widget's cursor reports it.
            const QTextCursor c = multi_->textCursor();
            selStart_ = c.selectionStart();
            selLength_ = c.selectionEnd() - c.selectionStart();
        });
    } else {
        single_ = new SingleLineEdit(*this);
        view = single_;
        // textEdited comes only from user edits, so no syncing_ check is needed here.
        QObject::connect(single_, &QLineEdit::textEdited, single_, [this](const QString& t) {
            AtEventBoundary({&Name(), "Change"}, [&] { setText(t); });
        });
        // The selection the user makes is the box's.
        QObject::connect(single_, &QLineEdit::selectionChanged, single_, [this] { takeWidgetSelection(); });
        QObject::connect(single_, &QLineEdit::cursorPositionChanged, single_, [this] { takeWidgetSelection(); });
    }
    // The font fields may have been set by setFont before the widget existed.
    view->setFont(classicFont(fontName_, fontSize_, fontBold_));
    // The text is pushed before the selection, because the selection's positions must lie inside
    // the shown text.
    syncLook();
    syncText();
    syncSelection();
    return view;
}

void TextBox::setLocked(bool v)
{
    locked_ = v;
    syncLook();
}

void TextBox::setScrollBars(int v)
{
    // Any value outside 0 to 3 is refused with a run-time error; -1 exists only as the initial
    // value.
    if (v < 0 || v > 3)
        raise(err::InvalidPropertyValue);
    scrollBars_ = v;
    syncLook();
}

void TextBox::syncLook()
{
    if (single_)
        single_->setReadOnly(locked_);
    if (!multi_)
        return;
    multi_->setReadOnly(locked_);
    // At -1 the widget keeps Qt's own scroll bar policies.
    if (scrollBars_ < 0)
        return;
    // Bit 1 is the horizontal bar and bit 2 the vertical one: 3 turns both on for good, and 0
    // turns both off.
    const auto policy = [&](int bit) { return (scrollBars_ & bit) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    multi_->setHorizontalScrollBarPolicy(policy(1));
    multi_->setVerticalScrollBarPolicy(policy(2));
    // Without a horizontal bar the lines wrap at the box's width.
    multi_->setLineWrapMode((scrollBars_ & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::syncText()
{
    // Without a widget there is nothing to update; makeView pushes the text once the widget
    // exists.
    if (!multi_ && !single_)
        return;
    syncing_ = true;
    if (multi_) {
        QString shown = text_;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Equal text is not set again, because setting it would move the cursor and clear the
        // widget's undo history.
        if (multi_->toPlainText() != shown)
            multi_->setPlainText(shown);
    } else if (single_->text() != text_) {
        single_->setText(text_);
    }
    syncing_ = false;
}

void TextBox::setText(const QString& t)
{
    if (t == text_)
        return;
    text_ = t;
    syncText();
    // A new text keeps the selection start at most at its length and clears the length: a start of
    // 10 on a new 4-character text becomes 4.
    selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
    selLength_ = 0;
    if (Change)
        Change();
}

void TextBox::setSelStart(int v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    // A start past the end goes to the end: 50 on a 20-character text gives 20.
    selStart_ = std::min<int>(v, static_cast<int>(text_.size()));
    selLength_ = 0;
    syncSelection();
}

void TextBox::setSelLength(int v)
{
    if (v < 0)
        raise(err::InvalidPropertyValue);
    // The length is cut to what follows the start: with a text of 20, a start of 15 and a length
    // of 10, the length becomes 5.
    selLength_ = std::min<int>(v, static_cast<int>(text_.size()) - selStart_);
    syncSelection();
}

void TextBox::syncSelection()
{
    if (!multi_ && !single_)
        return;
    syncing_ = true;
    // The widget counts a CR LF as one character.
    auto toWidget = [this](int i) { return i - static_cast<int>(text_.left(i).count(QStringLiteral("\r\n"))); };
    if (multi_) {
        QTextCursor c = multi_->textCursor();
        c.setPosition(toWidget(selStart_));
        c.setPosition(toWidget(selStart_ + selLength_), QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    } else {
        single_->setSelection(selStart_, selLength_);
    }
    syncing_ = false;
}

void TextBox::takeWidgetSelection()
{
    // Selection changes made by syncSelection or syncText are ignored.
    if (syncing_ || !single_)
        return;
    const bool any = single_->hasSelectedText();
    // With nothing selected, the start is the cursor and the length is 0.
    selStart_ = any ? single_->selectionStart() : single_->cursorPosition();
    selLength_ = any ? single_->selectionLength() : 0;
}

void TextBox::setFont(const QString& name, double points, bool bold)
{
    fontName_ = name;
    fontSize_ = points;
    fontBold_ = bold;
    // Before the box is first shown, the font is applied in makeView.
    if (widget())
        widget()->setFont(classicFont(name, points, bold));
}

namespace {
// Reports a press to the list's MouseDown once the press has selected its
// item: with either button, as the classic list box, whatever the view makes
// of the button and the keys held (Ctrl on the chosen entry would clear it).
class ListView : public QListWidget {
public:
    explicit ListView(ListBox& list) : list_(list) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // An empty row (-1) means the press missed every entry.
        const int row = indexAt(e->position().toPoint()).row();
        QListWidget::mousePressEvent(e);
        // The pressed row is selected again if the press left it unselected, as a Ctrl press does,
        // or left another row current.
        if (row >= 0 && (currentRow() != row || !item(row)->isSelected()))
            setCurrentRow(row);
        if (list_.MouseDown) {
            // The press position goes to whole pixels before mouseToUser converts it to the user's
            // units.
            const QPointF u = list_.mouseToUser(QPointF(std::floor(e->position().x()), std::floor(e->position().y())));
            const int b = buttonCode(e->button()), s = shiftCode(e->modifiers());
            AtEventBoundary({&list_.Name(), "MouseDown"}, [&] { list_.MouseDown(b, s, float(u.x()), float(u.y())); });
        }
    }

    // Qt's view makes its first entry current when it takes the keyboard
    // with none chosen; a classic list box chooses nothing by taking it.
    void focusInEvent(QFocusEvent* e) override
    {
        // A current index is set only when there is none.
        if (!currentIndex().isValid())
            setCurrentIndex(QModelIndex());
        QListWidget::focusInEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QListWidget::mouseReleaseEvent(e);
        // A classic list box keeps its chosen entry chosen.
        if (QListWidgetItem* chosen = currentItem(); chosen && !chosen->isSelected())
            chosen->setSelected(true);
    }

    // An entry cut at the right edge shows whole in the tooltip; elsewhere
    // the list's own tooltip shows.
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return QListWidget::viewportEvent(e);
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = tipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        // The tooltip event counts as handled, so the base view shows no tip of its own.
        return true;
    }

private:
    QString tipAt(QPoint pos) const
    {
        if (QListWidgetItem* entry = itemAt(pos)) {
            const QRect shown = visualItemRect(entry);
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            option.rect = shown;
            option.text = entry->text();
            option.features |= QStyleOptionViewItem::HasDisplay;
            // The text room comes from the style as it lays out the entry. The visible room ends
            // at the earlier of its right edge and the viewport's: with a left of 4, a right of
            // 200 and a viewport 150 wide, 146 pixels show, so a text needing 160 gets a tip.
            const QRect room = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
            const int needs = fontMetrics().horizontalAdvance(entry->text());
            if (needs > std::min(room.right(), viewport()->width() - 1) - room.left() + 1)
                return entry->text();
        }
        // The list's own tooltip can be empty, in which case any shown tip is hidden.
        return toolTip();
    }

    ListBox& list_;
};
} // namespace

void ItemList::AddItem(const QString& item)
{
    // A stale list rereads its entries first, so the new item lands after them.
    fresh();
    items_ << item;
    // Adding a row can change the view's current row, and syncing_ keeps that change from being
    // taken as a user choice.
    syncing_ = true;
    viewAdd(item);
    syncing_ = false;
}

void ItemList::Clear()
{
    fresh();
    items_.clear();
    // Clearing drops the selection without running Click.
    index_ = -1;
    syncing_ = true;
    viewClear();
    syncing_ = false;
}

QString ItemList::List(int i) const
{
    fresh();
    if (i < 0 || i >= items_.size())
        raise(err::InvalidPropertyValue);
    return items_[i];
}

void ItemList::restoreIndex(int i)
{
    index_ = i;
    syncing_ = true;
    viewSelect(i);
    syncing_ = false;
}

void ItemList::setListIndex(int i)
{
    fresh();
    // -1 is allowed and means no entry is selected.
    if (i < -1 || i >= items_.size())
        raise(err::InvalidPropertyValue);
    // Choosing the entry already selected runs no Click.
    if (i == index_)
        return;
    restoreIndex(i);
    if (Click)
        Click();
}

void ItemList::refillLater()
{
    // With a view the entries are reread now; without one they are reread when next used.
    if (widget())
        refillNow();
    else
        stale_ = true;
}

void ItemList::refillNow()
{
    // stale_ is cleared before refill, because refill's Clear and AddItem call fresh again and
    // would otherwise read the disk anew.
    stale_ = false;
    refill();
}

void ItemList::fillView()
{
    syncing_ = true;
    for (const QString& item : items_)
        viewAdd(item);
    // The selection is set after every entry is in the view, so its row exists.
    viewSelect(index_);
    syncing_ = false;
}

void ItemList::viewChose(int row)
{
    // Changes the view reports while code fills or selects it are not user choices.
    if (syncing_)
        return;
    // The choice goes through setListIndex, so the index, the view and Click all follow it.
    AtEventBoundary({&Name(), "Click"}, [&] { setListIndex(row); });
}

ListBox::ListBox(Container& parent, QString name, int index) : ItemList(parent, std::move(name), index)
{
    attachWhenShown();
}

QWidget* ListBox::makeView()
{
    // A stale list rereads its entries before fillView copies them into the new view.
    fresh();
    view_ = new ListView(*this);
    view_->setFont(classicFont());
    // As the classic list box: no horizontal scroll bar; a long entry is cut
    // at the right edge.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setTextElideMode(Qt::ElideNone);
    fillView();
    QObject::connect(view_, &QListWidget::currentRowChanged, view_, [this](int row) { viewChose(row); });
    return view_;
}

void ListBox::viewAdd(const QString& item)
{
    if (view_)
        view_->addItem(item);
}
void ListBox::viewClear()
{
    if (view_)
        view_->clear();
}
void ListBox::viewSelect(int i)
{
    if (view_)
        view_->setCurrentRow(i);
}

ImageBox::ImageBox(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setPainter([this](QPainter& p, QWidget& w) {
        // A null picture draws nothing.
        if (picture_.isNull())
            return;
        // Stretched, the picture is scaled to the widget's rectangle; otherwise it is drawn at its
        // own size from the top left and clipped.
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

// The picture is painted at once rather than at the next update.
void ImageBox::Refresh() { view_->repaint(); }

ComboBox::ComboBox(Container& parent, QString name, int index) : ItemList(parent, std::move(name), index)
{
    attachWhenShown();
}

QWidget* ComboBox::makeView()
{
    fresh();
    view_ = new QComboBox;
    view_->setFont(classicFont());
    fillView();
    // Each change of the drop-down's index is reported as a user choice unless code is filling the
    // view.
    QObject::connect(view_, &QComboBox::currentIndexChanged, view_, [this](int i) { viewChose(i); });
    return view_;
}

void ComboBox::viewAdd(const QString& item)
{
    if (!view_)
        return;
    view_->addItem(item);
    // The first entry added would become the view's choice; keep the model's.
    view_->setCurrentIndex(ListIndex());
}
void ComboBox::viewClear()
{
    if (view_)
        view_->clear();
}
void ComboBox::viewSelect(int i)
{
    if (view_)
        view_->setCurrentIndex(i);
}

} // namespace platform
