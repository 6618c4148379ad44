// system_close.cpp: a self-pipe for the close signals, and the session
// manager's commit request, both into the program's close request.
#include "shared/ui/system_close.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <iterator>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qarn {

namespace {

constexpr int kRetryMs = 100;

#ifndef _WIN32
// On Windows a shutdown reaches the program as the session's request alone.
constexpr int kCloseSignals[] = {SIGTERM, SIGHUP};

// The pipe's write end, for the handler; -1 while no router lives. An
// object a handler reads must be a volatile sig_atomic_t.
volatile std::sig_atomic_t gSignalPipe = -1;
struct sigaction gPrevious[std::size(kCloseSignals)];

// Only what is safe in a handler: one byte into the pipe. The event loop
// sees the pipe readable and does the rest.
extern "C" void OnCloseSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(gSignalPipe, &byte, 1);
    errno = saved;
}

// Non-blocking both ways: a burst of signals never blocks the handler, and
// reading never blocks the loop. Close-on-exec from the moment it exists, so
// a program started meanwhile from another thread inherits neither end.
bool MakePipe(int (&ends)[2]) {
#ifdef __APPLE__
    // No pipe2 here: the flags follow the pipe at once.
    if (pipe(ends) != 0) return false;
    for (int fd : ends) {
        fcntl(fd, F_SETFD, FD_CLOEXEC);
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
#else
    return pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0;
#endif
}
#endif

}  // namespace

SystemCloseRequests::SystemCloseRequests(std::function<void()> close) : close_(std::move(close)) {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &SystemCloseRequests::Deliver);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SystemCloseRequests::CommitData);
#ifndef _WIN32
    assert(gSignalPipe == -1 && "one SystemCloseRequests at a time");
    // Without a pipe (no descriptor left) no signal is routed: SIGTERM and
    // SIGHUP keep the handlers they had, and the program goes on without
    // them; the session manager's request still arrives.
    if (!MakePipe(pipe_)) return;
    gSignalPipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SystemCloseRequests::ReadSignals);
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kCloseSignals); ++i) sigaction(kCloseSignals[i], &action, &gPrevious[i]);
#endif
}

SystemCloseRequests::~SystemCloseRequests() {
#ifndef _WIN32
    if (notifier_ == nullptr) return;
    for (size_t i = 0; i < std::size(kCloseSignals); ++i) sigaction(kCloseSignals[i], &gPrevious[i], nullptr);
    gSignalPipe = -1;
    close(pipe_[0]);
    close(pipe_[1]);
#endif
}

void SystemCloseRequests::ReadSignals() {
#ifndef _WIN32
    // Any number of signals since the last look make one request.
    char bytes[64];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
#endif
    Deliver();
}

void SystemCloseRequests::Deliver() {
    // A close arriving under a modal box would run the exit's questions
    // inside the one being asked; it waits for that box to close instead.
    if (QApplication::activeModalWidget() != nullptr) {
        retry_.start();
        return;
    }
    retry_.stop();
    close_();
}

void SystemCloseRequests::CommitData(QSessionManager& manager) {
    // The exit asks before it ends the program; without leave to ask it
    // must not start.
    if (!manager.allowsInteraction()) return;
    Deliver();
    // Still running: the user chose to go on, or a box is open, and the
    // session must not end under them.
    manager.cancel();
}

}  // namespace qarn
