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

namespace qarn {

namespace {

constexpr const char* kSection = "Score";

// "Score" and row 3 make "Score03".
std::string RowKey(const char* stem, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return std::string(stem) + digits;
}

std::string ReadText(const std::string& key, const char* def, const std::filesystem::path& sco) {
    return std::string(TrimBlanks(ReadProfileText(kSection, key, def, sco)));
}

int32_t ReadNumber(const std::string& key, const std::filesystem::path& sco) {
    return RoundI4(LeadingNumber(ReadText(key, "0", sco)));
}

void SwapRows(GameState& st, int i, int j) {
    std::swap(st.ScoreDim[i], st.ScoreDim[j]);
    std::swap(st.ClearDim[i], st.ClearDim[j]);
    std::swap(st.GamerDim[i], st.GamerDim[j]);
}

}  // namespace

void LoadScore(GameState& st, const std::filesystem::path& sco) {
    // Each key is read from the file as it is at that moment, so another
    // game's save between two keys would mix the rows of two tables. Every
    // save holds the folder's write lock, so holding it keeps them out until
    // the last key is read (where it cannot be taken, nobody can save).
    const ReplaceLock lock(sco);
    for (int n = 1; n <= kScoreRows; ++n) {
        st.ScoreDim[n] = ReadNumber(RowKey("Score", n), sco);
        st.ClearDim[n] = ReadNumber(RowKey("Clear", n), sco);
        st.GamerDim[n] = ReadText(RowKey("Gamer", n), kDefaultGamer, sco);
    }
    // An exchange sort that leaves rows of equal score where they were
    // compared, so a hand-edited file comes back in a fixed order.
    for (int i = 1; i <= kScoreRows - 1; ++i)
        for (int j = i + 1; j <= kScoreRows; ++j)
            if (st.ScoreDim[i] < st.ScoreDim[j]) SwapRows(st, i, j);
}

void SaveScore(const GameState& st, const std::filesystem::path& sco) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (int n = 1; n <= kScoreRows; ++n) {
        keys.emplace_back(RowKey("Score", n), std::to_string(st.ScoreDim[n]));
        keys.emplace_back(RowKey("Clear", n), std::to_string(st.ClearDim[n]));
        keys.emplace_back(RowKey("Gamer", n), st.GamerDim[n]);
    }
    std::vector<ProfileEntry> entries;
    for (const auto& [key, value] : keys) entries.push_back({key, value});
    // One replacement for the whole table: a kill in between leaves the old
    // table or the new one, never rows of both.
    WritePrivateProfileKeys(kSection, entries, sco);
}

void SaveNewScore(GameState& st, const std::filesystem::path& sco, int32_t score, int32_t clear,
                  const std::string& name) {
    // Held from before the read to after the write: another game's entry
    // saved in between would be written over. Without it (another program
    // held it too long, or the folder cannot be locked) the file is neither
    // read nor written, and the entry goes into the table this game holds.
    const ReplaceLock lock(sco);
    const bool locked = !lock.Error();
    // A file that cannot be read reads as the empty table, which must not be
    // taken for what it holds; the table this game holds stands in for it.
    if (locked && !ProfileUnreadable(sco)) LoadScore(st, sco);
    const int16_t row = EnterScore(st, score, clear);
    if (row == kNoEntry) return;
    st.GamerDim[row] = GamerName(name);
    if (locked) SaveScore(st, sco);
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
    const std::string_view name = TrimBlanks(typed);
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
