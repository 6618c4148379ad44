// sprites.h: sprites drawn into the board picture over a saved background:
// the vehicle, and the erasing of every sprite before a move step.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace qarn {

struct Game;

// A sprite or mark over what lies beneath: the w x h mask block at (mx, my)
// with SRCAND, then the picture block at (px, py) with SRCINVERT, at (x, y).
void DrawMasked(Surface& dst, int x, int y, int w, int h, const Surface& mask, int mx, int my,
                const Surface& pic, int px, int py);

// Draws the vehicle at sprite position (x, y) with heading 0..15 on BasePic,
// saving the square beneath into SavePic; sets VehiX, VehiY, VehiAgl.
void DrawVehicle(Game& g, int16_t x, int16_t y, uint8_t heading);

// Restores every sprite's saved background, in the reverse of the drawing
// order: plane, rocks 3 down to 0, vehicle.
void EraseSprites(Game& g);

// The first half of a move step: every sprite erased, then the plane and the
// rocks moved. False when they ended the game (nothing more may be drawn).
bool BeginMoveStep(Game& g);
// After the vehicle: the rocks, then the plane, each over a saved background.
void DrawFlyingSprites(Game& g);
// The one place that draws the plane while one flies (PlaneMode != 0).
void DrawPlaneIfFlying(Game& g);

}  // namespace qarn
