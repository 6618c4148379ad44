// exclusive_lock.h: a lock that one process at a time holds, on a file of its own.
#pragma once

#include <filesystem>
#include <system_error>

namespace qarn {

// The lock is the system's advisory lock on the file, so it goes with the
// process however that ends: a crashed holder never leaves it taken. The
// file's name is used as the system's bytes, whatever they are.
class ExclusiveLock {
public:
    ExclusiveLock() = default;
    ~ExclusiveLock() { Unlock(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    // Takes the lock on file, making the file when it is missing, without
    // waiting. An empty code when taken; kLockHeldElsewhere while another
    // process holds it; otherwise the system's reason the file could not be
    // made or locked. A lock held before is given up first.
    std::error_code TryLock(const std::filesystem::path& file);
    // Removes the file and gives the lock up; nothing when none is held.
    void Unlock();

private:
    int fd_ = -1;
    std::filesystem::path file_;
};

// What TryLock says while another process holds the lock.
inline const std::error_code kLockHeldElsewhere = std::make_error_code(std::errc::resource_unavailable_try_again);

}  // namespace qarn
