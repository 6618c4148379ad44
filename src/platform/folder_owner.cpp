// folder_owner.cpp: new files handed to their folder's owner with fchown.
#include "platform/folder_owner.h"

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

}  // namespace qarn
