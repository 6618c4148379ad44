// qt_debug_menu.cpp: the developer menu's widgets and the stage-and-level box.
#include "game/shell/qt_debug_menu.h"

#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>

#include "game/engine/game.h"
#include "game/shell/debug_hazards.h"

namespace qarn {

// Items are added in menu order: flight, rock, day mode, the kNightGames night modes numbered from
// 0, time-up, next game, chosen game, demo and dump. The QObject parent is the window, and the
// closing ShowFor(0) leaves the menu hidden and disabled until a caller passes -1.
DebugMenu::DebugMenu(Game& g, QMenuBar& bar, QWidget& parent)
    : QObject(&parent), g_(g), parent_(parent) {
    menu_ = bar.addMenu(QStringLiteral("デバッグ"));
    flight_ = AddItem(QStringLiteral("飛行機"), [this] { DebugLaunchPlane(g_); });
    rock_ = AddItem(QStringLiteral("転がる岩"), [this] { DebugStartRock(g_); });
    dayTime_ = AddItem(QStringLiteral("昼モード"), [this] { MenuDebugFixedGame(g_, kDayGame); });
    // Each night item captures its own i by value, so item i always asks for fixed game i.
    for (int i = 0; i < kNightGames; ++i) {
        midNight_[size_t(i)] = AddItem(QStringLiteral("夜モード (%1)").arg(i),
                                       [this, i] { MenuDebugFixedGame(g_, i); });
    }
    timeUp_ = AddItem(QStringLiteral("タイムアップ"), [this] { MenuDebugTimeUp(g_); });
    nextGame_ = AddItem(QStringLiteral("次ゲーム"), [this] { MenuDebugNextGame(g_); });
    thatGame_ = AddItem(QStringLiteral("指定ゲーム"), [this] { AskThatGame(); });
    demo_ = AddItem(QStringLiteral("デモ開始"), [this] { MenuDebugDemo(g_); });
    dumpAll_ = AddItem(QStringLiteral("変数ダンプ"), [this] { MenuDumpAll(g_); });
    // Enabled states are worked out afresh from the game each time the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &DebugMenu::UpdateStates);
    ShowFor(0);
}

QAction* DebugMenu::AddItem(const QString& caption, std::function<void()> work) {
    QAction* item = menu_->addAction(caption);
    // The work is moved into the lambda, so each item keeps its own copy for as long as the
    // connection lives.
    connect(item, &QAction::triggered, this, [this, item, work = std::move(work)] {
        UpdateStates();
        if (item->isEnabled()) work();
    });
    return item;
}

void ShowDeveloperMenu(QMenu& menu, int32_t optDebug) {
    // Only the developer's switch of -1 shows the menu; any other value
    // leaves no trace of it in the menu bar.
    const bool shown = optDebug == -1;
    // Both flags follow the one value, so a hidden menu is never left enabled and a shown one
    // never disabled.
    menu.menuAction()->setVisible(shown);
    menu.menuAction()->setEnabled(shown);
}

void DebugMenu::ShowFor(int32_t optDebug) { ShowDeveloperMenu(*menu_, optDebug); }

void DebugMenu::UpdateStates() {
    const DebugMenuState s = DebugMenuStates(g_);
    flight_->setEnabled(s.flight);
    rock_->setEnabled(s.rock);
    timeUp_->setEnabled(s.timeUp);
    // The day item and every night item share the single fixedGames flag; dumpAll_ is not set here
    // and keeps the enabled state it was created with.
    dayTime_->setEnabled(s.fixedGames);
    for (QAction* night : midNight_) night->setEnabled(s.fixedGames);
    nextGame_->setEnabled(s.nextGame);
    thatGame_->setEnabled(s.thatGame);
    demo_->setEnabled(s.demo);
}

void DebugMenu::AskThatGame() {
    bool accepted = false;
    // The box opens modally over parent_, filled in with StageLevelDefault's text; accepted stays
    // false when the player cancels.
    const QString answer = QInputDialog::getText(
        &parent_, QStringLiteral("ゲーム指定"), QStringLiteral("ステージ番号、レベル番号を入力して下さい"),
        QLineEdit::Normal, QString::fromStdString(StageLevelDefault(g_)), &accepted);
    // Cancel asks for nothing, as an empty answer does.
    if (accepted) MenuDebugThatGame(g_, answer.toStdString());
}

}  // namespace qarn
