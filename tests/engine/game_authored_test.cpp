// game_authored_test.cpp: the authored games of the program folder run by
// the engine itself, each on its stored board as a demo lays it out (no
// scramble), on the smallest board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/series.h"
#include "game/engine/setup.h"
#include "shared/config.h"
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

// The time bonus of the built QARN.CFG as the engine pays it, for a series
// through every game of GAME.DAT, each reached with all its time left, at
// every skill and window size: the whole score fits the SCORE counter's four
// places, and no goal's count (one step each 100 ms) runs past five seconds.
TEST_F(AuthoredGames, TheTimeBonusFitsTheScoreCounterAndItsCountIsShort) {
    constexpr int32_t kCounterMost = 9999;
    constexpr uint32_t kLongestCountMs = 5000;
    ASSERT_GT(files.GameRecCount, 0);
    for (int32_t skill = 0; skill < int32_t(cfg.SkillParam.size()); ++skill) {
        for (int16_t screen = 0; screen < cfg.ScreenSizeLine; ++screen) {
            SCOPED_TRACE(::testing::Message() << "skill " << skill << ", window size " << screen);
            g.opt.OptSkill = skill;
            g.opt.OptScreen = screen;
            g.st.CurStage = 0;
            g.st.CurLevel = -1;
            g.st.ScoreTotal = 0;
            int games = 0;
            uint32_t longestCount = 0;
            for (;;) {
                AdvanceSeries(g);
                GameParam p;
                MakeSeriesParam(g, p);
                if (p.GameId < 1 || p.GameId > files.GameRecCount) break;
                ++games;
                g.st.TimeOutCount = p.TimeOut;
                const uint32_t start = host.now;
                AddTimeBonus(g);
                longestCount = std::max(longestCount, host.now - start);
            }
            EXPECT_EQ(games, files.GameRecCount);
            EXPECT_GT(g.st.ScoreTotal, 0);
            EXPECT_LE(g.st.ScoreTotal, kCounterMost);
            EXPECT_LE(longestCount, kLongestCountMs);
        }
    }
}

// Every skill pays for the time left, and each harder skill more for a
// second of it than the one below.
TEST_F(AuthoredGames, EachHarderSkillPaysMoreForASecondLeft) {
    for (size_t k = 0; k < cfg.SkillParam.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "skill " << k);
        const ParamLine& skill = cfg.SkillParam[k];
        ASSERT_GE(skill[SkillBonusSeconds], 1);
        EXPECT_GT(skill[SkillBonusPoints], 0);
        if (k == 0) continue;
        const ParamLine& easier = cfg.SkillParam[k - 1];
        // points / seconds above the easier skill's, multiplied out.
        EXPECT_GT(int32_t(skill[SkillBonusPoints]) * easier[SkillBonusSeconds],
                  int32_t(easier[SkillBonusPoints]) * skill[SkillBonusSeconds]);
    }
}

}  // namespace
}  // namespace qarn::test
