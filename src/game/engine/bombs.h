// bombs.h: bombs dropped by the plane: the event of a flight dot, the damage
// to the bombed box and its neighbour, the vehicle's fate, the bomb picture,
// the break maps and the turn of the bomb marks with their box.
#pragma once

#include <cstdint>

#include "game/engine/flight_table.h"

namespace qarn {

struct Game;

// The last frame of the bomb picture: the crater that stays on the board.
constexpr int16_t BombCraterFrame = 2;

// The bomb event of dot CurFlyDot over box (CurFlyX, CurFlyY), once the plane
// has moved and still flies: a drop at a drop dot (when the box can be
// bombed, its point is unmarked and the draw allows it), or the next frame of
// the falling bomb.
void FlightDotEvent(Game& g);
// The hit at flight dot d on point p of box (CurFlyX, CurFlyY): mark, sound,
// first bomb frame, damage, and the vehicle's fate.
void BombBox(Game& g, int16_t d, int16_t p);
// The vehicle's fate when bomb point p lies in its box (GameMode 2 only).
void BombVehicleBox(Game& g, int16_t p);
// Frame f (0..2) of the bomb picture centred on point p of box (x, y), left
// on BasePic unclipped; sets BombX, BombY.
void DrawBomb(Game& g, int16_t x, int16_t y, int16_t f, int16_t p);
// After the developer's quarter turn of box (x, y): its bomb marks turn with
// it and their craters are drawn again inside the box.
void RotateBombMarks(Game& g, int16_t x, int16_t y);

// Break maps: the broken path a bomb leaves of path n, or n itself. A dead-end
// twin breaks like the path it was made from.
int16_t BreakCornerA(int16_t n);     // clockwise curves (5, 16) -> 12
int16_t BreakCornerB(int16_t n);     // counter-clockwise curves (4, 15) -> 11
int16_t BreakCenterPath(int16_t n);  // paths through the centre -> 10

}  // namespace qarn
