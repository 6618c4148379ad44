// qt_shell.h: the shell's services to the engine: the exit routine, the
// caption, the restart point, the score dialog, the title picture, the
// one-second clock and the dump.
#pragma once

#include <QTimer>
#include <string>

#include "game/engine/game.h"
#include "game/shell/scores.h"

namespace qarn {

class GameWindow;
class HelpLink;
struct ShellFiles;

class QtShell : public ShellLink {
public:
    QtShell();

    // What the services reach; set once the game and its window exist.
    void Attach(Game& g, GameWindow& window, const ShellFiles& files, bool testMode);
    // The help viewer that the exit closes; none before the start-up made it.
    void AttachHelp(HelpLink* help) { help_ = help; }

    [[noreturn]] void ExitProgram(const std::string& command) override;
    void SetCaption() override;
    void SaveRestart() override;
    void ShowScoreDialog() override;
    void ReloadScores() override;
    void ShowTitle() override;
    void HideTitle() override;
    void RestartGameTimer() override;
    void StopGameTimer() override;
    void DumpVariables(const std::string& title) override;

    QTimer& GameTimer() { return gameTimer_; }

private:
    Game* g_ = nullptr;
    GameWindow* window_ = nullptr;
    const ShellFiles* files_ = nullptr;
    bool testMode_ = false;
    HelpLink* help_ = nullptr;
    QTimer gameTimer_;
    UnsavedScores unsavedScores_;  // entries this session could not write
};

}  // namespace qarn
