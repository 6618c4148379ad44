// debug_menu_test.cpp: the developer menu's enabling in each state of the
// game, the fixed game's record, the stage-and-level answer and the items'
// requests.
#include <gtest/gtest.h>

#include <optional>

#include "game/engine/game.h"
#include "game/shell/debug_hazards.h"
#include "game/shell/debug_menu.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// Every test starts from the state that InitState puts into the fixture's game g.
class DebugMenuTest : public ShellFixture {
protected:
    DebugMenuTest() { InitState(); }
};

TEST_F(DebugMenuTest, GameItemsAreEnabledOnlyWhileNoPlayersGameRuns) {
    struct Case {
        const char* what;
        int16_t mode, demo;
        // Across the cases this is true when the mode is idle, whatever the demo flag, or when the
        // demo flag is -1. A flag of 0 in any other mode, the suspended one included, counts as a
        // player's game.
        bool noPlayer;  // no player's game: the game items are enabled
    };
    const Case cases[] = {
        {"idle", ModeIdle, 0, true},
        {"idle after a demo flag was left", ModeIdle, -1, true},
        {"demo on the opening track", ModeOpening, -1, true},
        {"demo on the board", ModeRunning, -1, true},
        {"player on the opening track", ModeOpening, 0, false},
        {"player on the board", ModeRunning, 0, false},
        {"player on the closing track", ModeClosing, 0, false},
        {"score dialog over a player's game", ModeSuspended, 0, false},
    };
    // Flight, rock and time-up stay enabled in every case; only the four game items follow
    // noPlayer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.st.GameMode = c.mode;
        g.st.DemoMode = c.demo;
        const DebugMenuState s = DebugMenuStates(g);
        EXPECT_TRUE(s.flight);
        EXPECT_TRUE(s.rock);
        EXPECT_TRUE(s.timeUp);
        EXPECT_EQ(s.fixedGames, c.noPlayer);
        EXPECT_EQ(s.nextGame, c.noPlayer);
        EXPECT_EQ(s.thatGame, c.noPlayer);
        EXPECT_EQ(s.demo, c.noPlayer);
    }
}

TEST_F(DebugMenuTest, TheFixedGameIsGameOneByDayOrAtEachLightLevel) {
    // An odd value such as 37 shows that ShuffleCount is copied from the configuration rather than
    // left at a default.
    g.cfg.ShuffleBase = 37;
    // The expectations take kDayGame to be negative: it gives day (NightMode 0, LightLevel 0),
    // while 0, 1 and 2 give night at that light level. All other fields are the same for every
    // index.
    for (int index : {kDayGame, 0, 1, 2}) {
        SCOPED_TRACE(index);
        const GameParam p = FixedGameParam(g, index);
        EXPECT_EQ(p.GameId, 1);
        EXPECT_EQ(p.NightMode, index < 0 ? 0 : 1);
        EXPECT_EQ(p.LightLevel, index < 0 ? 0 : index);
        EXPECT_EQ(p.Interval, 100);
        EXPECT_EQ(p.MinInterval, 50);
        EXPECT_EQ(p.MaxInterval, 150);
        EXPECT_EQ(p.TimeOut, 300);
        EXPECT_EQ(p.TakeOffRate, 100);
        EXPECT_EQ(p.BombRate, 2);
        EXPECT_EQ(p.RockRate, 10);
        EXPECT_EQ(p.RockLimit, 4);
        EXPECT_EQ(p.ShuffleCount, 37);
    }
}

