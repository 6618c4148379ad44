// system_error.h: the reason the system gave for the call that just failed,
// and the reasons this program adds to the system's.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace qarn {

// errno as an error code; a failure that left errno at 0 (a writer that
// stopped without a system error) counts as an input/output error, so a
// failure is never reported as no error.
inline std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

namespace detail {
// The reasons of a file's kind, for which the system has no error number.
class FileKindCategory : public std::error_category {
public:
    static constexpr int kNotARegularFile = 1;
    static constexpr int kSymbolicLink = 2;
    const char* name() const noexcept override { return "qarn.file_kind"; }
    std::string message(int value) const override {
        return value == kSymbolicLink ? "a symbolic link" : "not a regular file";
    }
};
}  // namespace detail

// The category of the reasons below: no error number stands for them.
inline const std::error_category& TheFileKindCategory() {
    static const detail::FileKindCategory category;
    return category;
}

// Why a pipe, a device or a socket cannot stand where a file is read or
// written: the system has no error number of its own for that (a folder
// has one, EISDIR).
inline std::error_code NotARegularFileError() {
    return {detail::FileKindCategory::kNotARegularFile, TheFileKindCategory()};
}

// Why a link cannot stand where a file that is never reached through a link
// (a lock file) is opened. The system's own answer there, ELOOP, speaks of
// a loop of links where there is none.
inline std::error_code SymbolicLinkError() {
    return {detail::FileKindCategory::kSymbolicLink, TheFileKindCategory()};
}

// The reason for error, which an open of file with O_NOFOLLOW gave: the
// ELOOP it gives for every link is SymbolicLinkError where file is one; a
// loop of links on the way to file is a loop still.
inline std::error_code NoFollowReason(const std::filesystem::path& file, const std::error_code& error) {
    struct stat st {};
    const bool link = ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    return error == std::errc::too_many_symbolic_link_levels && link ? SymbolicLinkError() : error;
}

}  // namespace qarn
