// hazard_fixture.h: a drawn board for the plane and bomb tests, with cells
// whose paths a bomb can close or break, and move steps of the sprites.
#pragma once

#include <cstdint>

#include "engine_fixture.h"

namespace qarn::test {

// Cells of the hazard board. Sides are relative to the rotation.
enum : int16_t {
    kPlainCell = 1,   // a straight from every side
    kCurveCell = 2,   // from every side: kCurveRight, kCurveLeft
    kFixedCell = 3,   // kPlainCell that cannot be slid or bombed
    kCentreCell = 4,  // terrain and start / goal roles, paths through the centre and round it
};

// Paths beside the standard ones.
enum : int16_t {
    kShortPath = 6,  // through the centre, only 3 dots long
    kUTurn = 19,     // 8 dots, leaves through its entry side
};

class HazardFixture : public EngineFixture {
protected:
    HazardFixture();

    // Puts boxes and draws the whole board.
    void FillBoard(int16_t cell);
    void DrawBoard();
    // n move steps of the sprites alone: everything erased, the plane moved,
    // everything drawn again.
    void Steps(int n);
    // The pixel at (px, py) of box (x, y).
    uint32_t BoxPixel(int x, int y, int px, int py) const;
    // The bomb mark bits of point list `points`.
    int32_t Marks(std::initializer_list<int16_t> points) const;
    int CountSounds(Sound s) const;
};

}  // namespace qarn::test
