// lock_call.h: the system's advisory lock call, behind one replaceable pointer.
//
// How a lock behaves depends on the file system under the folder: a local
// one locks any open file, a folder too; a network one (NFS) emulates the
// lock with a byte-range lock of the whole file, which needs the file open
// for writing, refuses a folder and belongs to the process; some have no
// locks at all. Tests put each of these behaviours in place of the real call
// and run real processes against it.
#pragma once

namespace qarn {

enum class LockStep {
    Try,      // take the exclusive lock if nobody else holds it
    Release,  // give it up
};

// 0 when done; otherwise -1 with errno set (EWOULDBLOCK: held by another).
using LockCall = int (*)(int fd, LockStep step);

// The real call: flock.
int SystemLockCall(int fd, LockStep step);

// The call every lock in this process uses, and a way to replace it; returns
// the one it replaces. A child made with fork keeps its parent's.
LockCall CurrentLockCall();
LockCall SetLockCall(LockCall call);

}  // namespace qarn
