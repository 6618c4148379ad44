// system_close_test.cpp: SIGTERM and SIGHUP raised in this process reach the
// program's close request through the event loop, once per burst, and never
// under a modal box; without a pipe for them they are left alone.
#include "shared/ui/system_close.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "shared/ui/message_box.h"
#include "support/ui_support.h"

namespace qarn::test {
namespace {

constexpr int kPatienceMs = 5000;

// Serves events until done() holds or patience runs out.
bool ServeUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < kPatienceMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done();
}

TEST(SystemCloseTest, EachCloseSignalBecomesOneCloseRequestFromTheEventLoop) {
    EnsureQtApp();
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        int requests = 0;
        SystemCloseRequests router([&] { ++requests; });
        std::raise(sig);
        std::raise(sig);
        EXPECT_EQ(requests, 0) << "nothing runs inside the signal handler";
        EXPECT_TRUE(ServeUntil([&] { return requests > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(requests, 1) << "signals not yet seen make one request";
    }
}

TEST(SystemCloseTest, ARequestWaitsUntilTheModalBoxIsAnswered) {
    EnsureQtApp();
    int requests = 0;
    SystemCloseRequests router([&] { ++requests; });
    int whileOpen = -1;
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (ticks++ == 0) std::raise(SIGTERM);
        // Long enough for the pipe's notice and a few of the retries.
        if (ticks < 40) return;
        whileOpen = requests;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    RunMessageBox(nullptr, QMessageBox::Information, "Qarn", "busy", {QMessageBox::Ok});
    poll.stop();
    EXPECT_EQ(whileOpen, 0);
    EXPECT_TRUE(ServeUntil([&] { return requests == 1; }));
}

TEST(SystemCloseTest, ThePreviousHandlersComeBackWhenTheRouterGoes) {
    EnsureQtApp();
    std::signal(SIGHUP, SIG_IGN);
    { SystemCloseRequests router([] {}); }
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

// The descriptors of this process that are pipes (Linux: from /proc).
std::set<int> OpenPipes() {
    std::set<int> pipes;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkEc;
        if (std::filesystem::read_symlink(entry.path(), linkEc).string().starts_with("pipe:"))
            pipes.insert(std::stoi(entry.path().filename().string()));
    }
    return pipes;
}

// A started program inherits neither end, and a burst of signals never
// blocks the handler on a full pipe.
TEST(SystemCloseTest, ThePipesEndsAreNotInheritedAndNeverBlock) {
    EnsureQtApp();
    const std::set<int> before = OpenPipes();
    SystemCloseRequests router([] {});
    std::vector<int> ends;
    for (int fd : OpenPipes())
        if (!before.contains(fd)) ends.push_back(fd);
    ASSERT_EQ(ends.size(), 2u);
    for (int fd : ends) {
        SCOPED_TRACE(fd);
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        EXPECT_NE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    }
}

// With no descriptor left for the pipe the signals keep their handlers (no
// close request can come from them) and the program goes on.
TEST(SystemCloseTest, WithoutAPipeTheSignalsAreLeftAsTheyWere) {
    EnsureQtApp();
    // A router made while descriptors are free first: the sanitizers' type
    // checks of its calls need a descriptor of their own the first time.
    { SystemCloseRequests warmUp([] {}); }
    const auto before = std::signal(SIGTERM, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    // Every descriptor below the lowest free one is taken: a limit there
    // leaves none for the pipe.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = old;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    SystemCloseRequests router([] {});
    ::setrlimit(RLIMIT_NOFILE, &old);
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    std::signal(SIGTERM, before);
}

}  // namespace
}  // namespace qarn::test
