// flow_loop_test.cpp: the move step's clock, its statistics and the video
// check, the idle state and the requests of the main loop.
#include <gtest/gtest.h>

#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/videocheck.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

class MoveClock : public FlowFixture {
protected:
    // A game on the opening track, one dot a step; the last step at `last`.
    void OnOpeningTrack(int32_t interval, uint32_t last) {
        StartSeriesOn(RouteGame());
        g.st.MoveTimer_Interval = interval;
        g.st.LastMoveTick = static_cast<int32_t>(last);
    }
    // Whether a MoveTick at `now` runs a step.
    bool StepsAt(uint32_t now) {
        host.now = now;
        const int16_t dot = g.veh.OpnClsDot;
        MoveTick(g);
        return g.veh.OpnClsDot != dot;
    }
};

TEST_F(MoveClock, PeriodBelowTenMillisecondsIsTakenAsTen) {
    OnOpeningTrack(0, 5000);  // a spurt
    EXPECT_FALSE(StepsAt(5009));
    EXPECT_TRUE(StepsAt(5010));
    EXPECT_EQ(g.st.LastMoveTick, 5010);
    g.st.MoveTimer_Interval = 25;
    EXPECT_FALSE(StepsAt(5034));
    EXPECT_TRUE(StepsAt(5035));
    EXPECT_EQ(MsUntilNextMove(g), 25);
}

TEST_F(MoveClock, ElapsedTimeIsASignedDifferenceAcrossTheClocksWrap) {
    OnOpeningTrack(20, 0xFFFFFFF0u);
    EXPECT_FALSE(StepsAt(3));  // 19 ms after the wrap
    EXPECT_TRUE(StepsAt(4));
    // A clock behind the last step gives a negative time: no step.
    g.st.LastMoveTick = 1000;
    EXPECT_FALSE(StepsAt(900));
}

TEST_F(MoveClock, IdleWithTheClockOnOnlyRestartsTheClock) {
    OnOpeningTrack(20, 0);
    g.st.GameMode = ModeIdle;  // between a goal and the next game
    EXPECT_FALSE(StepsAt(500));
    EXPECT_EQ(g.st.LastMoveTick, 500);
    EXPECT_EQ(g.st.MoveCount, 0);
}

TEST_F(MoveClock, TimeUntilTheNextStepLetsTheLoopWaitInsteadOfSpinning) {
    OnOpeningTrack(40, 1000);
    host.now = 1015;
    EXPECT_EQ(MsUntilNextMove(g), 25);
    host.now = 1100;
    EXPECT_EQ(MsUntilNextMove(g), 0);
    g.st.GameRequest = RequestDemo;
    host.now = 1001;
    EXPECT_EQ(MsUntilNextMove(g), 0);  // a request is served at once
    g.st.GameRequest = RequestNone;
    g.st.MoveTimer_Enabled = 0;
    EXPECT_EQ(MsUntilNextMove(g), -1);  // only an event can bring work
}

TEST_F(MoveClock, WaitAfterTheLongestGapStaysInRange) {
    // 2^31 ms since the last step reads as the most negative time: no step
    // is due, and the wait must not overflow.
    OnOpeningTrack(40, 0);
    host.now = 0x80000000u;
    EXPECT_EQ(MsUntilNextMove(g), INT32_MAX);
    host.now = 0x7FFFFFFFu;  // the longest positive gap: due at once
    EXPECT_EQ(MsUntilNextMove(g), 0);
}

// Steps on the board are measured; the period sum starts with the third.
TEST_F(MoveClock, StepsOnTheBoardAreMeasuredAndCheckedEveryFifty) {
    StartSeriesOn(RouteGame());
    ASSERT_TRUE(RunUntilInBox(0, 0));
    ResetMoveStats(g);
    for (int i = 1; i <= 3; ++i) {
        host.now += 20;
        MoveTick(g);
        EXPECT_EQ(g.st.MoveCount, i);
    }
    EXPECT_EQ(g.st.MovePeriodSum, 20);  // only the step after count 2
    for (int i = 4; i < 50; ++i) {
        host.now += 20;
        MoveTick(g);
    }
    EXPECT_EQ(g.st.MoveCount, 49);
    host.now += 20;
    MoveTick(g);
    EXPECT_EQ(g.st.MoveCount, 0);  // checked and started afresh
    EXPECT_TRUE(host.messages.empty());
}

