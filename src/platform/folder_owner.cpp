// folder_owner.cpp: new files handed to their folder's owner with fchown.
#include "platform/folder_owner.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qarn {

void GiveToFolderOwner(int fd, const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    struct stat folder {};
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) return;
    // A writer that owns the folder keeps the group the system gave the file.
    if (folder.st_uid == ::geteuid()) return;
    [[maybe_unused]] const int given = ::fchown(fd, folder.st_uid, folder.st_gid);
}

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
