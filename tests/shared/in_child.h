// in_child.h: a piece of a test run in a child process, and what it returns.
//
// A piece that changes its process (its user, its limits) leaves the test's
// own process as it was; a piece that may spin, block or fill the memory on
// faulty code is ended there, so that the test fails instead of stalling
// the run.
#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qarn::test {

struct ChildBounds {
    unsigned seconds = 0;     // ended by the alarm signal after this long; 0: no bound
    size_t moreDataBytes = 0;  // data it may take beyond what it holds at the fork; 0: no bound
};

// Far beyond what a few file operations take on a loaded machine with the
// sanitizers, and far within what a test may take: a piece that outruns
// them spins or grows without end.
constexpr ChildBounds kEndlessWorkBounds{30, size_t{1} << 30};

// The data this process holds (VmData of /proc/self/status), 0 where it
// cannot be read.
inline size_t DataBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmData:")) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

inline void SetBounds(const ChildBounds& bounds) {
    if (bounds.seconds != 0) ::alarm(bounds.seconds);
    if (bounds.moreDataBytes == 0) return;
    if (const size_t held = DataBytes(); held != 0) {
        const rlimit data{held + bounds.moreDataBytes, held + bounds.moreDataBytes};
        ::setrlimit(RLIMIT_DATA, &data);
    }
}

// What run returns, run in a child within bounds after prepare (when given)
// held; nothing when prepare failed or the child did not end normally
// (ended at a bound, crashed).
inline std::optional<std::string> InChild(const std::function<std::string()>& run,
                                          const std::function<bool()>& prepare = {}, ChildBounds bounds = {}) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        ::close(out[0]);
        if (prepare && !prepare()) _exit(2);
        SetBounds(bounds);
        const std::string text = run();
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::write(out[1], text.data() + sent, text.size() - sent);
            if (n <= 0) _exit(1);
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// What run returns, run in a child ended at kEndlessWorkBounds; nothing when
// it was ended or crashed.
inline std::optional<std::string> InBoundedChild(const std::function<std::string()>& run) {
    return InChild(run, {}, kEndlessWorkBounds);
}

}  // namespace qarn::test
