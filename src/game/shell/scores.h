// scores.h: the high-score table (ten rows of score, cleared games and name)
// and its ".SCO" file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qarn {

struct GameState;

constexpr int kScoreRows = 10;
constexpr int16_t kNoEntry = 11;  // EntryRank when a score makes no new row
inline const char* const kDefaultGamer = "Qarn";

// Reads the ten rows of section "Score" (defaults 0, 0, "Qarn") and sorts
// them by score, highest first.
void LoadScore(GameState& st, const std::filesystem::path& sco);
// Writes all thirty keys of the table in one replacement of the file.
void SaveScore(const GameState& st, const std::filesystem::path& sco);

// Makes the new row for score scr (with clr cleared games and an empty name)
// below every row with an equal or higher score, dropping row 10. Returns
// the row (1..10), or kNoEntry when scr does not beat row 10.
int16_t EnterScore(GameState& st, int32_t scr, int32_t clr);
// The name stored for what the player typed: blanks at either end removed,
// "Qarn" when nothing is left.
std::string GamerName(std::string_view typed);
// Every row to score 0, no cleared games and the name "Qarn".
void ClearScores(GameState& st);

// The score as the table shows it: thousands separated by commas, at least
// one digit ("#,###,##0").
std::string FormatScore(int32_t score);

}  // namespace qarn
