// scores.h: the high-score table (ten rows of score, cleared games and name)
// and its ".SCO" file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qarn {

struct GameState;

constexpr int kScoreRows = 10;
constexpr int16_t kNoEntry = 11;  // EntryRank when a score makes no new row
inline const char* const kDefaultGamer = "Qarn";

// An entry that this game has not written: a named one whose save failed,
// or one whose window was closed without OK. It stays in the table the game
// shows for the rest of the session, and a later save writes it too.
struct ScoreEntry {
    int32_t score = 0;
    int32_t clear = 0;
    std::string name;  // as stored (GamerName's rule applied), or empty when closed unnamed
};
using UnsavedScores = std::vector<ScoreEntry>;

// Reads the ten rows of section "Score" (defaults 0, 0, "Qarn") and sorts
// them by score, highest first; all of them from one save of the file, and
// without waiting for any writer.
void LoadScore(GameState& st, const std::filesystem::path& sco);
// The table a high-score window shows as it opens: the one on disk now (the
// empty table when there is no file), other games' entries and all, with
// this session's unsaved entries entered; the table st holds already when
// the file cannot be read.
void LoadShownScores(GameState& st, const std::filesystem::path& sco, const UnsavedScores& unsaved);
// Writes all thirty keys of the table in one replacement of the file; why
// it could not, or nothing when it did. Every key is written: a name that
// holds what the file cannot (a line break) is written with a blank there.
std::error_code SaveScore(const GameState& st, const std::filesystem::path& sco);

// Enters a new score the player named: score, clear cleared games and the
// name as typed (GamerName's rule) go into the table on disk as it is now,
// which other games may have changed since this one loaded it, together
// with the session's unsaved entries, and that table is written back; no
// other writer comes between the read and the write. st holds the table as
// this game held it before the entry; it is taken instead of the file's
// when the file cannot be read (the write then fails) or the folder's lock
// cannot be had (nothing is written then). Afterwards st holds the table
// with the entry, or without it when the score no longer earns a row.
// Returns why the table could not be written, or nothing when it was (or
// nothing needed writing); the entry is then one of the unsaved ones, and a
// failed write leaves the file as it was. A save clears the unsaved entries.
std::error_code SaveNewScore(GameState& st, const std::filesystem::path& sco, UnsavedScores& unsaved,
                             int32_t score, int32_t clear, const std::string& name);

// Clears the table: every row of the file and of st emptied (see
// ClearScores) and the session's unsaved entries dropped. Returns why the
// file could not be written; st and unsaved are then as they were, so the
// rows a failed Clear would have dropped are still shown and still saved by
// the next save.
std::error_code SaveClearedScores(GameState& st, const std::filesystem::path& sco, UnsavedScores& unsaved);

// What the player is told when an entry or a cleared table could not be
// saved: the words, and the system's reason on the next line.
std::string ScoreSaveFailureText(const std::error_code& why);

// Makes the new row for score scr (with clr cleared games and an empty name)
// below every row with an equal or higher score, dropping row 10. Returns
// the row (1..10), or kNoEntry when scr does not beat row 10.
int16_t EnterScore(GameState& st, int32_t scr, int32_t clr);
// The name stored for what the player typed, on one line: each character a
// profile value cannot hold (a line break, NUL) turned into a blank, blanks
// at either end removed, "Qarn" when nothing is left.
std::string GamerName(std::string_view typed);
// Every row to score 0, no cleared games and the name "Qarn".
void ClearScores(GameState& st);

// The score as the table shows it: thousands separated by commas, at least
// one digit ("#,###,##0").
std::string FormatScore(int32_t score);

}  // namespace qarn
