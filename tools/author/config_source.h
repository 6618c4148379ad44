// config_source.h: the readable source of "QARN.CFG" (data/config).
//
// Each line is a table name and its data values; rows follow in the order
// given. The tool checks the number of values and rows of each table and
// writes the profile file with every line's check value and the file check.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text_source.h"

namespace qarn::author {

// The text of "QARN.CFG" (section "Config", CRLF line ends).
std::string BuildConfigText(const std::vector<SourceLine>& lines);
std::string LoadConfigSource(const std::filesystem::path& folder);

}  // namespace qarn::author
