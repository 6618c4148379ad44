// file_output.h: safe output of the generated files into the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace qarn::media {

// Writes beside the target and renames over it, so a program starting during
// the build never sees a half-written file. On failure returns false and says
// why in `error`.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                         std::string& error);

}  // namespace qarn::media
