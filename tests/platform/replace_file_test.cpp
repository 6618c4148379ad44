// replace_file_test.cpp: replacing and copying files through a file beside them.
#include "platform/replace_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <sstream>

#include <sched.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fakes/fake_lock_calls.h"
#include "platform/folder_lock.h"
#include "platform/profile.h"
#include "platform/system_error.h"
#include "shared/bound_socket.h"
#include "shared/in_child.h"
#include "shared/narrowed_process.h"
#include "shared/other_user.h"
#include "shared/pause_point.h"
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

// A writer holds its folder's lock from making its new file to the rename,
// so a new file of this program's form that a writer finds in its folder is
// one a killed writer left: every such file goes at the next write in the
// folder, whoever's it was and whatever process id it names, while files
// that only look alike stay. A profile write takes the folder's lock again
// inside its own, and clears the folder all the same.
TEST(ReplaceFile, AWriteRemovesEveryLeftoverInItsFolder) {
    const struct {
        const char* name;
        const char* target;
        std::function<bool(const fs::path&)> write;
        const char* written;
    } writes[] = {
        {"a replacement", "GAME.DAT", [](const fs::path& target) { return ReplaceFile(target, "new"); }, "new"},
        {"a profile write", "Qarn.INI",
         [](const fs::path& target) { return WritePrivateProfileString("A", "k", "v", target); },
         "[A]\r\nk=v\r\n"},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        test::TempFolder dir;
        const fs::path target = dir / w.target;
        test::PausePoint inTheWrite;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // It stops in the middle of its write, and is killed there.
            ReplaceFile(dir / "Qarn.SCO", [&](std::FILE* f) {
                std::fputs("half", f);
                std::fflush(f);
                inTheWrite.Reach();
                return true;
            });
            _exit(0);
        }
        ASSERT_TRUE(inTheWrite.Reached());
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        const std::set<std::string> killed = Names(dir.path);
        ASSERT_EQ(killed.size(), 1u);
        ASSERT_TRUE(killed.begin()->starts_with("Qarn.SCO.~qarn-tmp-" + std::to_string(child) + "-"));

        const std::string ended = std::to_string(EndedProcess());
        const std::string running = std::to_string(::getppid());
        const std::set<std::string> kept = {
            "GAME.DAT.~123456789",                     // not this program's
            "GAME.DAT.~qarn-tmp-" + ended + "-0.bak",  // not quite the name
            "GAME.DAT.~qarn-tmp-" + ended,             //
            "GAME.DAT.~qarn-tmp-x" + ended + "-0",     //
            "GAME.DAT.~qarn-tmp--0",                   //
        };
        const std::set<std::string> gone = {
            "GAME.DAT.~qarn-tmp-" + running + "-0",  // its process still runs
            "GAME.DAT.~qarn-tmp-" + ended + "-0",
            "OTHER.DAT.~qarn-tmp-" + ended + "-17",  // another file's
        };
        for (const std::string& name : kept) dir.Write(name, "left");
        for (const std::string& name : gone) dir.Write(name, "left");
        ASSERT_TRUE(w.write(target));
        std::set<std::string> expected = kept;
        expected.insert(w.target);
        EXPECT_EQ(Names(dir.path), expected) << "the killed writer's new file goes too";
        EXPECT_EQ(Bytes(target), w.written);
    }
}

