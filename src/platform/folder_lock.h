// folder_lock.h: one writer at a time in a folder, across processes and threads.
//
// Every replacement of a file (the settings, the scores, a game file) reads
// what it needs, writes a new file beside the target and renames it over the
// target. Two writers doing that at once lose one's change, so each holds
// the lock of the target's folder from before its read to after the rename.
//
// The lock is the system's advisory lock (flock) on the folder itself, opened
// read-only: every user who may read the folder may take it, there is no
// lock file to make, own, remove or leave behind, and it goes with its
// holder's process however that ends. A waiter simply waits; every holder's
// work is short.
#pragma once

#include <filesystem>
#include <system_error>

#include <sys/types.h>

namespace qarn {

class FolderLock {
public:
    // Waits until this thread holds the lock of folder (an empty path: the
    // current folder). A thread that holds it already takes it again, so a
    // writer may call another that locks the same folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Empty while the lock is held; otherwise why the folder could not be
    // locked (a missing folder, one that may not be read). Nothing is held
    // then, and the caller must not write.
    const std::error_code& Error() const { return error_; }

private:
    std::error_code error_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace qarn
