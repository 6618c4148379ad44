// qt_debug_menu.h: the developer menu "デバッグ" of the main window, shown
// only in developer mode.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "game/shell/debug_menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qarn {

struct Game;

// Shows and enables a developer menu when optDebug is -1, else hides and
// disables it.
void ShowDeveloperMenu(QMenu& menu, int32_t optDebug);

class DebugMenu : public QObject {
    Q_OBJECT
public:
    // Adds the menu to bar, hidden and disabled until ShowFor says otherwise.
    // parent: the window over which the stage-and-level box opens.
    DebugMenu(Game& g, QMenuBar& bar, QWidget& parent);

    // Shows and enables the menu when OptDebug is -1, else hides and disables it.
    void ShowFor(int32_t optDebug);
    // Sets the items' enabled states from the game's state.
    void UpdateStates();

    QMenu* Menu() const { return menu_; }
    QAction* Flight() const { return flight_; }
    QAction* Rock() const { return rock_; }
    QAction* DayTime() const { return dayTime_; }
    QAction* MidNight(int i) const { return midNight_[size_t(i)]; }
    QAction* TimeUp() const { return timeUp_; }
    QAction* NextGame() const { return nextGame_; }
    QAction* ThatGame() const { return thatGame_; }
    QAction* Demo() const { return demo_; }
    QAction* DumpAll() const { return dumpAll_; }

private:
    // An item that runs work when the enabling, computed afresh, allows it:
    // the game may have moved on since the menu opened.
    QAction* AddItem(const QString& caption, std::function<void()> work);
    void AskThatGame();

    Game& g_;
    QWidget& parent_;
    QMenu* menu_ = nullptr;
    QAction* flight_ = nullptr;
    QAction* rock_ = nullptr;
    QAction* dayTime_ = nullptr;
    std::array<QAction*, kNightGames> midNight_{};
    QAction* timeUp_ = nullptr;
    QAction* nextGame_ = nullptr;
    QAction* thatGame_ = nullptr;
    QAction* demo_ = nullptr;
    QAction* dumpAll_ = nullptr;
};

}  // namespace qarn
