// system_reason.h: the system's reason for a failed file operation, in words
// for the user.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace qarn {

// Whether the code is one of the system's error numbers (errno values):
// another kind of code with the same value means something else.
bool IsErrorNumber(const std::error_code& why);

// The reason in Japanese with the system's own text (in English) after it in
// brackets, for anyone who must look further, after the lock file's name
// when that was at fault; a reason without Japanese words gives the
// system's text alone, marked as the system's report.
std::string SystemReasonText(const std::error_code& why);

// A message of what failed, then why on a line of its own. A message box
// breaks Japanese text between any two letters, so a reason run on after
// the sentence would be cut inside a word; on its own line it breaks only
// where its words are too long for the box.
std::string FailureWithReason(std::string_view sentence, const std::error_code& why);

}  // namespace qarn
