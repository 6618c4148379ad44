// flow_clock_test.cpp: one tick of the one-second clock in each mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/engine/clock.h"
#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/plane.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

class Clock : public EngineFixture {
protected:
    // A player's game on the opening track with `seconds` left.
    void Running(int32_t seconds) {
        g.st.GameMode = ModeOpening;
        g.st.TimeOutCount = seconds;
    }
    int BoardRefreshes() const {
        return static_cast<int>(std::count(host.refreshes.begin(), host.refreshes.end(), Picture::Base));
    }
};

TEST_F(Clock, IdleRequestsTheDemoOnTheFifthTickOnly) {
    EnterIdle(g);
    for (int tick = 1; tick <= 4; ++tick) {
        GameTimerTick(g);
        EXPECT_EQ(g.st.GameRequest, RequestNone) << tick;
    }
    GameTimerTick(g);
    EXPECT_EQ(g.st.GameRequest, RequestDemo);
    // Not served (a menu held open): the count goes on, no second request.
    g.st.GameRequest = RequestNone;
    GameTimerTick(g);
    EXPECT_EQ(g.st.DemoWait, -1);
    EXPECT_EQ(g.st.GameRequest, RequestNone);
}

TEST_F(Clock, NothingHappensWhileAModalDialogIsOpen) {
    Running(50);
    g.hz.TakeOffRate = 1;
    g.st.GameMode = ModeSuspended;
    GameTimerTick(g);
    EXPECT_EQ(g.st.TimeOutCount, 50);
    EXPECT_TRUE(host.refreshes.empty());
}

TEST_F(Clock, GameTickCountsTheTimeDownOnTheCounter) {
    Running(50);
    GameTimerTick(g);
    EXPECT_EQ(g.st.TimeOutCount, 49);
    EXPECT_EQ(host.refreshes, std::vector<Picture>{Picture::Next});
}

TEST_F(Clock, DemoTimeStartsAgainAtThreeHundred) {
    Running(1);
    g.st.DemoMode = -1;
    GameTimerTick(g);
    EXPECT_EQ(g.st.TimeOutCount, 300);
    EXPECT_EQ(g.st.GameMode, ModeOpening);
    EXPECT_EQ(shell.Count("SaveRestart"), 0);
}

// TakeOffRate 1 takes off on every draw, so the number after the take-off's
// own three (direction, kind, lane) decides the rock only if the plane drew
// first; while the plane flies the take-off draws nothing more.
TEST_F(Clock, PlaneDrawsBeforeTheRockOnEveryTick) {
    Running(50);
    g.hz.TakeOffRate = 1;
    g.hz.RockRate = 2;
    g.hz.RockLimit = 1;
    host.scriptedRandom = {0.0f, 0.0f, 0.0f, 0.0f, 0.75f};
    GameTimerTick(g);
    EXPECT_TRUE(host.scriptedRandom.empty());
    EXPECT_EQ(BoardRefreshes(), 1);  // the plane's only
    host.scriptedRandom = {0.75f, 0.25f};
    GameTimerTick(g);
    EXPECT_EQ(BoardRefreshes(), 3);  // both
}

TEST_F(Clock, NoDrawWithoutARateOrRoomForAnotherRock) {
    Running(50);
    g.hz.TakeOffRate = 0;
    g.hz.RockRate = 1;
    g.hz.RockLimit = 0;
    host.scriptedRandom = {0.0f};
    GameTimerTick(g);
    EXPECT_EQ(host.scriptedRandom.size(), 1u);
    EXPECT_EQ(BoardRefreshes(), 0);
}

// A rate below 0 (a configuration edited by hand) still draws on every tick,
// and floor(u x rate) comes out 0 only for a draw below 1 / -rate.
TEST_F(Clock, NegativeRatesDrawAndRarelyHit) {
    Running(50);
    g.hz.TakeOffRate = -4;
    g.hz.RockRate = -2;
    g.hz.RockLimit = 1;
    host.scriptedRandom = {0.5f, 0.75f};
    GameTimerTick(g);
    EXPECT_TRUE(host.scriptedRandom.empty());
    EXPECT_EQ(g.hz.PlaneMode, PlaneNone);
    EXPECT_EQ(g.hz.RockMode, 0);
    EXPECT_EQ(BoardRefreshes(), 0);
}

}  // namespace
}  // namespace qarn::test
