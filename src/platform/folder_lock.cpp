// folder_lock.cpp: the folder's lock (or its lock file's), shared by the
// threads of this process and waited for no longer than the limit.
#include "platform/folder_lock.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/beside_name.h"
#include "platform/folder_owner.h"
#include "platform/lock_call.h"
#include "platform/open_file.h"
#include "platform/system_error.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Between two tries of a lock that another process holds: short, so that a
// waiter takes the lock soon after it is given up, even from a holder that
// writes again at once.
constexpr auto kRetryPause = std::chrono::milliseconds(1);

// What a folder's holding keeps open where the file system has no locks.
constexpr int kNoLock = -1;

// The system's lock belongs to an open file (flock) or to the process (a
// network folder's byte-range lock, which any close of the file in the
// process gives up), never to a thread. So the process keeps one open file
// per locked folder, with the thread that holds it and how many times that
// thread took it; other threads wait here, before they open anything, and
// wait for other processes only when it is their turn.
struct Holding {
    int fd;  // the folder or its lock file; kNoLock
    std::thread::id owner;
    int depth;
};

using FolderKey = std::pair<dev_t, ino_t>;

struct Holdings {
    std::mutex mutex;
    std::condition_variable freed;
    std::map<FolderKey, Holding> held;
};

Holdings& TheHoldings();

// A child made with fork holds none of its parent's locks: the table is
// emptied in it and its copies of the open files closed, which leaves the
// parent's locks the parent's. The table's mutex is held across the fork, so
// the child never finds it taken by a thread that the child does not have.
void BeforeFork() { TheHoldings().mutex.lock(); }
void AfterForkInParent() { TheHoldings().mutex.unlock(); }
void AfterForkInChild() {
    Holdings& h = TheHoldings();
    for (const auto& [key, holding] : h.held)
        if (holding.fd != kNoLock) ::close(holding.fd);
    h.held.clear();
    h.mutex.unlock();
}

Holdings& TheHoldings() {
    static Holdings holdings;
    [[maybe_unused]] static const int forkHandlers =
        ::pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild);
    return holdings;
}

class FolderBusyCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "qarn.folder_lock"; }
    std::string message(int) const override { return "another program is writing in this folder"; }
};

// The codes of LockFileError are error numbers, or a file kind's reason
// (which has none) negated; each stands for its reason and compares equal
// to it.
std::error_code ReasonOf(int value) {
    if (value < 0) return {-value, TheFileKindCategory()};
    return {value, std::generic_category()};
}

int CodeOf(const std::error_code& reason) {
    return reason.category() == TheFileKindCategory() ? -reason.value() : reason.value();
}

class LockFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "qarn.lock_file"; }
    std::string message(int value) const override {
        return std::string(kFolderLockFileName) + ": " + ReasonOf(value).message();
    }
    std::error_condition default_error_condition(int value) const noexcept override {
        return ReasonOf(value).default_error_condition();
    }
};

const LockFileCategory& TheLockFileCategory() {
    static const LockFileCategory category;
    return category;
}

// The answers of a file system that has no locks at all.
bool NoLocksHere(const std::error_code& error) {
    return error == std::errc::no_lock_available || error == std::errc::operation_not_supported ||
           error == std::errc::not_supported || error == std::errc::invalid_argument;
}

// Takes the lock of fd, trying again while another process holds it, until
// the deadline.
std::error_code TakeLock(int fd, Clock::time_point deadline) {
    const LockCall call = CurrentLockCall();
    for (;;) {
        if (call(fd, LockStep::Try) == 0) return {};
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return LastError();
        if (Clock::now() >= deadline) return FolderBusyError();
        std::this_thread::sleep_for(kRetryPause);
    }
}

// True when some users may write folder (of this mode) and enter it but
// not list it. The mode alone decides, so every user, root too, who writes
// in the folder takes the same lock.
bool SomeMayWriteButNotList(mode_t mode) {
    struct Class {
        mode_t read, write, search;
    };
    constexpr Class kClasses[] = {
        {S_IRUSR, S_IWUSR, S_IXUSR}, {S_IRGRP, S_IWGRP, S_IXGRP}, {S_IROTH, S_IWOTH, S_IXOTH}};
    return std::any_of(std::begin(kClasses), std::end(kClasses), [mode](const Class& c) {
        return (mode & c.write) != 0 && (mode & c.search) != 0 && (mode & c.read) == 0;
    });
}

