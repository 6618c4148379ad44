// test_run.h: the test file through which the game plays the edited game.
#pragma once

#include <filesystem>

#include "shared/records.h"

namespace qarn {

// Writes game as record 1 of file (created when missing); any later records
// the file holds stay as they were. False when the file could not be written.
bool WriteTestGame(const std::filesystem::path& file, const GameRec& game);

}  // namespace qarn
