// exclusive_lock.cpp: taking and giving up a lock file with flock.
#include "platform/exclusive_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/open_file.h"
#include "platform/system_error.h"

namespace qarn {

namespace {

// A holder removes the lock file when it lets go, so a process may lock a
// file that is no longer there; it then tries again on the new one. The
// bound only keeps a folder that keeps changing from holding a caller up
// for ever.
constexpr int kAttempts = 100;

// True when fd is still the file of that name: a holder that gave the lock
// up removed the name, and a lock on the removed file would not be the one
// the next process finds.
bool StillNamed(int fd, const std::filesystem::path& file) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::error_code Flock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    return errno == EWOULDBLOCK ? kLockHeldElsewhere : LastError();
}

}  // namespace

std::error_code ExclusiveLock::TryLock(const std::filesystem::path& file) {
    Unlock();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Made when missing, and then its folder owner's, so that root's
        // editor never shuts the user out of it.
        const OpenOrMakeResult opened = OpenOrMake(file, O_RDWR | O_CLOEXEC | O_NOFOLLOW, kAnyoneMayReadAndWrite);
        if (opened.fd < 0) return NoFollowReason(file, opened.error);
        const int fd = opened.fd;
        if (const std::error_code error = Flock(fd)) {
            ::close(fd);
            return error;
        }
        if (StillNamed(fd, file)) {
            fd_ = fd;
            file_ = file;
            return {};
        }
        ::close(fd);  // taken over from a holder that just let go: try afresh
    }
    return kLockHeldElsewhere;
}

void ExclusiveLock::Unlock() {
    if (fd_ < 0) return;
    // Removed while still held, so no other process can lock this file and
    // believe it holds the name; a kill before this leaves the file, which
    // the next holder simply locks and removes.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
    file_.clear();
}

}  // namespace qarn
