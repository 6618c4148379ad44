// randompath.cpp: the random search for a path place.
#include "game/engine/randompath.h"

#include <array>

#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "platform/numbers.h"

namespace qarn {

// Every matching entry is one candidate, so a cell offering the path from two sides or
// alternatives is twice as likely to be drawn as one offering it once.
PathPlace FindRandomPath(Game& g, int16_t mask, int16_t path) {
    // Room for every PathType entry of the largest board.
    std::array<PathPlace, kBoardCols * kBoardRows * 16> found;
    int count = 0;
    // The loops also stop at kBoardCols and kBoardRows, so count can never exceed the capacity of
    // found, even if NumBoxX or NumBoxY is larger.
    for (int16_t x = 0; x < g.board.NumBoxX && x < kBoardCols; ++x) {
        for (int16_t y = 0; y < g.board.NumBoxY && y < kBoardRows; ++y) {
            const int16_t c = g.board.WorkGame.Box[x][y].Cell;
            // Empty boxes are skipped before validation, so cell 0 is never reported as fatal.
            if (c == 0) continue;
            if (!g.cat.IsCellValid(c)) {
                FatalError(g, FatalCell, c);
                return {};
            }
            const CellRec& cell = g.cat.CellDim[c];
            if ((cell.Cellattr & mask) == 0) continue;
            for (int16_t s = 0; s < 4; ++s)
                for (int16_t a = 0; a < 4; ++a)
                    if (cell.PathType[s][a] == path) found[count++] = {x, y, s, a};
        }
    }
    // Callers recognise the empty result by PlaceX == -9.
    if (count == 0) return {};
    return found[UniformInt(g.host.Random(), count)];
}

}  // namespace qarn
