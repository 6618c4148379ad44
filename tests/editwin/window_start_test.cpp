// window_start_test.cpp: the editor window's start-up with and without a file
// on its command line, the caption and the File menu's enabling.
#include <QScrollBar>

#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// What stands where the working copy goes, as a test can tell it changed:
// its kind, and where it leads when it is a link.
std::string WhatIsAt(const std::filesystem::path& file) {
    std::error_code ec;
    const auto kind = std::filesystem::symlink_status(file, ec).type();
    std::string what = std::to_string(static_cast<int>(kind));
    if (kind == std::filesystem::file_type::symlink) what += " -> " + std::filesystem::read_symlink(file, ec).string();
    if (kind == std::filesystem::file_type::directory) what += std::filesystem::is_empty(file, ec) ? " empty" : " full";
    return what;
}

// A working copy that is no file the editor may write (a pipe, a socket, a
// device, a folder, a link into a folder that is not there, a loop of links)
// refuses the start. The lock taken for it goes with the refusal, as it goes
// with every other end of the editor, and what stands in the working copy's
// place is left as it was. A reader holds the pipe open, so that an editor
// that opened it would neither wait there nor write unseen.
TEST_F(EditWindowTest, ARefusedStartLetsItsLockGoAndLeavesTheOddFileAlone) {
    namespace fs = std::filesystem;
    const fs::path work = dir / "$$WORK$$.QG$";
    int socketFd = -1;
    const struct {
        const char* kind;
        std::function<void()> make;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(work.c_str(), 0600), 0); }},
        {"a socket",
         [&] {
             socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un at{};
             at.sun_family = AF_UNIX;
             ASSERT_LT(work.native().size(), sizeof at.sun_path);
             std::memcpy(at.sun_path, work.c_str(), work.native().size());
             ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
         }},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", work); }},
        {"a folder", [&] { fs::create_directory(work); }},
        {"a link into a missing folder", [&] { fs::create_symlink(dir / "missing" / "work", work); }},
        {"a link to itself", [&] { fs::create_symlink(work, work); }},
        {"a loop of two links",
         [&] {
             fs::create_symlink(dir / "other", work);
             fs::create_symlink(work, dir / "other");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.make();
        const std::string before = WhatIsAt(work);
        const int reader = ::open(work.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_THROW(Start(), ProcessExited);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].find("作業ファイル $$WORK$$.QG$ を作れません"), std::string::npos)
            << host.messages[0];
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "$$WORK$$.QG$.lock"))) << "the lock was left behind";
        EXPECT_EQ(WhatIsAt(work), before);
        EXPECT_FALSE(fs::exists(dir / "missing"));
        if (reader >= 0) {
            char byte = 0;
            EXPECT_LE(::read(reader, &byte, 1), 0) << "the editor wrote into the pipe";
            ::close(reader);
        }
        win.reset();
        host.messages.clear();
        if (socketFd >= 0) ::close(socketFd);
        socketFd = -1;
        fs::remove(work);
        fs::remove(dir / "other");
    }
}

TEST_F(EditWindowTest, BadConfigurationIsReportedAndEndsWithoutQuestion) {
    dir.Write("QARN.CFG", std::string_view("not a configuration\r\n"));
    EXPECT_THROW(Start(), ProcessExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rfind("構成ファイルエラー ", 0), 0u) << host.messages[0];
}

}  // namespace
}  // namespace qarn::test
