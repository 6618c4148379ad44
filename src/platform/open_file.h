// open_file.h: opening a file by its path with the C library's modes, or
// with the system's flags, making it when it is missing.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/types.h>

namespace qarn {

// The mode a file is made with where every user may need to write it, as
// std::fopen makes files: the umask takes away what its user keeps back.
inline constexpr mode_t kAnyoneMayReadAndWrite = 0666;

// std::fopen takes a narrow name, which on Windows is the ANSI code page and
// cannot name every file; the wide call can.
inline std::FILE* OpenFile(const std::filesystem::path& file, const char* mode) {
#ifdef _WIN32
    const std::string narrow(mode);
    return _wfopen(file.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
#else
    return std::fopen(file.c_str(), mode);
#endif
}

// What OpenOrMake did: fd, -1 when it failed; made, whether it made the
// file; error, why it failed.
struct OpenOrMakeResult {
    int fd = -1;
    bool made = false;
    std::error_code error;
};

// Opens file with flags (an access mode and such flags as O_APPEND,
// O_CLOEXEC, O_NOFOLLOW; never O_CREAT), making it with mode (less the
// umask) when it is missing; a file made here is given to its folder's
// owner. A symbolic link is followed by the rule of follow_links.h (unless
// O_NOFOLLOW refuses every link): to a missing file, its target is made
// where the target's folder is there; a link that another user planted in
// a shared folder is refused with EACCES. What is there and no regular
// file (a pipe, a device, a folder) is refused at once, never waited on,
// with the reason of file_kind.h; other failures say what the system
// reported.
OpenOrMakeResult OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode);

// The same for a file that must be there already: never made, so made is
// false and a missing file fails with ENOENT.
OpenOrMakeResult OpenExisting(const std::filesystem::path& file, int flags);

// The same as std::fopen does with mode "ab" or "r+b", but making a missing
// file (as "r+b" never does) and following links and refusing what is no
// regular file as OpenOrMake does; null when it cannot, why then saying why.
std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode, std::error_code* why = nullptr);

// The same as std::fopen does with mode "rb", but following links and
// refusing what is no regular file as OpenExisting does: every file the
// programs keep is read through this, so that a name reads the file that
// its writing would write.
std::FILE* OpenForReading(const std::filesystem::path& file, std::error_code* why = nullptr);

}  // namespace qarn
