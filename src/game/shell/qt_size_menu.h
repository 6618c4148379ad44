// qt_size_menu.h: the window-size menu "サイズ" of the main window, its items
// built anew each time it opens.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace qarn {

struct Game;
struct ShellFiles;
class GameWindow;

class SizeMenu : public QObject {
    Q_OBJECT
public:
    // Adds the menu to bar; window measures its screen and lays itself out.
    SizeMenu(Game& g, const ShellFiles& files, QMenuBar& bar, GameWindow& window);

    // One item per configured size, captioned, greyed where the window's
    // screen is too small, the size in use marked; runs as the menu opens.
    void Build();

    QMenu* Menu() const { return menu_; }
    QList<QAction*> Items() const;

private:
    Game& g_;
    const ShellFiles& files_;
    GameWindow& window_;
    QMenu* menu_ = nullptr;
};

}  // namespace qarn
