// folder_lock.h: one writer at a time in a folder, across processes and threads.
//
// Every replacement of a file (the settings, the scores, a game file) reads
// what it needs, writes a new file beside the target and renames it over the
// target. Two writers doing that at once lose one's change, so each holds
// the lock of the target's folder from before its read to after the rename.
//
// The lock is the system's advisory lock on the folder itself, opened
// read-only: every user who may read the folder may take it, there is no
// lock file to make, own, remove or leave behind, and it goes with its
// holder's process however that ends. Where the folder's own lock cannot be
// had (a network folder whose locks need a file open for writing), the lock
// is that of a lock file in the folder instead. So it is in a folder that
// some users may write but not list (mode 0733): they cannot open the folder
// to lock it, so every writer there, its owner and root too, locks the lock
// file, and all writers of the folder keep out of each other's way. Only a
// file system without any locks is written without one, as every program
// does there.
//
// A waiter waits as long as a write may take and a little more; a holder
// that stopped or hung makes it give up with FolderBusyError instead of
// holding its program up.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/types.h>

namespace qarn {

// The lock file of a folder whose own lock cannot be had by every writer of
// it. Every user who may write the folder may open it; it stays in the
// folder once made.
inline constexpr const char* kFolderLockFileName = ".qarn-lock";

// How long a writer waits for another to finish its write before it gives
// up: far beyond any write's time, yet short enough that a stopped or hung
// writer holds a program up for seconds only.
inline constexpr std::chrono::seconds kLockWaitLimit{10};

// What Error() says when another writer held the lock beyond kLockWaitLimit.
std::error_code FolderBusyError();

// What Error() says when the folder's lock file is there but cannot serve
// (another user made it a folder, a link, a pipe, or a file only they may
// write): reason (an error number, NotARegularFileError or
// SymbolicLinkError) with the lock file named, so that nobody takes the file
// being written for the culprit.
// It compares equal to reason's own condition (std::errc::is_a_directory for
// a folder), so a caller that looks at the reason still finds it.
std::error_code LockFileError(const std::error_code& reason);

// The reason a LockFileError holds; nothing for any other code.
std::optional<std::error_code> LockFileReason(const std::error_code& why);

// One user action (an option chosen, a new game file) may write several
// files of one folder. While one of these lives, every FolderLock that this
// thread takes shares one deadline, kLockWaitLimit after the action began:
// the action as a whole waits for other programs no longer than that, and
// once a wait has run out, each later lock is tried once and given up at
// once while another program holds it. An inner one keeps the outer's
// deadline.
class ActionWait {
public:
    ActionWait();
    ~ActionWait();
    ActionWait(const ActionWait&) = delete;
    ActionWait& operator=(const ActionWait&) = delete;

    // The deadline of the action under way in this thread; a lock taken
    // outside every action gets one of its own, kLockWaitLimit from now.
    static std::chrono::steady_clock::time_point Deadline();

private:
    ActionWait* outer_;
    std::chrono::steady_clock::time_point deadline_;
};

class FolderLock {
public:
    // Waits until this thread holds the lock of folder (an empty path: the
    // current folder), at most until ActionWait::Deadline(). A thread that holds it
    // already takes it again, so a writer may call another that locks the
    // same folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Empty while the lock is held; otherwise why it could not be had (a
    // missing folder, one that may not be written, FolderBusyError). Nothing
    // is held then, and the caller must not write.
    const std::error_code& Error() const { return error_; }

    // True when the lock keeps every other process out; false on a file
    // system without locks, where it keeps out only this process's threads.
    bool AcrossProcesses() const { return acrossProcesses_; }

private:
    std::error_code error_;
    bool acrossProcesses_ = false;
    pid_t process_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace qarn
