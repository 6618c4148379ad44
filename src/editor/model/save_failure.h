// save_failure.h: what the editor tells the user when a save fails.
#pragma once

#include <string>
#include <system_error>

namespace qarn {

// The line under the file's name in the message of a failed save. A file
// that may not be written or a folder that is gone keeps the long-standing
// text; any other failure (a full disk, a disk error) says the system's
// reason, so the user is not sent looking for a protection that is not there.
std::string SaveFailureText(const std::error_code& why);

}  // namespace qarn
