// system_error.h: the reason the system gave for the call that just failed.
#pragma once

#include <cerrno>
#include <system_error>

namespace qarn {

// errno as an error code; a failure that left errno at 0 (a writer that
// stopped without a system error) counts as an input/output error, so a
// failure is never reported as no error.
inline std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace qarn