// How the lock file is opened: for writing, as a network folder's lock
// needs, and never through a link.
constexpr int kLockFileFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;

// Tries of the link below before giving up: a try fails only when a writer's
// clean-up took the new file in the moment before its link.
constexpr int kLinkTries = 16;

// True when link's errno says the file system makes no hard links.
bool NoHardLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

// Gives the lock file just made, open as fd, every user's access, and only
// then its folder's owner: a file given away is no longer its maker's to
// widen, unless the maker may change any file's mode (root with CAP_FOWNER,
// which a container may drop). False, errno saying why, when the mode could
// not be widened.
bool WidenThenGive(int fd, const fs::path& file) {
    if (::fchmod(fd, kAnyoneMayReadAndWrite) != 0) return false;
    GiveToFolderOwner(fd, file);
    return true;
}

// Makes the lock file in place where the file system makes no hard links,
// or opens the one another writer made first.
OpenOrMakeResult MakeLockFileInPlace(const fs::path& file) {
    const int fd = ::open(file.c_str(), kLockFileFlags | O_CREAT | O_EXCL | O_NOCTTY, kAnyoneMayReadAndWrite);
    if (fd < 0) return errno == EEXIST ? OpenExisting(file, kLockFileFlags) : OpenOrMakeResult{-1, false, LastError()};
    // It is under its name already; one whose mode cannot be changed (a file
    // system without modes) stays as the system made it.
    WidenThenGive(fd, file);
    return {fd, true, {}};
}

// Makes the missing lock file and opens it, or opens the one another writer
// made first. The maker's umask would leave it open to its maker alone, and
// another user's writer who opened it before the maker widened it would be
// refused: so it is made under a new file's name, given every user's access
// and then its folder's owner, and only then linked in under its own name.
// One that cannot be widened is never linked in: it would refuse every
// other user's writes in the folder from then on.
OpenOrMakeResult MakeLockFile(const fs::path& file) {
    for (int attempt = 0; attempt < kLinkTries; ++attempt) {
        fs::path temp;
        OpenOrMakeResult r;
        r.fd = MakeBeside(file, temp, O_RDWR | O_CLOEXEC, kAnyoneMayReadAndWrite);
        if (r.fd < 0) {
            r.error = LastError();
            return r;
        }
        const bool widened = WidenThenGive(r.fd, file);
        const int linked = widened ? ::link(temp.c_str(), file.c_str()) : -1;
        const int why = errno;
        ::unlink(temp.c_str());
        if (linked == 0) {
            r.made = true;
            return r;
        }
        ::close(r.fd);
        if (!widened) return {-1, false, std::error_code(why, std::generic_category())};
        if (why == EEXIST) return OpenExisting(file, kLockFileFlags);
        if (NoHardLinks(why)) return MakeLockFileInPlace(file);
        if (why != ENOENT) return {-1, false, std::error_code(why, std::generic_category())};
    }
    return {-1, false, std::make_error_code(std::errc::resource_unavailable_try_again)};
}

// Opens the folder's lock file for reading and writing into fd, making it
// when missing; -1 and why not otherwise. What is there and no regular file
// is refused at once: a pipe's or device's lock may hold on this machine
// only, and a pipe's open may wait.
std::error_code OpenLockFile(const fs::path& folder, int& fd) {
    const fs::path file = folder / kFolderLockFileName;
    OpenOrMakeResult opened = OpenExisting(file, kLockFileFlags);
    if (opened.error == std::errc::no_such_file_or_directory) opened = MakeLockFile(file);
    fd = opened.fd;
    if (fd >= 0) return {};
    // A lock file that is there is at fault; else the folder, which takes no
    // new file.
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? LockFileError(NoFollowReason(file, opened.error)) : opened.error;
}

