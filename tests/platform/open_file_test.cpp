// open_file_test.cpp: the open-or-make on names that are there, missing, or
// symbolic links to files that are missing.
#include "platform/open_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system_error.h"
#include "shared/in_child.h"
#include "shared/other_user.h"
#include "shared/system_call_stops.h"
#include "shared/temp_folder.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

// What the open-or-make did with file: "made", "opened" or why not.
std::string Outcome(const fs::path& file, int flags) {
    const OpenOrMakeResult r = OpenOrMake(file, flags | O_CLOEXEC, 0666);
    if (r.fd < 0) return r.error.message();
    ::close(r.fd);
    return r.made ? "made" : "opened";
}

// A link to nowhere is made as std::fopen makes it: its target where the
// target's folder is there, else the system's reason. A lock file, opened
// without following links, is never made through one. Faulty code spins on
// such a link, so every case runs in a child that is ended if it does.
TEST(OpenOrMake, ALinkToAMissingFileMakesItsTargetWhereItsFolderIsThere) {
    TempFolder dir;
    fs::create_directory(dir / "sub");
    dir.Write("there", "x");
    const auto link = [&](const char* name, const fs::path& to) { fs::create_symlink(to, dir / name); };
    link("to-missing", dir / "made");
    link("to-gone-folder", dir / "gone" / "file");
    link("chain", "chain2");
    link("chain2", "sub/made-at-the-end");
    link("to-there", "there");
    link("loop", "loop2");
    link("loop2", "loop");
    link("lock", dir / "no-lock");
    fs::create_symlink("../made-beside", dir / "sub" / "up");
    const struct {
        const char* name;
        int flags;
        std::string outcome;
        const char* madeFile;  // the file made, or nullptr
    } cases[] = {
        {"to-missing", 0, "made", "made"},
        {"to-gone-folder", 0, std::make_error_code(std::errc::no_such_file_or_directory).message(), nullptr},
        {"chain", 0, "made", "sub/made-at-the-end"},
        {"sub/up", 0, "made", "made-beside"},
        {"to-there", 0, "opened", nullptr},
        {"loop", 0, std::make_error_code(std::errc::too_many_symbolic_link_levels).message(), nullptr},
        {"lock", O_NOFOLLOW, std::make_error_code(std::errc::too_many_symbolic_link_levels).message(), nullptr},
        {"new", 0, "made", "new"},
        {"new", 0, "opened", nullptr},
    };
    // Relative targets are the links' own folders', never the current one's.
    const fs::path elsewhere = dir / "elsewhere" / "deeper";
    fs::create_directories(elsewhere);
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = InBoundedChild([&] { return Outcome(dir / c.name, c.flags | O_RDWR); });
        EXPECT_EQ(outcome, c.outcome) << "nothing: the open spun or crashed";
        if (c.madeFile != nullptr) {
            EXPECT_TRUE(fs::is_regular_file(dir / c.madeFile));
        }
    }
    fs::current_path(before);
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_FALSE(fs::exists(dir / "no-lock"));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "made-beside"));
}

// What is there and no regular file is refused at once, whatever the
// access: a pipe's open for writing would wait for a reader, and a device
// is no file of the programs'. The pipe stays as it was. Each open runs in
// a child that is ended if it waits.
TEST(OpenOrMake, APipeOrADeviceIsRefusedAtOnce) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "to-null");
    fs::create_symlink("pipe", dir / "to-pipe");
    fs::create_directory(dir / "folder");
    const std::string notAFile = NotARegularFileError().message();
    const struct {
        const char* name;
        int flags;
        std::string outcome;
    } cases[] = {
        {"pipe", O_WRONLY | O_APPEND, notAFile},
        {"pipe", O_RDWR, notAFile},
        {"pipe", O_RDWR | O_NOFOLLOW, notAFile},
        {"pipe", O_WRONLY | O_NOFOLLOW, notAFile},
        {"to-pipe", O_WRONLY | O_APPEND, notAFile},
        {"to-null", O_WRONLY | O_APPEND, notAFile},
        {"folder", O_RDWR, std::make_error_code(std::errc::is_a_directory).message()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.flags));
        EXPECT_EQ(InBoundedChild([&] { return Outcome(dir / c.name, c.flags); }), c.outcome)
            << "nothing: the open waited";
    }
    EXPECT_EQ(fs::symlink_status(dir / "pipe").type(), fs::file_type::fifo);
}

// The target of a link is made in the target's folder, so it is that
// folder's owner's, whoever owns the link's folder.
TEST(OpenOrMake, ALinksTargetMadeAsRootIsItsOwnFoldersOwners) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
    TempFolder dir;
    fs::create_directory(dir / "users");
    ASSERT_EQ(::chown((dir / "users").c_str(), kNobody, kNobody), 0);
    fs::create_symlink(dir / "users" / "made", dir / "into-users");
    fs::create_symlink(dir / "made", dir / "users" / "out-of-users");
    const struct {
        fs::path link, target;
        uid_t owner;
    } cases[] = {
        {dir / "into-users", dir / "users" / "made", kNobody},
        {dir / "users" / "out-of-users", dir / "made", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(InBoundedChild([&] { return Outcome(c.link, O_RDWR); }), "made");
        EXPECT_EQ(OwnerOf(c.target), c.owner);
    }
}

// A name that another user replaces with a link of theirs in a shared
// sticky folder, at whatever moment of an open, is never followed there:
// the open refuses the link wherever it meets it, or reads the file that was
// there. The opening child is stopped at each of its system calls and the
// name replaced at one stop after another, a fresh child for each, until a
// child ends before its stop comes; so the link also takes the name between
// the walk through the links and the open itself.
TEST(OpenExisting, ANameThatBecomesAPlantedLinkAtAnyMomentIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links other users own";
    TempFolder dir;
    ASSERT_TRUE(MakeFolderOf(dir / "shared", kSharedStickyMode, 0));
    dir.Write("secret", "secret");
    const fs::path name = dir / "shared" / "Qarn.SCO";
    const fs::path planted = dir / "shared" / "planted";
    // True unless the open read the file the planted link leads to.
    auto openNeverReadsTheSecret = [&] {
        const OpenOrMakeResult r = OpenExisting(name, O_RDONLY | O_CLOEXEC);
        if (r.fd < 0) return true;
        char bytes[16];
        const ssize_t n = ::read(r.fd, bytes, sizeof bytes);
        ::close(r.fd);
        return std::string_view(bytes, n > 0 ? static_cast<size_t>(n) : 0) != "secret";
    };
    bool replaced = true;
    for (int at = 1; replaced; ++at) {
        fs::remove(name);  // never written through: it may be the link
        dir.Write("shared/Qarn.SCO", "kept");
        ASSERT_TRUE(MakeLinkOf(dir / "secret", planted, kNobody));
        int stops = 0;
        replaced = false;
        const Traced ended = AtEverySystemCall(openNeverReadsTheSecret, [&] {
            if (++stops != at) return;
            fs::rename(planted, name);
            replaced = true;
        });
        if (ended == Traced::Untraceable) GTEST_SKIP() << "no process may trace its child here";
        EXPECT_EQ(ended, Traced::Succeeded) << "the link put in place at stop " << at << " was followed";
        fs::remove(planted);
    }
    EXPECT_EQ(dir.ReadText("secret"), "secret");
}

}  // namespace
}  // namespace qarn::test
