// system_call_stops.h: a child process traced so that it stops at each of its
// system calls, and the parent acts at every stop while the child waits.
//
// What another process can see of a child's work (a file's bytes, a folder's
// names) changes only inside the child's system calls. Acting at every stop,
// on the way into each call and on the way out, the parent thus meets every
// state the child leaves between its calls, at moments that no scheduling
// moves: a test built on it has the same verdict on a busy machine as on an
// idle one.
#pragma once

#include <csignal>
#include <functional>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qarn::test {

// How a traced child ended.
enum class Traced {
    Succeeded,    // work returned true
    Failed,       // work returned false
    Untraceable,  // the system lets no process trace its child here
    Lost,         // the child ended some other way (a crash, a kill)
};

// Runs work in a child process stopped at each of its system calls, and
// atEachStop in this process at every stop. Returns once the child ended.
inline Traced AtEverySystemCall(const std::function<bool()>& work, const std::function<void()>& atEachStop) {
    constexpr int kUntraceable = 3;
    const pid_t child = ::fork();
    if (child < 0) return Traced::Lost;
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kUntraceable);
        // Held here until the parent has set the tracing up.
        ::raise(SIGSTOP);
        ::_exit(work() ? 0 : 1);
    }
    auto lost = [child] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return Traced::Lost;
    };
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return lost();
    if (WIFEXITED(status)) return WEXITSTATUS(status) == kUntraceable ? Traced::Untraceable : Traced::Lost;
    // A stop at a system call reports SIGTRAP with the high bit set, told
    // apart from a signal for the child, which goes on to it.
    const long options = PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL;
    if (!WIFSTOPPED(status) || ::ptrace(PTRACE_SETOPTIONS, child, nullptr, options) != 0) return lost();
    long signal = 0;  // the first stop's SIGSTOP is not passed on
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0 || ::waitpid(child, &status, 0) != child)
            return lost();
        if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Traced::Succeeded : Traced::Failed;
        if (WIFSIGNALED(status)) return Traced::Lost;
        signal = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80))
            atEachStop();
        else
            signal = WSTOPSIG(status);
    }
}

}  // namespace qarn::test
