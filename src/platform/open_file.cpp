// open_file.cpp: the open-or-make, with a made file handed to its folder's owner.
#include "platform/open_file.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "platform/folder_owner.h"

namespace qarn {

int OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode, bool* made) {
    // Made exclusively, so that only the process that made the file gives it
    // away; a file that another process removes between the two opens (a
    // lock file let go) is made afresh.
    for (;;) {
        const int fresh = ::open(file.c_str(), flags | O_CREAT | O_EXCL, mode);
        if (fresh >= 0) {
            GiveToFolderOwner(fresh, file);
            if (made != nullptr) *made = true;
            return fresh;
        }
        if (errno != EEXIST) return -1;
        const int found = ::open(file.c_str(), flags);
        if (found >= 0 || errno != ENOENT) {
            if (made != nullptr) *made = false;
            return found;
        }
    }
}

std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode) {
    const bool append = std::string_view(mode).starts_with('a');
    constexpr mode_t kAnyoneMayReadAndWrite = 0666;  // less what the umask takes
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
