// beside_name.h: names of the program's own files beside a file it writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace qarn {

// The longest file name (in bytes) that the file systems in use take.
constexpr size_t kNameMax = 255;

// target's file name, cut so that suffixBytes more still fit within
// kNameMax; a cut never splits a UTF-8 character.
std::string NameStem(const std::filesystem::path& target, size_t suffixBytes);

// The file in target's folder named target's stem and then suffix.
std::filesystem::path BesideName(const std::filesystem::path& target, std::string_view suffix);

}  // namespace qarn