// Where the file system has no locks, another writer may be filling its new
// file right now: in another process here, or on another machine, whose
// process id means nothing here. A write then removes only a new file whose
// process is gone here and which has not changed for a while.
TEST(ReplaceFile, WithoutLocksAWriteSparesEveryNewFileThatMayStillBeWritten) {
    const test::LockCallInPlace noLocks(&test::NoLockCall);
    test::TempFolder dir;
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const auto now = fs::file_time_type::clock::now();
    const struct {
        std::string name;
        fs::file_time_type changed;
        bool kept;
    } cases[] = {
        {"A.DAT.~qarn-tmp-" + ended + "-0", now, true},  // another machine's, being written
        {"B.DAT.~qarn-tmp-" + ended + "-0", now - std::chrono::minutes(2), false},
        {"D.DAT.~qarn-tmp-" + ended + "-0", now - std::chrono::seconds(20), true},  // a writer's pause
        {"C.DAT.~qarn-tmp-" + running + "-0", now - std::chrono::minutes(2), true},  // a slow writer here
    };
    std::set<std::string> expected = {"GAME.DAT"};
    for (const auto& c : cases) {
        dir.Write(c.name, "half");
        fs::last_write_time(dir / c.name, c.changed);
        if (c.kept) expected.insert(c.name);
    }
    ASSERT_TRUE(ReplaceFile(dir / "GAME.DAT", "new"));
    EXPECT_EQ(Names(dir.path), expected);
}

// Writes four bytes of text to a pipe; true when all went.
bool Say(int fd, const char* word) { return ::write(fd, word, 4) == 4; }
std::string Hear(int fd) {
    char word[4] = {};
    return ::read(fd, word, 4) == 4 ? std::string(word, 4) : std::string();
}

// A process id that this process cannot see and that a new pid namespace can
// still hand out.
pid_t UnseenProcessId() {
    int pidMax = 32768;
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    for (pid_t pid = pidMax - 100; pid > 300; --pid)
        if (::kill(pid, 0) != 0 && errno == ESRCH) return pid;
    return 0;
}

// A writer is slow to fill its new file; meanwhile a second writer replaces
// the same file. The second waits for the first instead of taking its new
// file for a leftover: both saves succeed, the second's last. The first runs
// in this pid namespace, or in another one (a container sharing the folder,
// say), with a process id that this process cannot see.
TEST(ReplaceFile, ASlowWriterKeepsItsNewFile) {
    for (const bool otherNamespace : {false, true}) {
        SCOPED_TRACE(otherNamespace ? "in another pid namespace" : "in this pid namespace");
        if (otherNamespace && ::geteuid() != 0) GTEST_SKIP() << "a pid namespace needs root";
        test::TempFolder dir;
        const fs::path target = dir / "Qarn.SCO";
        const pid_t unseen = otherNamespace ? UnseenProcessId() : 0;
        ASSERT_TRUE(!otherNamespace || unseen != 0);
        int toParent[2], toWriter[2];
        ASSERT_EQ(::pipe(toParent), 0);
        ASSERT_EQ(::pipe(toWriter), 0);
        auto slowWriter = [&] {
            const bool ok = ReplaceFile(target, [&](std::FILE* f) {
                return Say(toParent[1], "fill") && Hear(toWriter[0]) == "done" && std::fputs("first", f) >= 0;
            });
            _exit(ok ? 0 : 1);
        };
        const pid_t outer = fork();
        ASSERT_GE(outer, 0);
        if (outer == 0) {
            ::close(toParent[0]);
            ::close(toWriter[1]);
            if (!otherNamespace) slowWriter();
            if (::unshare(CLONE_NEWPID) != 0) {
                Say(toParent[1], "none");
                _exit(3);
            }
            // The first child is the namespace's first process; the writer is
            // its child, with the process id chosen through ns_last_pid.
            const pid_t init = fork();
            if (init == 0) {
                std::ofstream("/proc/sys/kernel/ns_last_pid") << unseen - 1;
                const pid_t writer = fork();
                if (writer == 0) slowWriter();
                int status = -1;
                ::waitpid(writer, &status, 0);
                _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 4);
            }
            int status = -1;
            ::waitpid(init, &status, 0);
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 5);
        }
        ::close(toParent[1]);
        ::close(toWriter[0]);
        const std::string heard = Hear(toParent[0]);
        if (heard == "none") {
            ::waitpid(outer, nullptr, 0);
            GTEST_SKIP() << "no pid namespaces here";
        }
        ASSERT_EQ(heard, "fill");
        if (otherNamespace) {
            const std::string newFile = "Qarn.SCO.~qarn-tmp-" + std::to_string(unseen) + "-";
            const std::set<std::string> during = Names(dir.path);
            EXPECT_TRUE(std::any_of(during.begin(), during.end(),
                                    [&](const std::string& n) { return n.starts_with(newFile); }))
                << "the writer's process id is the unseen one";
        }

        const pid_t second = fork();
        ASSERT_GE(second, 0);
        if (second == 0) _exit(ReplaceFile(target, "second") ? 0 : 1);
        ::usleep(200 * 1000);  // time for the second writer to take the first's new file, if it would
        ASSERT_TRUE(Say(toWriter[1], "done"));
        for (const pid_t writer : {outer, second}) {
            int status = -1;
            ASSERT_EQ(::waitpid(writer, &status, 0), writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << (writer == outer ? "the first" : "the second") << " save failed";
        }
        ::close(toParent[0]);
        ::close(toWriter[1]);
        EXPECT_EQ(Bytes(target), "second");
        EXPECT_EQ(Names(dir.path), std::set<std::string>{"Qarn.SCO"});
    }
}

