// game_demo_test.cpp: demos played headless: the idle countdown, the demo's
// own slides, its silent end and the title picture, and the run through the
// game file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

class GameDemo : public FlowFixture {
protected:
    GameDemo() {
        WriteGames({RouteGame(), RouteGame()});
        cfg.DemoParam[DemoFirstGame] = 2;  // the first demo plays game 2
        cfg.DemoParam[DemoNightChance] = 1000;
        g.st.DemoGameId = 1;
        // The demo's slides meet the rule of a skill that keeps the vehicle's
        // box in place: refused without a beep.
        for (ParamLine& row : cfg.SkillParam) row[4] = 0;
        EnterIdle(g);
    }
    bool DemoRuns() const { return g.st.DemoMode == -1 && g.st.GameMode != ModeIdle; }
    uint32_t BoxCentre(int x, int y) const { return BasePixel(BoxLeft(x) + 40, BoxTop(y) + 40); }
};

TEST_F(GameDemo, DemoStartsOnTheFifthIdleTickAndEndsUnderTheTitle) {
    ASSERT_TRUE(RunLoop(10000, [&] { return DemoRuns(); }));
    EXPECT_EQ(gameTimerTicks, 5);
    EXPECT_EQ(g.param.GameId, 2);
    EXPECT_EQ(g.st.TimeOutCount, 300);
    EXPECT_EQ(shell.Count("HideTitle"), 1);
    // No scramble, no pause before the board, no keyboard focus.
    EXPECT_EQ(std::count(host.pauses.begin(), host.pauses.end(), 500u), 0);
    EXPECT_TRUE(host.focus.empty());
    EXPECT_EQ(BoxCentre(4, 3), Tag(Pic::Demo, 0, 0));
    EXPECT_EQ(BoxCentre(7, 5), Tag(Pic::Demo, 0, 0));

    std::set<std::pair<int, int>> blanks;
    const auto watch = [&] { blanks.insert({g.board.BlankX, g.board.BlankY}); };
    ASSERT_TRUE(RunLoop(600000, [&] { return shell.Count("ShowTitle") == 1; }, watch));
    EXPECT_GT(blanks.size(), 1u);  // the demo slid boxes by itself
    EXPECT_EQ(g.st.GameMode, ModeIdle);
    EXPECT_EQ(g.st.DemoMode, 0);
    EXPECT_EQ(g.st.DemoWait, 5);
    // Silent, no banner, no restart point, no score.
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_FALSE(BannerShown(0));
    EXPECT_FALSE(BannerShown(1));
    EXPECT_EQ(shell.Count("SaveRestart"), 0);
    EXPECT_TRUE(shell.scoreDialogs.empty());
    EXPECT_EQ(g.st.ClearCount, 0);
}

// Demos follow one another on the next game number, wrapping to game 1.
TEST_F(GameDemo, DemosRunThroughTheFileAndWrapToGameOne) {
    std::vector<int16_t> played;
    for (int demo = 0; demo < 3; ++demo) {
        ASSERT_TRUE(RunLoop(600000, [&] { return DemoRuns(); }));
        played.push_back(g.st.DemoGameId);
        ASSERT_TRUE(RunLoop(600000, [&] { return g.st.GameMode == ModeIdle; }));
    }
    EXPECT_EQ(played, (std::vector<int16_t>{2, 1, 2}));
    EXPECT_EQ(shell.Count("ShowTitle"), 3);
}

}  // namespace
}  // namespace qarn::test
