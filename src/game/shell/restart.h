// restart.h: the restart point: the stage and level where the player's last
// series stopped, stored with random fillers and a check in the ".INI" file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qarn {

struct Game;
class Host;

// Added to stage and level in the stored entry; larger than any stage or
// level a series reaches, so the remainder on reading gives them back.
constexpr int32_t kRestartOffset = 1000;
// The three fillers are drawn from this range. With the offset, the sum of
// the five values stays far inside 16 bits.
constexpr int32_t kFillerLow = 100;
constexpr int32_t kFillerHigh = 2999;

// PreStage, PreLevel, PreScore and PreClear to 0 (the file is not written).
void ClearRestart(Game& g);

// The entry text for a restart point: six numbers joined by commas, the
// fillers drawn from host's random numbers.
std::string RestartEntry(int32_t preStage, int32_t preLevel, Host& host);

// Reads an entry back. False, leaving stage and level untouched, for "EOL",
// a failed check, a number beyond 16 bits, or a negative stage or level.
bool ParseRestart(std::string_view text, int32_t& stage, int32_t& level);

// Writes the entry for PreStage and PreLevel to key "Restart" of section
// "Setup" of the settings file.
void SaveRestart(Game& g, const std::filesystem::path& ini);
// Sets the restart point from the settings file; leaves it cleared when the
// entry is absent or fails its check.
void LoadRestart(Game& g, const std::filesystem::path& ini);

}  // namespace qarn