// A rewrite by the file's owner (not root, whose writes keep them anyway)
// keeps every permission bit, the set-user-id and set-group-id bits too,
// which a write by anyone else clears once they are set.
// A mode as chmod takes it, in octal, so that a failure reads as one.
std::string Octal(mode_t mode) {
    char text[16];
    std::snprintf(text, sizeof text, "0%o", static_cast<unsigned>(mode));
    return text;
}

TEST(ReplaceFile, AnOwnersRewriteKeepsEveryPermissionBit) {
    test::TempFolder dir;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.path.c_str(), test::kNobody, test::kNobody), 0);
    }
    for (const mode_t mode : {02775, 04755, 06750, 0640}) {
        SCOPED_TRACE(Octal(mode));
        const auto kept = test::AsOtherUser([&] {
            const fs::path file = dir / "GAME.DAT";
            fs::remove(file);
            if (!ReplaceFile(file, "first") || ::chmod(file.c_str(), mode) != 0) return std::string("not set up");
            if (!ReplaceFile(file, std::string(100000, 'x'))) return std::string("not written");
            struct stat st {};
            ::stat(file.c_str(), &st);
            return Octal(st.st_mode & 07777);
        });
        EXPECT_EQ(kept, Octal(mode));
    }
}

// Where root makes a file in another user's folder (the game started once
// with sudo), the new file is the folder owner's, so the owner's own writes
// replace it later; a file that root replaces keeps its owner.
TEST(ReplaceFile, AFileRootMakesInAUsersFolderIsTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
    test::TempFolder dir;
    ASSERT_EQ(::chown(dir.path.c_str(), test::kNobody, test::kNobody), 0);
    ASSERT_TRUE(ReplaceFile(dir / "Qarn.INI", "root's"));
    ASSERT_TRUE(CopyFileOver(dir / "Qarn.INI", dir / "GAME.QGM"));
    for (const char* name : {"Qarn.INI", "GAME.QGM"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, test::kNobody) << name;
        EXPECT_EQ(st.st_gid, test::kNobody) << name;
    }
    const auto written = test::AsOtherUser([&] {
        return std::string(ReplaceFile(dir / "Qarn.INI", "the user's") ? "written" : "refused");
    });
    EXPECT_EQ(written, "written");
    EXPECT_EQ(dir.ReadText("Qarn.INI"), "the user's");
}

