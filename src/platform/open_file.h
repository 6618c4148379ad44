// open_file.h: opening a file by its path with the C library's modes, or
// with the system's flags, making it when it is missing.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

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

// Opens file with flags (an access mode and such flags as O_APPEND,
// O_CLOEXEC, O_NOFOLLOW; never O_CREAT), making it with mode (less the
// umask) when it is missing; a file made here is given to its folder's
// owner, and made, when given, says whether it was. A symbolic link to a
// missing file is taken as std::fopen takes it: its target is made where
// the target's folder is there (unless O_NOFOLLOW refuses every link). -1
// with errno set when it can be neither opened nor made.
int OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode, bool* made = nullptr);

// The same as std::fopen does with mode "ab" or "r+b", but making a missing
// file (as "r+b" never does); null with errno set.
std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode);

}  // namespace qarn
