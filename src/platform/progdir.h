// progdir.h: where the running program lives.
//
// The programs read their data from the folder that holds the executable and
// name their settings files after it; they never depend on the current folder.
#pragma once

#include <filesystem>
#include <string>

namespace qarn {

// The folder of the running executable.
std::filesystem::path ProgramFolder();
// The executable's file name without its extension ("Qarn", "QarnEdit").
std::string ProgramStem();
// Joins a folder and a file name with one separator, never two.
std::filesystem::path InFolder(const std::filesystem::path& folder, std::string_view name);

}  // namespace qarn
