// program_files.h: the files through which the game and the editor meet.
#pragma once

#include <filesystem>
#include <string>

#include "platform/progdir.h"

namespace qarn {

// The file the editor writes for a test run ("/T"), in the program folder.
inline constexpr const char* kTestFileName = "$$TEMP$$.QG$";

inline constexpr const char* kGameProgramName = "Qarn";
inline constexpr const char* kEditorProgramName = "QarnEdit";

// A program's executable in the program folder, with the platform's suffix
// where it has one.
inline std::filesystem::path ProgramFile(const std::filesystem::path& folder, const std::string& name) {
#ifdef _WIN32
    return InFolder(folder, name + ".exe");
#else
    return InFolder(folder, name);
#endif
}

}  // namespace qarn
