// debug_menu.h: the developer menu's rules, apart from its widgets: which
// items are enabled, the fixed day and night game, the stage-and-level
// answer, and what each item does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qarn {

struct Game;
struct GameParam;

inline constexpr const char* kDumpTestTitle = "Dump Test";

// The fixed game's index for the day; 0..2 are the night light levels.
inline constexpr int kDayGame = -1;
inline constexpr int kNightGames = 3;

struct DebugMenuState {
    bool flight = false;
    bool rock = false;
    bool timeUp = false;
    bool fixedGames = false;  // the day game and the three night games
    bool nextGame = false;
    bool thatGame = false;
    bool demo = false;
};

// The states set when the menu opens: the hazards and the time-up always,
// the rest only while no player's game runs.
DebugMenuState DebugMenuStates(const Game& g);

// The start record of the fixed game: by day for a negative index, else at
// night with the index as light level.
GameParam FixedGameParam(const Game& g, int index);
// Plays the fixed game at once, outside the series: the series counters stay,
// so the series goes on afterwards from where it stood.
void MenuDebugFixedGame(Game& g, int index);

// Ten seconds are left.
void MenuDebugTimeUp(Game& g);
// The series goes on with the game after the current stage and level.
void MenuDebugNextGame(Game& g);
// Starts a demo, only while idle.
void MenuDebugDemo(Game& g);
// Appends the variable dump titled "Dump Test".
void MenuDumpAll(Game& g);

// The stage and level of an answer to the "ゲーム指定" box, each the number at
// the start of its part rounded to 16 bits (halves to even, clamped); a part
// without a number gives 0, an answer without a comma level 0. nullopt for
// the empty answer, which asks for nothing.
struct StageLevel {
    int16_t stage = 0;
    int16_t level = 0;
};
std::optional<StageLevel> ParseStageLevel(std::string_view answer);
// The box's default answer: the current stage and level, "2,3".
std::string StageLevelDefault(const Game& g);
// Requests the entered game: the stage (0 when negative) at the entered level
// index (both from 0), a new series with score and count 0. An empty answer
// does nothing.
void MenuDebugThatGame(Game& g, std::string_view answer);

}  // namespace qarn
