// help_pages.h: installing the two HTML help pages into the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qarn::media {

// The pages, named after the programs that show them.
inline constexpr const char* kHelpPages[] = {"Qarn.html", "QarnEdit.html"};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no
// sequence cut short. The help window decodes the pages as UTF-8, and a bad
// byte would show as garbage in the middle of a Japanese sentence.
bool IsValidUtf8(std::string_view text);

// Copies `page` from `sourceDir` into `programDir` after checking that it is
// valid UTF-8. On failure returns false and says why in `error`.
bool InstallHelpPage(const std::filesystem::path& sourceDir, const std::filesystem::path& programDir,
                     const char* page, std::string& error);

}  // namespace qarn::media
