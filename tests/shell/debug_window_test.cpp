// debug_window_test.cpp: the developer menu in the real window on the program
// folder's data: shown only by the developer switch, its enabling when it
// opens, the fixed games, the stage-and-level box and the dumps it writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/shell/game_menu.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "game/shell/qt_debug_menu.h"
#include "support/program_fixture.h"

namespace qarn::test {
namespace {

// Starts the real program window on the fixture's folder, after writing the developer file that
// the program reads when it starts.
class DebugWindowTest : public ProgramFixture {
protected:
    // With nullptr no file is written, and an earlier file would still be read. The switch test
    // therefore removes the file itself before each start.
    void Start(const char* dbgFile = "[Debug]\r\nDebug=-1\r\n") {
        if (dbgFile != nullptr) dir.Write("Qarn.DBG", dbgFile);
        ProgramFixture::Start();
    }
    DebugMenu& Menu() { return W().Debug(); }
    // Emitting aboutToShow runs the same enabling that opening the menu runs, without showing the
    // menu on screen.
    void OpenMenu() { emit Menu().Menu()->aboutToShow(); }

    // Answers the stage-and-level box, once it is open, with act.
    void WhenTheBoxOpens(std::function<void(QInputDialog&)> act) {
        // The box is modal, so trigger() returns only once it closes. A timer owned by the window
        // checks every 10 ms for a visible QInputDialog among the top-level windows. It stops
        // before calling act, so act runs once, on the first box it finds.
        auto* poll = new QTimer(&program->Window());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QInputDialog*>(w);
                if (box == nullptr || !box->isVisible()) continue;
                poll->stop();
                act(*box);
                return;
            }
        });
        poll->start(10);
    }
};

