// other_user.h: a piece of a test run as a user who owns none of its files.
//
// Root may read and enter everything, so a folder or file that refuses its
// user refuses root only through another user: the piece runs in a child
// process that becomes "nobody" first. A test run by another user than root
// runs it in a child as itself: a file or folder without any permission bits
// refuses its owner as well.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qarn::test {

constexpr uid_t kNobody = 65534;

// The owner of file, or -1 when it cannot be looked at.
inline uid_t OwnerOf(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
}

// What run returns, run as described above; nothing when the child could not
// change its user or did not end normally.
inline std::optional<std::string> AsOtherUser(const std::function<std::string()>& run) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        ::close(out[0]);
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(2);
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

}  // namespace qarn::test