// Root that may give files away but may not change the mode of a file that
// is not its own (a container that drops CAP_FOWNER) replaces a file that
// others may write, in its owner's folder: the file stays its owner's and
// as open to the others as it was, so their saves still go through.
TEST(ReplaceFile, RootWithoutPowerOverOthersFilesKeepsAReplacedFilesMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files away";
    test::TempFolder dir;
    ASSERT_EQ(::chown(dir.path.c_str(), test::kNobody, test::kNobody), 0);
    for (const mode_t mode : {0666, 0664, 0640}) {
        SCOPED_TRACE(Octal(mode));
        const fs::path file = dir / "Qarn.INI";
        dir.Write("Qarn.INI", "the user's");
        ASSERT_EQ(::chown(file.c_str(), test::kNobody, test::kNobody), 0);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        const auto written = test::InChild([&] {
            ::umask(022);
            if (!test::DropCapability(CAP_FOWNER)) return std::string("cannot narrow");
            return std::string(ReplaceFile(file, "root's") ? "written" : "refused");
        });
        ASSERT_TRUE(written);
        if (*written == "cannot narrow") GTEST_SKIP() << "this system cannot drop CAP_FOWNER";
        EXPECT_EQ(*written, "written");
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(Octal(st.st_mode & 07777), Octal(mode));
        EXPECT_EQ(st.st_uid, test::kNobody);
        EXPECT_EQ(dir.ReadText("Qarn.INI"), "root's");
    }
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

// A replaced file that is a symbolic link is written where the link leads,
// and the link stays: to a file that is there or to one not made yet, named
// absolutely or from the link's own folder, through a chain of links. A link
// into a folder that is missing, or a loop, fails with the system's reason
// and writes nothing.
TEST(ReplaceFile, ALinkIsWrittenThroughWhereverItLeads) {
    test::TempFolder dir;
    fs::create_directories(dir / "links" / "sub");
    dir.Write("there.INI", "old");
    const fs::path links = dir / "links";
    const struct {
        const char* link;
        fs::path to;         // what the link holds
        const char* target;  // the file written, from dir; nullptr: none
        std::errc fails;     // why it fails where it does
    } cases[] = {
        {"to-there", dir / "there.INI", "there.INI", {}},
        {"absolute", dir / "abs.INI", "abs.INI", {}},
        {"relative", "sub/rel.INI", "links/sub/rel.INI", {}},
        {"up", "../up.INI", "up.INI", {}},
        {"chain", "relative2", "links/sub/chain.INI", {}},
        {"relative2", "sub/chain.INI", nullptr, {}},  // the chain's second link
        {"gone-folder", dir / "gone" / "g.INI", nullptr, std::errc::no_such_file_or_directory},
        {"loop", "loop2", nullptr, std::errc::too_many_symbolic_link_levels},
        {"loop2", "loop", nullptr, {}},
    };
    for (const auto& c : cases) fs::create_symlink(c.to, links / c.link);
    for (const auto& c : cases) {
        if (c.target == nullptr && c.fails == std::errc{}) continue;
        SCOPED_TRACE(c.link);
        std::error_code why;
        const bool written = ReplaceFile(links / c.link, std::string("new ") + c.link, &why);
        EXPECT_TRUE(fs::is_symlink(links / c.link)) << "the link was replaced";
        if (c.target != nullptr) {
            EXPECT_TRUE(written) << why.message();
            EXPECT_EQ(Bytes(dir / c.target), std::string("new ") + c.link);
        } else {
            EXPECT_FALSE(written);
            EXPECT_EQ(why, std::make_error_code(c.fails)) << why.message();
        }
    }
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_EQ(Names(dir.path), (std::set<std::string>{"links", "there.INI", "abs.INI", "up.INI"}));
    EXPECT_EQ(Names(dir / "links" / "sub"), (std::set<std::string>{"rel.INI", "chain.INI"}));
}

// What stands in a file's place and is no regular file (a pipe, a socket,
// a device or a folder), there or where a link leads, is never replaced:
// the replacement fails with the reason the programs give for it, and what
// was there stays, with nothing left beside it. The device is one of the
// test's own, the same as the system's null device, so that a replacement
// that took it would not take the system's.
TEST(ReplaceFile, WhatIsNoRegularFileIsLeftAsItIs) {
    test::TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink("pipe", dir / "to-pipe");
    const test::BoundSocket socket(dir / "socket");
    ASSERT_TRUE(socket.Bound());
    const bool device = ::mknod((dir / "device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    if (device) fs::create_symlink(dir / "device", dir / "to-device");
    const struct {
        const char* name;
        fs::file_type type;
        std::error_code fails;
    } cases[] = {
        {"pipe", fs::file_type::fifo, NotARegularFileError()},
        {"to-pipe", fs::file_type::symlink, NotARegularFileError()},
        {"socket", fs::file_type::socket, NotARegularFileError()},
        {"device", fs::file_type::character, NotARegularFileError()},
        {"to-device", fs::file_type::symlink, NotARegularFileError()},
        {"folder", fs::file_type::directory, std::make_error_code(std::errc::is_a_directory)},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        if (!device && std::string_view(c.name).ends_with("device")) continue;  // only root makes devices
        SCOPED_TRACE(c.name);
        names.insert(c.name);
        std::error_code why;
        EXPECT_FALSE(ReplaceFile(dir / c.name, "new", &why));
        EXPECT_EQ(why, c.fails) << why.message();
        EXPECT_EQ(fs::symlink_status(dir / c.name).type(), c.type);
    }
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(Names(dir.path), names);
}

// Two writers that reach one file through links from two folders take one
// lock, its own folder's: while one holds it, the other's replacement waits
// and gives up, and the file keeps the holder's contents.
TEST(ReplaceLock, IsTheLockOfTheFolderWhereALinkLeads) {
    test::TempFolder dir;
    for (const char* folder : {"kept", "a", "b"}) fs::create_directory(dir / folder);
    dir.Write("kept/Qarn.SCO", "first");
    for (const char* folder : {"a", "b"}) fs::create_symlink(dir / "kept" / "Qarn.SCO", dir / folder / "Qarn.SCO");
    const ReplaceLock held(dir / "a" / "Qarn.SCO");
    ASSERT_FALSE(held.Error());
    std::error_code why;
    const bool written =
        std::async(std::launch::async, [&] { return ReplaceFile(dir / "b" / "Qarn.SCO", "second", &why); }).get();
    EXPECT_FALSE(written);
    EXPECT_EQ(why, FolderBusyError()) << why.message();
    EXPECT_EQ(Bytes(dir / "kept" / "Qarn.SCO"), "first");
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

// A source that the opening of kept files refuses is never copied: a link
// that another user planted in a shared sticky folder, a pipe (whose open
// would wait for a writer) and a socket each fail with the reason that
// opening gives for them, and the copy keeps what it held. Each copy runs in
// a child that is ended if it waits.
TEST(CopyFileOver, ASourceTheKeptFilesOpeningRefusesIsNotCopied) {
    test::TempFolder dir;
    dir.Write("dst", "old");
    dir.Write("secret", "not the user's to copy");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const test::BoundSocket socket(dir / "socket");
    ASSERT_TRUE(socket.Bound());
    const bool root = ::geteuid() == 0;  // only root can make links other users own
    if (root) {
        ASSERT_TRUE(test::MakeFolderOf(dir / "shared", test::kSharedStickyMode, 0));
        ASSERT_TRUE(test::MakeLinkOf(dir / "secret", dir / "shared" / "planted", test::kNobody));
    }
    auto told = [](bool copied, const std::error_code& why) {
        return copied ? std::string("copied") : std::string(why.category().name()) + ": " + why.message();
    };
    const struct {
        const char* source;
        std::error_code fails;
        bool rootOnly;
    } cases[] = {
        {"shared/planted", std::make_error_code(std::errc::permission_denied), true},
        {"pipe", NotARegularFileError(), false},
        {"socket", NotARegularFileError(), false},
    };
    const std::set<std::string> names = Names(dir.path);
    for (const auto& c : cases) {
        if (c.rootOnly && !root) continue;
        SCOPED_TRACE(c.source);
        const auto copy = test::InBoundedChild([&] {
            std::error_code why;
            const bool copied = CopyFileOver(dir / c.source, dir / "dst", &why);
            return told(copied, why);
        });
        EXPECT_EQ(copy, told(false, c.fails)) << "nothing: the copy waited";
        EXPECT_EQ(Bytes(dir / "dst"), "old");
        EXPECT_EQ(Names(dir.path), names);
    }
}

}  // namespace
}  // namespace qarn
