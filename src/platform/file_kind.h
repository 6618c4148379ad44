// file_kind.h: whether what stands at a name is a regular file, and if not,
// why it cannot be read or written as one.
#pragma once

#include <system_error>

#include <sys/stat.h>

#include "platform/system_error.h"

namespace qarn {

// Nothing for a regular file (st_mode); for anything else the reason it
// cannot stand where a file is read or written: a folder is told as one
// (the system's EISDIR), a pipe, a device or a socket as
// NotARegularFileError, for which the system has no number of its own.
inline std::error_code FileKindError(mode_t mode) {
    if (S_ISREG(mode)) return {};
    return S_ISDIR(mode) ? std::make_error_code(std::errc::is_a_directory) : NotARegularFileError();
}

}  // namespace qarn
