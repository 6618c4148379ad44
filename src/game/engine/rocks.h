// rocks.h: the rolling rocks: their start on rock cells, their roll from box
// to box towards the vehicle, their crashes and their sprites.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

constexpr int kRockSlots = 4;

// RockSts of a slot: free, rolling, or showing crash frame 2, 3 or 4.
enum RockStatus : int16_t {
    RockFree = 0,
    RockRolling = 1,
    RockBurst = 2,      // the first crash frame, shown in the step of the crash
    RockBurstLast = 4,  // the last one; the slot is free in the step after
};

// Starts a rock in the first free slot on the middle of path 13 of a random
// rock cell and draws the sprites again over the changed board. Nothing
// happens while four rocks are in play or when no rock cell offers path 13.
// The one-second clock and the developer menu call it between move steps.
void RockStart(Game& g);

// One move step of every rock: the rock steps of the speed class in use, the
// crash frames advanced once. Returns at once when a rock wrecked the vehicle.
void MoveRocks(Game& g);
// One dot of rock slot i, with its dot flag and its collisions.
void StepRock(Game& g, int16_t i);
// Rock i has run past the end of its path: into the next box, or back.
void RockNextBox(Game& g, int16_t i);
// The path a rock takes entering box (x, y) through absolute side s: the
// first that leads towards the vehicle's box, else one of those offered at
// random; 0 when the cell offers none from that side.
int16_t ChooseRockPath(Game& g, int16_t x, int16_t y, int16_t s);
// Rock i turns back into its own box through side e, the side it tried to
// leave by; it bursts when its cell offers no path from there.
void RockDeadEnd(Game& g, int16_t i, int16_t e);
// RollX, RollY of slot i from its box, path, dot and entry side.
void SetRollPos(Game& g, int16_t i);

// Draws rock i on BasePic over its saved background (RSavePic).
void DrawRock(Game& g, int16_t i);
// Every rock in play, slots 0 to 3 (EraseSprites restores them 3 down to 0).
void DrawRocks(Game& g);

}  // namespace qarn
