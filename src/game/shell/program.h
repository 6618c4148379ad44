// program.h: the game program as one object: its state, window and
// services, the start-up in its order, and the main loop.
#pragma once

#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "game/engine/game.h"
#include "game/shell/settings.h"
#include "game/shell/sound_bank.h"

namespace qarn {

class GameWindow;
class HelpWindow;
class QtHost;
class QtShell;

class GameProgram {
public:
    // folder and stem name the data and settings files; args is the command
    // line after the program's name; host is the real one, or a test's
    // variant of it.
    GameProgram(QtHost& host, std::filesystem::path folder, std::string stem,
                const QStringList& args);
    ~GameProgram();

    // The whole start-up, ending with the window shown and no request.
    void StartUp();

    // One pass of the main loop: pending events, a move step when due, the
    // request; then a wait for the next event or the next due step, at most
    // maxWaitMs (negative: no limit).
    void LoopPass(int maxWaitMs);
    // The main loop; the program ends only through its exit routine.
    [[noreturn]] void RunForever();

    Game& TheGame() { return *g_; }
    GameWindow& Window() { return *window_; }
    const ShellFiles& Files() const { return files_; }
    // The help viewer; made by the start-up, owned by the window.
    HelpWindow* Help() const { return help_; }
    bool TestMode() const { return testMode_; }

private:
    // The start-up's steps, in order; StartUp runs them guarded.
    void RunStartUp();
    // Start-up step 3: the game file named by the command line or the options.
    std::string ChooseGameFile();
    // The help viewer, reached by the Help menu, F1 in a box and the exit.
    void AttachHelp();
    void LoadPictures();

    QtHost& host_;
    SoundBank sounds_;
    std::unique_ptr<QtShell> shell_;
    Config cfg_;
    std::unique_ptr<Catalogues> cat_;
    std::unique_ptr<RecordFiles> records_;
    std::unique_ptr<Figure> fig_;
    std::unique_ptr<Game> g_;
    ShellFiles files_;
    std::unique_ptr<GameWindow> window_;
    HelpWindow* help_ = nullptr;
    QTimer wake_;
    bool testMode_ = false;
};

}  // namespace qarn
