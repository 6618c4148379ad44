// file_lock.cpp: flock on a lock file that is removed again at the end.
#include "platform/file_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/beside_name.h"

namespace qarn {

namespace {

// A holder removes the lock file when it is done, so another process may
// have locked a file that is no longer there; it then tries again on the
// new one. The bound only keeps a folder that keeps changing from holding
// a write up for ever.
constexpr int kAttempts = 100;

bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return -1;
    return 0;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& target) : path_(BesideName(target, kLockSuffix)) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) return;
        if (Lock(fd) != 0) {
            ::close(fd);
            return;  // a file system without locks: write as without one
        }
        if (SameFile(fd, path_)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    // Removed while still locked, so nobody can lock this file and believe
    // it current; a kill before this leaves the file, which the next writer
    // simply locks and removes.
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace qarn
