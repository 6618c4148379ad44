// profile_cache.cpp: the kept forms, checked against the file's status before use.
#include "platform/profile_cache.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/absent_path.h"
#include "platform/follow_links.h"
#include "platform/open_file.h"
#include "platform/system_error.h"

namespace qarn::profile {

namespace {

namespace fs = std::filesystem;

// A file written within this long before it was read may be written again
// without its times changing, as they move in steps (a clock tick; two
// seconds on FAT, the coarsest in use). Until it is older, its kept form is
// checked against its bytes.
constexpr int64_t kSettleNs = 2'000'000'000;
// The game reads four files; a few more do no harm, and the bound keeps
// large files that are read once from staying in memory for ever.
constexpr size_t kKeptFiles = 8;

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

Stamp StampOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

struct Kept {
    fs::path file;
    Stamp stamp;
    bool settled = false;  // changed long enough before it was read that any later change shows
    std::shared_ptr<const ProfileText> text;
};

struct Cache {
    std::mutex mutex;
    std::vector<Kept> files;

    std::vector<Kept>::iterator Find(const fs::path& file) {
        return std::find_if(files.begin(), files.end(), [&](const Kept& k) { return k.file == file; });
    }
};

Cache& TheCache() {
    static Cache* const cache = new Cache;  // outlives every exit handler that may read settings
    return *cache;
}

bool ReadAll(int fd, std::string& bytes) {
    std::array<char, 1 << 16> buf;
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) bytes.append(buf.data(), static_cast<size_t>(n));
    }
}

bool SameBytes(const ProfileText& p, std::string_view raw) {
    if (raw.starts_with(kUtf8Bom) != p.bom) return false;
    if (p.bom) raw.remove_prefix(kUtf8Bom.size());
    return raw == p.bytes;
}

int64_t Now() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Nanoseconds(t);
}

}  // namespace

LoadResult LoadProfile(const fs::path& file, Check check, std::shared_ptr<const ProfileText>& out,
                       std::error_code* why) {
    auto unreadable = [why](std::error_code reason) {
        if (why != nullptr) *why = reason;
        return LoadResult::Unreadable;
    };
    // The file that a write of it would write: through its links by their
    // rule. A name that is no regular file now is only looked up in the
    // cache for its kept text; the opening walks the links again and says
    // what stands in the way.
    std::error_code ec;
    struct stat st {};
    FollowLinks(file, ec, &st);
    const bool stamped = !ec && S_ISREG(st.st_mode);
    Cache& cache = TheCache();
    std::shared_ptr<const ProfileText> kept;
    {
        const std::lock_guard lock(cache.mutex);
        if (auto it = cache.Find(file); it != cache.files.end()) {
            if (stamped && check == Check::Stamp && it->settled && it->stamp == StampOf(st)) {
                out = it->text;
                return LoadResult::Ok;
            }
            kept = it->text;
        }
    }

    // The status is taken before the bytes are read, so a change while they
    // are read shows as a changed status next time.
    const OpenOrMakeResult opened = OpenExisting(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened.fd < 0) return SaysAbsent(opened.error) ? LoadResult::Missing : unreadable(opened.error);
    const int fd = opened.fd;
    std::string raw;
    std::error_code readError;
    if (::fstat(fd, &st) != 0 || !ReadAll(fd, raw)) readError = LastError();
    ::close(fd);
    if (readError) return unreadable(readError);
    if (kept && SameBytes(*kept, raw)) {
        out = kept;
    } else {
        auto parsed = std::make_shared<ProfileText>();
        Parse(std::move(raw), *parsed);
        out = std::move(parsed);
    }

    const Kept entry{file, StampOf(st), Now() - Nanoseconds(st.st_ctim) > kSettleNs, out};
    const std::lock_guard lock(cache.mutex);
    if (auto it = cache.Find(file); it != cache.files.end()) {
        *it = entry;
    } else {
        if (cache.files.size() == kKeptFiles) cache.files.erase(cache.files.begin());
        cache.files.push_back(entry);
    }
    return LoadResult::Ok;
}

void ForgetProfile(const fs::path& file) {
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.mutex);
    if (auto it = cache.Find(file); it != cache.files.end()) cache.files.erase(it);
}

}  // namespace qarn::profile
