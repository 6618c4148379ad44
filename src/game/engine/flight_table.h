// flight_table.h: the plane's flight table (what happens at each of the 81
// dots of a box), the 13 bomb points of a box and their mark bits.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// Builds BombDots, BombMask and BombOffset; once at start-up.
void InitBombTables(Game& g);

// Bomb points of a box: 0..3 the middles of the edges on sides 0..3, 4 + k
// the inner corner and 8 + k the box corner between sides k and k + 1, 12
// the centre.
enum BombPoint : int16_t { BombEdge = 0, BombInnerCorner = 4, BombBoxCorner = 8, BombCentre = 12 };

}  // namespace qarn
