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
class NotARegularFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "qarn.file_kind"; }
    std::string message(int) const override { return "not a regular file"; }
};
}  // namespace detail

// Why a pipe, a device or a socket cannot stand where a file is read or
// written: the system has no error number of its own for that (a folder
// has one, EISDIR).
inline std::error_code NotARegularFileError() {
    static const detail::NotARegularFileCategory category;
    return {1, category};
}

namespace detail {
class SymbolicLinkCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "qarn.link"; }
    std::string message(int) const override { return "a symbolic link"; }
};
}  // namespace detail

// Why a link cannot stand where a file that is never reached through a link
// (a lock file) is opened. The system's own answer there, ELOOP, speaks of
// a loop of links where there is none.
inline std::error_code SymbolicLinkError() {
    static const detail::SymbolicLinkCategory category;
    return {1, category};
}

// The reason for error, which an open of file with O_NOFOLLOW gave: the
// ELOOP it gives for every link is SymbolicLinkError where file is one; a
// loop of links on the way to file is a loop still.
inline std::error_code NoFollowReason(const std::filesystem::path& file, const std::error_code& error) {
    struct stat st {};
    const bool link = ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    return error == std::errc::too_many_symbolic_link_levels && link ? SymbolicLinkError() : error;
}

// Why what has this mode (st_mode), no regular file, cannot stand where a
// file is read or written: a folder is told as one, anything else as
// NotARegularFileError.
inline std::error_code NotAFileError(mode_t mode) {
    return S_ISDIR(mode) ? std::make_error_code(std::errc::is_a_directory) : NotARegularFileError();
}

}  // namespace qarn
