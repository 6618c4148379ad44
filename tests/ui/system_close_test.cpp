// system_close_test.cpp: SIGTERM and SIGHUP raised in this process reach the
// program's close request through the event loop, once per burst, and never
// under a modal box.
#include "shared/ui/system_close.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <csignal>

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

}  // namespace
}  // namespace qarn::test
