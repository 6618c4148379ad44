// demo.cpp: the demo's once-a-second box slide.
#include "game/engine/demo.h"

#include "game/engine/game.h"
#include "game/engine/input.h"
#include "platform/numbers.h"

namespace qarn {

void DemoAutoMove(Game& g) {
    int16_t x = g.board.BlankX;
    int16_t y = g.board.BlankY;
    // Each of the four draws moves one coordinate by one: 0 right, 1 down, 2 left, 3 up.
    switch (UniformInt(g.host.Random(), 4)) {
        // At the last column the slide goes the other way: with NumBoxX 4 and BlankX 3, x becomes
        // 2.
        case 0: x = (x + 1 == g.board.NumBoxX) ? x - 1 : x + 1; break;
        case 1: y = (y + 1 == g.board.NumBoxY) ? y - 1 : y + 1; break;
        case 2: x = (x == 0) ? x + 1 : x - 1; break;
        default: y = (y == 0) ? y + 1 : y - 1; break;
    }
    BoxClick(g, 1, x, y);
}

}  // namespace qarn
