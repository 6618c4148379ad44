// plane.h: the plane that crosses the board on a 45-degree line: take-off,
// the developer's launch, the flight dot by dot and the plane sprite.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// PlaneMode values and the two kinds of line a flight follows.
enum : int16_t { PlaneNone = 0, PlaneRight = 1, PlaneLeft = 2 };
enum : int16_t { FlyCorner = 0, FlyMidEdge = 1 };

// Starts a flight of random direction, kind and lane, entering beyond the top
// or the side edge, and draws the plane; nothing while a plane flies.
void PlaneTakeOff(Game& g);
// Starts a flight of direction `mode` and kind `middle` over box (x, y) and
// draws the plane.
void PlaneLaunchAt(Game& g, int16_t x, int16_t y, int16_t mode, int16_t middle);
// Advances the plane by the plane dots of one move step (after EraseSprites);
// stops early when the flight ends or a bomb ends the game.
void MovePlane(Game& g);
// One dot of flight once CurFlyDot has been raised: box changes, the end of
// the flight, then the dot's bomb event.
void StepPlaneDot(Game& g);
// PlaneX, PlaneY from the box and the dot of the flight.
void SetPlanePos(Game& g);
// Draws the plane on BasePic, saving the square beneath into FsavePic.
void DrawPlane(Game& g);

}  // namespace qarn
