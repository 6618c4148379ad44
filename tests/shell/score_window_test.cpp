// score_window_test.cpp: the high-score window of the real program at the
// end of a series: whether it opens when another game in the same folder
// saved its table meanwhile, and Esc while it is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "game/engine/game.h"
#include "game/shell/game_menu.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "game/shell/score_dialog.h"
#include "game/shell/scores.h"
#include "support/program_fixture.h"

namespace qarn::test {
namespace {

// A table whose first rows rows hold score, the rest empty.
GameState TableWith(int rows, int32_t score) {
    GameState st;
    ClearScores(st);
    for (int n = 1; n <= rows; ++n) st.ScoreDim[n] = score;
    return st;
}

class ScoreWindowTest : public ProgramFixture {
protected:
    std::filesystem::path Sco() const { return dir / "Qarn.SCO"; }

    // Plays a series that clears a game for score points, and stops it.
    // While a high-score window is open atWindow acts in it; a window left
    // open is then closed by its close box, so no test waits on it. Returns
    // the window's entry row, or 0 when no window opened.
    int EndSeriesWith(int32_t score, const std::function<void(ScoreDialog&)>& atWindow = {}) {
        StartPlayersGame();
        G().st.ClearCount = 1;
        G().st.ScoreTotal = score;
        int entryRow = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<ScoreDialog*>(QApplication::activeModalWidget());
            if (window == nullptr || !window->isVisible()) return;
            entryRow = window->EntryRank();
            if (atWindow) atWindow(*window);
            if (window->isVisible()) window->close();
        });
        poll.start(5);
        MenuStop(G());
        return entryRow;
    }
};

// Another game in the folder saves its table between this game's start and
// the end of its series: the window opens exactly when the score ranks in
// the table on disk then, and its row is there.
TEST_F(ScoreWindowTest, TheWindowOpensWhenTheScoreRanksInTheTableOnDiskAtTheEnd) {
    const struct {
        const char* what;
        GameState atStart, meanwhile;
        int entryRow;
    } cases[] = {
        {"the table was cleared meanwhile", TableWith(10, 1000), TableWith(0, 0), 1},
        {"the table was filled with higher scores meanwhile", TableWith(0, 0), TableWith(10, 1000), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveScore(c.atStart, Sco());
        Start();
        SaveScore(c.meanwhile, Sco());
        EXPECT_EQ(EndSeriesWith(500), c.entryRow);
        program.reset();
    }
}

// An entry whose window was closed unnamed is not on disk, yet it holds its
// row in every table this game shows, and so in the one the next end of a
// series is measured on.
TEST_F(ScoreWindowTest, AnEntryClosedUnnamedCountsAtTheNextEnd) {
    Start();
    ASSERT_EQ(EndSeriesWith(800), 1) << "closed by its close box";
    SaveScore(TableWith(9, 1000), Sco());  // another game's, without the 800
    EXPECT_EQ(EndSeriesWith(500), 0) << "below the unnamed 800 in row 10";
}

// Esc while the window is open, wherever it is pressed, neither closes the
// window nor reaches the main window, where it would end the game: the name
// typed stays, and OK saves it.
TEST_F(ScoreWindowTest, EscInTheOpenWindowNeitherClosesItNorEndsTheGame) {
    Start();
    const int row = EndSeriesWith(500, [this](ScoreDialog& window) {
        QTest::keyClicks(window.NameBox(), "Ken");
        const struct {
            const char* what;
            std::function<void()> press;
        } presses[] = {
            {"in the name box", [&] { QTest::keyClick(window.NameBox(), Qt::Key_Escape); }},
            {"to the window, from the system", [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); }},
            {"to the main window, from the system",
             [&] { QTest::keyClick(W().windowHandle(), Qt::Key_Escape); }},
        };
        for (const auto& p : presses) {
            SCOPED_TRACE(p.what);
            EXPECT_NO_THROW(p.press()) << "the game ended";
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.NameBox()->text(), "Ken");
            EXPECT_EQ(window.EntryRank(), 1);
        }
        window.OkButton()->click();
    });
    EXPECT_EQ(row, 1);
    EXPECT_EQ(G().st.GameMode, ModeIdle);
    GameState back;
    LoadScore(back, Sco());
    EXPECT_EQ(back.GamerDim[1], "Ken");
}

}  // namespace
}  // namespace qarn::test
