// game_authored_test.cpp: the authored games of the program folder run by
// the engine itself, each on its stored board as a demo lays it out (no
// scramble), on the smallest board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/setup.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

class AuthoredGames : public EngineFixture {
protected:
    AuthoredGames() : EngineFixture(QARN_PROGRAM_DIR) { LoadProgramData(0); }
};

// Move steps only: no one-second clock, so no demo slides and no time limit.
// Warps, marsh states and the choice among alternative paths are drawn at
// random, so a game may end in a crash as well as at its goal; either way it
// must end, and without a fatal report (which would throw here).
TEST_F(AuthoredGames, EveryGameRunsToAnEndOnItsStoredBoard) {
    ASSERT_GT(files.GameRecCount, 0);
    std::vector<std::string> endless;
    int goals = 0;
    for (int16_t id = 1; id <= files.GameRecCount; ++id) {
        GameParam p;
        p.GameId = id;
        p.Interval = p.MinInterval = p.MaxInterval = 20;
        p.TimeOut = 300;
        g.st.DemoMode = -1;
        const size_t pausesBefore = host.pauses.size();
        SCOPED_TRACE("game " + std::to_string(id));
        StartGame(g, p);
        int steps = 0;
        while (g.st.GameMode != ModeIdle && steps++ < 20000) {
            host.now += 1000;
            MoveTick(g);
        }
        if (g.st.GameMode != ModeIdle) endless.push_back(std::to_string(id));
        // The crash animation pauses 200 ms between its frames; the goal of
        // a demo ends it without a pause.
        goals += std::count(host.pauses.begin() + pausesBefore, host.pauses.end(), 200u) == 0;
    }
    EXPECT_TRUE(endless.empty()) << ::testing::PrintToString(endless);
    EXPECT_GT(goals, 0);
    EXPECT_EQ(shell.Count("ShowTitle"), files.GameRecCount);
}

}  // namespace
}  // namespace qarn::test
