// replace_file.cpp: the new file beside the target, flushed, then renamed over it.
#include "platform/replace_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/beside_name.h"
#include "platform/open_file.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

// The new file is "<name>.~qarn-tmp-<process id>-<serial>". The process id
// tells a file that a running writer fills from one that a killed writer
// left behind; room for the longest id and serial is kept under the name
// limit, so a target of any length can be written.
constexpr std::string_view kTempTag = ".~qarn-tmp-";
constexpr size_t kTempRoom = kTempTag.size() + 10 + 1 + 10;

bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
    return fsync(fileno(f)) == 0;
}

// After the rename the folder's entry is what names the new file; until the
// folder reaches the disk a power loss may bring the old name back. A failure
// here is not reported: the file is replaced already.
void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// What the failed call before reported; a writer that failed without a
// system error counts as an input/output error.
std::error_code LastError() { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); }

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The writer's process id when name is one of target's new files, else 0.
pid_t TempWriter(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem) || !name.substr(stem.size()).starts_with(kTempTag)) return 0;
    std::string_view rest = name.substr(stem.size() + kTempTag.size());
    pid_t pid = 0;
    const auto [afterPid, pidErr] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (pidErr != std::errc() || pid <= 0 || afterPid == rest.data() + rest.size() || *afterPid != '-')
        return 0;
    rest.remove_prefix(static_cast<size_t>(afterPid - rest.data()) + 1);
    unsigned long serial = 0;
    const auto [end, serialErr] = std::from_chars(rest.data(), rest.data() + rest.size(), serial);
    return (serialErr == std::errc() && end == rest.data() + rest.size()) ? pid : 0;
}

// Removes the new files of target that writers killed in the middle left
// behind. One whose writer still runs is kept (this process's own too: another
// thread may be filling it); a reused process id keeps a leftover a while
// longer, which does no harm.
void RemoveLeftovers(const fs::path& target) {
    const std::string stem = NameStem(target, kTempRoom);
    std::error_code ec;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = TempWriter(it->path().filename().native(), stem);
        if (writer != 0 && writer != ::getpid() && !IsRunning(writer)) {
            std::error_code removeEc;
            fs::remove(it->path(), removeEc);
        }
    }
}

// A name beside target that no file has yet, opened for writing; null when
// the folder does not take new files.
std::FILE* OpenBeside(const fs::path& target, fs::path& temp) {
    static std::atomic<unsigned long> serial{0};
    const std::string prefix =
        NameStem(target, kTempRoom) + std::string(kTempTag) + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        temp = target.parent_path() / (prefix + std::to_string(serial++));
        // "x": a file that exists already is never taken, so two writers never share one.
        if (std::FILE* f = OpenFile(temp, "wbx")) return f;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

bool CopyStream(std::FILE* from, std::FILE* to) {
    std::array<char, 1 << 16> buf;
    for (;;) {
        const size_t n = std::fread(buf.data(), 1, buf.size(), from);
        if (n > 0 && std::fwrite(buf.data(), 1, n, to) != n) return false;
        if (n < buf.size()) return std::ferror(from) == 0;
    }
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

bool ReplaceFile(const fs::path& named, const FileWriter& write, std::error_code* why) {
    auto fail = [why](std::error_code reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    std::error_code ec;
    fs::path target = named;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return fail(ec);
        target = resolved;
    }
    // Renaming would replace a file that its owner marked read-only.
    if (IsReadOnly(target)) return fail(std::make_error_code(std::errc::permission_denied));
    RemoveLeftovers(target);
    fs::path temp;
    std::FILE* f = OpenBeside(target, temp);
    if (f == nullptr) return fail(LastError());
    errno = 0;
    bool ok = write(f) && FlushToDisk(f);
    std::error_code reason = ok ? std::error_code() : LastError();
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        reason = LastError();
    }
    if (ok) {
        // The new file keeps the old one's permissions.
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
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
    std::error_code ec;
    std::FILE* from = nullptr;
    if (!fs::is_regular_file(source, ec))
        ec = ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
    else if ((from = OpenFile(source, "rb")) == nullptr)
        ec = LastError();
    if (from == nullptr) {
        if (why != nullptr) *why = ec;
        return false;
    }
    const bool ok = ReplaceFile(target, [from](std::FILE* to) { return CopyStream(from, to); }, why);
    std::fclose(from);
    return ok;
}

}  // namespace qarn
