// save_failure.h: what the editor tells the user when a save fails.
#pragma once

#include <string>
#include <system_error>

namespace qarn {

// The lines under the file's name in the message of a failed save. A file
// that may not be written or a folder that is gone keeps the long-standing
// sentence; every failure then says the system's reason on a line of its
// own, so the user learns which of them it was, and is not sent looking
// for a protection that is not there when it was a full disk.
std::string SaveFailureText(const std::error_code& why);

}  // namespace qarn
