// scramble.h: the shuffle of the board in view before a player's game: the
// blank box walks over the board in a zigzag.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// Walks the blank box for about count .. 2.5 count steps, bouncing off the
// edges and fixed cells; from a random step on it stops once the blank box
// is within 3 boxes of the vehicle's start box (CurBoxX, CurBoxY).
void ScrambleBoard(Game& g, int16_t count);
// Moves box (x, y) into the blank box with its picture; (x, y) becomes the
// blank box. No sound, no sprites, no time penalty.
void ScrambleShift(Game& g, int16_t x, int16_t y);

}  // namespace qarn
