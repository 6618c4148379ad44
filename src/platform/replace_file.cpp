// replace_file.cpp: the new file beside the target, flushed, then renamed over it.
#include "platform/replace_file.h"

#include <array>
#include <chrono>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/beside_name.h"
#include "platform/file_kind.h"
#include "platform/folder_owner.h"
#include "platform/follow_links.h"
#include "platform/open_file.h"
#include "platform/system_error.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

// Where the file system has no locks, a new file of a writer on another
// machine bears a process id that means nothing here; one that has not
// changed for this long is taken for left behind. Far longer than any write
// takes between two of its steps.
constexpr auto kWriterQuietTime = std::chrono::minutes(1);

// After the rename the folder's entry is what names the new file; until the
// folder reaches the disk a power loss may bring the old name back. A failure
// here is not reported: the file is replaced already.
void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// True when no process of this pid namespace has the id that made the file.
bool WriterGone(std::string_view name) {
    const pid_t pid = WriterOf(name);
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// True when the file has not changed for kWriterQuietTime.
bool Quiet(const fs::directory_entry& file) {
    std::error_code ec;
    const fs::file_time_type changed = file.last_write_time(ec);
    return !ec && fs::file_time_type::clock::now() - changed > kWriterQuietTime;
}

// Removes the new files that writers killed in the middle left in folder.
// Called with the folder's lock held. Where that lock keeps every other
// process out (acrossProcesses), every writer holds it from making its new
// file to the rename, so no new file found now has a writer any more,
// whichever process (here or in another pid namespace) made it; only the
// maker of a folder's lock file has one before it holds the lock, and it
// makes another when this one is taken from it. Where the
// file system has no locks, other processes may be writing right now, here
// or on another machine: only the files whose process has ended here and
// that have been quiet for a while go then.
void RemoveLeftovers(const fs::path& folder, bool acrossProcesses) {
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().native();
        std::error_code typeEc;
        if (IsNewFileName(name) && it->is_regular_file(typeEc) &&
            (acrossProcesses || (WriterGone(name) && Quiet(*it)))) {
            std::error_code removeEc;
            fs::remove(it->path(), removeEc);
        }
    }
}

bool CopyStream(std::FILE* from, std::FILE* to) {
    std::array<char, 1 << 16> buf;
    for (;;) {
        const size_t n = std::fread(buf.data(), 1, buf.size(), from);
        if (n > 0 && std::fwrite(buf.data(), 1, n, to) != n) return false;
        if (n < buf.size()) return std::ferror(from) == 0;
    }
}

// The new file gets the old one's owner and group where this writer may give
// them (root may; an owner may give a group of its own), so a file that root
// wrote once stays its owner's to write; a file that is new gets its
// folder's owner in the same way. Then the old one's permissions, after the
// last data written, as a write by anyone but root clears the set-id bits.
// They are set before the owner too, while the new file is still this
// writer's: once given away it is no longer the writer's to change, unless
// the writer may change any file's mode (root with CAP_FOWNER, which a
// container may drop). And again after it, whose change clears the set-id
// bits, where the writer still may. Where this writer may give neither, the
// new file is the writer's, as any new file.
void KeepOwnerAndMode(int fd, const fs::path& target) {
    constexpr uid_t kSameOwner = static_cast<uid_t>(-1);
    constexpr mode_t kPermissionBits = 07777;
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        GiveToFolderOwner(fd, target);
        return;
    }
    const mode_t mode = old.st_mode & kPermissionBits;
    ::fchmod(fd, mode);
    [[maybe_unused]] const bool given =
        ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, kSameOwner, old.st_gid) == 0;
    ::fchmod(fd, mode);
}

}  // namespace

bool IsReadOnly(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (ec || !fs::exists(st)) return false;
    constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((st.permissions() & kAnyWrite) == fs::perms::none) return true;
    return ::access(file.c_str(), W_OK) != 0;
}

ReplaceLock::ReplaceLock(const fs::path& target) : FolderLock([&] {
    std::error_code ec;
    return FollowLinks(target, ec).parent_path();
}()) {}

bool ReplaceFile(const fs::path& named, const FileWriter& write, std::error_code* why) {
    auto fail = [why](std::error_code reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    // A link is written through, wherever it leads, and stays.
    std::error_code ec;
    const fs::path target = FollowLinks(named, ec);
    if (ec) return fail(ec);
    // Renaming would replace a pipe or a device (as root, even one in the
    // system's own folders) with a file, and a file that its owner marked
    // read-only.
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && (ec = FileKindError(st.st_mode))) return fail(ec);
    if (IsReadOnly(target)) return fail(std::make_error_code(std::errc::permission_denied));
    const FolderLock lock(target.parent_path());
    if (lock.Error()) return fail(lock.Error());
    RemoveLeftovers(target.parent_path(), lock.AcrossProcesses());
    fs::path temp;
    const int fd = MakeBeside(target, temp, O_WRONLY | O_CLOEXEC, kAnyoneMayReadAndWrite);
    if (fd < 0) return fail(LastError());
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        const std::error_code reason = LastError();
        ::close(fd);
        fs::remove(temp, ec);
        return fail(reason);
    }
    errno = 0;
    bool ok = write(f) && std::fflush(f) == 0;
    if (ok) KeepOwnerAndMode(fileno(f), target);
    ok = ok && ::fsync(fileno(f)) == 0;
    std::error_code reason = ok ? std::error_code() : LastError();
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        reason = LastError();
    }
    if (ok) {
        fs::rename(temp, target, reason);
        ok = !reason;
        if (ok) FlushFolder(target.parent_path());
    }
    if (ok) return true;
    fs::remove(temp, ec);
    return fail(reason);
}

bool ReplaceFile(const fs::path& target, std::string_view bytes, std::error_code* why) {
    return ReplaceFile(
        target,
        [bytes](std::FILE* f) { return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); },
        why);
}

bool CopyFileOver(const fs::path& source, const fs::path& target, std::error_code* why) {
    std::FILE* from = OpenForReading(source, why);
    if (from == nullptr) return false;
    const bool ok = ReplaceFile(target, [from](std::FILE* to) { return CopyStream(from, to); }, why);
    std::fclose(from);
    return ok;
}

}  // namespace qarn
