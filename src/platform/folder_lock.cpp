// folder_lock.cpp: flock on an open folder, shared by the threads of this process.
#include "platform/folder_lock.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system_error.h"

namespace qarn {
namespace {

// The system's lock belongs to an open folder, not to a thread: a second
// open of the same folder in this process would wait for the first one for
// ever. So the process keeps one open folder per locked folder, with the
// thread that holds it and how many times that thread took it; other threads
// wait here before they wait for other processes.
struct Holding {
    int fd;
    std::thread::id owner;
    int depth;
};

using FolderKey = std::pair<dev_t, ino_t>;

struct Holdings {
    std::mutex mutex;
    std::condition_variable freed;
    std::map<FolderKey, Holding> held;
};

Holdings& TheHoldings() {
    static Holdings holdings;
    return holdings;
}

std::error_code WaitForLock(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return LastError();
    return {};
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        error_ = LastError();
        if (fd >= 0) ::close(fd);
        return;
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    const FolderKey key{device_, inode_};
    const std::thread::id self = std::this_thread::get_id();
    Holdings& h = TheHoldings();
    std::unique_lock guard(h.mutex);
    h.freed.wait(guard, [&] {
        const auto it = h.held.find(key);
        return it == h.held.end() || it->second.owner == self;
    });
    if (const auto it = h.held.find(key); it != h.held.end()) {
        ++it->second.depth;
        ::close(fd);
        return;
    }
    h.held.emplace(key, Holding{fd, self, 1});
    guard.unlock();
    error_ = WaitForLock(fd);
    if (!error_) return;
    guard.lock();
    h.held.erase(key);
    ::close(fd);
    h.freed.notify_all();
}

FolderLock::~FolderLock() {
    if (error_) return;
    Holdings& h = TheHoldings();
    const std::lock_guard guard(h.mutex);
    const auto it = h.held.find({device_, inode_});
    if (it == h.held.end() || --it->second.depth > 0) return;
    // Given up before the close: a child forked meanwhile shares the open
    // folder, and the close alone would leave the lock with it until it ends.
    ::flock(it->second.fd, LOCK_UN);
    ::close(it->second.fd);
    h.held.erase(it);
    h.freed.notify_all();
}

}  // namespace qarn
