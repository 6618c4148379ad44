// clock.h: one tick of the one-second GameTimer.
#pragma once

namespace qarn {

struct Game;

// Idle: counts down to the demo. In a game: counts the time down, ends the
// game at time-up (demos start their 300 seconds again and slide a box), and
// draws for a plane take-off and a rock start. Does nothing while a modal
// dialog is open.
void GameTimerTick(Game& g);

}  // namespace qarn
