// follow_links.cpp: walking a chain of symbolic links, bounded and guarded as the system does it.
#include "platform/follow_links.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_kind.h"
#include "platform/system_error.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

// A folder where every user may make entries and the sticky bit keeps each
// user's entries that user's own.
bool SharedSticky(mode_t mode) {
    constexpr mode_t kSharedSticky = S_ISVTX | S_IWOTH;
    return (mode & kSharedSticky) == kSharedSticky;
}

// Whether this process may follow link (its status) in the folder that
// holds it: always its own links (those of the effective user, whom the
// system checks too), and in a shared sticky folder otherwise only those
// of the folder's owner.
std::error_code MayFollow(const struct stat& link, const fs::path& folder) {
    if (link.st_uid == ::geteuid()) return {};
    struct stat dir {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return LastError();
    if (!SharedSticky(dir.st_mode) || dir.st_uid == link.st_uid) return {};
    return std::make_error_code(std::errc::permission_denied);
}

}  // namespace

fs::path FollowLinks(const fs::path& file, std::error_code& ec, struct stat* end) {
    ec.clear();
    struct stat ignored {};
    struct stat& st = end != nullptr ? *end : ignored;
    fs::path name = file;
    for (int step = 0; step <= kMostLinks; ++step) {
        // A name that is no link, for whatever reason (missing, a folder on
        // the way that is not searchable), ends the walk: whoever opens it
        // then hears the system's reason.
        if (::lstat(name.c_str(), &st) != 0) {
            st = {};
            return name;
        }
        if (!S_ISLNK(st.st_mode)) return name;
        if ((ec = MayFollow(st, name.parent_path()))) return file;
        std::error_code gone;
        const fs::path target = fs::read_symlink(name, gone);
        if (gone) return name;  // removed since: the opening tells
        // Never normalised by hand: "a/../b" means what the system makes of
        // it when a is itself a link.
        name = name.parent_path() / target;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return file;
}

bool RemoveWhereLinksLead(const fs::path& file, std::error_code& ec) {
    struct stat st {};
    const fs::path target = FollowLinks(file, ec, &st);
    if (ec) return false;
    if (st.st_mode != 0 && (ec = FileKindError(st.st_mode))) return false;
    // unlink, not remove: should a folder take the file's place since the
    // look, it is never removed.
    if (::unlink(target.c_str()) == 0 || errno == ENOENT) return true;
    ec = LastError();
    return false;
}

}  // namespace qarn
