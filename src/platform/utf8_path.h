// utf8_path.h: file names held as UTF-8 text, and the paths they name.
//
// The programs keep the names a user chose (command line, file chooser) as
// UTF-8 strings; the file system is reached through paths built from them
// this way, so a name outside ASCII means the same file on every platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qarn {

inline std::filesystem::path PathFromUtf8(std::string_view name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace qarn
