// qt_help_menu.h: the Help menu: the help's contents in the help window, and
// the version box with the game suspended while it is open.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qarn {

struct Game;
class HelpLink;

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // Adds "ヘルプ" at the end of bar; owner: the window that owns the menu
    // and the version box.
    HelpMenu(Game& g, HelpLink& help, QMenuBar& bar, QWidget& owner);

    QMenu* Menu() const { return menu_; }
    QAction* HowTo() const { return howTo_; }
    QAction* AboutItem() const { return about_; }

private:
    void ShowAbout();

    Game& g_;
    HelpLink& help_;
    QWidget& owner_;
    QMenu* menu_ = nullptr;
    QAction* howTo_ = nullptr;
    QAction* about_ = nullptr;
};

}  // namespace qarn