TEST_F(DebugMenuTest, TheAnswerGivesStageAndLevel) {
    struct Case {
        const char* answer;
        std::optional<StageLevel> sl;
    };
    // Only the empty answer gives no result; text that does not parse counts as 0. Rounding and
    // clamping happen per number, so "1e2" gives 100 and "0.49" gives 0.
    const Case cases[] = {
        {"2", StageLevel{2, 0}},
        {"2,3", StageLevel{2, 3}},
        {"-5,-5", StageLevel{-5, -5}},
        {"", std::nullopt},
        {"abc", StageLevel{0, 0}},
        {"abc,xyz", StageLevel{0, 0}},
        {" 7 , 8 ", StageLevel{7, 8}},
        {",4", StageLevel{0, 4}},
        {"1,2,3", StageLevel{1, 2}},          // the level stops at the next comma
        {"2.5,3.5", StageLevel{2, 4}},        // halves to even
        {"1e2,0.49", StageLevel{100, 0}},
        {"99999,-99999", StageLevel{32767, -32768}},  // clamped to 16 bits
        {"1e30,-1e30", StageLevel{32767, -32768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::optional<StageLevel> sl = ParseStageLevel(c.answer);
        ASSERT_EQ(sl.has_value(), c.sl.has_value());
        if (!sl) continue;
        EXPECT_EQ(sl->stage, c.sl->stage);
        EXPECT_EQ(sl->level, c.sl->level);
    }
}

TEST_F(DebugMenuTest, ThatGameRequestsTheEnteredStageAndLevelIndex) {
    struct Case {
        const char* answer;
        int32_t stage, level;  // CurStage, CurLevel afterwards
        bool requested;
    };
    // After a request, CurLevel holds the entered level minus one, because the next game advances
    // it. A stage below 0 becomes 0, and a missing level becomes -1 ("2" gives 2,-1). "99999"
    // clamps to 32767, so the level is stored as 32766.
    const Case cases[] = {
        {"2", 2, -1, true},               // stage 2, its first level
        {"2,3", 2, 2, true},              // the next game advances to level index 3
        {"-5,-5", 0, -1, true},           // stage 0, its first level
        {"0,0", 0, -1, true},
        {"abc", 0, -1, true},
        {"99999,99999", 32767, 32766, true},
        {"", 4, 6, false},                // asks for nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The state is reset in every case because each request changes the stage, the level, the
        // score and the clear count.
        g.st.CurStage = 4;
        g.st.CurLevel = 6;
        g.st.ScoreTotal = 900;
        g.st.ClearCount = 3;
        g.st.GameRequest = RequestDemo;
        MenuDebugThatGame(g, c.answer);
        EXPECT_EQ(g.st.CurStage, c.stage);
        EXPECT_EQ(g.st.CurLevel, c.level);
        EXPECT_EQ(g.st.GameRequest, c.requested ? RequestNextGame : RequestDemo);
        EXPECT_EQ(g.st.ScoreTotal, c.requested ? 0 : 900);
        EXPECT_EQ(g.st.ClearCount, c.requested ? 0 : 3);
    }
}

// The default answer shows the stored stage and level as they are. Fed back in, it stores level 2
// for CurLevel 3, so the next game advances to 3 again and replays the same game.
TEST_F(DebugMenuTest, AcceptingTheDefaultAnswerReplaysTheCurrentGame) {
    g.st.CurStage = 2;
    g.st.CurLevel = 3;
    EXPECT_EQ(StageLevelDefault(g), "2,3");
    MenuDebugThatGame(g, StageLevelDefault(g));
    EXPECT_EQ(g.st.CurStage, 2);
    EXPECT_EQ(g.st.CurLevel, 2);
    g.st.CurLevel = -1;
    EXPECT_EQ(StageLevelDefault(g), "2,-1");
}

// The next game keeps the stage and level and clears only the score total and the clear count.
TEST_F(DebugMenuTest, NextGameGoesOnFromTheCurrentStageAndLevel) {
    g.st.CurStage = 3;
    g.st.CurLevel = 1;
    g.st.ScoreTotal = 900;
    g.st.ClearCount = 3;
    g.st.GameRequest = RequestDemo;  // a pending demo is replaced
    MenuDebugNextGame(g);
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(g.st.CurStage, 3);
    EXPECT_EQ(g.st.CurLevel, 1);
    EXPECT_EQ(g.st.ScoreTotal, 0);
    EXPECT_EQ(g.st.ClearCount, 0);
}

// Only the idle mode with a demo flag of 0 gives RequestDemo. The request is reset to RequestNone
// in each case, so a value left from an earlier case cannot pass.
TEST_F(DebugMenuTest, ADemoIsRequestedOnlyWhileIdle) {
    struct Case {
        const char* what;
        int16_t mode, demo;
        int16_t request;
    };
    const Case cases[] = {
        {"idle", ModeIdle, 0, RequestDemo},
        {"demo running", ModeRunning, -1, RequestNone},
        {"player running", ModeOpening, 0, RequestNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.st.GameMode = c.mode;
        g.st.DemoMode = c.demo;
        g.st.GameRequest = RequestNone;
        MenuDebugDemo(g);
        EXPECT_EQ(g.st.GameRequest, c.request);
    }
}

TEST_F(DebugMenuTest, TimeUpLeavesTenSecondsAndTheDumpIsTitledDumpTest) {
    // 250 is set first so that the expected 10 can only come from the item.
    g.st.TimeOutCount = 250;
    MenuDebugTimeUp(g);
    EXPECT_EQ(g.st.TimeOutCount, 10);
    MenuDumpAll(g);
    EXPECT_EQ(shell.dumps, std::vector<std::string>{"Dump Test"});
}

TEST_F(DebugMenuTest, PlaneAndRockActOnlyWhileTheVehicleIsInPlay) {
    struct Case {
        int16_t mode;
        bool acts;
    };
    const Case cases[] = {{ModeIdle, false},    {ModeOpening, true},    {ModeRunning, true},
                          {ModeClosing, true},  {ModeSuspended, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        g.st.GameMode = c.mode;
        // Reset in each case so that a flight started in an earlier case cannot make PlaneMode
        // non-zero here.
        g.hz.PlaneMode = 0;
        // Each item is judged by whether it asked the host for a refresh; refreshes is cleared
        // before each call, so one item's refresh is not credited to the other.
        for (void (*item)(Game&) : {DebugLaunchPlane, DebugStartRock}) {
            host.refreshes.clear();
            item(g);
            EXPECT_EQ(host.refreshes.empty(), !c.acts);
        }
        // The plane item starts a flight; the rock item needs a rock cell,
        // which this board does not have.
        EXPECT_EQ(g.hz.PlaneMode != 0, c.acts);
    }
}

}  // namespace
}  // namespace qarn::test
