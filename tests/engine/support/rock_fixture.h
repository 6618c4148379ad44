// rock_fixture.h: a drawn board for the rock tests: crossings everywhere, a
// few special cells, the vehicle running in the lower left corner.
#pragma once

#include <cstdint>

#include "engine_fixture.h"
#include "game/engine/rocks.h"

namespace qarn::test {

// Paths beside the standard ones: the rock path 13 (a straight with its
// middle at dot 30, so turning it shows), a straight that tests flag at will,
// and the dead-end twin of path 1.
enum : int16_t { kFlagPath = 19, kStraightTwin = 20 };

// Cells (relative sides 0 east, 1 south, 2 west, 3 north).
enum : int16_t {
    kCross = 1,      // a straight from every side
    kOneWay = 2,     // a straight from the east only
    kRockCell = 3,   // the rock path from the east, a straight from the west
    kRockTwice = 4,  // the rock path from the east and from the west
    kRockNoPath = 5, // a rock cell without the rock path
    kFork = 6,       // from the east: straight on, left (north), right (south)
    kTwinFork = 7,   // from the east: the straight's twin, or right
    kTwoWest = 8,    // from the east: two straights west, the warp path first
    kFlagCell = 9,   // the flag path from every side
    kUnloaded = 10,  // from the east: path 12, never loaded
};

// An 8 x 6 board of crossings with the blank box at (7, 5), drawn; the
// vehicle runs eastwards on the middle dot of box (0, 5) and is drawn.
class RockFixture : public EngineFixture {
protected:
    RockFixture();

    // Slot i in play in box (x, y), entered through dir, on dot `dot` of
    // path pid, placed but not drawn.
    void PutRock(int16_t i, int16_t x, int16_t y, int16_t dir, int16_t pid, int16_t dot,
                 int16_t sts = RockRolling);
    // The board as drawn from its records, with no sprite on it.
    Surface BareBoard();
    // Draws every box again, then the vehicle.
    void DrawBoard();
    // The colour at the middle of rock i's sprite.
    uint32_t RockCentre(int i) const;
    // How many of the scripted random numbers were used.
    int DrawsUsed(size_t scripted) const { return static_cast<int>(scripted - host.scriptedRandom.size()); }
};

}  // namespace qarn::test
