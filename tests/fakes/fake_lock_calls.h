// fake_lock_calls.h: lock calls that behave as other file systems' do.
#pragma once

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/lock_call.h"

namespace qarn::test {

// A network folder (NFS): the lock is a byte-range lock of the whole file,
// so it needs a descriptor open for writing (a folder's is refused with
// EBADF), it belongs to the process, and closing any descriptor of the file
// in that process gives it up.
inline int NetworkLockCall(int fd, LockStep step) {
    struct flock range {};
    range.l_type = step == LockStep::Try ? F_WRLCK : F_UNLCK;
    range.l_whence = SEEK_SET;  // start 0, length 0: the whole file
    if (::fcntl(fd, F_SETLK, &range) == 0) return 0;
    if (errno == EAGAIN || errno == EACCES) errno = EWOULDBLOCK;
    return -1;
}

// A file system without locks.
inline int NoLockCall(int, LockStep) {
    errno = ENOLCK;
    return -1;
}

// Puts a lock call in place for as long as it lives (and in every child
// forked meanwhile); nullptr keeps the system's.
class LockCallInPlace {
public:
    explicit LockCallInPlace(LockCall call) : before_(SetLockCall(call != nullptr ? call : &SystemLockCall)) {}
    ~LockCallInPlace() { SetLockCall(before_); }
    LockCallInPlace(const LockCallInPlace&) = delete;
    LockCallInPlace& operator=(const LockCallInPlace&) = delete;

private:
    LockCall before_;
};

}  // namespace qarn::test
