// random_player.cpp: random play of the authored series on virtual time.
#include "random_player.h"

#include <bit>

#include "game/engine/clock.h"
#include "game/engine/input.h"
#include "game/engine/layout.h"
#include "game/engine/loop.h"
#include "game/engine/series.h"
#include "game/engine/setup.h"
#include "game/engine/tracks.h"

namespace qarn::test {

namespace {

// Each Tick advances the fake host by kTick. The one-second clock fires once kSecond has passed
// since it last fired.
constexpr uint32_t kTick = 10;
constexpr uint32_t kSecond = 1000;

// Only move steps taken in these modes count towards stats_.steps.
bool InPlay(const Game& g) {
    return g.st.GameMode == ModeOpening || g.st.GameMode == ModeRunning ||
           g.st.GameMode == ModeClosing;
}

// The number of collapse marks on the board.
int32_t FallMarks(const Game& g) {
    // Counts bits, not boxes: a box holding two FallBits marks adds 2.
    int32_t n = 0;
    for (int x = 0; x < g.board.NumBoxX; ++x)
        for (int y = 0; y < g.board.NumBoxY; ++y)
            n += std::popcount(static_cast<uint32_t>(g.board.WorkGame.Box[x][y].BoxAttr & FallBits));
    return n;
}

}  // namespace

// lastSecond_ starts at the host's current time, so the first GameTimerTick comes 1000 ms of
// virtual time after construction. The same seed and the same starting game give the same play.
RandomPlayer::RandomPlayer(Game& g, FakeHost& host, uint32_t seed, PlayOptions opt)
    : g_(g), host_(host), opt_(opt), rng_(seed) {
    lastSecond_ = host_.now;
}

// OptScreen selects the row. The tracks are rebuilt for the board size that ApplyScreenSize sets.
void RandomPlayer::UseScreenRow(int16_t row) {
    g_.opt.OptScreen = row;
    // A screen as large as any row needs.
    ApplyScreenSize(g_, 1 << 20, 1 << 20);
    BuildTracks(g_);
}

// Clears DemoMode and the series totals before the parameters are made. forceHazards overrides the
// rates after MakeSeriesParam, so it wins over the configuration.
void RandomPlayer::StartSeriesGame(int32_t stage, int32_t level, int32_t skill) {
    g_.opt.OptSkill = skill;
    g_.st.DemoMode = 0;
    g_.st.CurStage = stage;
    g_.st.CurLevel = level;
    g_.st.ScoreTotal = 0;
    g_.st.ClearCount = 0;
    GameParam p;
    MakeSeriesParam(g_, p);
    if (opt_.forceHazards) {
        p.TakeOffRate = 2;
        p.BombRate = 1;
        p.RockRate = 2;
        p.RockLimit = 4;
    }
    ++stats_.games;
    StartGame(g_, p);
}

// maxSteps counts move steps, not ticks. A goal counts as the end, since ClearCount rises there
// and the series goes on to the next game.
bool RandomPlayer::PlayToEnd(int64_t maxSteps) {
    const int64_t end = stats_.steps + maxSteps;
    const int64_t goals = stats_.goals;
    while (stats_.steps < end) {
        if (g_.st.GameMode == ModeIdle && g_.st.GameRequest == RequestNone) return true;
        // A goal goes on to the next game of the series: the game in play ended there.
        if (stats_.goals > goals) return true;
        Tick();
    }
    return false;
}

void RandomPlayer::PlaySteps(int64_t steps) {
    const int64_t end = stats_.steps + steps;
    while (stats_.steps < end) {
        // An idle game waits five seconds for its demo; most of the time a
        // new game is started first, as a player would.
        const bool idle = g_.st.GameMode == ModeIdle && g_.st.GameRequest == RequestNone;
        // Decided once on each change into idle: with probability 0.3 the player waits for the
        // demo, otherwise it starts a game at once.
        if (idle && !wasIdle_) waitForDemo_ = std::bernoulli_distribution(0.3)(rng_);
        wasIdle_ = idle;
        if (idle && !waitForDemo_) StartRandomGame();
        Tick();
    }
}

void RandomPlayer::StartRandomGame() {
    const Config& cfg = g_.cfg;
    if (std::bernoulli_distribution(0.2)(rng_))
        UseScreenRow(std::uniform_int_distribution<int16_t>(0, cfg.ScreenSizeLine - 1)(rng_));
    const int32_t stage = std::uniform_int_distribution<int32_t>(0, cfg.StageParamLine - 1)(rng_);
    const int32_t level = std::uniform_int_distribution<int32_t>(0, cfg.GameConfigLine - 1)(rng_);
    const int32_t skill = std::uniform_int_distribution<int32_t>(0, 3)(rng_);
    StartSeriesGame(stage, level, skill);
}

void RandomPlayer::Tick() {
    host_.now += kTick;
    // Snapshots are taken before anything runs, so Observe and the counters see only what this
    // tick changed.
    const HazardState before = g_.hz;
    const int32_t fallBefore = FallMarks(g_);
    const int16_t demoBefore = g_.st.DemoMode;
    const int32_t clearedBefore = g_.st.ClearCount;
    // Unsigned subtraction keeps working across a wrap of host time.
    if (host_.now - lastSecond_ >= kSecond) {
        lastSecond_ = host_.now;
        GameTimerTick(g_);
    }
    // Slides and speed keys are sent only while a non-demo game is running.
    if (g_.st.GameMode == ModeRunning && g_.st.DemoMode == 0) {
        if (std::bernoulli_distribution(opt_.slideChance)(rng_)) RandomSlide();
        if (std::bernoulli_distribution(opt_.speedKeyChance)(rng_)) RandomSpeedKey();
    }
    // due is worked out before RunLoopPass, because the pass moves the timer on. Afterwards it
    // could no longer tell whether a step was taken.
    const bool due = g_.st.MoveTimer_Enabled != 0 && MsUntilNextMove(g_) == 0 && InPlay(g_);
    RunLoopPass(g_);
    if (due) ++stats_.steps;
    if (g_.st.ClearCount > clearedBefore) ++stats_.goals;
    // A demo that starts counts as a game as well.
    if (g_.st.DemoMode != 0 && demoBefore == 0) {
        ++stats_.demos;
        ++stats_.games;
    }
    Observe(before, fallBefore);
}

void RandomPlayer::RandomSlide() {
    static constexpr int kDx[] = {1, 0, -1, 0};
    static constexpr int kDy[] = {0, 1, 0, -1};
    const int side = std::uniform_int_distribution<int>(0, 3)(rng_);
    // For example, a blank at (0, 0) with side 2 gives x = -1, which is skipped and not counted. A
    // counted slide is a click, whether or not the engine moved a box.
    const int x = g_.board.BlankX + kDx[side];
    const int y = g_.board.BlankY + kDy[side];
    if (x < 0 || y < 0 || x >= g_.board.NumBoxX || y >= g_.board.NumBoxY) return;
    BoxClick(g_, ButtonLeft, static_cast<int16_t>(x), static_cast<int16_t>(y));
    ++stats_.slides;
}

void RandomPlayer::RandomSpeedKey() {
    static constexpr int16_t kKeys[] = {VkSpace, VkControl, VkReturn};
    KeyAction(g_, kKeys[std::uniform_int_distribution<int>(0, 2)(rng_)]);
}

// Counts starts only: a plane mode going from 0 to non-zero, each of the four rock slots going
// from 0 to 1, and a bomb going from 0 to non-zero. Collapses add only rises in FallMarks, and
// only while a game is not idle.
void RandomPlayer::Observe(const HazardState& before, int32_t fallBefore) {
    if (g_.hz.PlaneMode != 0 && before.PlaneMode == 0) ++stats_.planes;
    for (int i = 0; i < 4; ++i)
        if (g_.hz.RockSts[i] == 1 && before.RockSts[i] == 0) ++stats_.rocks;
    if (g_.hz.BombGoOn != 0 && before.BombGoOn == 0) ++stats_.bombs;
    if (g_.st.GameMode != ModeIdle) {
        const int32_t falls = FallMarks(g_);
        if (falls > fallBefore) stats_.collapses += falls - fallBefore;
    }
}

std::string RandomPlayer::Where() const {
    // Appends " (demo)" when DemoMode is set.
    return "stage " + std::to_string(g_.st.CurStage) + " level " + std::to_string(g_.st.CurLevel) +
           " skill " + std::to_string(g_.opt.OptSkill) + " board " +
           std::to_string(g_.board.NumBoxX) + "x" + std::to_string(g_.board.NumBoxY) +
           (g_.st.DemoMode != 0 ? " (demo)" : "");
}

}  // namespace qarn::test