// Takes the lock of the open file candidate: fd is then candidate, or it
// is closed. No error where the file system has no locks, fd left kNoLock.
std::error_code Hold(int candidate, Clock::time_point deadline, int& fd) {
    const std::error_code error = TakeLock(candidate, deadline);
    if (!error) {
        fd = candidate;
        return {};
    }
    ::close(candidate);
    return NoLocksHere(error) ? std::error_code() : error;
}

// Takes the system's lock for folder (of this mode): the folder's own where
// it can be had, else the lock file's. fd is then what holds it, or kNoLock
// where the file system has no locks.
std::error_code LockFolder(const fs::path& folder, mode_t mode, Clock::time_point deadline, int& fd) {
    fd = kNoLock;
    if (!SomeMayWriteButNotList(mode)) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            const std::error_code error = Hold(dir, deadline, fd);
            // A network folder locks only files open for writing.
            if (error != std::errc::bad_file_descriptor) return error;
        } else if (errno != EACCES) {  // kept from listing it by its access list, this user may still write it
            return LastError();
        }
    }
    int file = -1;
    if (const std::error_code error = OpenLockFile(folder, file)) return error;
    const std::error_code error = Hold(file, deadline, fd);
    return !error || error == FolderBusyError() ? error : LockFileError(error);
}

thread_local ActionWait* theAction = nullptr;

}  // namespace

ActionWait::ActionWait()
    : outer_(theAction), deadline_(outer_ != nullptr ? outer_->deadline_ : Clock::now() + kLockWaitLimit) {
    theAction = this;
}

ActionWait::~ActionWait() { theAction = outer_; }

Clock::time_point ActionWait::Deadline() {
    return theAction != nullptr ? theAction->deadline_ : Clock::now() + kLockWaitLimit;
}

std::error_code FolderBusyError() {
    static const FolderBusyCategory category;
    return {1, category};
}

std::error_code LockFileError(const std::error_code& reason) {
    return {CodeOf(reason), TheLockFileCategory()};
}

std::optional<std::error_code> LockFileReason(const std::error_code& why) {
    if (why.category() != TheLockFileCategory()) return std::nullopt;
    return ReasonOf(why.value());
}

FolderLock::FolderLock(const fs::path& named) : process_(::getpid()) {
    const auto deadline = ActionWait::Deadline();
    const fs::path folder = named.empty() ? fs::path(".") : named;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        error_ = LastError();
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        error_ = std::make_error_code(std::errc::not_a_directory);
        return;
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    const FolderKey key{device_, inode_};
    const std::thread::id self = std::this_thread::get_id();
    Holdings& h = TheHoldings();
    std::unique_lock guard(h.mutex);
    const bool ourTurn = h.freed.wait_until(guard, deadline, [&] {
        const auto it = h.held.find(key);
        return it == h.held.end() || it->second.owner == self;
    });
    if (!ourTurn) {
        error_ = FolderBusyError();
        return;
    }
    if (const auto it = h.held.find(key); it != h.held.end()) {
        ++it->second.depth;
        acrossProcesses_ = it->second.fd != kNoLock;
        return;
    }
    h.held.emplace(key, Holding{kNoLock, self, 1});
    guard.unlock();
    int fd = kNoLock;
    error_ = LockFolder(folder, st.st_mode, deadline, fd);
    guard.lock();
    if (!error_) {
        h.held.at(key).fd = fd;
        acrossProcesses_ = fd != kNoLock;
        return;
    }
    h.held.erase(key);
    h.freed.notify_all();
}

FolderLock::~FolderLock() {
    // A child made with fork while this lock was held holds nothing of it.
    if (error_ || ::getpid() != process_) return;
    Holdings& h = TheHoldings();
    const std::lock_guard guard(h.mutex);
    const auto it = h.held.find({device_, inode_});
    if (it == h.held.end() || --it->second.depth > 0) return;
    if (it->second.fd != kNoLock) {
        // Given up before the close, in case a child forked meanwhile still
        // shares the open file.
        CurrentLockCall()(it->second.fd, LockStep::Release);
        ::close(it->second.fd);
    }
    h.held.erase(it);
    h.freed.notify_all();
}

}  // namespace qarn
