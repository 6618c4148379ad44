// folder_lock_test.cpp: the folder lock against a holder that stops, and
// across fork.
#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fakes/fake_lock_calls.h"
#include "platform/profile.h"
#include "platform/replace_file.h"
#include "platform/system_error.h"
#include "platform/system_reason.h"
#include "shared/narrowed_process.h"
#include "shared/other_user.h"
#include "shared/pause_point.h"
#include "shared/temp_folder.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// True when another process (or another open of it here) holds the lock of
// the folder or file now.
bool HeldElsewhere(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// "locked" when this process takes folder's lock, else why not.
std::string LockedOrWhy(const fs::path& folder) {
    const FolderLock lock(folder);
    return lock.Error() ? lock.Error().message() : std::string("locked");
}

// Waits for child to end, at most limit; its exit status, or -1 when it did
// not end in time (it is then killed).
int EndOf(pid_t child, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    int status = -1;
    pid_t got = 0;
    while ((got = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < until)
        std::this_thread::sleep_for(5ms);
    if (got != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A writer stopped (Ctrl+Z) while it holds its folder's lock, or a thread of
// this process that holds it as long: another writer waits no longer than
// the bound, then fails with its reason and writes nothing; the holder's
// writes are all there once it goes on.
TEST(FolderLock, AHolderThatStopsKeepsOthersWaitingNoLongerThanTheBound) {
    constexpr int kKeys = 150;
    struct Case {
        const char* name;
        // Takes the lock of the folder and keeps it; returns what lets it go
        // on and checks that its writes were all made.
        std::function<std::function<void()>(const fs::path& folder)> hold;
    };
    const Case cases[] = {
        {"a process stopped while it writes",
         [](const fs::path& folder) -> std::function<void()> {
             const fs::path ini = folder / "Qarn.INI";
             auto halfWay = std::make_shared<test::PausePoint>();
             const pid_t writer = fork();
             if (writer == 0) {
                 bool ok = true;
                 for (int i = 0; i < kKeys; ++i) {
                     // Half way it stops while it holds the lock, as one
                     // stopped with Ctrl+Z in the middle of a write.
                     const std::optional<FolderLock> held =
                         i == kKeys / 2 ? std::make_optional<FolderLock>(folder) : std::nullopt;
                     if (held) halfWay->Reach();
                     ok = WritePrivateProfileString("Keys", "k" + std::to_string(i), std::to_string(i), ini) && ok;
                 }
                 _exit(ok ? 0 : 1);
             }
             EXPECT_TRUE(halfWay->Reached());
             EXPECT_TRUE(HeldElsewhere(folder)) << "the writer stopped with the lock held";
             return [=] {
                 halfWay->LetGo();
                 EXPECT_EQ(EndOf(writer, 120s), 0) << "the stopped writer's writes succeed";
                 int missing = 0;
                 for (int i = 0; i < kKeys; ++i)
                     missing += GetPrivateProfileInt("Keys", "k" + std::to_string(i), -1, ini) != i;
                 EXPECT_EQ(missing, 0);
             };
         }},
        {"a thread of this process",
         [](const fs::path& folder) -> std::function<void()> {
             auto go = std::make_shared<std::promise<void>>();
             auto holding = std::make_shared<std::promise<void>>();
             auto holder = std::make_shared<std::thread>([=] {
                 const FolderLock lock(folder);
                 EXPECT_FALSE(lock.Error());
                 holding->set_value();
                 go->get_future().wait();
             });
             holding->get_future().wait();
             return [=] {
                 go->set_value();
                 holder->join();
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        const std::function<void()> goOn = c.hold(dir.path);
        std::error_code why;
        const auto start = Clock::now();
        const bool written = ReplaceFile(dir / "Qarn.SCO", "second", &why);
        const auto waited = Clock::now() - start;
        EXPECT_FALSE(written);
        EXPECT_EQ(why, FolderBusyError()) << why.message();
        EXPECT_GE(waited, kLockWaitLimit - 100ms);
        EXPECT_LE(waited, kLockWaitLimit + 5s);
        goOn();
        EXPECT_FALSE(fs::exists(dir / "Qarn.SCO")) << "nothing was written without the lock";
    }
}

// A child made with fork while this process holds a folder's lock, in the
// forking thread or in another, holds nothing of it: it waits for the parent
// to let go, then writes, instead of writing at once or waiting for ever.
TEST(FolderLock, AChildForkedUnderTheLockWaitsForItsParent) {
    for (const bool otherThread : {false, true}) {
        SCOPED_TRACE(otherThread ? "held by another thread" : "held by the forking thread");
        test::TempFolder dir;
        const fs::path target = dir / "GAME.DAT";
        std::promise<void> go, holding;
        std::thread holder;
        std::unique_ptr<FolderLock> lock;
        if (otherThread) {
            holder = std::thread([&] {
                const FolderLock held(dir.path);
                holding.set_value();
                go.get_future().wait();
            });
            holding.get_future().wait();
        } else {
            lock = std::make_unique<FolderLock>(dir.path);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(ReplaceFile(target, "child") ? 0 : 1);
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(fs::exists(target)) << "the child wrote while its parent held the lock";
        if (otherThread) {
            go.set_value();
            holder.join();
        } else {
            lock.reset();
        }
        EXPECT_EQ(EndOf(child, 20s), 0) << "the child wrote once its parent let go";
        EXPECT_EQ(dir.ReadText("GAME.DAT"), "child");
    }
}

// A FolderLock that a child made with fork inherits is its parent's: the
// child that lets its copy go gives up nothing, neither the parent's lock
// nor one that the child took itself since.
TEST(FolderLock, AnInheritedLockLetGoInAChildGivesUpNothing) {
    for (const bool childLocksAgain : {false, true}) {
        SCOPED_TRACE(childLocksAgain ? "the child holds the folder's lock itself" : "the parent holds it");
        test::TempFolder dir;
        auto inherited = std::make_unique<FolderLock>(dir.path);
        ASSERT_FALSE(inherited->Error());
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            std::optional<FolderLock> own;
            if (childLocksAgain) {
                // Its parent lets go once the child has begun to wait.
                own.emplace(dir.path);
                if (own->Error()) _exit(3);
            }
            inherited.reset();  // its destructor runs in the child
            const char held = HeldElsewhere(dir.path) ? 'h' : 'f';
            _exit(::write(report[1], &held, 1) == 1 ? 0 : 2);
        }
        ::close(report[1]);
        if (childLocksAgain) inherited.reset();
        // A third process looks at the lock: the parent's, or the child's
        // while the child still holds its own.
        char held = 0;
        EXPECT_EQ(::read(report[0], &held, 1), 1);
        ::close(report[0]);
        if (!childLocksAgain) {
            EXPECT_TRUE(HeldElsewhere(dir.path)) << "the parent still holds its lock";
        }
        EXPECT_EQ(EndOf(child, 20s), 0);
        if (childLocksAgain) {
            EXPECT_EQ(held, 'h') << "the child still held its own lock";
        }
    }
}

// A folder that some users may write and enter but not list cannot be
// locked by them, so every writer there, its owner and root too, locks its
// lock file: all of them one lock. Where every user who may write it may
// list it, the folder itself is locked and no lock file made.
TEST(FolderLock, EveryWriterOfAFolderSomeMayWriteButNotListLocksItsLockFile) {
    const struct {
        mode_t mode;
        bool lockFile;
    } cases[] = {
        {0733, true},   // others
        {0730, true},   // the group
        {0370, true},   // the owner
        {0755, false},  // nobody else may write
        {0777, false},  //
        {0711, false},  // nobody else may write, though none may list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << c.mode);
        test::TempFolder dir;
        ASSERT_EQ(::chmod(dir.path.c_str(), c.mode), 0);
        {
            const FolderLock lock(dir.path);
            ASSERT_FALSE(lock.Error()) << lock.Error().message();
            EXPECT_TRUE(lock.AcrossProcesses());
            EXPECT_EQ(HeldElsewhere(dir / kFolderLockFileName), c.lockFile);
            EXPECT_EQ(HeldElsewhere(dir.path), !c.lockFile);
        }
        ::chmod(dir.path.c_str(), 0700);
        EXPECT_EQ(fs::exists(dir / kFolderLockFileName), c.lockFile);
    }
}

// The first writer of a folder that some users may write but not list makes
// its lock file, under a umask that keeps others from writing it; writers of
// the other users who come at that moment must find it open to them all the
// same, never a lock file that refuses them until its maker has widened it.
// Root and another user start at once, on fresh folders again and again.
TEST(FolderLock, ALockFileBeingMadeServesEveryUserFromItsFirstMoment) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can switch users";
    constexpr int kFolders = 60;
    constexpr int kWriters = 6;
    int refused = 0;
    for (int round = 0; round < kFolders; ++round) {
        test::TempFolder dir;
        ASSERT_EQ(::chmod(dir.path.c_str(), 0733), 0);
        int ready[2];
        int start[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> writers;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                ::close(start[1]);
                ::umask(022);
                if (w % 2 == 1 && (::setgid(test::kNobody) != 0 || ::setuid(test::kNobody) != 0)) _exit(2);
                char mark = 'r';
                if (::write(ready[1], &mark, 1) != 1) _exit(2);
                // Every writer goes when the parent closes the pipe.
                while (::read(start[0], &mark, 1) < 0) {
                }
                const FolderLock lock(dir.path);
                _exit(lock.Error() ? 1 : 0);
            }
            writers.push_back(child);
        }
        ::close(ready[1]);
        ::close(start[0]);
        char mark = 0;
        for (int w = 0; w < kWriters; ++w) ASSERT_EQ(::read(ready[0], &mark, 1), 1);
        ::close(start[1]);
        ::close(ready[0]);
        for (const pid_t child : writers) {
            int status = -1;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "a writer did not start";
            refused += WEXITSTATUS(status);
        }
    }
    EXPECT_EQ(refused, 0) << "locks refused of " << kFolders * kWriters;
}

// Root that may give files away but may not change the mode of a file that
// is not its own (a container that drops CAP_FOWNER) makes the lock file in
// another user's folder that some may write but not list. The file must be
// open to every user and the folder owner's, whether it is linked in under
// its name or, where the file system makes no hard links, made in place,
// and nothing else may be left beside it: any other user then locks it.
TEST(FolderLock, RootWithoutPowerOverOthersFilesMakesALockFileEveryUserMayOpen) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files away";
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "linked in" : "made in place");
        test::TempFolder dir;
        const fs::path folder = dir / "nobody's";
        ASSERT_TRUE(test::MakeFolderOf(folder, 0733, test::kNobody));
        const std::optional<std::string> made = test::InChild([&] {
            ::umask(022);
            if (!test::DropCapability(CAP_FOWNER) || (!hardLinks && !test::RefuseHardLinks()))
                return std::string("cannot narrow");
            return LockedOrWhy(folder);
        });
        ASSERT_TRUE(made);
        if (*made == "cannot narrow") GTEST_SKIP() << "this system cannot drop CAP_FOWNER or refuse hard links";
        EXPECT_EQ(*made, "locked");

        struct stat st {};
        ASSERT_EQ(::lstat((folder / kFolderLockFileName).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        EXPECT_EQ(st.st_uid, test::kNobody);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        // A third user, neither root nor the folder's owner, locks it too.
        constexpr uid_t kThirdUser = test::kNobody - 1;
        const auto byThirdUser = test::InChild([&] { return LockedOrWhy(folder); },
                                               [] { return ::setgid(kThirdUser) == 0 && ::setuid(kThirdUser) == 0; });
        EXPECT_EQ(byThirdUser, std::optional<std::string>("locked"));
    }
}

// Where the new lock file's mode cannot be widened past the maker's umask,
// it is never linked in: it would refuse the other users' writes in the
// folder from then on. This write is refused instead, with the system's
// reason, and nothing is left in the folder.
TEST(FolderLock, ALockFileWhoseModeCannotBeWidenedIsNeverLinkedIn) {
    test::TempFolder dir;
    ASSERT_EQ(::chmod(dir.path.c_str(), 0733), 0);
    const std::optional<std::string> told = test::InChild([&] {
        ::umask(022);
        if (!test::RefuseModeChanges()) return std::string("cannot narrow");
        const FolderLock lock(dir.path);
        return lock.Error() == std::errc::operation_not_permitted ? std::string("refused")
                                                                  : "other: " + lock.Error().message();
    });
    ASSERT_TRUE(told);
    if (*told == "cannot narrow") GTEST_SKIP() << "this system cannot refuse mode changes";
    EXPECT_EQ(*told, "refused");
    EXPECT_TRUE(fs::is_empty(dir.path));
}

// A lock file that another user made unusable refuses every write in its
// folder at once, naming the lock file rather than the file written; a
// code that the caller compares still says the system's reason. A pipe in
// its place is refused too: its lock may hold on this machine only.
TEST(FolderLock, AnUnusableLockFileRefusesAtOnceAndIsNamed) {
    const test::LockCallInPlace networkFolder(&test::NetworkLockCall);
    struct Case {
        const char* name;
        std::function<void(const fs::path& lockFile)> make;
        std::error_code reason;
        bool asOtherUser = false;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); },
         std::make_error_code(std::errc::is_a_directory)},
        {"a link", [](const fs::path& f) { fs::create_symlink("elsewhere", f); }, SymbolicLinkError()},
        {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); }, NotARegularFileError()},
        {"a file only root may write",
         [](const fs::path& f) {
             std::ofstream(f) << "";
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
         },
         std::make_error_code(std::errc::permission_denied), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asOtherUser && ::geteuid() != 0) continue;
        test::TempFolder dir;
        fs::permissions(dir.path, fs::perms::all);
        c.make(dir / kFolderLockFileName);
        auto write = [&] {
            std::error_code why;
            const auto start = Clock::now();
            const bool written = ReplaceFile(dir / "Qarn.SCO", "new", &why);
            const bool atOnce = Clock::now() - start < kLockWaitLimit / 2;
                const std::string text = SystemReasonText(why);
            return std::string(written ? "written" : "refused") + (atOnce ? "" : " late") + "\n" + why.message() +
                   "\n" + (text.find(kFolderLockFileName) != std::string::npos ? "named" : text) + "\n" +
                   (why == c.reason.default_error_condition() ? "same" : "other");
        };
        const std::optional<std::string> told = c.asOtherUser ? test::AsOtherUser(write) : write();
        ASSERT_TRUE(told);
        EXPECT_EQ(*told, "refused\n" + std::string(kFolderLockFileName) + ": " + c.reason.message() + "\nnamed\nsame");
        EXPECT_FALSE(fs::exists(dir / "Qarn.SCO"));
    }
}

