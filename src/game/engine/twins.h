// twins.h: dead-end twins of the paths and the per-game cell copies that
// hazards damage (a bomb closes a side, a crumbling path collapses).
#pragma once

#include <cstdint>

namespace qarn {

struct Catalogues;
struct Game;

// The twin of path i (1..19) is path i + 19: the same dots, no exit, and a
// crash dot five dots before the end. Built for every path that has an exit;
// returns the highest entry built (19 when none), for NumPathDim.
int16_t MakeDeadEndPaths(Catalogues& cat);

// The twin of a path (0 after a fatal report). Paths 10, 11, 12 and 18 have
// none; 13 and 19 map to their twins 32 and 38.
int16_t DeadEndPath(Game& g, int16_t path);

// Gives box (x, y) its own copy of its cell (numbers 101..300, made on the
// first damage of this game) and ors `mark` into its BoxAttr. Returns the
// box's cell number, or 0 when all 200 copies of this game are taken: the
// damage is then refused and the box is left as it is.
int16_t CloneBoxCell(Game& g, int16_t x, int16_t y, int32_t mark);

// Closes the absolute side 0..3 of box (x, y)'s cell, which must be the box's
// own copy: nothing enters through it any more, and every path that leaves
// through it becomes its dead-end twin. A blank box, and a box still showing
// a catalogue cell, are left alone.
void CloseCellSide(Game& g, int16_t x, int16_t y, int16_t side);

}  // namespace qarn
