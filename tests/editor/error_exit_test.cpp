// error_exit_test.cpp: the editor's coded error report and its exit with the save prompt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/support/editor_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(ErrorExitText, ShowsTheCodesTextAndItsValueWhereItHasOne) {
    struct Case {
        int16_t code, value;
        const char* text;
    };
    const Case cases[] = {
        {ErrorCell, 77, "セル番号エラー 77"},
        {ErrorLogic, LogicMissingOnReopen, "内部ロジックエラー 31"},
        {ErrorBrush, 5, "CreateSolidBrush エラー "},
        {ErrorSelect, 5, "SelectObject エラー "},
        {ErrorDelete, 5, "DeleteObject エラー "},
        {ErrorPen, 5, "CreatePen エラー "},
        {ErrorConfig, -3, "構成ファイルエラー -3"},
        {1, 5, "予期しないエラー "},  // the game's path and sound codes are not the editor's
        {31, 5, "予期しないエラー "},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorExitText(c.code, c.value), c.text) << c.code;
}

TEST_F(EditorTest, ABadConfigurationEndsWithoutAQuestion) {
    dir.Write("QARN.CFG", "[Config]\r\nScreen00=1,2,3\r\n");
    EXPECT_THROW(ed->LoadData(), ProcessExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("構成ファイルエラー "));
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
}

// Game 2 holds a cell the catalogue lacks; game 1 was edited and written on
// the way there, so the file has changes to save.
class BadCell : public EditorTest {
protected:
    void SetUp() override {
        std::vector<GameRec> games = {MarkedGame(1, 10), MarkedGame(2, 20)};
        games[1].Box[5][5] = BoxRec{Unknown, 0, 0};  // inside both sizes
        dir.Write("g.QGM", GameFileBytes(games));
        file = (dir / "g.QGM").string();
        Start(file);
        Edit(11);
        ed->NextGame();
        ASSERT_TRUE(host.messages.empty());
        ASSERT_TRUE(ed->FileChanged);
    }
    std::string file;
};

TEST_F(BadCell, CancellingTheExitLetsTheInterruptedTestRunGoOn) {
    // Per size: the report, then Exit's save prompt, cancelled.
    host.answers = {MsgResult::Ok, MsgResult::Cancel, MsgResult::Ok, MsgResult::Cancel};
    ed->TestRun();
    ASSERT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.messages[0].text, "セル番号エラー 77");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(host.messages[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.starts.size(), 1u);
    EXPECT_TRUE(fs::exists(WorkFile()));
}

TEST_F(BadCell, TheReportEndsThroughExitOfferingToSave) {
    host.answers = {MsgResult::Ok, MsgResult::Yes};
    EXPECT_THROW(ed->TestRun(), ProcessExited);
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{11, 20}));
    EXPECT_FALSE(fs::exists(WorkFile()));
    EXPECT_TRUE(ui.starts.empty());
}

TEST_F(BadCell, AReportRaisedWhileExitAsksDoesNotStartAnotherExit) {
    Edit(21);  // Exit's prompt validates the edited game and meets the cell once per size
    host.answers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Yes};
    EXPECT_THROW(ed->Exit(), ProcessExited);
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].text, "セル番号エラー 77");
    EXPECT_EQ(host.messages[1].text, "セル番号エラー 77");
    EXPECT_EQ(host.messages[2].buttons, MsgButtons::YesNoCancel);
    const auto saved = ReadGames(file);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(MarkOf(saved[1]), 21);
    EXPECT_EQ(saved[1].Box[5][5].Cell, Unknown);
}

TEST_F(EditorTest, PreviousFromGameOneReportsAndStaysWhenTheExitIsCancelled) {
    Start(PutGames("g.QGM", {10}));
    Edit(11);
    ed->NextGame();
    host.answers = {MsgResult::No};  // the untouched new game 2 is not kept
    ed->PrevGame();  // game 1 again, with its changes written
    host.messages.clear();
    host.answers = {MsgResult::Ok, MsgResult::Cancel};
    ed->PrevGame();  // the menu keeps this from happening; the guard holds anyway
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "内部ロジックエラー 11");
    EXPECT_EQ(ed->WorkGame.GameId, 1);
    EXPECT_EQ(MarkOf(ed->WorkGame), 11);
}

}  // namespace
}  // namespace qarn::test
