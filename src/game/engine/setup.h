// setup.h: the set-up of one game from its start record.
#pragma once

namespace qarn {

struct Game;
struct GameParam;

// Reads the game's board, takes over the record's speeds, time and hazard
// rates, draws counters, board and side panel, places the vehicle, scrambles
// (not in demos) and switches the clocks on. DemoMode is set by the caller.
// When the game file has no such game the series ends (finish banner) or,
// in a demo, game 1 is played.
void StartGame(Game& g, const GameParam& p);

}  // namespace qarn
