#pragma once
// Menu items: caption, checked, enabled, visible; items with children are
// submenus; a caption of "-" is a separator. Top-level items sit on the
// form's menu bar.
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class MenuItem {
public:
    // A top-level item of a menu bar.
    MenuItem(QMenuBar& bar, QString name, const QString& caption);
    // An item of a submenu.
    MenuItem(MenuItem& parent, QString name, const QString& caption);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& Name() const { return name_; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Checked() const { return checked_; }
    void setChecked(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool Visible() const { return visible_; }
    void setVisible(bool v);

    MenuItem* parentItem() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    QAction* action() const { return action_; }
    // The submenu of an item that has children (created with the first child).
    QMenu* qmenu() const { return menu_; }

    // What choosing the item does (nothing for a disabled or hidden one).
    void choose();

    std::function<void()> Click;

private:
    QMenu* ensureMenu();
    QString name_, caption_;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    bool checked_ = false, enabled_ = true, visible_ = true;
};

} // namespace platform
