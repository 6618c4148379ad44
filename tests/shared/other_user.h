// other_user.h: a piece of a test run as a user who owns none of its files.
//
// Root may read and enter everything, so a folder or file that refuses its
// user refuses root only through another user: the piece runs in a child
// process that becomes "nobody" first. A test run by another user than root
// runs it in a child as itself: a file or folder without any permission bits
// refuses its owner as well.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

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

// The mode of a folder that every user may write and that is sticky, as
// the system's temporary folder: anyone may make a link there.
constexpr mode_t kSharedStickyMode = 01777;

// Makes folder with mode (whatever the umask) and owner; false when it
// cannot (only root may give a folder away).
inline bool MakeFolderOf(const std::filesystem::path& folder, mode_t mode, uid_t owner) {
    std::error_code ec;
    return std::filesystem::create_directory(folder, ec) &&
           ::chown(folder.c_str(), owner, static_cast<gid_t>(-1)) == 0 && ::chmod(folder.c_str(), mode) == 0;
}

// Makes a symbolic link at link to to, owned by owner as if that user had
// made it; false when it cannot (only root may give a link away).
inline bool MakeLinkOf(const std::filesystem::path& to, const std::filesystem::path& link, uid_t owner) {
    std::error_code ec;
    std::filesystem::create_symlink(to, link, ec);
    return !ec && ::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) == 0;
}

// Who made a link in a shared sticky folder, and whether the programs,
// run as root, follow it there: only their own links and the folder
// owner's (see follow_links.h). For tests run as root.
struct SharedFolderLink {
    const char* what;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};
inline constexpr SharedFolderLink kSharedFolderLinks[] = {
    {"planted by another user", 0, kNobody, false},
    {"the follower's own", 0, 0, true},
    {"the folder owner's", kNobody, kNobody, true},
};

}  // namespace qarn::test
