// shell_fixture.h: a game on the fake host and fake shell, in a program
// folder of its own, for the shell's rules that need no window; and the
// Qt application the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/support/fake_shell.h"
#include "fakes/fake_host.h"
#include "game/engine/game.h"
#include "game/shell/settings.h"
#include "shared/qt_app.h"
#include "shared/temp_folder.h"

namespace qarn::test {

// Copies files of the program folder that the build made into dir.
void CopyProgramData(const TempFolder& dir, std::initializer_list<const char*> names);

// A good "QARN.CFG" with check values computed: one level, two stages (base
// intervals 150 and 90), the four skills, the demo from game 7, and the
// window sizes given as (screen width, screen height, columns, rows).
struct ScreenRow {
    int width, height, cols, rows;
};
std::string ConfigText(std::initializer_list<ScreenRow> screens);

// The lines of a text whose every line ends in CR LF (the dump, the logs).
std::vector<std::string> CrLfLines(const std::string& text);

// A game whose shell rules a test drives by hand.
struct ShellGame {
    ShellGame();

    // InitProgramState for the folder, the program named "Qarn".
    void InitState();

    TempFolder dir;
    FakeHost host;
    FakeShell shell;
    Config cfg;
    Catalogues cat;
    RecordFiles files;
    Figure fig;
    Game g;
    ShellFiles sf;
};

class ShellFixture : public ::testing::Test, public ShellGame {};

// The options a fresh game loads from a copy of the settings file ini, in a
// program folder with the configuration text cfg.
Options OptionsLoadedFrom(const std::filesystem::path& ini, const std::string& cfg);

}  // namespace qarn::test
