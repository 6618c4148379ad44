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

std::FILE* MakeFile(const std::filesystem::path& file, const char* mode) {
    const std::string_view m(mode);
    const bool update = m.find('+') != std::string_view::npos;
    int flags = O_CREAT | O_EXCL | O_CLOEXEC | (update ? O_RDWR : O_WRONLY);
    if (m.starts_with('a')) flags |= O_APPEND;
    constexpr mode_t kAnyoneMayReadAndWrite = 0666;  // less what the umask takes
    const int fd = ::open(file.c_str(), flags, kAnyoneMayReadAndWrite);
    if (fd < 0) return nullptr;
    GiveToFolderOwner(fd, file);
    std::FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(file.c_str());
        errno = error;
    }
    return f;
}

}  // namespace qarn
