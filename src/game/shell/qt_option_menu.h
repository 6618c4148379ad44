// qt_option_menu.h: a menu of the main window whose items each set one
// option: the Setup menu "セットアップ" and the developer's "右クリック".
#pragma once

#include <QObject>
#include <span>
#include <vector>

#include "game/shell/option_menus.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace qarn {

struct Game;
struct ShellFiles;

class OptionMenu : public QObject {
    Q_OBJECT
public:
    // Adds the menu titled title to bar, one checkable item per entry of
    // items, named as the entry names it.
    OptionMenu(Game& g, const ShellFiles& files, QMenuBar& bar, const QString& title,
               std::span<const OptionItem> items, QObject* parent);

    // Sets every item's mark from the options; runs each time the menu opens.
    void UpdateMarks();

    QMenu* Menu() const { return menu_; }
    // The item of entry i of the table, in the table's order.
    QAction* Item(size_t i) const { return actions_[i]; }

private:
    Game& g_;
    const ShellFiles& files_;
    std::span<const OptionItem> items_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> actions_;
};

}  // namespace qarn
