// open_file.cpp: the open-or-make, with a made file handed to its folder's owner.
#include "platform/open_file.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/folder_owner.h"

namespace qarn {

namespace {

// The links the system follows in one name at most (Linux's bound): a longer
// chain, as a loop, fails as the system fails it.
constexpr int kMostSteps = 40;

}  // namespace

int OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode, bool* made) {
    // Made exclusively, so that only the process that made the file gives it
    // away. A name that is there but cannot be opened without making it is a
    // symbolic link to a missing file, or a file that another process
    // removed between the two opens (a lock file let go). The link's target
    // is made, as std::fopen makes it, in its own folder and for that
    // folder's owner; the removed file is made afresh. Each is one step of a
    // bounded walk, so no name can keep this turning.
    std::filesystem::path name = file;
    for (int step = 0; step < kMostSteps; ++step) {
        const int fresh = ::open(name.c_str(), flags | O_CREAT | O_EXCL, mode);
        if (fresh >= 0) {
            GiveToFolderOwner(fresh, name);
            if (made != nullptr) *made = true;
            return fresh;
        }
        if (errno != EEXIST) return -1;
        const int found = ::open(name.c_str(), flags);
        if (found >= 0 || errno != ENOENT) {
            if (made != nullptr) *made = false;
            return found;
        }
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(name, notALink);
        // A relative target is the link's folder's; an absolute one replaces it.
        if (!notALink) name = name.parent_path() / target;
    }
    errno = ELOOP;
    return -1;
}

std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode) {
    const bool append = std::string_view(mode).starts_with('a');
    const int fd = OpenOrMake(file, O_CLOEXEC | (append ? O_WRONLY | O_APPEND : O_RDWR), kAnyoneMayReadAndWrite);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

}  // namespace qarn
