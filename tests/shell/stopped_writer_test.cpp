// stopped_writer_test.cpp: the game beside another program that stopped
// while it holds the program folder's write lock. The start-up reads without
// waiting for it, and a menu choice that writes several files waits for it
// once, no longer than the bound, and goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "game/engine/layout.h"
#include "game/shell/game_files.h"
#include "game/shell/game_menu.h"
#include "game/shell/option_menus.h"
#include "game/shell/restart.h"
#include "game/shell/settings.h"
#include "game/shell/size_menu.h"
#include "platform/folder_lock.h"
#include "shared/stopped_lock_holder.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

using Clock = std::chrono::steady_clock;

// A game whose options, developer file and scores are on disk, each of which
// an option change writes, and whose restart point is written as the real
// shell writes it.
class StoppedWriterGame : public ShellGame {
public:
    StoppedWriterGame() {
        dir.Write("QARN.CFG", ConfigText({{800, 600, 8, 6}, {1024, 768, 10, 8}}));
        dir.Write("Qarn.INI", "[Setup]\r\nSound=0\r\nSkill=1\r\n");
        dir.Write("Qarn.DBG", "[Debug]\r\nDebug=0\r\n");
        dir.Write("Qarn.SCO", "[Score]\r\nScore01=500\r\nGamer01=P1\r\n");
        CopyProgramData(dir, {"GAME.DAT"});
        InitState();
        shell.saveRestart = [this] { SaveRestart(g, sf.IniFileName); };
    }
};

TEST(StoppedWriter, TheStartUpReadsWithoutWaiting) {
    StoppedWriterGame game;
    const StoppedLockHolder holder(game.dir.path);
    const auto start = Clock::now();
    LoadOptions(game.g, game.sf);
    const auto took = Clock::now() - start;
    // Without a holder this takes a small fraction of a second; a read that
    // waited would take the whole bound.
    EXPECT_LT(took, kLockWaitLimit / 2);
    EXPECT_EQ(game.g.opt.OptSkill, 1);
    EXPECT_EQ(game.g.st.ScoreDim[1], 500);
    EXPECT_EQ(game.g.st.GamerDim[1], "P1");
}

struct Choice {
    const char* name;
    std::function<void(StoppedWriterGame&)> choose;
};

void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.name; }

class StoppedWriterChoice : public ::testing::TestWithParam<Choice> {};

// Each of these writes the settings file, the developer file and (all but the
// sound item) the restart point: three writes that may each meet the holder.
TEST_P(StoppedWriterChoice, WaitsOnceNoLongerThanTheBound) {
    StoppedWriterGame game;
    LoadOptions(game.g, game.sf);
    const std::string ini = game.dir.ReadText("Qarn.INI");
    const StoppedLockHolder holder(game.dir.path);
    const auto start = Clock::now();
    GetParam().choose(game);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, kLockWaitLimit) << "the holder kept the folder for the whole bound";
    // One wait is the bound and a few tries more; two would be twice the bound.
    EXPECT_LT(took, kLockWaitLimit * 3 / 2);
    EXPECT_EQ(game.dir.ReadText("Qarn.INI"), ini) << "nothing was written beside the holder";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, StoppedWriterChoice,
    ::testing::Values(
        Choice{"SoundItem", [](StoppedWriterGame& s) { ChooseOption(s.g, s.sf, SetupItems()[0]); }},
        Choice{"Skill", [](StoppedWriterGame& s) { MenuSkill(s.g, s.sf, 3); }},
        Choice{"Size",
               [](StoppedWriterGame& s) { MenuSize(s.g, s.sf, 1, [&] { ApplyScreenSize(s.g, 1920, 1080); }); }},
        Choice{"GameFileClosed",
               [](StoppedWriterGame& s) {
                   ChangeGameFile(s.g, s.sf, "", [&] { ApplyScreenSize(s.g, 1920, 1080); });
               }}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qarn::test
