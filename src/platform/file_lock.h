// file_lock.h: a lock that makes a file's read-change-write exclusive across processes.
//
// Two game windows on one folder both rewrite the settings and score files;
// without a lock each reads the file, changes its copy and writes it back,
// and the slower one drops what the other wrote in between. The lock is an
// advisory one on a file of the program's own beside the target
// ("<name>.~qarn-lock"), not on the target itself: the target is replaced by
// renaming, and a lock on it would stay with the old file.
#pragma once

#include <filesystem>

#include "platform/beside_name.h"
#include "platform/exclusive_lock.h"

namespace qarn {

constexpr const char* kLockSuffix = ".~qarn-lock";

class FileLock {
public:
    // Waits until no other process holds the lock of target. Where the lock
    // file cannot be made (a read-only folder, a missing one) nothing is
    // held, and the write goes on as it would without a lock: it fails
    // itself when the file cannot be written.
    explicit FileLock(const std::filesystem::path& target) { lock_.Lock(BesideName(target, kLockSuffix)); }

    bool Held() const { return lock_.Held(); }

private:
    ExclusiveLock lock_;
};

}  // namespace qarn
