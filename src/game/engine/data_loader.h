// data_loader.h: loading the engine's data. The program, the tests, the
// benchmarks and the fuzz targets all load through these two calls, in this
// order; the program puts its options, window layout, game file and picture
// store between them, as its start-up requires.
#pragma once

namespace qarn {

struct Game;

// "QARN.CFG" from the program folder into g.cfg, and the values the game
// takes from it (the demo's first game, the base scramble count, the lowest
// move interval of the stages). A broken file is fatal report 21.
void LoadEngineConfig(Game& g);

// The path and cell catalogues, then the tables built from them: the
// dead-end twins, the side tracks for the rows in use (NumBoxY), the flight
// table and the collapse marks.
void LoadEngineTables(Game& g);

}  // namespace qarn
