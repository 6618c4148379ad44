// night.h: showing the board at the end of a step or action. By day the
// board picture itself is refreshed; the night view comes with the night
// module.
#pragma once

namespace qarn {

struct Game;

// Shows the board as drawn now.
void RefreshBoard(Game& g);

}  // namespace qarn
