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

// Added to stage and level in the stored entry, and taken off again on
// reading. Every entry ever written holds a stage and level of at least 0,
// so an entry of a stage below the offset reads as it always has, and one
// of a stage beyond it (a game file of more than 5,000 games) reads as
// itself rather than as its remainder.
constexpr int32_t kRestartOffset = 1000;
// The three fillers are drawn from this range.
constexpr int32_t kFillerLow = 100;
constexpr int32_t kFillerHigh = 2999;

// Whether the entry holds the point exactly: stage and level not negative,
// and the five values' sum within 16 bits however the fillers fall. With
// five games to a stage, every stage a 16-bit game number reaches is held.
bool RestartStorable(int32_t stage, int32_t level);

// PreStage, PreLevel, PreScore and PreClear to 0 (the file is not written).
void ClearRestart(Game& g);

// The entry text for a restart point: six numbers joined by commas, the
// fillers drawn from host's random numbers. A point the entry cannot hold
// exactly is written as no restart point (stage 0, level 0), never as one
// that would read back as another stage.
std::string RestartEntry(int32_t preStage, int32_t preLevel, Host& host);

// Reads an entry back. False, leaving stage and level untouched, for "EOL",
// a failed check, a number beyond 16 bits, or a point that no entry written
// here holds (RestartStorable).
bool ParseRestart(std::string_view text, int32_t& stage, int32_t& level);

// Writes the entry for PreStage and PreLevel to key "Restart" of section
// "Setup" of the settings file.
void SaveRestart(Game& g, const std::filesystem::path& ini);
// Sets the restart point from the settings file; leaves it cleared when the
// entry is absent or fails its check.
void LoadRestart(Game& g, const std::filesystem::path& ini);

}  // namespace qarn
