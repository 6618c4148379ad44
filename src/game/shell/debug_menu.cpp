// debug_menu.cpp: enabling of the developer menu and the work of its items.
#include "game/shell/debug_menu.h"

#include <algorithm>

#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/shell/game_menu.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

// The fixed game's record: game 1 with middling speeds, a five-minute limit,
// a plane almost every second and frequent bombs and rocks.
constexpr int16_t kFixedGameId = 1;
// The six timing and hazard values below differ from the game's own stage records only through
// these constants; ShuffleCount is the one field that FixedGameParam takes from the configuration
// instead.
constexpr int16_t kFixedInterval = 100;
constexpr int16_t kFixedMinInterval = 50;
constexpr int16_t kFixedMaxInterval = 150;
constexpr int32_t kFixedTimeOut = 300;
constexpr int16_t kFixedTakeOffRate = 100;
constexpr int16_t kFixedBombRate = 2;
constexpr int16_t kFixedRockRate = 10;
constexpr int16_t kFixedRockLimit = 4;

// MenuDebugTimeUp stores this in TimeOutCount directly, whatever the count stood at, so it can
// also raise a limit that was already lower.
constexpr int32_t kTimeUpSeconds = 10;

}  // namespace

// The plane, rock and time-up items stay enabled even when idle; DebugLaunchPlane and
// DebugStartRock return without effect outside modes 1 to 3 themselves.
DebugMenuState DebugMenuStates(const Game& g) {
    DebugMenuState s;
    s.flight = true;
    s.rock = true;
    s.timeUp = true;
    // PlayerGameRuns is false during a demo, so the fixed games, next game, that game and demo
    // items are all enabled while a demo plays.
    const bool noPlayer = !PlayerGameRuns(g);
    s.fixedGames = noPlayer;
    s.nextGame = noPlayer;
    s.thatGame = noPlayer;
    s.demo = noPlayer;
    return s;
}

// Index -1 (kDayGame) gives NightMode 0 and LightLevel 0. Index 2 gives NightMode 1 and LightLevel
// 2.
GameParam FixedGameParam(const Game& g, int index) {
    const bool night = index >= 0;
    GameParam p;
    p.GameId = kFixedGameId;
    p.NightMode = night ? 1 : 0;
    p.LightLevel = night ? static_cast<int16_t>(index) : 0;
    p.Interval = kFixedInterval;
    p.MinInterval = kFixedMinInterval;
    p.MaxInterval = kFixedMaxInterval;
    p.TimeOut = kFixedTimeOut;
    p.TakeOffRate = kFixedTakeOffRate;
    p.BombRate = kFixedBombRate;
    p.RockRate = kFixedRockRate;
    p.RockLimit = kFixedRockLimit;
    p.ShuffleCount = g.cfg.ShuffleBase;
    return p;
}

// DemoMode is cleared before StartGame, so once GameMode leaves idle, PlayerGameRuns counts this
// game as a player's game.
void MenuDebugFixedGame(Game& g, int index) {
    g.param = FixedGameParam(g, index);
    g.st.DemoMode = 0;
    StartGame(g, g.param);
}

void MenuDebugTimeUp(Game& g) { g.st.TimeOutCount = kTimeUpSeconds; }

// CurStage and CurLevel are left as they stand; the request's handler moves on from them.
void MenuDebugNextGame(Game& g) {
    g.st.ScoreTotal = 0;
    g.st.ClearCount = 0;
    g.st.GameRequest = RequestNextGame;
}

// Outside idle the call does nothing, even while a game or demo runs.
void MenuDebugDemo(Game& g) {
    if (g.st.GameMode == ModeIdle) g.st.GameRequest = RequestDemo;
}

void MenuDumpAll(Game& g) { g.shell.DumpVariables(kDumpTestTitle); }

// "5,2" gives stage 5, level 2. "7" has no comma, so substr(0, npos) takes the whole answer as the
// stage and level keeps its default 0.
std::optional<StageLevel> ParseStageLevel(std::string_view answer) {
    if (answer.empty()) return std::nullopt;
    StageLevel sl;
    const size_t comma = answer.find(',');
    sl.stage = RoundI2(LeadingNumber(answer.substr(0, comma)));
    if (comma != std::string_view::npos) sl.level = RoundI2(LeadingNumber(answer.substr(comma + 1)));
    return sl;
}

// Stage 2, level 3 gives "2,3", which ParseStageLevel reads back as the same pair.
std::string StageLevelDefault(const Game& g) {
    return std::to_string(g.st.CurStage) + "," + std::to_string(g.st.CurLevel);
}

void MenuDebugThatGame(Game& g, std::string_view answer) {
    const std::optional<StageLevel> sl = ParseStageLevel(answer);
    if (!sl) return;
    // The next game advances the level by one, so it plays the entered one.
    g.st.CurStage = std::max<int32_t>(sl->stage, 0);
    // Entering level 0 leaves CurLevel at -1, the same start that MenuStart sets. A negative level
    // such as -5 would give -6 and is held at -1.
    g.st.CurLevel = std::max<int32_t>(sl->level - 1, -1);
    MenuDebugNextGame(g);
}

}  // namespace qarn
