// scores.cpp: loading, sorting, entering and saving the high scores.
#include "game/shell/scores.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "game/engine/game.h"
#include "game/shell/settings.h"
#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/replace_file.h"
#include "platform/system_reason.h"

namespace qarn {

namespace {

constexpr const char* kSection = "Score";

// "Score" and row 3 make "Score03".
std::string RowKey(const char* stem, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return std::string(stem) + digits;
}

std::string ReadText(const ProfileSnapshot& sco, const std::string& key, const char* def) {
    return std::string(TrimBlanks(ReadProfileText(sco, kSection, key, def)));
}

int32_t ReadNumber(const ProfileSnapshot& sco, const std::string& key) {
    return RoundI4(LeadingNumber(ReadText(sco, key, "0")));
}

void SwapRows(GameState& st, int i, int j) {
    std::swap(st.ScoreDim[i], st.ScoreDim[j]);
    std::swap(st.ClearDim[i], st.ClearDim[j]);
    std::swap(st.GamerDim[i], st.GamerDim[j]);
}

void LoadFrom(GameState& st, const ProfileSnapshot& sco) {
    for (int n = 1; n <= kScoreRows; ++n) {
        st.ScoreDim[n] = ReadNumber(sco, RowKey("Score", n));
        st.ClearDim[n] = ReadNumber(sco, RowKey("Clear", n));
        st.GamerDim[n] = ReadText(sco, RowKey("Gamer", n), kDefaultGamer);
    }
    // An exchange sort that leaves rows of equal score where they were
    // compared, so a hand-edited file comes back in a fixed order.
    for (int i = 1; i <= kScoreRows - 1; ++i)
        for (int j = i + 1; j <= kScoreRows; ++j)
            if (st.ScoreDim[i] < st.ScoreDim[j]) SwapRows(st, i, j);
}

// Enters an entry with its name (empty for one closed unnamed) as the
// dialog does; false when it earns no row.
bool EnterNamed(GameState& st, const ScoreEntry& entry) {
    const int16_t row = EnterScore(st, entry.score, entry.clear);
    if (row == kNoEntry) return false;
    st.GamerDim[row] = entry.name;
    return true;
}

}  // namespace

void LoadScore(GameState& st, const std::filesystem::path& sco) {
    // One reading of the file for all thirty keys: another game's save
    // renames a whole new file into place, so the rows all come from one
    // save, and nothing waits for that game.
    LoadFrom(st, ProfileSnapshot(sco));
}

void LoadShownScores(GameState& st, const std::filesystem::path& sco, const UnsavedScores& unsaved) {
    const ProfileSnapshot onDisk(sco);
    if (onDisk.Unreadable()) return;
    LoadFrom(st, onDisk);
    for (const ScoreEntry& entry : unsaved) EnterNamed(st, entry);
}

std::error_code SaveScore(const GameState& st, const std::filesystem::path& sco) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (int n = 1; n <= kScoreRows; ++n) {
        keys.emplace_back(RowKey("Score", n), std::to_string(st.ScoreDim[n]));
        keys.emplace_back(RowKey("Clear", n), std::to_string(st.ClearDim[n]));
        // A name the dialog did not make (a hand-edited file's) may still
        // hold what a write refuses; refused, its key would keep another
        // row's name while the file was written all the same.
        keys.emplace_back(RowKey("Gamer", n), WritableValue(st.GamerDim[n]));
    }
    std::vector<ProfileEntry> entries;
    for (const auto& [key, value] : keys) entries.push_back({key, value});
    // One replacement for the whole table: a kill in between leaves the old
    // table or the new one, never rows of both.
    std::error_code why;
    WritePrivateProfileKeys(kSection, entries, sco, &why);
    return why;
}

std::error_code SaveNewScore(GameState& st, const std::filesystem::path& sco, UnsavedScores& unsaved,
                             int32_t score, int32_t clear, const std::string& name) {
    const ScoreEntry entry{score, clear, GamerName(name)};
    // Held from before the read to after the write: another game's entry
    // saved in between would be written over. Without it (another program
    // held it too long, or the folder cannot be locked) the file is neither
    // read nor written, and the entry goes into the table this game holds.
    const ReplaceLock lock(sco);
    std::error_code why = lock.Error();
    // A file that cannot be read leaves the table this game holds, with the
    // unsaved entries in it already, to stand in for it.
    if (!why) LoadShownScores(st, sco, unsaved);
    const bool ranks = EnterNamed(st, entry);
    if (!ranks && unsaved.empty()) return {};
    if (!why) why = SaveScore(st, sco);
    if (!why)
        unsaved.clear();
    else if (ranks)
        unsaved.push_back(entry);
    return why;
}

std::error_code SaveClearedScores(GameState& st, const std::filesystem::path& sco, UnsavedScores& unsaved) {
    GameState cleared;
    ClearScores(cleared);
    const std::error_code why = SaveScore(cleared, sco);
    if (why) return why;
    ClearScores(st);
    unsaved.clear();
    return {};
}

std::string ScoreSaveFailureText(const std::error_code& why) {
    return FailureWithReason("スコアを保存できません。", why);
}

int16_t EnterScore(GameState& st, int32_t scr, int32_t clr) {
    int16_t row = 1;
    for (int n = kScoreRows; n >= 1; --n) {
        if (st.ScoreDim[n] >= scr) {
            row = static_cast<int16_t>(n + 1);
            break;
        }
    }
    if (row > kScoreRows) return kNoEntry;
    for (int n = kScoreRows - 1; n >= row; --n) {
        st.ScoreDim[n + 1] = st.ScoreDim[n];
        st.ClearDim[n + 1] = st.ClearDim[n];
        st.GamerDim[n + 1] = st.GamerDim[n];
    }
    st.ScoreDim[row] = scr;
    st.ClearDim[row] = clr;
    st.GamerDim[row].clear();
    return row;
}

std::string GamerName(std::string_view typed) {
    // A name pasted with its line break would otherwise be refused by the
    // write, and the entry's row would keep another name.
    const std::string writable = WritableValue(typed);
    const std::string_view name = TrimBlanks(writable);
    return name.empty() ? kDefaultGamer : std::string(name);
}

void ClearScores(GameState& st) {
    for (int n = 1; n <= kScoreRows; ++n) {
        st.ScoreDim[n] = 0;
        st.ClearDim[n] = 0;
        st.GamerDim[n] = kDefaultGamer;
    }
}

std::string FormatScore(int32_t score) {
    const int64_t v = score;
    std::string digits = std::to_string(v < 0 ? -v : v);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
    return v < 0 ? "-" + digits : digits;
}

}  // namespace qarn
