// stopped_lock_holder.h: another program that stopped while it holds a
// folder's write lock, as a writer stopped with Ctrl+Z or hung on a slow disk.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/folder_lock.h"
#include "shared/pause_point.h"

namespace qarn::test {

// A child process that takes the lock of folder and waits there; killed
// when this goes.
class StoppedLockHolder {
public:
    explicit StoppedLockHolder(const std::filesystem::path& folder) : pid_(fork()) {
        if (pid_ == 0) {
            const FolderLock lock(folder);
            if (!lock.Error()) held_.Reach();
            _exit(lock.Error() ? 1 : 0);
        }
        EXPECT_TRUE(held_.Reached()) << "the holder holds the lock";
    }
    ~StoppedLockHolder() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    StoppedLockHolder(const StoppedLockHolder&) = delete;
    StoppedLockHolder& operator=(const StoppedLockHolder&) = delete;

private:
    PausePoint held_;  // made before the fork
    pid_t pid_;
};

}  // namespace qarn::test
