// videocheck.h: the measure of the move steps and the slow-video warning.
#pragma once

namespace qarn {

struct Game;

// Starts the move-step statistics afresh from now.
void ResetMoveStats(Game& g);
// Compares the average work of a measured step with the move period; warns
// once per run when the machine cannot keep up. Run by MoveTick after a
// measured step once MoveCount has reached 50.
void ValidatePCSpeed(Game& g);

}  // namespace qarn
