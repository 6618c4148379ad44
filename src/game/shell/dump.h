// dump.h: the developer's variable dump, appended to "Dump.Log".
#pragma once

#include <filesystem>
#include <string>

namespace qarn {

struct Game;

// Appends a block headed by title with the game's mode, series, clocks,
// board and vehicle state. (The full dump of every table comes later.)
void AppendDump(const std::filesystem::path& file, const Game& g, const std::string& title);

}  // namespace qarn
