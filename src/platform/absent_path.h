// absent_path.h: which failures to look at a path say that nothing is there.
#pragma once

#include <system_error>

namespace qarn {

// True for "no such file", and for a path that runs through a file as if it
// were a folder: either way nothing is there. Any other failure (a folder the
// user may not enter, an input/output error) says nothing of whether the file
// exists: it may be there, and cannot be read.
inline bool SaysAbsent(const std::error_code& why) {
    return why == std::errc::no_such_file_or_directory || why == std::errc::not_a_directory;
}

}  // namespace qarn
