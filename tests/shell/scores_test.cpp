// scores_test.cpp: the high-score table: loading and sorting, where a new
// score goes, saving, and the Score dialog showing it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/engine/game.h"
#include "game/shell/score_dialog.h"
#include "game/shell/scores.h"
#include "support/killed_saves.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// Rows 1..10 with scores 1000, 900, ..., 100, cleared games 10..1, names "P1".."P10".
void FillDescending(GameState& st) {
    for (int n = 1; n <= 10; ++n) {
        st.ScoreDim[n] = 1100 - 100 * n;
        st.ClearDim[n] = 11 - n;
        st.GamerDim[n] = "P" + std::to_string(n);
    }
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

// A save killed at any moment leaves the old table or the new one whole:
// never a lost row, nor one player's name beside another player's score.
TEST(ScoreTable, AKilledSaveLeavesOneWholeTable) {
    TempFolder dir;
    const auto sco = dir / "Qarn.SCO";
    GameState first, second;
    FillDescending(first);
    for (int n = 1; n <= 10; ++n) {
        second.ScoreDim[n] = 50000 - 1000 * n;
        second.ClearDim[n] = 40 + n;
        second.GamerDim[n] = "Q" + std::to_string(n);
    }
    SaveScore(first, sco);
    KillWhileSaving(
        sco,
        [&] {
            SaveScore(second, sco);
            SaveScore(first, sco);
        },
        [&] {
            GameState back;
            LoadScore(back, sco);
            EXPECT_TRUE(SameTable(back, first) || SameTable(back, second));
        });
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

TEST(ScoreTable, TypedNamesAreTrimmedAndNeverEmpty) {
    EXPECT_EQ(GamerName("  Aki  "), "Aki");
    EXPECT_EQ(GamerName(" \t "), "Qarn");
    EXPECT_EQ(GamerName(""), "Qarn");
    EXPECT_EQ(GamerName("a b"), "a b");
}

class ScoreDialogTest : public ::testing::Test {
protected:
    ScoreDialogTest() {
        EnsureQtApp();
        FillDescending(st);
    }
    std::filesystem::path Sco() const { return dir / "Qarn.SCO"; }

    TempFolder dir;
    GameState st;
};

TEST_F(ScoreDialogTest, ANewEntryGetsTheNameBoxInItsRow) {
    ScoreDialog dialog(st, Sco());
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

TEST_F(ScoreDialogTest, ViewingMakesNoEntryAndOkWritesNothing) {
    ScoreDialog dialog(st, Sco());
    int32_t scr = 0, clr = 0;
    dialog.DispScore(scr, clr);
    EXPECT_EQ(dialog.EntryRank(), kNoEntry);
    EXPECT_TRUE(dialog.NameBox()->isHidden());
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(dialog.GamerLabel(n)->isHidden());
    dialog.OkButton()->click();
    EXPECT_FALSE(std::filesystem::exists(Sco()));
}

TEST_F(ScoreDialogTest, ClosingWithoutOkKeepsTheEntryUnnamedAndUnsaved) {
    ScoreDialog dialog(st, Sco());
    int32_t scr = 450, clr = 3;
    dialog.DispScore(scr, clr);
    EXPECT_EQ(dialog.EntryRank(), 7);
    dialog.NameBox()->setText("Ken");
    dialog.reject();
    EXPECT_FALSE(std::filesystem::exists(Sco()));
    EXPECT_EQ(st.ScoreDim[7], 450);
    EXPECT_EQ(st.GamerDim[7], "");
}

TEST_F(ScoreDialogTest, ClearEmptiesTheTableAndDropsTheWaitingEntry) {
    ScoreDialog dialog(st, Sco());
    int32_t scr = 5000, clr = 9;
    dialog.DispScore(scr, clr);
    dialog.ClearButton()->click();
    EXPECT_EQ(dialog.EntryRank(), kNoEntry);
    EXPECT_TRUE(dialog.NameBox()->isHidden());
    EXPECT_EQ(dialog.ScoreLabel(1)->text(), "0");
    EXPECT_EQ(dialog.GamerLabel(1)->text(), "Qarn");
    GameState back;
    FillDescending(back);
    LoadScore(back, Sco());
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(back.ScoreDim[n], 0);
        EXPECT_EQ(back.GamerDim[n], "Qarn");
    }
}

}  // namespace
}  // namespace qarn::test
