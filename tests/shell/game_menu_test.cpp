// game_menu_test.cpp: the Game menu's enabling in each state of the game,
// its items' work, and the caption.
#include <gtest/gtest.h>

#include "game/engine/game.h"
#include "game/shell/game_menu.h"
#include "game/shell/restart.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// Fixture that starts every test from a prepared game state with skill 2 set, so the skill checks
// below expect index 2 and refused changes leave it at 2.
class GameMenuTest : public ShellFixture {
protected:
    GameMenuTest() {
        InitState();
        g.opt.OptSkill = 2;
    }
};

// Each case sets the game mode, demo flag, test-run flag and restart point, then compares what
// GameMenuStates reports; restart is enabled when either PreStage or PreLevel is nonzero, unless
// it is a test run.
TEST_F(GameMenuTest, EnablingFollowsTheGameState) {
    struct Case {
        const char* what;
        int16_t mode, demo;
        bool testMode;
        int32_t preStage, preLevel;
        bool start, stop, restart, files, allSkills;
    };
    // A demo (DemoMode -1) counts as idle, so start is enabled and stop is not. A player's
    // opening, running, closing or suspended game enables only stop, and only the skill in use. A
    // test run also disables restart and the file items.
    const Case cases[] = {
        {"idle, no restart point", ModeIdle, 0, false, 0, 0, true, false, false, true, true},
        {"idle, stage 2 level 0", ModeIdle, 0, false, 2, 0, true, false, true, true, true},
        {"idle, level 3", ModeIdle, 0, false, 0, 3, true, false, true, true, true},
        {"idle, test run", ModeIdle, 0, true, 2, 3, true, false, false, false, true},
        {"demo running", ModeRunning, -1, false, 2, 3, true, false, true, true, true},
        {"demo, test run", ModeOpening, -1, true, 2, 3, true, false, false, false, true},
        {"opening track", ModeOpening, 0, false, 2, 3, false, true, false, false, false},
        {"on the board", ModeRunning, 0, false, 2, 3, false, true, false, false, false},
        {"closing track", ModeClosing, 0, false, 0, 0, false, true, false, false, false},
        {"score dialog open", ModeSuspended, 0, false, 2, 3, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.st.GameMode = c.mode;
        g.st.DemoMode = c.demo;
        g.st.PreStage = c.preStage;
        g.st.PreLevel = c.preLevel;
        const GameMenuState s = GameMenuStates(g, c.testMode);
        EXPECT_EQ(s.start, c.start);
        EXPECT_EQ(s.stop, c.stop);
        EXPECT_EQ(s.restart, c.restart);
        EXPECT_EQ(s.open, c.files);
        // There are four skill items, and only index 2 is checked because the fixture set OptSkill
        // to 2.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.skillChecked[i], i == 2);
            // While the player plays only the skill in use stays enabled.
            EXPECT_EQ(s.skillEnabled[i], c.allSkills || i == 2);
        }
    }
}

TEST_F(GameMenuTest, StartAndRestartRaiseTheNextGameRequest) {
    g.st.GameRequest = RequestDemo;  // a pending demo is replaced
    g.st.ScoreTotal = 500;
    g.st.ClearCount = 3;
    // MenuStart resets the score and the clear count, and puts the position at stage 0, level -1.
    MenuStart(g);
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(g.st.CurStage, 0);
    EXPECT_EQ(g.st.CurLevel, -1);
    EXPECT_EQ(g.st.ScoreTotal, 0);
    EXPECT_EQ(g.st.ClearCount, 0);

    // Restart takes the stage from PreStage and the level from PreLevel minus one: 2 and 3 give
    // stage 2, level 2.
    g.st.PreStage = 2;
    g.st.PreLevel = 3;
    g.st.ScoreTotal = 500;
    MenuRestart(g);
    EXPECT_EQ(g.st.CurStage, 2);
    EXPECT_EQ(g.st.CurLevel, 2);  // the next game advances it to 3
    EXPECT_EQ(g.st.ScoreTotal, 0);
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
}

