// exclusive_lock.cpp: taking and giving up a lock file with flock.
#include "platform/exclusive_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qarn {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// True when fd is still the file of that name: a holder that gave the lock
// up removed the name, and a lock on the removed file would not be the one
// the next process finds.
bool StillNamed(int fd, const std::filesystem::path& file) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

std::error_code ExclusiveLock::TryLock(const std::filesystem::path& file) {
    Unlock();
    for (;;) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return LastError();
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return kLockHeldElsewhere;
            return {error, std::generic_category()};
        }
        if (StillNamed(fd, file)) {
            fd_ = fd;
            file_ = file;
            return {};
        }
        ::close(fd);  // taken over from a holder that just let go: try afresh
    }
}

void ExclusiveLock::Unlock() {
    if (fd_ < 0) return;
    // Removed while still held, so no other process can lock this file and
    // believe it holds the name.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
    file_.clear();
}

}  // namespace qarn
