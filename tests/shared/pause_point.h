// pause_point.h: a child process held at a chosen point of its work until its
// parent lets it go, as a program stopped with Ctrl+Z or hung on a slow disk.
//
// A stop signal would do the same, but the kernel continues the stopped
// members of an orphaned process group (as a test's group is when the test
// runs in the background), and a test whose holder went on at some moment
// would depend on what else runs. A child blocked on a pipe stays until the
// parent writes to it, closes it, or kills the child.
#pragma once

#include <unistd.h>

namespace qarn::test {

class PausePoint {
public:
    // Made before the fork, so that both sides share the pipes.
    PausePoint() {
        if (::pipe(reached_) != 0 || ::pipe(go_) != 0) reached_[0] = reached_[1] = go_[0] = go_[1] = -1;
    }
    ~PausePoint() {
        for (int fd : {reached_[0], reached_[1], go_[0], go_[1]})
            if (fd >= 0) ::close(fd);
    }
    PausePoint(const PausePoint&) = delete;
    PausePoint& operator=(const PausePoint&) = delete;

    // In the child: tells the parent it is here, then waits until it is let
    // go (or its parent ends).
    void Reach() {
        Close(go_[1]);
        char mark = 'r';
        if (::write(reached_[1], &mark, 1) != 1) return;
        while (::read(go_[0], &mark, 1) < 0) {
        }
    }

    // In the parent: waits until the child is at the point; false when the
    // child ended (or never forked) without reaching it.
    bool Reached() {
        Close(reached_[1]);
        char mark = 0;
        return ::read(reached_[0], &mark, 1) == 1;
    }

    // In the parent: lets the child go on.
    void LetGo() {
        const char mark = 'g';
        [[maybe_unused]] const ssize_t sent = ::write(go_[1], &mark, 1);
    }

private:
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    int reached_[2];
    int go_[2];
};

}  // namespace qarn::test
