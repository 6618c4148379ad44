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
#include <unistd.h>

#include "shared/in_child.h"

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
    return InChild(run, [] { return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0); });
}

}  // namespace qarn::test
