// dump.h: the variable dump, a text picture of the whole game state that the
// developer menu and the internal-error report append to "Dump.Log".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shared/config.h"

namespace qarn {

struct Game;
struct ShellFiles;

inline constexpr const char* kDumpFileName = "Dump.Log";

// A configuration row: each of its ten values in plain decimal, right-aligned
// in four characters and followed by one blank (50 characters). A value too
// wide for its field is written whole, widening the row, so no digit is lost.
std::string FormatParamRow(const ParamLine& row);

// One whole dump, from its line of 60 "*" to its line of 60 "/", every line
// ended by CR LF. stamp is the date and time as the system writes them; it is
// passed in so that the text depends on the game's state only.
std::string DumpText(const Game& g, const ShellFiles& files, std::string_view title,
                     std::string_view stamp);

// Appends text to file, creating it when absent. The dump is a developer
// aid, so a file that cannot be opened or written is silently left as it
// was; earlier dumps in it are never cut.
void AppendDump(const std::filesystem::path& file, std::string_view text);

}  // namespace qarn
