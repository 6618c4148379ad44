// open_file.h: opening a file by its path with the C library's modes.
//
// std::fopen takes a narrow name, which on Windows is the ANSI code page and
// cannot name every file; the wide call can.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace qarn {

inline std::FILE* OpenFile(const std::filesystem::path& file, const char* mode) {
#ifdef _WIN32
    const std::string narrow(mode);
    return _wfopen(file.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
#else
    return std::fopen(file.c_str(), mode);
#endif
}

}  // namespace qarn
