// game_rocks_test.cpp: whole games with rocks started by the one-second clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/engine/game.h"
#include "game/engine/rocks.h"
#include "shared/collapse.h"
#include "shared/dot_flags.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

enum : int16_t { kCellRock = 7 };  // the rock path from the east, a straight from the west

class GameRocks : public FlowFixture {
protected:
    GameRocks() {
        AddPath(PathRock, 2, LineDots(80, 40, 0, 40, 81, 8), 40);
        AddCell(kCellRock, kCellRock, AttrRock, {{PathRock}, {}, {kStraight}, {}});
        g.board.SaveNumCellDim = cat.NumCellDim;
    }
    void RockRates(int16_t rate, int16_t limit) {
        cfg.StageParam[0][StageRockRate] = rate;
        cfg.StageParam[0][StageRockLimit] = limit;
    }
    int CrashSounds() const {
        return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), Sound::Crash));
    }
};

// A rock starts at (6, 0) on the first second while the vehicle is still in
// the start tunnel, rolls west along the route's first row and meets the
// vehicle coming east: game over, with the rock beside the wreck.
TEST_F(GameRocks, RockOnTheRouteWrecksTheVehicle) {
    RockRates(1, 1);
    GameRec board = RouteGame();
    board.Box[6][0] = {kCellRock, 0, 0};
    StartSeriesOn(board);
    ASSERT_TRUE(RunLoop(60000, [&] { return g.st.GameMode == ModeIdle; }));

    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(BannerShown(1));
    EXPECT_EQ(CrashSounds(), 1) << "the vehicle's; the rock never burst";
    EXPECT_EQ(g.hz.RockMode, 1);
    ASSERT_EQ(g.hz.RockSts[0], RockRolling);
    const RockRec& r = g.hz.CurRock[0];
    const int dx = g.veh.VehiX - r.RollX;
    const int dy = g.veh.VehiY - r.RollY;
    EXPECT_LT(dx * dx + dy * dy, 190);
    EXPECT_EQ(r.RockY, 0);
    EXPECT_EQ(g.veh.CurBoxY, 0);
    EXPECT_LT(g.veh.CurBoxX, 6);
    EXPECT_EQ(shell.Count("SaveRestart"), 1);
}

// Rocks start every second off the route and leave play five dots later
// (a flag-10 dot): the vehicle runs the whole route to the goal.
TEST_F(GameRocks, RocksThatLeavePlayLetTheGameReachTheGoal) {
    RockRates(1, 4);
    cat.PathDim[PathRock].Dot[45].Flag = DotRockGone;
    GameRec board = RouteGame();
    board.Box[3][3] = {kCellRock, 0, 0};
    StartSeriesOn(board);
    int starts = 0;
    int16_t mode = 0;
    ASSERT_TRUE(RunLoop(
        120000, [&] { return g.st.ClearCount == 1; },
        [&] {
            starts += g.hz.RockMode > mode;
            mode = g.hz.RockMode;
        }));

    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(BannerShown(0));
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(CrashSounds(), 0);
    EXPECT_GE(starts, 20);
    EXPECT_LE(g.hz.RockMode, 1);
}

}  // namespace
}  // namespace qarn::test
