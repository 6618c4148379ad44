// series.cpp: the series of games: start records, goal, time bonus and stop.
#include "game/engine/series.h"

#include <algorithm>
#include <cmath>

#include "game/engine/counters.h"
#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/night.h"
#include "game/engine/night_fade.h"
#include "game/engine/setup.h"
#include "game/engine/sounds.h"
#include "game/engine/speed.h"
#include "game/engine/sprites.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

// value × (percent / 100), the quotient first, both in single precision: the
// rounding of the product (halves to even) depends on it. 150 × 33% lies
// just above 49.5 this way and gives 50.
float PercentOf(int32_t value, int32_t percent) {
    const float q = static_cast<float>(percent) / 100.0f;
    return static_cast<float>(value) * q;
}

}  // namespace

void MakeSeriesParam(Game& g, GameParam& p) {
    const Config& c = g.cfg;
    // Negative counters only come from a damaged restart point; they start
    // the series at its beginning instead of reading outside the tables.
    const int level = std::clamp<int32_t>(g.st.CurLevel, 0, int(c.GameConfig.size()) - 1);
    const int stage = g.st.CurStage < c.StageParamLine ? std::max<int32_t>(g.st.CurStage, 0)
                                                       : c.StageParamLine - 1;
    const int s = std::clamp(stage, 0, int(c.StageParam.size()) - 1);
    const int screen = std::clamp<int>(g.opt.OptScreen, 0, int(c.ScreenSize.size()) - 1);
    const ParamLine& conf = c.GameConfig[level];
    const ParamLine& stageRow = c.StageParam[s];
    const ParamLine& screenRow = c.ScreenSize[screen];

    p.GameId = RoundI2(double(int64_t(g.st.CurStage) * c.GamePerStage + conf[LevelGamePlace]));
    p.NightMode = conf[LevelNightMode];
    p.LightLevel = std::min(conf[LevelLightLevel], GetSkillParam(g, SkillLightLevel));
    const int16_t fastPct = GetSkillParam(g, SkillFastPercent);
    p.Interval = RoundI2(PercentOf(stageRow[StageBaseInterval], fastPct));
    // The fastest interval multiplies in double precision, by the same
    // single-precision quotient.
    p.MinInterval = RoundI2(double(g.st.LowMoveTimer) * double(float(fastPct) / 100.0f));
    p.MaxInterval =
        RoundI2(PercentOf(stageRow[StageBaseInterval], GetSkillParam(g, SkillSlowPercent)));
    p.TimeOut = RoundI4(PercentOf(stageRow[StageTimeLimit], screenRow[ScreenTimePercent]));
    p.TakeOffRate = stageRow[StageTakeOffRate];
    p.BombRate = stageRow[StageBombRate];
    p.RockRate = stageRow[StageRockRate];
    p.RockLimit = stageRow[StageRockLimit];
    p.ShuffleCount = RoundI2(PercentOf(c.ShuffleBase, screenRow[ScreenShufflePercent]));
}

void AdvanceSeries(Game& g) {
    g.st.CurLevel += 1;
    if (g.st.CurLevel >= g.cfg.GameConfigLine) {
        g.st.CurStage += 1;
        g.st.CurLevel = 0;
    }
}

void StartNextGame(Game& g) {
    g.st.DemoMode = 0;
    AdvanceSeries(g);
    MakeSeriesParam(g, g.param);
    StartGame(g, g.param);
}

void StartDemoGame(Game& g) {
    const ParamLine& d = g.cfg.DemoParam;
    g.st.DemoGameId += 1;
    const int32_t draw = UniformInt(g.host.Random(), d[DemoNightChance]);
    g.st.ScoreTotal = 0;

    GameParam& p = g.param;
    p.GameId = g.st.DemoGameId;
    p.NightMode = draw == 0 ? 1 : 0;
    p.LightLevel = d[DemoLightLevel];
    p.Interval = d[DemoInterval];
    p.MinInterval = d[DemoInterval];
    p.MaxInterval = d[DemoInterval];
    p.TimeOut = d[DemoTimeLimit];
    p.TakeOffRate = d[DemoTakeOffRate];
    p.BombRate = d[DemoBombRate];
    p.RockRate = d[DemoRockRate];
    p.RockLimit = d[DemoRockLimit];
    p.ShuffleCount = g.cfg.ShuffleBase;

    g.st.DemoMode = -1;
    StartGame(g, p);
}

void StageClear(Game& g) {
    PlayGoalSound(g);
    // The move step in progress erased the rocks and the plane.
    DrawFlyingSprites(g);
    ShowFullBrightness(g);
    if (g.st.DemoMode != 0) {
        RefreshBoard(g);
        StopGame(g);
        return;
    }
    ShowMessage(g, BannerGoal);
    AddTimeBonus(g);
    g.host.Pause(1000);
    g.st.GameMode = ModeIdle;
    g.st.GameRequest = RequestNextGame;
}

void AddTimeBonus(Game& g) {
    // A step of 0 seconds would never use the time up: at least 1.
    const int32_t a = std::max<int16_t>(GetSkillParam(g, SkillBonusSeconds), 1);
    while (g.st.TimeOutCount > 0) {
        const int32_t b = std::min(a, g.st.TimeOutCount);
        const int32_t p = GetSkillParam(g, SkillBonusPoints);
        const double bonus = std::floor(double(p * b) / a);
        g.st.ScoreTotal = RoundI4(double(g.st.ScoreTotal) + bonus);
        g.st.TimeOutCount -= b;
        ShowTimeScore(g);
        g.host.Pause(100);
    }
    g.st.ClearCount += 1;
}

void StopGame(Game& g) {
    const bool demo = g.st.DemoMode == -1;
    if (!demo) {
        g.st.PreStage = g.st.CurStage;
        g.st.PreLevel = g.st.CurLevel;
        g.st.PreScore = g.st.ScoreTotal;
        g.st.PreClear = g.st.ClearCount;
        g.shell.SaveRestart();
    }
    EnterIdle(g);
    if (demo) {
        g.shell.ShowTitle();
        return;
    }
    g.host.Pause(1000);
    if (g.st.ClearCount <= 0) return;
    // Decided on the table the dialog would show, read now: another game in
    // the same folder may have saved its own since this one read it, and a
    // window without the score's row, or no window for a score that ranks,
    // would tell the player wrong.
    g.shell.ReloadScores();
    if (g.st.ScoreTotal <= g.st.ScoreDim[10]) return;
    const int16_t saved = g.st.GameMode;
    g.st.GameMode = ModeSuspended;
    g.st.NewScore = g.st.ScoreTotal;
    g.st.NewClear = g.st.ClearCount;
    g.shell.ShowScoreDialog();
    g.st.GameMode = saved;
}

}  // namespace qarn
