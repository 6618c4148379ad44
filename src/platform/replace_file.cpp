// replace_file.cpp: the new file beside the target, flushed, then renamed over it.
#include "platform/replace_file.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/open_file.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// A name beside target that no file has yet, opened for writing; null when
// the folder does not take new files.
std::FILE* OpenBeside(const fs::path& target, fs::path& temp) {
    const auto salt = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        temp = target;
        temp += ".~" + std::to_string((salt + attempt * 7919u) % 1000000007u);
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
#ifdef _WIN32
    return false;
#else
    return ::access(file.c_str(), W_OK) != 0;
#endif
}

bool ReplaceFile(const fs::path& named, const FileWriter& write) {
    std::error_code ec;
    fs::path target = named;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return false;
        target = resolved;
    }
    // Renaming would replace a file that its owner marked read-only.
    if (IsReadOnly(target)) return false;
    fs::path temp;
    std::FILE* f = OpenBeside(target, temp);
    if (f == nullptr) return false;
    bool ok = write(f) && FlushToDisk(f);
    ok = std::fclose(f) == 0 && ok;
    if (ok) {
        // The new file keeps the old one's permissions.
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

bool ReplaceFile(const fs::path& target, std::string_view bytes) {
    return ReplaceFile(target, [bytes](std::FILE* f) {
        return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    });
}

bool CopyFileOver(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return false;
    std::FILE* from = OpenFile(source, "rb");
    if (from == nullptr) return false;
    const bool ok = ReplaceFile(target, [from](std::FILE* to) { return CopyStream(from, to); });
    std::fclose(from);
    return ok;
}

}  // namespace qarn