// A lock file that is a link, to a file or to nowhere, is told as a link,
// not as the loop that the system names for every link it may not follow,
// and the link survives being named as the lock file's reason. Where the
// link leads stays as it was.
TEST(FolderLock, ALockFileThatIsALinkIsToldAsALink) {
    const test::LockCallInPlace networkFolder(&test::NetworkLockCall);
    const std::string loop = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
    for (const char* target : {"target", "none"}) {
        SCOPED_TRACE(target);
        test::TempFolder dir;
        dir.Write("target", "kept");
        fs::create_symlink(target, dir / kFolderLockFileName);
        std::error_code why;
        EXPECT_FALSE(ReplaceFile(dir / "Qarn.SCO", "new", &why));
        const std::string told = SystemReasonText(why);
        EXPECT_NE(told.find(std::string("ロックファイル ") + kFolderLockFileName + ": シンボリックリンクです"),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find(loop), std::string::npos) << told;
        EXPECT_EQ(why, SymbolicLinkError().default_error_condition());
        EXPECT_TRUE(fs::is_symlink(dir / kFolderLockFileName));
        EXPECT_EQ(dir.ReadText("target"), "kept");
        EXPECT_FALSE(fs::exists(dir / "none"));
        EXPECT_FALSE(fs::exists(dir / "Qarn.SCO"));
    }
}

}  // namespace
}  // namespace qarn
