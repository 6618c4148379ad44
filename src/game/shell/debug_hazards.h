// debug_hazards.h: the developer menu's plane and rock, forced at once.
#pragma once

namespace qarn {

struct Game;

// While the vehicle is on a track or the board (modes 1 to 3): a plane takes
// off unless one flies already, and the board is shown.
void DebugLaunchPlane(Game& g);
// While the vehicle is on a track or the board: a rock starts rolling, and
// the board is shown.
void DebugStartRock(Game& g);

}  // namespace qarn
