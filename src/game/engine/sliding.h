// sliding.h: the player's move, sliding a box into the blank box, and the
// developer's quarter turn of a box; both keep pictures, records and sprites
// consistent. The caller refreshes the board afterwards.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// Slides box (x, y), 4-adjacent to the blank box, into it. A fixed cell
// refuses with a beep (none in a demo). The vehicle and rocks in the box
// move with it; moving the vehicle costs the skill's time penalty.
void SlideBox(Game& g, int16_t x, int16_t y);
// Turns box (x, y) a quarter turn clockwise, with its marks and whatever
// runs in it.
void RotateBox(Game& g, int16_t x, int16_t y);

}  // namespace qarn
