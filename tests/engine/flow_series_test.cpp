// flow_series_test.cpp: start records, the advance of a series, the time
// bonus and the end of a game.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/engine/game.h"
#include "game/engine/series.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

struct RecordCase {
    const char* name;
    int16_t stageInterval, stageTime, fastPct, slowPct;
    int32_t lowMoveTimer;
    int16_t screenTimePct, screenShufflePct, shuffleBase;
    int16_t interval, minInterval, maxInterval;
    int32_t timeOut;
    int16_t shuffleCount;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class StartRecord : public FlowFixture, public ::testing::WithParamInterface<RecordCase> {};

// Percentages divide by 100 first, in single precision, and the products
// round halves to even.
TEST_P(StartRecord, ProductsRoundAsTheGameComputesThem) {
    const RecordCase& c = GetParam();
    cfg.StageParam[0] = {c.stageInterval, c.stageTime, 0, 0, 0, 0, 0, 0, 0, 0};
    cfg.SkillParam[0][SkillFastPercent] = c.fastPct;
    cfg.SkillParam[0][SkillSlowPercent] = c.slowPct;
    g.st.LowMoveTimer = c.lowMoveTimer;
    cfg.ScreenSize[0][ScreenTimePercent] = c.screenTimePct;
    cfg.ScreenSize[0][ScreenShufflePercent] = c.screenShufflePct;
    cfg.ShuffleBase = c.shuffleBase;
    GameParam p;
    MakeSeriesParam(g, p);
    EXPECT_EQ(p.Interval, c.interval);
    EXPECT_EQ(p.MinInterval, c.minInterval);
    EXPECT_EQ(p.MaxInterval, c.maxInterval);
    EXPECT_EQ(p.TimeOut, c.timeOut);
    EXPECT_EQ(p.ShuffleCount, c.shuffleCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartRecord,
    ::testing::Values(
        // 150 x 0.33f lies just above 49.5.
        RecordCase{"ThirtyThreePercentOf150", 150, 100, 33, 33, 150, 100, 100, 10,
                   50, 50, 50, 100, 10},
        // 0.1f lies above 0.1: the single product 25 x 0.1f is 2.5 exactly
        // (to even: 2), the double product of the fastest interval 2.50000004.
        RecordCase{"SingleProductsAndTheDoubleFastest", 25, 25, 10, 10, 25, 10, 10, 25, 2, 3, 2,
                   2, 2},
        RecordCase{"ExactHalvesGoToEven", 5, 5, 50, 50, 7, 50, 50, 7, 2, 4, 2, 2, 4},
        RecordCase{"SeventyFiveAndHundredFifty", 60, 120, 80, 150, 40, 75, 150, 30, 48, 32, 90,
                   90, 45}),
    [](const auto& info) { return std::string(info.param.name); });

class Series : public FlowFixture {};

TEST_F(Series, LightLevelIsLoweredToTheSkillsHighest) {
    cfg.SkillParam[0][SkillLightLevel] = 1;
    GameParam p;
    for (int16_t level : {0, 1, 2}) {
        cfg.GameConfig[0] = {1, 1, level, 0, 0, 0, 0, 0, 0, 0};
        MakeSeriesParam(g, p);
        EXPECT_EQ(p.NightMode, 1);
        EXPECT_EQ(p.LightLevel, std::min<int16_t>(level, 1));
    }
}

// Game number = stage x games per stage + the level's offset; stages past
// the last StageParam row keep using that row.
TEST_F(Series, SeriesAdvancesLevelByLevelAndReusesTheLastStageRow) {
    cfg.StageParam[1] = {30, 60, 0, 0, 0, 0, 0, 0, 0, 0};
    cfg.StageParamLine = 2;
    WriteGames({});  // every game is missing: each start ends at once
    RequestSeries();
    struct Step {
        int32_t stage, level;
        int16_t id, interval;
    };
    const Step expected[] = {{0, 0, 1, 20}, {0, 1, 2, 20}, {1, 0, 3, 30}, {1, 1, 4, 30},
                             {2, 0, 5, 30}, {5, 1, 12, 30}};
    for (const Step& e : expected) {
        if (e.stage == 5) g.st.CurStage = 5;
        StartNextGame(g);
        EXPECT_EQ(g.st.CurStage, e.stage);
        EXPECT_EQ(g.st.CurLevel, e.level);
        EXPECT_EQ(g.param.GameId, e.id);
        EXPECT_EQ(g.param.Interval, e.interval);
        // The missing game ends the series with the restart point there.
        EXPECT_TRUE(BannerShown(3));
        EXPECT_EQ(g.st.PreStage, e.stage);
        EXPECT_EQ(g.st.PreLevel, e.level);
        EXPECT_EQ(g.st.GameMode, ModeIdle);
    }
}

// The TIME counter as drawn on the panel, read back from the digit glyphs.
int32_t TimeCounter(const Surface& panel) {
    int32_t value = 0, scale = 1;
    for (int place = 1; place <= 4; ++place, scale *= 10) {
        const uint32_t px = panel.Pixel(78 - 18 * place + 9, 41 + 13);
        const int glyph = static_cast<int>(px & 0xFF);
        if (glyph >= 10) break;
        value += glyph * scale;
    }
    return value;
}

// A host that lets a test look at the screen at every pause.
class WatchingHost : public FakeHost {
public:
    void Pause(uint32_t ms) override {
        FakeHost::Pause(ms);
        if (onPause) onPause();
    }
    std::function<void()> onPause;
};

// 100 s at 7 s and 10 points a step: 14 steps of 10 points and one of 2 s
// worth floor(20 / 7) = 2 points.
TEST_F(Series, TimeBonusPaysStepByStepOnTheCounters) {
    WatchingHost watching;
    Game game(watching, shell, cfg, cat, files, g.fig);
    game.pics = g.pics;
    game.st.TimeOutCount = 100;
    game.st.ScoreTotal = 1000;
    std::vector<int32_t> shown;
    watching.onPause = [&] { shown.push_back(TimeCounter(game.pics.NextPic)); };
    AddTimeBonus(game);
    EXPECT_EQ(game.st.ScoreTotal, 1142);
    EXPECT_EQ(game.st.TimeOutCount, 0);
    EXPECT_EQ(game.st.ClearCount, 1);
    std::vector<int32_t> expected;
    for (int t = 93; t > 0; t -= 7) expected.push_back(t);
    expected.push_back(0);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(watching.pauses, std::vector<uint32_t>(15, 100));
}

TEST_F(Series, TimeBonusOfAZeroSecondStepStillEnds) {
    for (ParamLine& row : cfg.SkillParam) row[7] = 0;
    g.st.TimeOutCount = 3;
    AddTimeBonus(g);
    EXPECT_EQ(g.st.TimeOutCount, 0);
    EXPECT_EQ(g.st.ScoreTotal, 30);
}

struct StopCase {
    const char* name;
    int32_t cleared, score, tenth;
    bool offered;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopScore : public FlowFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopScore, ScoreIsOfferedOnlyForAClearedGameAboveTheTenthRow) {
    g.st.GameMode = ModeRunning;
    g.st.ClearCount = GetParam().cleared;
    g.st.ScoreTotal = GetParam().score;
    g.st.ScoreDim[10] = GetParam().tenth;
    StopGame(g);
    EXPECT_EQ(shell.Count("SaveRestart"), 1);
    EXPECT_EQ(host.pauses, std::vector<uint32_t>{1000});
    EXPECT_EQ(shell.scoreDialogs.size(), GetParam().offered ? 1u : 0u);
    EXPECT_EQ(g.st.GameMode, ModeIdle);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopScore,
                         ::testing::Values(StopCase{"NothingCleared", 0, 500, 100, false},
                                           StopCase{"NotAboveTheTenth", 2, 100, 100, false},
                                           StopCase{"AboveTheTenth", 2, 101, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another game in the same folder may have saved the table since this one
// read it: the score is offered on the table read as the series ends, after
// its pause, not on the one held since the start.
TEST_F(Series, TheScoreIsOfferedOnTheTableReadAsTheSeriesEnds) {
    const struct {
        const char* what;
        int32_t held, read;  // every row's score: held before the end, read at the end
        bool offered;
    } cases[] = {
        {"the table was cleared meanwhile", 1000, 0, true},
        {"the table was filled with higher scores meanwhile", 0, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shell.scoreDialogs.clear();
        host.pauses.clear();
        g.st.GameMode = ModeRunning;
        g.st.ClearCount = 2;
        g.st.ScoreTotal = 500;
        g.st.ScoreDim.fill(c.held);
        size_t pausesBeforeRead = 0;
        shell.reloadScores = [&] {
            pausesBeforeRead = host.pauses.size();
            g.st.ScoreDim.fill(c.read);
        };
        StopGame(g);
        EXPECT_EQ(pausesBeforeRead, 1u) << "read after the pause";
        EXPECT_EQ(shell.scoreDialogs.size(), c.offered ? 1u : 0u);
    }
}

TEST_F(Series, GoalInADemoStopsItAtOnceUnderTheTitle) {
    WriteGames({RouteGame()});
    StartDemoGame(g);
    g.st.TimeOutCount = 50;
    StageClear(g);
    EXPECT_EQ(g.st.GameMode, ModeIdle);
    EXPECT_EQ(g.st.GameRequest, RequestNone);
    EXPECT_EQ(g.st.ClearCount, 0);
    EXPECT_EQ(g.st.TimeOutCount, 50);  // no bonus
    EXPECT_FALSE(BannerShown(0));
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(shell.Count("ShowTitle"), 1);
    EXPECT_EQ(shell.Count("SaveRestart"), 0);
}

TEST_F(Series, DemoRecordComesFromTheDemoRow) {
    WriteGames({RouteGame()});
    cfg.DemoParam = {1, 2, 1, 70, 250, 3, 4, 5, 6, 0};
    cfg.ShuffleBase = 33;
    g.st.ScoreTotal = 99;
    host.scriptedRandom = {0.75f};  // night chance draw: 1 of 0..1, a day game
    StartDemoGame(g);
    const GameParam& p = g.param;
    EXPECT_EQ(p.GameId, 1);
    EXPECT_EQ(p.NightMode, 0);
    EXPECT_EQ(p.LightLevel, 1);
    EXPECT_EQ(p.Interval, 70);
    EXPECT_EQ(p.MinInterval, 70);
    EXPECT_EQ(p.MaxInterval, 70);
    EXPECT_EQ(p.TimeOut, 250);
    EXPECT_EQ(p.TakeOffRate, 3);
    EXPECT_EQ(p.BombRate, 4);
    EXPECT_EQ(p.RockRate, 5);
    EXPECT_EQ(p.RockLimit, 6);
    EXPECT_EQ(p.ShuffleCount, 33);
    EXPECT_EQ(g.st.ScoreTotal, 0);
    EXPECT_EQ(g.st.DemoMode, -1);
    EXPECT_EQ(g.st.GameMode, ModeOpening);
}

// The night draw is floor(u x chance) coming out 0: a chance of 1 or 0 makes
// every demo a night game, a negative one (edited by hand) none but the
// draw of exactly 0.
TEST_F(Series, DemoNightChanceFollowsTheDrawForEveryChance) {
    WriteGames({RouteGame()});
    struct Case {
        int16_t chance;
        float draw;
        int16_t night;
    };
    const Case cases[] = {
        {1, 0.99f, 1}, {0, 0.99f, 1},  {0, 0.5f, 1},    {3, 0.3f, 1},   {3, 0.34f, 0},
        {-1, 0.01f, 0}, {-1, 0.5f, 0}, {-1, 0.99f, 0}, {-5, 0.1f, 0},  {-5, 0.0f, 1},
    };
    for (const Case& c : cases) {
        cfg.DemoParam[DemoNightChance] = c.chance;
        g.st.DemoGameId = 0;
        host.scriptedRandom = {c.draw};
        StartDemoGame(g);
        EXPECT_EQ(g.param.NightMode, c.night) << c.chance << " " << c.draw;
    }
}

}  // namespace
}  // namespace qarn::test
