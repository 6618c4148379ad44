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
// them by score, highest first; all of them from one save of the file.
void LoadScore(GameState& st, const std::filesystem::path& sco);
// Writes all thirty keys of the table in one replacement of the file.
void SaveScore(const GameState& st, const std::filesystem::path& sco);

// Enters a new score the player named: score, clear cleared games and the
// name as typed (GamerName's rule) go into the table on disk as it is now,
// which other games may have changed since this one loaded it, and that
// table is written back; no other writer comes between the read and the
// write. st holds the table as this game held it before the entry; it is
// taken instead of the file's when the file cannot be read (the write then
// fails) or the folder's lock cannot be had (nothing is written then).
// Afterwards st holds the table with the entry, as written, or
// without it when the score no longer earns a row; a failed write leaves the
// file as it was.
void SaveNewScore(GameState& st, const std::filesystem::path& sco, int32_t score, int32_t clear,
                  const std::string& name);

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
