// game_series_test.cpp: a whole series played headless, from the Start item
// through two goals to the end of the game file.
#include <gtest/gtest.h>

#include "game/engine/game.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

class GameSeries : public FlowFixture {};

// Two route games, each won on the closing track: goal sound, GOAL banner,
// time bonus, the next game at once; after the last game the FINISH banner,
// the restart point at the missing game, and the score offered.
TEST_F(GameSeries, SeriesRunsThroughTheFileAndOffersTheScore) {
    WriteGames({RouteGame(), RouteGame()});
    RequestSeries();

    ASSERT_TRUE(RunLoop(200, [&] { return g.st.GameMode == ModeOpening; }));
    EXPECT_EQ(g.param.GameId, 1);
    EXPECT_EQ(g.st.TimeOutCount, 100);
    EXPECT_EQ(g.st.MoveTimer_Interval, 20);

    ASSERT_TRUE(RunLoop(120000, [&] { return g.st.ClearCount == 1; }));
    EXPECT_TRUE(BannerShown(0));
    EXPECT_EQ(g.st.TimeOutCount, 0);
    const int32_t firstScore = g.st.ScoreTotal;
    EXPECT_GT(firstScore, 0);
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);

    ASSERT_TRUE(RunLoop(200, [&] { return g.st.GameMode == ModeOpening; }));
    EXPECT_EQ(g.param.GameId, 2);
    EXPECT_EQ(g.st.CurLevel, 1);

    ASSERT_TRUE(RunLoop(120000, [&] { return shell.Count("SaveRestart") > 0; }));
    EXPECT_EQ(g.st.ClearCount, 2);
    EXPECT_TRUE(BannerShown(3));  // game 3 is not in the file
    EXPECT_EQ(g.st.GameMode, ModeIdle);
    EXPECT_EQ(g.st.MoveTimer_Enabled, 0);
    EXPECT_EQ(g.st.PreStage, 1);
    EXPECT_EQ(g.st.PreLevel, 0);
    EXPECT_EQ(g.st.PreScore, g.st.ScoreTotal);
    EXPECT_EQ(g.st.PreClear, 2);
    // Both games took the same time, so both paid the same bonus.
    EXPECT_EQ(g.st.ScoreTotal, 2 * firstScore);
    ASSERT_EQ(shell.scoreDialogs.size(), 1u);
    EXPECT_EQ(shell.scoreDialogs[0], std::make_pair(g.st.ScoreTotal, int32_t{2}));
    EXPECT_EQ(g.st.GameMode, ModeIdle);  // put back after the dialog

    int goals = 0;
    for (Sound s : host.sounds) goals += s == Sound::Goal;
    EXPECT_EQ(goals, 2);
    EXPECT_EQ(shell.Count("ShowTitle"), 0);
}

}  // namespace
}  // namespace qarn::test
