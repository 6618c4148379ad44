// test_run_test.cpp: the test file's record 1 and the start of the game program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "editor/support/editor_fixture.h"
#include "shared/in_child.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using TestRun = EditorTest;

TEST_F(TestRun, WritesTheGameAsRecordOneKeepsLaterRecordsAndStartsTheGame) {
    dir.Write("$$TEMP$$.QG$", GameFileBytes({MarkedGame(1, 1), MarkedGame(2, 2), MarkedGame(3, 3)}));
    const std::string file = PutGames("g.QGM", {10, 20});
    Start(file);
    ed->NextGame();
    Edit(25);  // tried as it is, not written
    ed->TestRun();

    const auto test = ReadGames(dir / "$$TEMP$$.QG$");
    ASSERT_EQ(test.size(), 3u);
    EXPECT_EQ(MarkOf(test[0]), 25);
    EXPECT_EQ(test[0].GameId, 2);
    EXPECT_EQ(MarkOf(test[1]), 2);
    EXPECT_EQ(MarkOf(test[2]), 3);

    ASSERT_EQ(ui.starts.size(), 1u);
    EXPECT_EQ(ui.starts[0].program, dir / "Qarn");
    EXPECT_EQ(ui.starts[0].args, (std::vector<std::string>{"/T"}));
    EXPECT_TRUE(host.messages.empty());
    // Nothing of the editor's state changed.
    EXPECT_TRUE(ed->GameChanged);
    EXPECT_FALSE(ed->FileChanged);
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10, 20}));
}

TEST_F(TestRun, ANewGameIsTriedAndStaysUnwritten) {
    Start();
    ed->TestRun();
    EXPECT_EQ(ReadGames(dir / "$$TEMP$$.QG$").size(), 1u);
    EXPECT_EQ(fs::file_size(WorkFile()), 0u);
    EXPECT_FALSE(ed->GameStored);
    EXPECT_EQ(ui.starts.size(), 1u);
}

TEST_F(TestRun, AnInvalidGameStartsNothing) {
    Start();
    ed->WorkGame.Box[0][0] = BoxRec{Fixed, 0, 0};
    ed->TestRun();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("修正してから再度実行してください。"));
    EXPECT_FALSE(fs::exists(dir / "$$TEMP$$.QG$"));
    EXPECT_TRUE(ui.starts.empty());
}

TEST_F(TestRun, FailuresAreToldAndTheEditorGoesOn) {
    Start();
    ui.startWorks = false;
    ed->TestRun();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("ゲームプログラムを起動できません。"));
    EXPECT_THAT(host.messages[0].text, HasSubstr((dir / "Qarn").string()));

    // A test file that cannot be written is told and the editor goes on:
    // ending the program here would lose the working copy at the next start.
    fs::remove(dir / "$$TEMP$$.QG$");
    fs::create_directory(dir / "$$TEMP$$.QG$");
    ed->TestRun();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, "一時ファイル 処理エラー");
    EXPECT_EQ(host.messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.starts.size(), 1u);  // only the first try
    EXPECT_TRUE(fs::exists(WorkFile()));
}

// A test file that is a link to nowhere is written as std::fopen writes
// it: to the link's target where the target's folder is there; elsewhere
// it fails, told as any failure of it. Each try runs in a child that is
// ended if it spins.
TEST_F(TestRun, ATestFileLinkedToAMissingFileIsWrittenToItsTargetOrTold) {
    Start();
    const struct {
        const char* target;
        std::string says;  // the message, or "" for none
    } cases[] = {{"made.QG$", ""}, {"missing/T.QG$", "一時ファイル 処理エラー"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        fs::remove(dir / "$$TEMP$$.QG$");
        fs::create_symlink(dir / c.target, dir / "$$TEMP$$.QG$");
        const auto told = InBoundedChild([&] {
            ed->TestRun();
            std::string texts;
            for (const std::string& text : TakeMessages()) texts += text;
            return texts;
        });
        EXPECT_EQ(told, c.says);
    }
    EXPECT_EQ(ReadGames(dir / "made.QG$").size(), 1u);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A pipe in the test file's place would hold the editor until some program
// read it: the test run is refused at once, told as any failure of the
// test file, and the pipe stays as it was.
TEST_F(TestRun, APipeInTheTestFilesPlaceIsToldAndLeftAsItIs) {
    Start();
    ASSERT_EQ(::mkfifo((dir / "$$TEMP$$.QG$").c_str(), 0600), 0);
    const auto told = InBoundedChild([&] {
        ed->TestRun();
        std::string texts;
        for (const std::string& text : TakeMessages()) texts += text;
        return texts + (ui.starts.empty() ? "" : " started");
    });
    EXPECT_EQ(told, std::string("一時ファイル 処理エラー"));
    EXPECT_EQ(fs::symlink_status(dir / "$$TEMP$$.QG$").type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace qarn::test
