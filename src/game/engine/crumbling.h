// crumbling.h: crumbling paths that fall away behind the vehicle, and their
// collapse marks, which move and turn with their boxes.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// Fills FallMask and FallOffset; once at start-up.
void InitFallTables(Game& g);
// The collapse under the vehicle, at a collapse dot of its path; none where a
// bomb on the box's centre has already broken its crumbling straight.
void MakeFall(Game& g);
// Draws collapse mark m (0..6) over box (x, y) on BasePic.
void DrawFall(Game& g, int16_t x, int16_t y, int16_t m);
// Turns box (x, y)'s collapse marks a quarter clockwise with the box and draws them.
void RotateFallMarks(Game& g, int16_t x, int16_t y);

}  // namespace qarn
