// game_play_test.cpp: single games played headless: crashes, time-up,
// backing into the start tunnel, sliding the vehicle's own box, speed keys.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/input.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

class GamePlay : public FlowFixture {
protected:
    void PressBox(int16_t button, int x, int y) {
        BoardPress(g, button, BoxLeft(x) + 40, BoxTop(y) + 40);
    }
    int SoundCount(Sound s) const {
        int n = 0;
        for (Sound t : host.sounds) n += t == s;
        return n;
    }
};

struct CrashCase {
    const char* name;
    std::function<void(GameRec&)> edit;
    int16_t crashBoxX;  // the box the vehicle failed to run into, on row 0
};

void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class GameCrash : public GamePlay, public ::testing::WithParamInterface<CrashCase> {};

// Every way of running off the route ends the same: crash sound, the four
// explosion frames, GAME OVER, the restart point at this game, idle.
TEST_P(GameCrash, CrashEndsTheGameWithBannerAndRestartPoint) {
    GameRec board = RouteGame();
    GetParam().edit(board);
    StartSeriesOn(board);
    ASSERT_TRUE(RunLoop(60000, [&] { return g.st.GameMode == ModeIdle; }));

    EXPECT_EQ(g.veh.CurBoxX, GetParam().crashBoxX);
    EXPECT_EQ(g.veh.CurBoxY, 0);
    EXPECT_EQ(SoundCount(Sound::Crash), 1);
    EXPECT_EQ(SoundCount(Sound::Goal), 0);
    EXPECT_TRUE(BannerShown(1));
    // Explosion frames 200 ms apart, 500 ms to the banner, 1000 ms in the stop.
    const std::vector<uint32_t> tail(host.pauses.end() - 5, host.pauses.end());
    EXPECT_EQ(tail, (std::vector<uint32_t>{200, 200, 200, 500, 1000}));
    EXPECT_EQ(shell.Count("SaveRestart"), 1);
    EXPECT_EQ(g.st.PreStage, 0);
    EXPECT_EQ(g.st.PreLevel, 0);
    EXPECT_EQ(g.st.MoveTimer_Enabled, 0);
    EXPECT_EQ(g.st.DemoWait, 5);
    EXPECT_TRUE(shell.scoreDialogs.empty());  // nothing cleared
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, GameCrash,
    ::testing::Values(
        CrashCase{"IntoTheBlankBox",
                  [](GameRec& b) {
                      b.Box[3][1] = {kCellEW, 0, 0};
                      b.Box[3][2] = {kCellEW, 0, 0};
                      b.Box[2][0] = {0, 0, 0};
                      b.Box[2][1] = {kCellFixed, 0, 0};
                  },
                  2},
        CrashCase{"OffTheBoardEdge", [](GameRec& b) { b.Box[7][0] = {kCellEW, 0, 0}; }, 8},
        CrashCase{"IntoADeadEnd", [](GameRec& b) { b.Box[2][0] = {kCellDead, 0, 0}; }, 2},
        CrashCase{"NoPathFromTheEntrySide", [](GameRec& b) { b.Box[2][0] = {kCellNS, 0, 0}; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlay, TimeUpEndsTheGameOnItsOnlySecond) {
    cfg.StageParam[0][StageTimeLimit] = 1;
    StartSeriesOn(RouteGame());
    EXPECT_EQ(g.st.TimeOutCount, 1);
    const int ticks = gameTimerTicks;
    ASSERT_TRUE(RunLoop(5000, [&] { return g.st.GameMode == ModeIdle; }));
    EXPECT_EQ(gameTimerTicks, ticks + 1);
    EXPECT_TRUE(BannerShown(2));
    EXPECT_EQ(g.st.TimeOutCount, 0);
    EXPECT_EQ(shell.Count("SaveRestart"), 1);
    EXPECT_EQ(SoundCount(Sound::Crash), 0);
}

// The vehicle turns round in four boxes and leaves box (0, 0) westwards: it
// backs down the opening track into the start tunnel and comes up again.
TEST_F(GamePlay, LeavingBoxZeroWestwardsBacksIntoTheTunnelAndReturns) {
    GameRec board = RouteGame();
    board.Box[0][0] = {kCellBack, 0, 0};
    board.Box[1][0] = {kCellTurn, 0, 0};  // west -> south
    board.Box[1][1] = {kCellTurn, 0, 0};  // north -> west
    board.Box[0][1] = {kCellTurn, 0, 0};  // east -> north
    StartSeriesOn(board);
    ASSERT_TRUE(RunUntilInBox(0, 1));
    ASSERT_TRUE(RunLoop(60000, [&] { return g.st.GameMode == ModeOpening; }));
    EXPECT_LT(g.veh.OpnClsDot, 0);
    EXPECT_EQ(g.veh.CurBoxX, -9);
    ASSERT_TRUE(RunLoop(60000, [&] { return g.veh.OpnClsDot == 0; }));
    ASSERT_TRUE(RunLoop(60000, [&] { return g.st.GameMode == ModeRunning; }));
    EXPECT_EQ(g.veh.CurBoxX, 0);
    EXPECT_EQ(g.veh.CurBoxY, 0);
    EXPECT_EQ(g.veh.CurEntDir, 2);  // from the west, as at the start
    EXPECT_EQ(SoundCount(Sound::Crash), 0);
}

struct OwnBoxCase {
    const char* name;
    int16_t slideOwnBox;  // SkillParam column 4
    bool slides;
};

void PrintTo(const OwnBoxCase& c, std::ostream* os) { *os << c.name; }

class GameOwnBox : public GamePlay, public ::testing::WithParamInterface<OwnBoxCase> {};

// Box (3, 0) of the route lies above the blank box (3, 1): a click on it while
// the vehicle runs there slides the vehicle along, at the skill's penalty, or
// beeps where the skill forbids it.
TEST_P(GameOwnBox, ClickOnTheVehiclesBoxFollowsTheSkill) {
    for (ParamLine& row : cfg.SkillParam) row[4] = GetParam().slideOwnBox;
    StartSeriesOn(RouteGame());
    ASSERT_TRUE(RunUntilInBox(3, 0));
    const int32_t timeLeft = g.st.TimeOutCount;
    PressBox(ButtonLeft, 3, 0);
    if (GetParam().slides) {
        EXPECT_EQ(host.beeps, 0);
        EXPECT_EQ(g.veh.CurBoxX, 3);
        EXPECT_EQ(g.veh.CurBoxY, 1);
        EXPECT_EQ(g.board.BlankY, 0);
        EXPECT_EQ(g.st.TimeOutCount, timeLeft - 10);
        EXPECT_EQ(SoundCount(Sound::Click), 1);
    } else {
        EXPECT_EQ(host.beeps, 1);
        EXPECT_EQ(g.veh.CurBoxY, 0);
        EXPECT_EQ(g.board.BlankY, 1);
        EXPECT_EQ(g.st.TimeOutCount, timeLeft);
        EXPECT_EQ(SoundCount(Sound::Click), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Skills, GameOwnBox,
                         ::testing::Values(OwnBoxCase{"Allowed", -1, true},
                                           OwnBoxCase{"Forbidden", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Dots the vehicle runs on the opening track in 205 ms of play.
class GameSpeed : public GamePlay {
protected:
    int DotsIn205Ms() {
        const int16_t before = g.veh.OpnClsDot;
        RunLoop(205, [] { return false; });
        return g.veh.OpnClsDot - before;
    }
};

// One dot a step: the spurt runs at the 10 ms floor, accelerating out of it
// falls back to the fastest interval, braking stops at the slowest.
TEST_F(GameSpeed, SpeedKeysSetTheStepRateWithinTheGamesLimits) {
    cfg.StageParam[0][StageBaseInterval] = 40;
    g.st.LowMoveTimer = 40;
    for (ParamLine& row : cfg.SkillParam) row[1] = 200;  // slowest: 80 ms
    StartSeriesOn(RouteGame());
    EXPECT_EQ(DotsIn205Ms(), 5);

    KeyAction(g, VkReturn);
    EXPECT_EQ(g.st.MoveTimer_Interval, 0);
    EXPECT_EQ(DotsIn205Ms(), 20);

    KeyAction(g, VkSpace);
    EXPECT_EQ(g.st.MoveTimer_Interval, 40);
    EXPECT_EQ(DotsIn205Ms(), 5);

    for (int i = 0; i < 3; ++i) KeyAction(g, VkControl);
    EXPECT_EQ(g.st.MoveTimer_Interval, 80);
    EXPECT_EQ(DotsIn205Ms(), 2);
    EXPECT_EQ(g.st.GameMode, ModeOpening);
}

}  // namespace
}  // namespace qarn::test
