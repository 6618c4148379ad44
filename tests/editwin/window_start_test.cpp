// window_start_test.cpp: the editor window's start-up with and without a file
// on its command line, the caption and the File menu's enabling.
#include <QScrollBar>

#include "editwin_fixture.h"
#include "platform/utf8_path.h"

namespace qarn::test {
namespace {

TEST_F(EditWindowTest, StartWithoutFileIsUntitledWithNewGameOne) {
    Start();
    EXPECT_EQ(Caption(), "QarnEdit - 無題 ( 1* )");
    EXPECT_FALSE(Enabled("OverMenu"));
    EXPECT_FALSE(Enabled("PrevMenu"));
    EXPECT_FALSE(Enabled("BotMenu"));
    EXPECT_TRUE(Enabled("NextMenu"));
    EXPECT_EQ(std::filesystem::file_size(win->Model().WorkFileName), 0u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditWindowTest, StartOpensAQuotedPathWithBlanks) {
    const std::string path = CopyGames("my games.QGM");
    Start("\"" + path + "\"");
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 1 )");
    EXPECT_TRUE(Enabled("OverMenu"));
    EXPECT_TRUE(Enabled("BotMenu"));
    EXPECT_EQ(dir.Read(Utf8FromPath(win->Model().WorkFileName.filename())), dir.Read("my games.QGM"));
}

TEST_F(EditWindowTest, StartWithMissingOrEmptyPathIsUntitledWithoutMessage) {
    // A file where a folder of the path should be: no such file either.
    const std::string throughAFile = CopyGames("a.QGM") + "/none.QGM";
    for (const std::string& line :
         {Utf8FromPath(dir / "none.QGM"), throughAFile, std::string("\""), std::string("\"\"")}) {
        SCOPED_TRACE(line);
        Start(line);
        EXPECT_EQ(Caption(), "QarnEdit - 無題 ( 1* )");
        EXPECT_TRUE(host.messages.empty());
        win.reset();
    }
}

TEST_F(EditWindowTest, SecondEditorInOneFolderGetsItsOwnWorkingCopy) {
    Start();
    ScriptWindow second(host, dir.path, "QarnEdit");
    second.StartUp("");
    EXPECT_NE(second.Model().WorkFileName, win->Model().WorkFileName);
    EXPECT_TRUE(std::filesystem::exists(win->Model().WorkFileName));
}

}  // namespace
}  // namespace qarn::test

namespace qarn::test {
namespace {

// A folder where the lock file should be: the lock cannot be made, whoever
// runs the test, and the editor says so instead of "already running".
TEST_F(EditWindowTest, ALockThatCannotBeMadeIsToldAsSuch) {
    std::filesystem::create_directory(dir / "$$WORK$$.QG$.lock");
    EXPECT_THROW(Start(), ProcessExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("のロックを作れません"), std::string::npos) << host.messages[0];
}

TEST_F(EditWindowTest, BadConfigurationIsReportedAndEndsWithoutQuestion) {
    dir.Write("QARN.CFG", std::string_view("not a configuration\r\n"));
    EXPECT_THROW(Start(), ProcessExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rfind("構成ファイルエラー ", 0), 0u) << host.messages[0];
}

}  // namespace
}  // namespace qarn::test
