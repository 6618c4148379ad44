// game_hazards_test.cpp: every authored game at every skill, played to its end
// by the random player with planes, bombs and rocks at their highest rates,
// over several seeds: no fatal report, no endless game, and every hazard met.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/random_player.h"

namespace qarn::test {
namespace {

constexpr int kSeeds = 2;
constexpr int64_t kMostStepsPerGame = 60000;

class HazardSeries : public EngineFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    HazardSeries() : EngineFixture(QARN_PROGRAM_DIR) {
        LoadProgramData(0);
        g.opt.OptSkipPCValidate = -1;
    }
};

TEST_P(HazardSeries, EveryAuthoredGameEndsWithoutAFatalReport) {
    const int32_t skill = GetParam();
    PlayStats total;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        RandomPlayer player(g, host, seed * 100 + skill, PlayOptions{.forceHazards = true});
        for (int32_t stage = 0; stage < cfg.StageParamLine; ++stage)
            for (int32_t level = 0; level < cfg.GameConfigLine; ++level) {
                try {
                    player.StartSeriesGame(stage, level, skill);
                    ASSERT_TRUE(player.PlayToEnd(kMostStepsPerGame)) << player.Where();
                } catch (const ProgramExited&) {
                    FAIL() << "fatal report at " << player.Where() << ": "
                           << (host.messages.empty() ? "" : host.messages.back().text);
                }
            }
        const PlayStats& s = player.Stats();
        total.planes += s.planes;
        total.bombs += s.bombs;
        total.rocks += s.rocks;
        total.goals += s.goals;
    }
    EXPECT_GT(total.planes, 0);
    EXPECT_GT(total.bombs, 0);
    EXPECT_GT(total.rocks, 0);
}

INSTANTIATE_TEST_SUITE_P(Skills, HazardSeries, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace qarn::test
