// window_games_test.cpp: the Game menu through the window: navigation with
// its enabling and caption, and the test run starting the game program.
#include "editwin_fixture.h"
#include "shared/program_files.h"

namespace qarn::test {
namespace {

TEST_F(EditWindowTest, NavigationMovesAndEnablesTheItems) {
    Start(CopyGames("a.QGM"));
    const int16_t count = win->Model().GameRecCount();
    // At least three records, so game 2 lies strictly between the first and the last.
    ASSERT_GT(count, 2);
    win->Run(&Editor::LastGame);
    EXPECT_EQ(win->Model().WorkGame.GameId, count);
    EXPECT_FALSE(Enabled("BotMenu"));
    EXPECT_TRUE(Enabled("PrevMenu"));
    win->Run(&Editor::NextGame);  // past the last record: a new game
    EXPECT_NE(Caption().find("( " + std::to_string(count + 1) + "* )"), std::string::npos);
    host.answers = {MsgResult::No};  // the untouched new game is not written
    // Leaving the untouched new game asks once. Answering No keeps the record count as it was.
    win->Run(&Editor::FirstGame);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(win->Model().GameRecCount(), count);
    EXPECT_EQ(win->Model().WorkGame.GameId, 1);
    EXPECT_FALSE(Enabled("TopMenu"));
    // typed gives the jump's input box the answer 2.
    win->typed.push_back("2");
    win->Run(&Editor::JumpGame);
    EXPECT_EQ(win->Model().WorkGame.GameId, 2);
    win->Run(&Editor::PrevGame);
    EXPECT_EQ(win->Model().WorkGame.GameId, 1);
}

TEST_F(EditWindowTest, TestRunStartsTheGameProgramWithTheTestSwitch) {
    Start(CopyGames("a.QGM"));
    win->Run(&Editor::NextGame);
    // TestRun writes the shown game, game 2, as one record into the test file and starts the game
    // program with /T.
    win->Run(&Editor::TestRun);
    ASSERT_EQ(win->starts.size(), 1u);
    EXPECT_EQ(win->starts[0].program, ProgramFile(dir.path, kGameProgramName));
    EXPECT_EQ(win->starts[0].args, std::vector<std::string>{"/T"});
    const std::vector<uint8_t> test = dir.Read(kTestFileName);
    ASSERT_EQ(test.size(), static_cast<size_t>(kGameRecLen));
    GameRec written;
    DecodeGame(test.data(), written);
    EXPECT_EQ(written.GameId, 2);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditWindowTest, GameProgramThatCannotStartIsReportedAndEditingGoesOn) {
    Start();
    // With startWorks false, the recorded start fails. The editor reports this in one message and
    // goes on with the untitled game.
    win->startWorks = false;
    win->Run(&Editor::TestRun);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("ゲームプログラムを起動できません。"), std::string::npos);
    EXPECT_EQ(Caption(), "QarnEdit - 無題 ( 1* )");
}

}  // namespace
}  // namespace qarn::test
