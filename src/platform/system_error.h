// system_error.h: the reason the system gave for the call that just failed,
// and the reasons this program adds to the system's.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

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

}  // namespace qarn
