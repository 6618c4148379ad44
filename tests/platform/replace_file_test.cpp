// replace_file_test.cpp: replacing and copying files through a file beside them.
#include "platform/replace_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/profile.h"
#include "shared/temp_folder.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

size_t Entries(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(ReplaceFile, ReplacesOrCreatesTheWholeFile) {
    test::TempFolder dir;
    dir.Write("a.QGM", "old contents");
    ASSERT_TRUE(ReplaceFile(dir / "a.QGM", "new"));
    EXPECT_EQ(Bytes(dir / "a.QGM"), "new");
    ASSERT_TRUE(ReplaceFile(dir / "b.QGM", "fresh"));
    EXPECT_EQ(Bytes(dir / "b.QGM"), "fresh");
    EXPECT_EQ(Entries(dir.path), 2u);
}

TEST(ReplaceFile, AFailureLeavesTheTargetWholeAndNothingBeside) {
    test::TempFolder dir;
    dir.Write("a.QGM", "old");
    // The writer fails half way, as on a full disk.
    EXPECT_FALSE(ReplaceFile(dir / "a.QGM", [](std::FILE* f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_FALSE(ReplaceFile(dir / "gone" / "a.QGM", "x"));  // a vanished folder
    fs::permissions(dir / "a.QGM", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(IsReadOnly(dir / "a.QGM"));
    EXPECT_FALSE(ReplaceFile(dir / "a.QGM", "x"));  // read-only, even where renaming could
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", dir / "a.QGM"));
    EXPECT_EQ(Bytes(dir / "a.QGM"), "old");
    EXPECT_EQ(Entries(dir.path), 1u);
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().native());
    return names;
}

// A process id that no process has: a child's, once it has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(ReplaceFile, NamesUpToTheFileSystemsLimitAreWritten) {
    test::TempFolder dir;
    for (size_t length : {200u, 249u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".INI";
        ASSERT_TRUE(ReplaceFile(dir / name, "first")) << length;
        ASSERT_TRUE(ReplaceFile(dir / name, "second")) << length;
        EXPECT_EQ(Bytes(dir / name), "second");
    }
    // A cut never splits a character: 85 three-byte characters are 255 bytes.
    std::string japanese;
    for (int i = 0; i < 85; ++i) japanese += "名";
    ASSERT_TRUE(ReplaceFile(dir / japanese, "x"));
    EXPECT_EQ(Entries(dir.path), 4u);
}

// What a killed writer leaves beside the target goes at the next write of
// it; a new file whose writer still runs stays, and so does every file that
// only looks alike.
TEST(ReplaceFile, TheNextWriteRemovesWhatAKilledWriterLeft) {
    test::TempFolder dir;
    const fs::path target = dir / "GAME.DAT";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string big(1 << 20, 'k');
        for (;;) ReplaceFile(target, big);
    }
    // Kill it while it writes, that is, once its new file exists.
    for (int wait = 0; wait < 2000 && Entries(dir.path) < 2; ++wait) ::usleep(1000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_GE(Entries(dir.path), 1u);

    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const std::set<std::string> planted = {
        "GAME.DAT.~qarn-tmp-" + running + "-0",          // its writer still runs
        "GAME.DAT.~123456789",                           // not this program's
        "GAME.DAT.~qarn-tmp-" + ended + "-0.bak",        // not quite the name
        "GAME.DAT.~qarn-tmp-" + ended,                   //
        "GAME.DAT.~qarn-tmp-x" + ended + "-0",           //
        "OTHER.DAT.~qarn-tmp-" + ended + "-0",           // another file's
        "GAME.DAT.~qarn-tmp-" + ended + "-0",            // this one goes
    };
    for (const std::string& name : planted) dir.Write(name, "left");
    ASSERT_TRUE(ReplaceFile(target, "new"));
    std::set<std::string> expected = planted;
    expected.erase("GAME.DAT.~qarn-tmp-" + ended + "-0");
    expected.insert("GAME.DAT");
    EXPECT_EQ(Names(dir.path), expected);
    EXPECT_EQ(Bytes(target), "new");
}

// Why a replacement failed, as the system said it: a protected file, a
// missing folder, and a copy that stops half way (no file may grow beyond a
// size here, as on a full disk).
TEST(ReplaceFile, AFailureSaysWhy) {
    test::TempFolder dir;
    dir.Write("locked", "old");
    fs::permissions(dir / "locked", fs::perms::owner_read);
    dir.Write("source", std::string(4096, 's'));
    struct Case {
        const char* name;
        std::function<bool(std::error_code*)> replace;
        std::errc expected;
    };
    const Case cases[] = {
        {"read-only", [&](std::error_code* why) { return ReplaceFile(dir / "locked", "x", why); },
         std::errc::permission_denied},
        {"missing folder", [&](std::error_code* why) { return ReplaceFile(dir / "gone" / "a", "x", why); },
         std::errc::no_such_file_or_directory},
        {"too large", [&](std::error_code* why) { return CopyFileOver(dir / "source", dir / "copy", why); },
         std::errc::file_too_large},
    };
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        std::error_code why;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool replaced = c.replace(&why);
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(replaced) << c.name;
        EXPECT_EQ(why, std::make_error_code(c.expected)) << c.name << ": " << why.message();
    }
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(Names(dir.path), (std::set<std::string>{"locked", "source"}));
}

TEST(CopyFileOver, CopiesEveryByteOfALargeFile) {
    test::TempFolder dir;
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
    dir.Write("src", big);
    dir.Write("dst", "old");
    ASSERT_TRUE(CopyFileOver(dir / "src", dir / "dst"));
    EXPECT_EQ(Bytes(dir / "dst"), big);
}

TEST(CopyFileOver, ASourceThatCannotBeReadCopiesNothing) {
    test::TempFolder dir;
    dir.Write("dst", "old");
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(CopyFileOver(dir / "missing", dir / "dst"));
    EXPECT_FALSE(CopyFileOver(dir / "folder", dir / "dst"));
    EXPECT_EQ(Bytes(dir / "dst"), "old");
    EXPECT_EQ(Entries(dir.path), 2u);
}

}  // namespace
}  // namespace qarn
