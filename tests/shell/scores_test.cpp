// scores_test.cpp: the high-score table: loading and sorting, where a new
// score goes, saving, and the Score dialog showing it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/engine/game.h"
#include "game/shell/score_dialog.h"
#include "game/shell/scores.h"
#include "platform/system_reason.h"
#include "shared/ui/message_box.h"
#include "shared/other_user.h"
#include "shared/stopped_lock_holder.h"
#include "shared/system_call_stops.h"
#include "support/killed_saves.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

// Rows 1..10 with scores 1000, 900, ..., 100, cleared games 10..1, names "P1".."P10".
void FillDescending(GameState& st) {
    for (int n = 1; n <= 10; ++n) {
        st.ScoreDim[n] = 1100 - 100 * n;
        st.ClearDim[n] = 11 - n;
        st.GamerDim[n] = "P" + std::to_string(n);
    }
}

// Rows 1..10 that differ from FillDescending's in every field: scores 49000
// down to 40000, cleared games 41..50, names "Q1".."Q10".
GameState OtherRows() {
    GameState st;
    for (int n = 1; n <= 10; ++n) {
        st.ScoreDim[n] = 50000 - 1000 * n;
        st.ClearDim[n] = 40 + n;
        st.GamerDim[n] = "Q" + std::to_string(n);
    }
    return st;
}

struct Row {
    int32_t score;
    int32_t clear;
    std::string name;
};

// The rows from the top, the rest 0, 0, "Qarn" as in a table without a file.
GameState TableOf(const std::vector<Row>& rows) {
    GameState st;
    ClearScores(st);
    for (size_t i = 0; i < rows.size(); ++i) {
        st.ScoreDim[i + 1] = rows[i].score;
        st.ClearDim[i + 1] = rows[i].clear;
        st.GamerDim[i + 1] = rows[i].name;
    }
    return st;
}

TEST(ScoreTable, WithoutAFileEveryRowIsZeroAndQarn) {
    TempFolder dir;
    GameState st;
    LoadScore(st, dir / "Qarn.SCO");
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(st.ScoreDim[n], 0);
        EXPECT_EQ(st.ClearDim[n], 0);
        EXPECT_EQ(st.GamerDim[n], "Qarn");
    }
}

TEST(ScoreTable, AHandEditedFileComesBackSortedWithRowsWhole) {
    TempFolder dir;
    dir.Write("Qarn.SCO",
              "[Score]\r\nScore01=10\r\nClear01=1\r\nGamer01= low \r\n"
              "Score02= 3,000\r\nClear02=7\r\nGamer02=mid\r\n"
              "Score05=2.5e3\r\nClear05=5\r\nGamer05=\"  top  \"\r\n"
              "Score07=99999999999\r\n");
    GameState st;
    LoadScore(st, dir / "Qarn.SCO");
    // "3,000" reads up to the comma; "2.5e3" as 2500; the huge one at the
    // top of the 32-bit range.
    EXPECT_EQ(st.ScoreDim[1], INT32_MAX);
    EXPECT_EQ(st.GamerDim[1], "Qarn");
    EXPECT_EQ(st.ScoreDim[2], 2500);
    EXPECT_EQ(st.ClearDim[2], 5);
    EXPECT_EQ(st.GamerDim[2], "top");
    EXPECT_EQ(st.ScoreDim[3], 10);
    EXPECT_EQ(st.GamerDim[3], "low");
    EXPECT_EQ(st.ScoreDim[4], 3);
    EXPECT_EQ(st.ClearDim[4], 7);
    for (int n = 5; n <= 10; ++n) EXPECT_EQ(st.ScoreDim[n], 0);
}

TEST(ScoreTable, SavedTableLoadsBackTheSame) {
    TempFolder dir;
    GameState st;
    FillDescending(st);
    st.GamerDim[4] = "名前 with blanks";
    for (int i = 0; i < 100; ++i) st.GamerDim[7] += "長";  // 300 bytes
    SaveScore(st, dir / "Qarn.SCO");
    GameState back;
    LoadScore(back, dir / "Qarn.SCO");
    EXPECT_EQ(back.ScoreDim, st.ScoreDim);
    EXPECT_EQ(back.ClearDim, st.ClearDim);
    EXPECT_EQ(back.GamerDim, st.GamerDim);
}

bool SameTable(const GameState& a, const GameState& b) {
    return a.ScoreDim == b.ScoreDim && a.ClearDim == b.ClearDim && a.GamerDim == b.GamerDim;
}

GameState LoadedFrom(const fs::path& sco) {
    GameState st;
    LoadScore(st, sco);
    return st;
}

// A score file's folder, and two tables that differ in every row.
class TwoScoreTables : public ::testing::Test {
protected:
    TwoScoreTables() { FillDescending(first); }

