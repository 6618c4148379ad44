// program_fixture.h: the real game program and its window on the quick host,
// in a program folder of its own holding the build's data, for the tests
// that play through the window.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "game/engine/game.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "support/quick_host.h"
#include "support/shell_fixture.h"

namespace qarn::test {

class ProgramFixture : public ::testing::Test {
protected:
    // The folder holds the cell, path and game files and the configuration.
    ProgramFixture();

    // The program named "Qarn", started up with args.
    GameProgram& Start(QStringList args = {});
    Game& G() { return program->TheGame(); }
    GameWindow& W() { return program->Window(); }

    // Runs loop passes until done holds, and fails the test if it never does.
    void RunUntil(const std::function<bool()>& done);
    // Starts a series from the window's menu, as the player does, and runs
    // until its first game plays.
    void StartPlayersGame();

    TempFolder dir;
    QuickHost host;
    std::unique_ptr<GameProgram> program;
};

}  // namespace qarn::test
