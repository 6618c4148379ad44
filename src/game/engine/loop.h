// loop.h: the engine's side of the main loop: the move step, the idle state
// and the requests that the loop serves.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// The shortest move period: the tick granularity the game's speeds were made
// for. A shorter period (a spurt's 0 among them) is taken as this, so the
// spurt's speed comes from its class's dots per step, not from the machine.
constexpr int32_t kMinMovePeriod = 10;

// One move step when the move period has passed since the last one.
void MoveTick(Game& g);
// No game: mode 0, move clock off, demo countdown from 5, one-second clock
// restarted.
void EnterIdle(Game& g);
// Serves GameRequest: starts the next game of the series or a demo, then
// clears the request.
void ServeRequest(Game& g);
// The loop's work after its yield: a move step while the move clock is on,
// then the pending request (one raised by the step is served in this pass).
void RunLoopPass(Game& g);
// Milliseconds until the loop has work again: 0 when a request waits or a
// move step is due, -1 when only an event can bring work (move clock off).
int32_t MsUntilNextMove(Game& g);

}  // namespace qarn