    TempFolder dir;
    const fs::path sco = dir / "Qarn.SCO";
    GameState first;
    const GameState second = OtherRows();
};

// A save killed at any moment leaves the old table or the new one whole:
// never a lost row, nor one player's name beside another player's score. A
// new entry at the top moves every row, so each row tells the two apart.
TEST_F(TwoScoreTables, AKilledSaveLeavesOneWholeTable) {
    GameState entered = first;
    EnterScore(entered, 5000, 9);
    entered.GamerDim[1] = "K";
    const struct {
        const char* what;
        std::function<void()> save;
        const GameState& saved;
    } cases[] = {
        {"a whole table", [&] { SaveScore(second, sco); }, second},
        {"a new entry", [&] {
             GameState st = first;
             UnsavedScores unsaved;
             SaveNewScore(st, sco, unsaved, 5000, 9, "K");
         }, entered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveScore(first, sco);
        KillWhileSaving(
            sco,
            [&] {
                c.save();
                SaveScore(first, sco);
            },
            [&] {
                const GameState back = LoadedFrom(sco);
                EXPECT_TRUE(SameTable(back, first) || SameTable(back, c.saved));
            });
    }
}

// The n-th table of a run of saves: second's rows, each with n cleared games.
GameState NumberedTable(const GameState& second, int32_t n) {
    GameState st = second;
    for (int row = 1; row <= kScoreRows; ++row) st.ClearDim[row] = n;
    return st;
}

// A game that loads the table while another saves it reads one whole table,
// never the rows of one beside the rows of another. One game runs traced,
// stopped at each of its system calls, and the other acts at every stop:
// loads the table between every two steps of the saves, or saves a table
// of its own between every two steps of a load. Either way a load meets
// every state the saves leave, at moments no scheduling moves.
TEST_F(TwoScoreTables, ALoadWhileAnotherGameSavesReadsOneWholeTable) {
    // The number of the whole table a load read (0 for first), or -1.
    auto wholeTable = [&](const GameState& back) {
        if (SameTable(back, first)) return 0;
        const int32_t n = back.ClearDim[1];
        return n > 0 && SameTable(back, NumberedTable(second, n)) ? n : -1;
    };
    std::set<int> read;  // the numbers of the tables the stops' loads read
    int saves = 0;       // the stops' saves
    struct Case {
        const char* what;
        std::function<bool()> traced;  // the traced game's part: true when all it loaded was whole
        std::function<void()> atEachStop;
        std::set<int> read;  // by the stops' loads
    };
    const Case cases[] = {
        {"loads between the steps of saves",
         [&] {
             for (int n = 1; n <= 3; ++n) {
                 SaveScore(NumberedTable(second, n), sco);
                 SaveScore(first, sco);
             }
             return true;
         },
         [&] { read.insert(wholeTable(LoadedFrom(sco))); },
         {0, 1, 2, 3}},
        {"saves between the steps of a load",
         [&] {
             bool whole = true;
             for (int load = 0; load < 3; ++load) whole = wholeTable(LoadedFrom(sco)) >= 0 && whole;
             return whole;
         },
         [&] { SaveScore(NumberedTable(second, ++saves), sco); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        read.clear();
        saves = 0;
        SaveScore(first, sco);
        const Traced ended = AtEverySystemCall(c.traced, c.atEachStop);
        if (ended == Traced::Untraceable) GTEST_SKIP() << "no process may trace its child here";
        EXPECT_EQ(ended, Traced::Succeeded) << "the traced game's loads were whole";
        EXPECT_EQ(read, c.read) << "-1: a load mixed tables";
        if (c.read.empty()) {
            EXPECT_GT(saves, 1) << "the saves went on during the loads";
        }
    }
}

// Whatever another game saved since this one loaded the table, a new entry
// goes into the table on disk, and the game goes on with that table. Only a
// file that cannot be read leaves the game with the table it held.
TEST(ScoreTable, ANewScoreIsEnteredIntoTheTableOnDisk) {
    const GameState held = TableOf({{1000, 10, "P1"}, {400, 4, "P2"}});
    const std::vector<Row> other = {{3000, 5, "Other"}};
    std::vector<Row> full(10, Row{500, 1, "Top"});
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> put;  // the file as the entry finds it
        std::vector<Row> expected;                 // the table the game holds after the entry
        bool written;                              // the file holds it too; else it is untouched
        std::error_code why;                       // what the entry reports: why it is not saved
    };
    const std::error_code saved;
    const Case cases[] = {
        {"another game saved since", [&](const fs::path& sco) { SaveScore(TableOf(other), sco); },
         {{3000, 5, "Other"}, {450, 3, "Me"}}, true, saved},
        {"no file: the empty table", [](const fs::path&) {}, {{450, 3, "Me"}}, true, saved},
        {"a folder in the file's place", [](const fs::path& sco) { fs::create_directory(sco); },
         {{1000, 10, "P1"}, {450, 3, "Me"}, {400, 4, "P2"}}, false, std::make_error_code(std::errc::is_a_directory)},
        {"a read-only file: the write fails",
         [&](const fs::path& sco) {
             SaveScore(TableOf(other), sco);
             fs::permissions(sco, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         {{3000, 5, "Other"}, {450, 3, "Me"}}, false, std::make_error_code(std::errc::permission_denied)},
        {"no row left for the score on disk", [&](const fs::path& sco) { SaveScore(TableOf(full), sco); },
         full, false, saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const fs::path sco = dir / "Qarn.SCO";
        c.put(sco);
        const std::string before = fs::is_regular_file(sco) ? dir.ReadText("Qarn.SCO") : "";
        GameState st = held;
        UnsavedScores unsaved;
        const std::error_code why = SaveNewScore(st, sco, unsaved, 450, 3, "  Me ");
        EXPECT_TRUE(SameTable(st, TableOf(c.expected)));
        EXPECT_EQ(why, c.why) << why.message();
        EXPECT_EQ(unsaved.size(), c.why ? 1u : 0u) << "an entry that was not saved is kept for the session";
        if (c.written) {
            EXPECT_TRUE(SameTable(LoadedFrom(sco), st));
        } else if (fs::is_regular_file(sco)) {
            EXPECT_EQ(dir.ReadText("Qarn.SCO"), before);
        } else {
            EXPECT_TRUE(fs::is_directory(sco));
        }
    }
}

// A table the game may not read reads as the empty one; taking that for the
// table on disk would throw away every row the game held.
TEST(ScoreTable, ATableThatCannotBeReadIsTakenAsTheOneHeld) {
    TempFolder dir;
    const fs::path sco = dir / "Qarn.SCO";
    SaveScore(TableOf({{3000, 5, "Other"}}), sco);
    fs::permissions(sco, fs::perms::none);
    const std::string before = dir.ReadText("Qarn.SCO");
    const auto entered = AsOtherUser([&] {
        GameState st = TableOf({{1000, 10, "P1"}, {400, 4, "P2"}});
        UnsavedScores unsaved;
        SaveNewScore(st, sco, unsaved, 450, 3, "Me");
        const bool held = SameTable(st, TableOf({{1000, 10, "P1"}, {450, 3, "Me"}, {400, 4, "P2"}}));
        return std::string(held ? "into the held table" : "elsewhere");
    });
    EXPECT_EQ(entered, "into the held table");
    EXPECT_EQ(dir.ReadText("Qarn.SCO"), before);
}

// Another program that stopped while it holds the folder's lock holds an
// entry up once, no longer than the bound: the entry then goes into the
// table the game holds, and the file is neither read nor written.
TEST(ScoreTable, AnEntryWaitsForAStoppedWriterOnceAndKeepsTheFile) {
    TempFolder dir;
    const fs::path sco = dir / "Qarn.SCO";
    SaveScore(TableOf({{3000, 5, "Other"}}), sco);
    const std::string before = dir.ReadText("Qarn.SCO");
    std::chrono::steady_clock::duration waited{};
    GameState st = TableOf({{1000, 10, "P1"}, {400, 4, "P2"}});
    UnsavedScores unsaved;
    {
        const StoppedLockHolder holder(dir.path);
        const auto start = std::chrono::steady_clock::now();
        SaveNewScore(st, sco, unsaved, 450, 3, "Me");
        waited = std::chrono::steady_clock::now() - start;
    }
    EXPECT_LT(waited, kLockWaitLimit * 3 / 2);
    EXPECT_TRUE(SameTable(st, TableOf({{1000, 10, "P1"}, {450, 3, "Me"}, {400, 4, "P2"}})));
    EXPECT_EQ(dir.ReadText("Qarn.SCO"), before);
}

// Games that each load the table, then, all of them loaded, each save one
// entry in a process of its own after its delay, as games that end at about
// the same time do. True when every game saved.
bool SaveInGamesAtOnce(const fs::path& sco, const std::vector<Row>& entries, const std::vector<int>& delaysMs) {
    int loaded[2], go[2];
    if (::pipe(loaded) != 0 || ::pipe(go) != 0) return false;
    std::vector<pid_t> games;
    for (size_t i = 0; i < entries.size(); ++i) {
        const pid_t child = fork();
        if (child == 0) {
            ::close(loaded[0]);
            ::close(go[1]);
            GameState st;
            LoadScore(st, sco);
            char mark = 'l';
            if (::write(loaded[1], &mark, 1) != 1 || ::read(go[0], &mark, 1) != 1) _exit(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[i]));
            UnsavedScores unsaved;
            const bool saved = !SaveNewScore(st, sco, unsaved, entries[i].score, entries[i].clear, entries[i].name);
            _exit(saved ? 0 : 1);
        }
        if (child > 0) games.push_back(child);
    }
    ::close(loaded[1]);
    ::close(go[0]);
    // No game saves before every game has loaded.
    char mark = 0;
    size_t ready = 0;
    while (ready < games.size() && ::read(loaded[0], &mark, 1) == 1) ++ready;
    const std::string release(games.size(), 'g');
    const bool released = ::write(go[1], release.data(), release.size()) == static_cast<ssize_t>(release.size());
    ::close(loaded[0]);
    ::close(go[1]);
    bool saved = games.size() == entries.size() && ready == games.size() && released;
    for (const pid_t game : games) {
        int status = 0;
        saved = ::waitpid(game, &status, 0) == game && WIFEXITED(status) && WEXITSTATUS(status) == 0 && saved;
    }
    return saved;
}

// The start's rows and every entry, highest first, cut to ten rows: the
// scores all differ, so there is one order.
GameState EveryEntryRanked(std::vector<Row> rows, const std::vector<Row>& entries) {
    rows.insert(rows.end(), entries.begin(), entries.end());
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    rows.resize(std::min<size_t>(rows.size(), kScoreRows));
    return TableOf(rows);
}

// However their saves fall, games that save at once keep every entry that
// ranks: each enters its own into what the others saved before it.
TEST(ScoreTable, GamesSavingAtOnceKeepEveryEntry) {
    std::vector<Row> start;
    for (int n = 1; n <= 10; ++n) start.push_back({1100 - 100 * n, 11 - n, "P" + std::to_string(n)});
    struct Case {
        const char* what;
        std::vector<Row> entries;
        std::function<int(int round, int game)> delayMs;
        int rounds;
    };
    auto atOnce = [](int round, int game) { return (round * 7 + game * 13) % 51; };
    const Case cases[] = {
        {"two games", {{950, 9, "A"}, {450, 4, "B"}}, atOnce, 30},
        // The last one ranks in the table it loaded, not among the others.
        {"six games",
         {{950, 9, "A"}, {850, 8, "B"}, {750, 7, "C"}, {650, 6, "D"}, {550, 5, "E"}, {160, 1, "F"}},
         atOnce, 12},
        {"a game that saves long after another", {{950, 9, "A"}, {450, 4, "B"}},
         [](int round, int game) { return game == round % 2 ? 300 : 0; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const fs::path sco = dir / "Qarn.SCO";
        const GameState expected = EveryEntryRanked(start, c.entries);
        int whole = 0;
        for (int round = 0; round < c.rounds; ++round) {
            SaveScore(TableOf(start), sco);
            std::vector<int> delays;
            for (int game = 0; game < static_cast<int>(c.entries.size()); ++game)
                delays.push_back(c.delayMs(round, game));
            ASSERT_TRUE(SaveInGamesAtOnce(sco, c.entries, delays)) << "round " << round;
            whole += SameTable(LoadedFrom(sco), expected) ? 1 : 0;
        }
        EXPECT_EQ(whole, c.rounds) << "rounds whose table kept every entry";
    }
}

TEST(ScoreTable, ANewScoreGoesBelowEveryEqualOrHigherRow) {
    struct Case {
        int32_t score;
        int16_t row;
    };
    const Case cases[] = {
        {800, 4},    // equal to row 3: below it
        {850, 3},    // between rows 2 and 3
        {5000, 1},   // above all
        {100, kNoEntry},  // equal to row 10
        {150, 10},
        {0, kNoEntry},    // view mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        GameState st;
        FillDescending(st);
        const GameState before = st;
        const int16_t row = EnterScore(st, c.score, 42);
        ASSERT_EQ(row, c.row);
        if (row == kNoEntry) {
            EXPECT_EQ(st.ScoreDim, before.ScoreDim);
            continue;
        }
        EXPECT_EQ(st.ScoreDim[row], c.score);
        EXPECT_EQ(st.ClearDim[row], 42);
        EXPECT_EQ(st.GamerDim[row], "");
        for (int n = 1; n < row; ++n) EXPECT_EQ(st.GamerDim[n], before.GamerDim[n]);
        for (int n = row + 1; n <= 10; ++n) EXPECT_EQ(st.GamerDim[n], before.GamerDim[n - 1]);
    }
}

TEST(ScoreTable, FormatsScoresWithThousandsSeparators) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},           {7, "7"},         {999, "999"},
        {1000, "1,000"},    {123456, "123,456"}, {1234567, "1,234,567"},
        {-4500, "-4,500"},  {INT32_MIN, "-2,147,483,648"},
    };
    for (auto [v, text] : cases) EXPECT_EQ(FormatScore(v), text);
}

// A name is stored on one line: what the file cannot hold (a pasted line
// break) becomes a blank, and blanks at either end go.
TEST(ScoreTable, TypedNamesAreTrimmedOnOneLineAndNeverEmpty) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"  Aki  ", "Aki"},
        {" \t ", "Qarn"},
        {"", "Qarn"},
        {"a b", "a b"},
        {"AB\nCD", "AB CD"},
        {"\r\nハナコ\r\n", "ハナコ"},
        {"\n", "Qarn"},
        {std::string_view("A\0B", 3), "A B"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(GamerName(typed), stored) << typed;
}

// A name with a pasted line break is saved once, on one line with its
// letters, and the next entry adds one row: both saves succeed and leave
// nothing unsaved.
TEST(ScoreTable, ANameWithALineBreakIsSavedOnceOnOneLine) {
    TempFolder dir;
    const fs::path sco = dir / "Qarn.SCO";
    GameState st;
    FillDescending(st);
    SaveScore(st, sco);
    UnsavedScores unsaved;
    EXPECT_FALSE(SaveNewScore(st, sco, unsaved, 5000, 9, "AB\nCD"));
    EXPECT_TRUE(unsaved.empty());
    EXPECT_FALSE(SaveNewScore(st, sco, unsaved, 4000, 8, "EF"));
    EXPECT_TRUE(unsaved.empty());
    const GameState expected = TableOf({{5000, 9, "AB CD"}, {4000, 8, "EF"}, {1000, 10, "P1"}, {900, 9, "P2"},
                                        {800, 8, "P3"}, {700, 7, "P4"}, {600, 6, "P5"}, {500, 5, "P6"},
                                        {400, 4, "P7"}, {300, 3, "P8"}});
    EXPECT_TRUE(SameTable(LoadedFrom(sco), expected));
    EXPECT_TRUE(SameTable(st, expected));
    EXPECT_NE(dir.ReadText("Qarn.SCO").find("\r\nGamer01=AB CD\r\n"), std::string::npos);
}

// A hand-edited file's name may hold what a write refuses (NUL): the table
// is written all the same, that name with a blank in its place, and the
// entry is saved.
TEST(ScoreTable, ANameTheFileCannotHoldIsWrittenWithABlank) {
    TempFolder dir;
    const fs::path sco = dir / "Qarn.SCO";
    using namespace std::string_literals;
    dir.Write("Qarn.SCO", "[Score]\r\nScore01=3000\r\nClear01=5\r\nGamer01=A\0B\r\n"s);
    GameState st;
    UnsavedScores unsaved;
    EXPECT_FALSE(SaveNewScore(st, sco, unsaved, 4000, 8, "EF"));
    EXPECT_TRUE(unsaved.empty());
    EXPECT_TRUE(SameTable(LoadedFrom(sco), TableOf({{4000, 8, "EF"}, {3000, 5, "A B"}})));
}

class ScoreDialogTest : public ::testing::Test {
protected:
    ScoreDialogTest() {
        EnsureQtApp();
        FillDescending(st);
    }
    std::filesystem::path Sco() const { return dir / "Qarn.SCO"; }
    std::vector<std::string> Names(const ScoreDialog& dialog) const {
        std::vector<std::string> names;
        for (int n = 1; n <= kScoreRows; ++n) names.push_back(dialog.GamerLabel(n)->text().toStdString());
        return names;
    }

    TempFolder dir;
    GameState st;
    FakeHost host;
    UnsavedScores unsaved;
};

TEST_F(ScoreDialogTest, ANewEntryGetsTheNameBoxInItsRow) {
    SaveScore(st, Sco());  // the table the game loaded
    ScoreDialog dialog(st, Sco(), unsaved, host);
    int32_t scr = 1234567, clr = 12;
    dialog.DispScore(scr, clr);
    EXPECT_EQ(dialog.EntryRank(), 1);
    EXPECT_FALSE(dialog.NameBox()->isHidden());
    EXPECT_TRUE(dialog.GamerLabel(1)->isHidden());
    EXPECT_EQ(dialog.NameBox()->pos(), dialog.GamerLabel(1)->pos());
    EXPECT_EQ(dialog.ScoreLabel(1)->text(), "1,234,567");
    EXPECT_EQ(dialog.ScoreLabel(2)->text(), "1,000");
    EXPECT_EQ(dialog.GamerLabel(10)->text(), "P9");

    dialog.NameBox()->setText(QStringLiteral("  ハナコ "));
    dialog.OkButton()->click();
    GameState back;
    LoadScore(back, Sco());
    EXPECT_EQ(back.GamerDim[1], "ハナコ");
    EXPECT_EQ(back.ScoreDim[1], 1234567);
    EXPECT_EQ(back.ScoreDim[10], 200);
}

// The dialog shows the entry in the table the game loaded; OK enters it into
// the table another game saved meanwhile, which the game then holds.
TEST_F(ScoreDialogTest, OkEntersTheNameIntoTheTableAnotherGameSaved) {
    SaveScore(st, Sco());
    ScoreDialog dialog(st, Sco(), unsaved, host);
    int32_t scr = 450, clr = 3;
    dialog.DispScore(scr, clr);
    EXPECT_EQ(dialog.EntryRank(), 7);
    SaveScore(TableOf({{3000, 5, "Other"}}), Sco());
    dialog.NameBox()->setText("Ken");
    dialog.OkButton()->click();
    const GameState both = TableOf({{3000, 5, "Other"}, {450, 3, "Ken"}});
    EXPECT_TRUE(SameTable(LoadedFrom(Sco()), both));
    EXPECT_TRUE(SameTable(st, both));
}

TEST_F(ScoreDialogTest, ViewingMakesNoEntryAndOkWritesNothing) {
    ScoreDialog dialog(st, Sco(), unsaved, host);
    int32_t scr = 0, clr = 0;
    dialog.DispScore(scr, clr);
    EXPECT_EQ(dialog.EntryRank(), kNoEntry);
    EXPECT_TRUE(dialog.NameBox()->isHidden());
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(dialog.GamerLabel(n)->isHidden());
    dialog.OkButton()->click();
    EXPECT_FALSE(std::filesystem::exists(Sco()));
}

// An entry whose window is closed by its close box while its name is typed
// keeps its row with no name: nothing is written then, later windows show
// the row, and the next score saved writes it beside its own, once.
TEST_F(ScoreDialogTest, AnEntryClosedWithoutOkIsKeptUnnamedAndSavedWithTheNextScore) {
    st = TableOf({{1000, 10, "A"}});
    SaveScore(st, Sco());
    const std::string before = dir.ReadText("Qarn.SCO");
    {
        ScoreDialog dialog(st, Sco(), unsaved, host);
        int32_t scr = 450, clr = 3;
        dialog.DispScore(scr, clr);
        ASSERT_EQ(dialog.EntryRank(), 2);
        dialog.show();
        dialog.NameBox()->setText("Ken");  // typed, never confirmed
        dialog.close();
        EXPECT_TRUE(dialog.isHidden()) << "the window closed";
        dialog.reject();  // a second close keeps nothing more
    }
    EXPECT_EQ(dir.ReadText("Qarn.SCO"), before) << "closing writes nothing";
    EXPECT_TRUE(SameTable(st, TableOf({{1000, 10, "A"}, {450, 3, ""}})));
    {
        ScoreDialog next(st, Sco(), unsaved, host);
        int32_t none = 0, noneCleared = 0;
        next.DispScore(none, noneCleared);
        EXPECT_EQ(next.ScoreLabel(2)->text(), "450") << "the next window shows the row";
        EXPECT_EQ(Names(next)[1], "");
    }
    ScoreDialog later(st, Sco(), unsaved, host);
    int32_t scr = 300, clr = 2;
    later.DispScore(scr, clr);
    later.NameBox()->setText("B");
    later.OkButton()->click();
    later.reject();  // a close after OK keeps nothing
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(unsaved.empty());
    EXPECT_TRUE(SameTable(LoadedFrom(Sco()), TableOf({{1000, 10, "A"}, {450, 3, ""}, {300, 2, "B"}})));
}

// The window has no Cancel: Esc, wherever the keyboard is in it, leaves it
// open with the name typed so far, and the entry still waits for OK.
TEST_F(ScoreDialogTest, EscLeavesTheWindowOpenWithTheTypedName) {
    SaveScore(st, Sco());
    ScoreDialog dialog(st, Sco(), unsaved, host);
    int32_t scr = 450, clr = 3;
    dialog.DispScore(scr, clr);
    ASSERT_EQ(dialog.EntryRank(), 7);
    dialog.show();
    QTest::keyClicks(dialog.NameBox(), "Ken");
    const std::pair<const char*, QWidget*> targets[] = {
        {"the name box", dialog.NameBox()}, {"the OK button", dialog.OkButton()}, {"the window", &dialog}};
    for (const auto& [what, target] : targets) {
        SCOPED_TRACE(what);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.NameBox()->text(), "Ken");
        EXPECT_EQ(dialog.EntryRank(), 7);
    }
    EXPECT_TRUE(unsaved.empty()) << "not kept unnamed";
    dialog.OkButton()->click();
    EXPECT_EQ(LoadedFrom(Sco()).GamerDim[7], "Ken");
}

// A Clear drops the entry waiting for its name and the session's unsaved
// entries: the next saved score does not bring an old one back.
TEST_F(ScoreDialogTest, ClearEmptiesTheTableAndDropsTheWaitingAndUnsavedEntries) {
    unsaved.push_back({4000, 8, "Ken"});  // a save that failed earlier
    ScoreDialog dialog(st, Sco(), unsaved, host);
    int32_t scr = 5000, clr = 9;
    dialog.DispScore(scr, clr);
    dialog.ClearButton()->click();
    EXPECT_EQ(dialog.EntryRank(), kNoEntry);
    EXPECT_TRUE(dialog.NameBox()->isHidden());
    EXPECT_EQ(dialog.ScoreLabel(1)->text(), "0");
    EXPECT_EQ(dialog.GamerLabel(1)->text(), "Qarn");
    EXPECT_TRUE(SameTable(LoadedFrom(Sco()), TableOf({})));
    EXPECT_TRUE(host.messages.empty());

    ASSERT_FALSE(SaveNewScore(st, Sco(), unsaved, 450, 3, "Ann"));
    EXPECT_TRUE(SameTable(LoadedFrom(Sco()), TableOf({{450, 3, "Ann"}})));
}

// A Clear that cannot be written is told with the system's reason, and
// changes nothing: the table and the unsaved entries stay as they were,
// shown in this window and in the next.
TEST_F(ScoreDialogTest, AClearThatCannotBeWrittenKeepsTheTableAndTheUnsavedEntries) {
    SaveScore(st, Sco());
    unsaved.push_back({5000, 9, "Ken"});
    fs::permissions(Sco(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = dir.ReadText("Qarn.SCO");
    const std::vector<std::string> shown = {"Ken", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
    {
        ScoreDialog dialog(st, Sco(), unsaved, host);
        int32_t none = 0, noneCleared = 0;
        dialog.DispScore(none, noneCleared);
        const GameState held = st;
        dialog.ClearButton()->click();
        ASSERT_EQ(host.messages.size(), 1u) << "the failure is told";
        EXPECT_EQ(host.messages[0].text,
                  "スコアを保存できません。\r\n" + SystemReasonText(std::make_error_code(std::errc::permission_denied)));
        EXPECT_TRUE(SameTable(st, held));
        EXPECT_EQ(Names(dialog), shown);
        EXPECT_EQ(dialog.ScoreLabel(1)->text(), "5,000");
    }
    ASSERT_EQ(unsaved.size(), 1u);
    EXPECT_EQ(unsaved[0].name, "Ken");
    EXPECT_EQ(dir.ReadText("Qarn.SCO"), before);
    ScoreDialog next(st, Sco(), unsaved, host);
    int32_t none = 0, noneCleared = 0;
    next.DispScore(none, noneCleared);
    EXPECT_EQ(Names(next), shown);
}

// A Clear that fails while an entry waits for its name leaves it waiting:
// the name box stays in its row, and the name typed afterwards goes with
// the entry when OK saves it.
TEST_F(ScoreDialogTest, AClearThatCannotBeWrittenLeavesTheEntryWaitingForItsName) {
    SaveScore(st, Sco());
    fs::permissions(Sco(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ScoreDialog dialog(st, Sco(), unsaved, host);
    int32_t scr = 5000, clr = 9;
    dialog.DispScore(scr, clr);
    dialog.ClearButton()->click();
    ASSERT_EQ(host.messages.size(), 1u) << "the Clear failed";
    EXPECT_EQ(dialog.EntryRank(), 1);
    EXPECT_FALSE(dialog.NameBox()->isHidden());

    fs::permissions(Sco(), fs::perms::owner_read | fs::perms::owner_write);
    dialog.NameBox()->setText("Ken");
    dialog.OkButton()->click();
    EXPECT_EQ(host.messages.size(), 1u) << "the entry was saved";
    GameState named;
    FillDescending(named);
    EnterScore(named, 5000, 9);
    named.GamerDim[1] = "Ken";
    EXPECT_TRUE(SameTable(LoadedFrom(Sco()), named));
    EXPECT_TRUE(SameTable(st, named));
}

// Two games run from one folder: each one's high-score window shows the
// table on disk as it opens, the other game's entries and all; where the file
// cannot be read, the table the game holds.
TEST_F(ScoreDialogTest, TheWindowShowsTheTableOnDiskAsItOpens) {
    SaveScore(st, Sco());
    GameState gameA = st, gameB = st;
    UnsavedScores unsavedB;
    ASSERT_FALSE(SaveNewScore(gameA, Sco(), unsaved, 5000, 9, "AAA"));
    ASSERT_FALSE(SaveNewScore(gameB, Sco(), unsavedB, 4000, 8, "BBB"));
    {
        ScoreDialog window(gameA, Sco(), unsaved, host);
        int32_t none = 0, noneCleared = 0;
        window.DispScore(none, noneCleared);
        EXPECT_EQ(Names(window), (std::vector<std::string>{"AAA", "BBB", "P1", "P2", "P3", "P4", "P5", "P6",
                                                            "P7", "P8"}));
    }
    std::filesystem::remove(Sco());
    std::filesystem::create_directory(Sco());
    ScoreDialog window(gameA, Sco(), unsaved, host);
    int32_t none = 0, noneCleared = 0;
    window.DispScore(none, noneCleared);
    EXPECT_EQ(Names(window), (std::vector<std::string>{"AAA", "BBB", "P1", "P2", "P3", "P4", "P5", "P6", "P7",
                                                        "P8"}));
    EXPECT_TRUE(host.messages.empty());
}

// A named entry that cannot be written (a read-only file, a full disk,
// another program that holds the folder past the bound) is told with the
// system's reason; the game goes on with the entry in its table for the
// session, and the next save that can be written writes it too.
TEST_F(ScoreDialogTest, AnEntryThatCannotBeSavedIsToldAndStaysForTheSession) {
    struct Case {
        const char* what;
        std::function<std::function<void()>()> fault;  // puts the fault in place; returns its undoing
        std::error_code why;
    };
    const Case cases[] = {
        {"a read-only file",
         [&]() -> std::function<void()> {
             fs::permissions(Sco(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return [&] { fs::permissions(Sco(), fs::perms::owner_read | fs::perms::owner_write); };
         },
         std::make_error_code(std::errc::permission_denied)},
        {"a full disk",
         []() -> std::function<void()> {
             // No file may grow beyond a few bytes, as on a full disk.
             rlimit old{};
             ::getrlimit(RLIMIT_FSIZE, &old);
             rlimit small = old;
             small.rlim_cur = 16;
             const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
             ::setrlimit(RLIMIT_FSIZE, &small);
             return [old, oldSignal] {
                 ::setrlimit(RLIMIT_FSIZE, &old);
                 std::signal(SIGXFSZ, oldSignal);
             };
         },
         std::make_error_code(std::errc::file_too_large)},
        {"another program holding the folder",
         [&]() -> std::function<void()> {
             auto holder = std::make_shared<StoppedLockHolder>(dir.path);
             return [holder]() mutable { holder.reset(); };
         },
         FolderBusyError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillDescending(st);
        unsaved.clear();
        host.messages.clear();
        SaveScore(st, Sco());
        const std::string before = dir.ReadText("Qarn.SCO");
        std::function<void()> undo = c.fault();
        {
            ScoreDialog dialog(st, Sco(), unsaved, host);
            int32_t scr = 5000, clr = 9;
            dialog.DispScore(scr, clr);
            dialog.NameBox()->setText("Ken");
            dialog.OkButton()->click();
        }
        undo();
        ASSERT_EQ(host.messages.size(), 1u) << "the failure is told";
        EXPECT_EQ(host.messages[0].text, "スコアを保存できません。\r\n" + SystemReasonText(c.why));
        EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(dir.ReadText("Qarn.SCO"), before);
        EXPECT_EQ(st.GamerDim[1], "Ken");

        ScoreDialog shown(st, Sco(), unsaved, host);
        int32_t none = 0, noneCleared = 0;
        shown.DispScore(none, noneCleared);
        EXPECT_EQ(Names(shown)[0], "Ken") << "the window still shows it";

        int32_t scr = 950, clr = 8;
        shown.DispScore(scr, clr);
        shown.NameBox()->setText("Ann");
        shown.OkButton()->click();
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(LoadedFrom(Sco()).GamerDim[1], "Ken") << "the next save writes it too";
        EXPECT_EQ(LoadedFrom(Sco()).GamerDim[3], "Ann");
        EXPECT_TRUE(unsaved.empty());
    }
}

// The lines of a label's text as the label lays them out at its width.
QStringList ShownLines(const QLabel& label) {
    QStringList lines;
    const QString text = label.text().remove(QLatin1Char('\r'));
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// The box that tells a failed save breaks its lines where a reader would:
// at the end of a sentence, before a bracket or at a blank, never between
// two letters, as Qt would inside a Japanese word (written without blanks).
TEST(ScoreSaveFailureBox, BreaksItsLinesWhereAReaderWould) {
    EnsureQtApp();
    QStringList lines;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) lines = ShownLines(*label);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    const QString text = QString::fromStdString(ScoreSaveFailureText(FolderBusyError()));
    RunMessageBox(nullptr, QMessageBox::Warning, "Qarn", text, {QMessageBox::Ok});
    ASSERT_GE(lines.size(), 2) << "the text fills more than one line";
    EXPECT_EQ(lines.join(QString()), QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& before = lines[i - 1];
        const QString& after = lines[i];
        EXPECT_FALSE(!before.isEmpty() && !after.isEmpty() && before.back().isLetterOrNumber() &&
                     after.front().isLetterOrNumber())
            << (before + " / " + after).toStdString();
    }
}

}  // namespace
}  // namespace qarn::test
