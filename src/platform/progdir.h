// progdir.h: where the running program lives.
//
// The programs read their data from the folder that holds the executable and
// name their settings files after it; they never depend on the current folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qarn {

// Where the executable is when the platform cannot tell (argv[0] from main);
// taken against the current folder at the time of the call.
void RememberProgramPath(const std::filesystem::path& argv0);

// A path taken against the current folder and cleaned of "." and "..";
// as given when the current folder cannot be known.
std::filesystem::path FullPath(const std::filesystem::path& path);

// The folder of the running executable.
std::filesystem::path ProgramFolder();
// The executable's file name without its extension ("Qarn", "QarnEdit").
std::string ProgramStem();
// Joins a folder and a file name (UTF-8) with one separator, never two; the
// name is appended as it is, even when it starts with a separator.
std::filesystem::path InFolder(const std::filesystem::path& folder, std::string_view name);

}  // namespace qarn
