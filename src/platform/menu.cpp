/*
 * Wraps each menu item around a QAction, added either to a menu bar or to its parent item's
 * submenu, which ensureMenu creates when the first child arrives. A click goes through
 * AtEventBoundary to choose, which resets the action's check mark to the stored state, then runs
 * Click only for an enabled, visible item. The setters keep the stored flags and the action in
 * step.
 */
#include "platform/menu.h"

#include "platform/errors.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

MenuItem::MenuItem(QMenuBar& bar, QString name, const QString& caption)
    : name_(std::move(name)), caption_(caption), action_(new QAction(caption, &bar))
{
    bar.addAction(action_);
    QObject::connect(action_, &QAction::triggered, action_, [this] { AtEventBoundary({&name_, "Click"}, [&] { choose(); }); });
}

MenuItem::MenuItem(MenuItem& parent, QString name, const QString& caption)
    : name_(std::move(name)), caption_(caption), parent_(&parent)
{
    QMenu* host = parent.ensureMenu();
    parent.items_.push_back(this);
    // A "-" caption becomes a separator and gets no click connection.
    if (caption == QLatin1String("-")) {
        action_ = host->addSeparator();
    } else {
        action_ = new QAction(caption, host);
        host->addAction(action_);
        QObject::connect(action_, &QAction::triggered, action_, [this] { AtEventBoundary({&name_, "Click"}, [&] { choose(); }); });
    }
}

MenuItem::~MenuItem() = default;

QMenu* MenuItem::ensureMenu()
{
    if (!menu_) {
        // A top-level item's submenu is parented to the widget that owns its action, the bar.
        menu_ = new QMenu(caption_, parent_ ? static_cast<QWidget*>(parent_->menu_) : qobject_cast<QWidget*>(action_->parent()));
        action_->setMenu(menu_);
    }
    return menu_;
}

void MenuItem::setCaption(const QString& c)
{
    caption_ = c;
    action_->setText(c);
}

void MenuItem::setChecked(bool v)
{
    checked_ = v;
    // Once checkable, an item stays checkable, so unchecking it keeps the check box shown.
    action_->setCheckable(v || action_->isCheckable());
    action_->setChecked(v);
}

void MenuItem::setEnabled(bool v)
{
    enabled_ = v;
    action_->setEnabled(v);
}

void MenuItem::setVisible(bool v)
{
    visible_ = v;
    action_->setVisible(v);
}

void MenuItem::choose()
{
    // A checkable action toggles itself on a click; the model decides.
    action_->setChecked(checked_);
    if (enabled_ && visible_ && Click)
        Click();
}

} // namespace platform
