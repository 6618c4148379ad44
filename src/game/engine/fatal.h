// fatal.h: the game's fatal error report: a coded message, then the exit routine.
#pragma once

#include <cstdint>
#include <string>

namespace qarn {

struct Game;

// Fatal codes raised across the engine.
enum : int16_t {
    FatalPath = 1,
    FatalCell = 2,
    FatalLogic = 9,
    FatalBrush = 11,
    FatalSelect = 12,
    FatalDelete = 13,
    FatalPen = 14,
    FatalConfig = 21,
    FatalSound = 31,
};

// The message of a code: its fixed text, which ends in a blank, followed by
// the value in plain decimal where the code shows one.
std::string FatalText(int16_t code, int16_t value);

// Shows the message and ends the program through the shell's exit routine
// (code 9 first appends the variable dump). Returns only for a sound error
// (code 31) while OptSkipSoundError is set; the game then goes on.
void FatalError(Game& g, int16_t code, int16_t value);

}  // namespace qarn
