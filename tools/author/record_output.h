// record_output.h: writing the built data files into the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "cell_source.h"
#include "shared/records.h"

namespace qarn::author {

// Writes the bytes beside the target and renames them over it, so a failed
// build never leaves half a file where the programs look for data.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The record files' byte images: record n at offset (n - 1) x record length.
std::string PathFileBytes(const std::vector<PathRec>& paths);
std::string CellFileBytes(const std::vector<CellSource>& cells);
std::string GameFileBytes(const std::vector<GameRec>& games);

}  // namespace qarn::author
