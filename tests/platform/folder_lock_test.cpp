// folder_lock_test.cpp: the folder lock against a holder that stops, and
// across fork.
#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/profile.h"
#include "platform/replace_file.h"
#include "shared/temp_folder.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// True when another process holds the lock of folder now.
bool HeldElsewhere(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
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
             const pid_t writer = fork();
             if (writer == 0) {
                 bool ok = true;
                 for (int i = 0; i < kKeys; ++i)
                     ok = WritePrivateProfileString("Keys", "k" + std::to_string(i), std::to_string(i), ini) && ok;
                 _exit(ok ? 0 : 1);
             }
             // Stopped at some moment while it holds the lock.
             for (int attempt = 0;; ++attempt) {
                 std::this_thread::sleep_for(std::chrono::microseconds(attempt % 7 * 300));
                 ::kill(writer, SIGSTOP);
                 int status = 0;
                 ::waitpid(writer, &status, WUNTRACED);
                 if (HeldElsewhere(folder)) break;
                 ::kill(writer, SIGCONT);
                 if (!WIFSTOPPED(status) || attempt > 5000) {
                     ADD_FAILURE() << "the writer was never stopped while it held the lock";
                     break;
                 }
             }
             return [=] {
                 ::kill(writer, SIGCONT);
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

}  // namespace
}  // namespace qarn
