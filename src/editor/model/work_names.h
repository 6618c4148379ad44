// work_names.h: the names of the editor's working copies in the program folder.
//
// The working copy has one fixed name, so two editors started from one folder
// would share it and destroy each other's work. Each editor therefore holds
// its working copy with a lock; an editor that finds the fixed name held by
// another running editor takes the next numbered name instead.
#pragma once

#include <filesystem>
#include <string>

namespace qarn {

inline constexpr const char* kWorkFileName = "$$WORK$$.QG$";
// How many editors may work side by side in one program folder.
inline constexpr int kWorkCopies = 10;

// Name n of a working copy: 0 is "$$WORK$$.QG$", then "$$WORK1$.QG$" and on.
std::string WorkFileNameOf(int n);

// True when a and b name the same file (existing or not).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// True when file is one of the working copies of the program folder, any
// editor's: such a file is never opened or saved over by the user's commands.
bool IsWorkFile(const std::filesystem::path& file, const std::filesystem::path& programFolder);

}  // namespace qarn