TEST_F(GameMenuTest, ASkillChangeClearsAndStoresTheRestartPoint) {
    g.st.PreStage = 2;
    g.st.PreLevel = 3;
    MenuSkill(g, sf, 2);  // the skill already set still clears it
    EXPECT_EQ(g.opt.OptSkill, 2);
    EXPECT_EQ(g.st.PreStage, 0);
    EXPECT_EQ(g.st.PreLevel, 0);
    // The fake shell counts one restart save, and the INI text shows the options were written as
    // well.
    EXPECT_EQ(shell.Count("SaveRestart"), 1);
    EXPECT_NE(dir.ReadText("Qarn.INI").find("Skill=2\r\n"), std::string::npos);
}

// While a player's game runs, MenuSkill changes nothing and writes nothing, so the INI file is not
// even created.
TEST_F(GameMenuTest, NoSkillChangeWhileThePlayerPlays) {
    g.st.GameMode = ModeRunning;
    g.st.PreStage = 2;
    MenuSkill(g, sf, 0);
    EXPECT_EQ(g.opt.OptSkill, 2);
    EXPECT_EQ(g.st.PreStage, 2);
    EXPECT_EQ(shell.Count("SaveRestart"), 0);
    EXPECT_FALSE(std::filesystem::exists(sf.IniFileName));
}

// DemoMode -1 marks a demo, so Stop leaves the running demo alone and saves no restart point.
TEST_F(GameMenuTest, StopOnlyActsOnAPlayersGame) {
    g.st.GameMode = ModeRunning;
    g.st.DemoMode = -1;
    MenuStop(g);
    EXPECT_EQ(g.st.GameMode, ModeRunning);
    EXPECT_EQ(shell.Count("SaveRestart"), 0);
}

TEST_F(GameMenuTest, TheScoreDialogSuspendsTheGameWhileOpen) {
    g.st.GameMode = ModeRunning;
    g.st.NewScore = 900;
    int16_t modeInside = -1;
    // The spy reads the game mode at the moment the score dialog shows. Its game pointer can be
    // set only after viewer is built, because viewer is built on the spy.
    struct Spy : FakeShell {
        int16_t* seen;
        void ShowScoreDialog() override {
            FakeShell::ShowScoreDialog();
            *seen = game->st.GameMode;
        }
    };
    Spy spy;
    spy.seen = &modeInside;
    Game viewer(host, spy, cfg, cat, files, fig);
    spy.game = &viewer;
    // The viewer gets the running state and NewScore of 900, so the test can check that the mode
    // is put back afterwards.
    viewer.st = g.st;
    MenuScore(viewer);
    EXPECT_EQ(modeInside, ModeSuspended);
    EXPECT_EQ(viewer.st.GameMode, ModeRunning);
    ASSERT_EQ(spy.scoreDialogs.size(), 1u);
    EXPECT_EQ(spy.scoreDialogs[0], std::make_pair(0, 0));
}

// The caption is "Qarn" and two spaces, then the game file title in parentheses followed by two
// spaces when one is set, then CaptionInfo as given.
TEST_F(GameMenuTest, CaptionNamesTheGameFileAndTheSpeedFigures) {
    EXPECT_EQ(CaptionText(g.st), "Qarn  ");
    g.st.GameFileTitle = "MY.QGM";
    EXPECT_EQ(CaptionText(g.st), "Qarn  (MY.QGM)  ");
    g.st.CaptionInfo = "[12/34]";
    EXPECT_EQ(CaptionText(g.st), "Qarn  (MY.QGM)  [12/34]");
    g.st.GameFileTitle.clear();
    EXPECT_EQ(CaptionText(g.st), "Qarn  [12/34]");
}

}  // namespace
}  // namespace qarn::test