// A long spurt keeps counting (no reset below the fastest interval); the
// 16-bit count starts afresh instead of overflowing.
TEST_F(MoveClock, SpurtStatisticsNeverOverflowTheStepCount) {
    StartSeriesOn(RouteGame());
    ASSERT_TRUE(RunUntilInBox(0, 0));
    g.st.MoveTimer_Interval = 0;
    g.st.MoveCount = INT16_MAX;
    host.now += 10;
    MoveTick(g);
    EXPECT_EQ(g.st.MoveCount, 1);
    EXPECT_EQ(g.st.MoveWorkSum, 0);
}

class VideoCheck : public FlowFixture {
protected:
    // 50 measured steps of `work` ms each at a move period of 20 ms.
    void Measured(int32_t work) {
        g.st.MoveTimer_Interval = 20;
        g.st.MinMoveTimer = 20;
        g.st.MoveCount = 50;
        g.st.MoveWorkSum = 50 * work;
        g.st.MovePeriodSum = 49 * 21;
    }
};

TEST_F(VideoCheck, SlowMachineIsWarnedOncePerRun) {
    Measured(30);
    ValidatePCSpeed(g);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "性能問題");
    EXPECT_EQ(host.messages[0].text,
              "ビデオ性能が十分ではありません\r\n\n[Ｆ１]を押してヘルプを見てください");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(host.messages[0].helpTopic, 101);  // F1 opens the slow-video topic
    EXPECT_EQ(g.st.PCWarned, -1);
    EXPECT_EQ(g.st.MoveCount, 0);
    Measured(30);
    ValidatePCSpeed(g);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(VideoCheck, NoWarningForAFastMachineASpurtOrTheSkipOption) {
    Measured(20);  // exactly in time
    ValidatePCSpeed(g);
    Measured(30);
    g.st.MoveTimer_Interval = 0;  // spurt: no check, no reset
    ValidatePCSpeed(g);
    EXPECT_EQ(g.st.MoveCount, 50);
    g.opt.OptSkipPCValidate = 1;  // only -1 skips
    Measured(30);
    g.opt.OptSkipPCValidate = -1;
    ValidatePCSpeed(g);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.st.MoveCount, 0);
}

TEST_F(VideoCheck, DeveloperSeesTheFiguresInTheCaption) {
    g.opt.OptDebug = -1;
    g.opt.OptSkipPCValidate = -1;
    Measured(31);
    g.st.MoveWorkSum += 25;  // 31.5 rounds to even: 32
    ValidatePCSpeed(g);
    EXPECT_EQ(g.st.CaptionInfo, " - (32 , 21) - 20");
    EXPECT_EQ(shell.Count("SetCaption"), 1);
}

class LoopState : public FlowFixture {};

TEST_F(LoopState, IdleStopsTheClockAndCountsDownFromFive) {
    g.st.GameMode = ModeRunning;
    g.st.MoveTimer_Enabled = -1;
    g.st.DemoMode = -1;
    EnterIdle(g);
    EXPECT_EQ(g.st.GameMode, ModeIdle);
    EXPECT_EQ(g.st.MoveTimer_Enabled, 0);
    EXPECT_EQ(g.st.DemoMode, 0);
    EXPECT_EQ(g.st.DemoWait, 5);
    EXPECT_EQ(shell.Count("RestartGameTimer"), 1);
}

TEST_F(LoopState, RequestsAreServedOnceAndCleared) {
    WriteGames({RouteGame()});
    RequestSeries();
    ServeRequest(g);
    EXPECT_EQ(g.st.GameRequest, RequestNone);
    EXPECT_EQ(g.st.GameMode, ModeOpening);
    EXPECT_EQ(g.st.DemoMode, 0);
    g.st.GameRequest = RequestDemo;
    ServeRequest(g);
    EXPECT_EQ(g.st.GameRequest, RequestNone);
    EXPECT_EQ(g.st.DemoMode, -1);
    ServeRequest(g);  // nothing pending: the demo goes on
    EXPECT_EQ(g.st.DemoMode, -1);
}

// The goal raises the next-game request inside the move step; the same pass
// of the loop starts that game.
TEST_F(LoopState, GoalInAMoveStepStartsTheNextGameInTheSamePass) {
    WriteGames({RouteGame(), RouteGame()});
    RequestSeries();
    ServeRequest(g);
    ASSERT_TRUE(RunLoop(120000, [&] {
        return g.st.GameMode == ModeClosing && g.veh.OpnClsDot == 88;
    }));
    host.now += 1000;
    RunLoopPass(g);
    EXPECT_EQ(g.st.ClearCount, 1);
    EXPECT_EQ(g.param.GameId, 2);
    EXPECT_EQ(g.st.GameMode, ModeOpening);
    EXPECT_EQ(g.st.GameRequest, RequestNone);
}

}  // namespace
}  // namespace qarn::test
