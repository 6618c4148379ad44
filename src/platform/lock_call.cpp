// lock_call.cpp: flock, or what a test put in its place.
#include "platform/lock_call.h"

#include <atomic>

#include <sys/file.h>

namespace qarn {

namespace {

std::atomic<LockCall> theCall{&SystemLockCall};

}  // namespace

int SystemLockCall(int fd, LockStep step) {
    return ::flock(fd, step == LockStep::Try ? LOCK_EX | LOCK_NB : LOCK_UN);
}

LockCall CurrentLockCall() { return theCall.load(); }

LockCall SetLockCall(LockCall call) { return theCall.exchange(call); }

}  // namespace qarn
