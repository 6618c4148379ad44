// crash.h: the end of a game lost on the board.
#pragma once

namespace qarn {

struct Game;

// Crash sound, four-frame explosion over the vehicle, the game-over banner
// (not in demos) and the stop of the game. The game is idle on return.
void CrashVehicle(Game& g);

}  // namespace qarn