// The menu exists and carries its title in every case; only Debug=-1 makes it visible and enabled.
TEST_F(DebugWindowTest, OnlyTheDeveloperSwitchOfMinusOneShowsTheMenu) {
    struct Case {
        const char* what;
        const char* dbgFile;  // nullptr: no ".DBG" file
        bool shown;
    };
    const Case cases[] = {
        {"no developer file", nullptr, false},
        {"switch 1", "[Debug]\r\nDebug=1\r\n", false},
        {"no Debug key", "[Debug]\r\n", false},
        {"switch -1", "[Debug]\r\nDebug=-1\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each start so that a file from the previous case cannot be read in a case
        // that has none.
        std::filesystem::remove(dir / "Qarn.DBG");
        Start(c.dbgFile);
        QAction* menu = Menu().Menu()->menuAction();
        EXPECT_EQ(menu->isVisible(), c.shown);
        EXPECT_EQ(menu->isEnabled(), c.shown);
        EXPECT_EQ(Menu().Menu()->title(), QStringLiteral("デバッグ"));
        // Destroying the program closes its window, so the next case's Start builds a fresh one
        // from its own file.
        program.reset();
    }
}

TEST_F(DebugWindowTest, TheItemsCarryTheirCaptionsAndAreEnabledWhenTheMenuOpens) {
    Start();
    const std::vector<std::pair<QAction*, const char*>> captions = {
        {Menu().Flight(), "飛行機"},        {Menu().Rock(), "転がる岩"},
        {Menu().DayTime(), "昼モード"},     {Menu().MidNight(0), "夜モード (0)"},
        {Menu().MidNight(1), "夜モード (1)"}, {Menu().MidNight(2), "夜モード (2)"},
        {Menu().TimeUp(), "タイムアップ"},  {Menu().NextGame(), "次ゲーム"},
        {Menu().ThatGame(), "指定ゲーム"},  {Menu().Demo(), "デモ開始"},
        {Menu().DumpAll(), "変数ダンプ"},
    };
    // The exact count and the index-by-index check fix both the number of items and their order in
    // the menu.
    ASSERT_EQ(Menu().Menu()->actions().size(), qsizetype(captions.size()));
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(Menu().Menu()->actions()[qsizetype(i)], captions[i].first);
        EXPECT_EQ(captions[i].first->text(), QString::fromUtf8(captions[i].second));
    }

    const std::vector<QAction*> gameItems = {Menu().DayTime(),  Menu().MidNight(0),
                                             Menu().MidNight(1), Menu().MidNight(2),
                                             Menu().NextGame(), Menu().ThatGame(),
                                             Menu().Demo()};
    // During a player's game the seven game items must be disabled, while flight, rock, time-up
    // and dump stay enabled. The enabling is checked only after OpenMenu, since it is worked out
    // when the menu opens.
    StartPlayersGame();
    OpenMenu();
    for (QAction* item : gameItems) EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    for (QAction* item : {Menu().Flight(), Menu().Rock(), Menu().TimeUp(), Menu().DumpAll()})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

    // A disabled item does nothing even when it is triggered.
    G().param.GameId = 77;
    // GameId still being 77 afterwards shows that no fixed game started.
    Menu().MidNight(2)->trigger();
    EXPECT_EQ(G().param.GameId, 77);

    // Once the game is stopped, opening the menu again enables all the game items.
    MenuStop(G());
    OpenMenu();
    for (QAction* item : gameItems) EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(DebugWindowTest, TheFixedGamesStartAtOnceWithTheirRecord) {
    Start();
    struct Case {
        QAction* item;
        int16_t night, light;
    };
    const Case cases[] = {{Menu().DayTime(), 0, 0},
                          {Menu().MidNight(0), 1, 0},
                          {Menu().MidNight(1), 1, 1},
                          {Menu().MidNight(2), 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        G().st.CurStage = 3;
        G().st.CurLevel = 4;
        G().st.ScoreTotal = 55;
        // The series values set just before are checked afterwards, to show that a fixed game
        // leaves the current stage, level and score as they were.
        c.item->trigger();
        // Started by the item itself, not by a request to the main loop.
        EXPECT_TRUE(G().st.GameMode == ModeOpening || G().st.GameMode == ModeRunning);
        EXPECT_EQ(G().st.GameRequest, RequestNone);
        EXPECT_EQ(G().st.DemoMode, 0);
        EXPECT_EQ(G().st.MoveTimer_Enabled, -1);
        EXPECT_EQ(G().board.WorkGame.GameId, 1);
        EXPECT_EQ(G().hz.NightMode, c.night);
        EXPECT_EQ(G().hz.LightLevel, c.light);
        EXPECT_EQ(G().st.MoveTimer_Interval, 100);
        EXPECT_EQ(G().st.MinMoveTimer, 50);
        EXPECT_EQ(G().st.MaxMoveTimer, 150);
        EXPECT_EQ(G().st.TimeOutCount, 300);
        EXPECT_EQ(G().hz.TakeOffRate, 100);
        EXPECT_EQ(G().hz.BombRate, 2);
        EXPECT_EQ(G().hz.RockRate, 10);
        EXPECT_EQ(G().hz.RockLimit, 4);
        EXPECT_EQ(G().param.ShuffleCount, G().cfg.ShuffleBase);
        // The series stands where it stood.
        EXPECT_EQ(G().st.CurStage, 3);
        EXPECT_EQ(G().st.CurLevel, 4);
        EXPECT_EQ(G().st.ScoreTotal, 55);
        // ASSERT: if stopping fails, the next case would start inside a running game, so the test
        // ends here instead.
        MenuStop(G());
        ASSERT_EQ(G().st.GameMode, ModeIdle);
    }
}

// The box's default answer comes from the current stage and level ("3,4"). The answer "2,3" leaves
// CurLevel at 2, one below the entered level, and clears the score.
TEST_F(DebugWindowTest, TheStageAndLevelBoxRequestsTheEnteredGame) {
    Start();
    G().st.CurStage = 3;
    G().st.CurLevel = 4;
    G().st.ScoreTotal = 55;
    QString title, prompt, shownDefault;
    WhenTheBoxOpens([&](QInputDialog& box) {
        title = box.windowTitle();
        prompt = box.labelText();
        shownDefault = box.textValue();
        box.setTextValue(QStringLiteral("2,3"));
        box.accept();
    });
    // The poll's act has run by the time trigger() returns, so the captured title, prompt and
    // default are already filled in.
    Menu().ThatGame()->trigger();
    EXPECT_EQ(title, QStringLiteral("ゲーム指定"));
    EXPECT_EQ(prompt, QStringLiteral("ステージ番号、レベル番号を入力して下さい"));
    EXPECT_EQ(shownDefault, QStringLiteral("3,4"));
    EXPECT_EQ(G().st.CurStage, 2);
    EXPECT_EQ(G().st.CurLevel, 2);
    EXPECT_EQ(G().st.ScoreTotal, 0);
    EXPECT_EQ(G().st.GameRequest, RequestNextGame);

    // Cancel asks for nothing, whatever the box holds.
    G().st.GameRequest = RequestNone;
    WhenTheBoxOpens([](QInputDialog& box) {
        box.setTextValue(QStringLiteral("7"));
        box.reject();
    });
    // The box is cancelled after "7" is typed into it. The stage stays at 2 and the request stays
    // at RequestNone, so the typed text was never used.
    Menu().ThatGame()->trigger();
    EXPECT_EQ(G().st.CurStage, 2);
    EXPECT_EQ(G().st.GameRequest, RequestNone);
}

TEST_F(DebugWindowTest, TheDumpItemAndAnInternalErrorAppendTitledDumps) {
    Start();
    Menu().DumpAll()->trigger();
    // The internal error ends by throwing ProcessExited in the fixture, after it has appended its
    // own dump.
    EXPECT_THROW(FatalError(G(), FatalLogic, 140), ProcessExited);
    const std::vector<std::string> lines = CrLfLines(dir.ReadText("Dump.Log"));
    ASSERT_GT(lines.size(), 2u);
    const std::string opening(60, '*'), closing(60, '/');
    std::vector<std::string> titles;
    // Each title is the line after a 60-star opening line; the bound i + 1 < size keeps lines[i +
    // 1] in range.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == opening) titles.push_back(lines[i + 1]);
    ASSERT_EQ(titles.size(), 2u);
    const std::string dumpTest = "Dump Test dump at ";
    const std::string logic = "内部ロジックエラー 140 dump at ";
    EXPECT_EQ(titles[0].substr(0, dumpTest.size()), dumpTest);
    EXPECT_GT(titles[0].size(), dumpTest.size());  // the date and time follow
    EXPECT_EQ(titles[1].substr(0, logic.size()), logic);
    EXPECT_EQ(lines.back(), closing);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), closing), 2);
    // The line shows OptDebug as -1, the value from the developer file that Start wrote.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OptSkill =  0  OptDebug = -1 "), lines.end());
}

}  // namespace
}  // namespace qarn::test
