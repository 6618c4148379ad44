// scramble.cpp: the scramble's walk of the blank box.
#include "game/engine/scramble.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/engine/board.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"

namespace qarn {

namespace {

// One axis of the walk: turn at the edge, then step.
int16_t Step(int16_t pos, int16_t& dir, int16_t size) {
    if (dir > 0) {
        if (pos >= size - 1) dir = -1;
    } else if (pos <= 0) {
        dir = 1;
    }
    return static_cast<int16_t>(pos + dir);
}

// The vehicle already stands on its start cell: the walk leaves that box
// where it is, as if it were fixed, so the vehicle is found on its box
// afterwards. On a board without a start cell (0, 0) is only the first box
// to enter and moves like any other.
bool HoldsVehicle(const Game& g, int16_t x, int16_t y) {
    return g.board.HookInCell != 0 && x == g.veh.CurBoxX && y == g.veh.CurBoxY;
}

}  // namespace

void ScrambleBoard(Game& g, int16_t count) {
    const double u1 = g.host.Random();
    const double u2 = g.host.Random();
    const auto limit = static_cast<int64_t>(std::floor(count * (0.5 + u1)));
    const auto total = static_cast<int64_t>(std::floor(count * (1.5 + u2)));
    int16_t dx = 1, dy = 1;
    for (int64_t i = 0; i <= total; ++i) {
        int16_t x = g.board.BlankX;
        int16_t y = g.board.BlankY;
        if (i > limit && std::abs(x - g.veh.CurBoxX) + std::abs(y - g.veh.CurBoxY) <= 3) return;
        const bool vertical = i % 3 == 0;
        if (vertical)
            y = Step(y, dy, g.board.NumBoxY);
        else
            x = Step(x, dx, g.board.NumBoxX);
        // Only a board of one row or column steps off the board: it bounces.
        const BoxRec* box = BoardBox(g, x, y);
        bool blocked = box == nullptr;
        if (box) {
            if (!g.cat.IsCellValid(box->Cell)) return FatalError(g, FatalCell, box->Cell);
            blocked = (g.cat.CellDim[box->Cell].Cellattr & AttrFixed) != 0 || HoldsVehicle(g, x, y);
        }
        if (blocked) {
            if (vertical)
                dy = static_cast<int16_t>(-dy);
            else
                dx = static_cast<int16_t>(-dx);
            continue;
        }
        ScrambleShift(g, x, y);
        g.host.Refresh(Picture::Base);
        g.host.Pause(5);
    }
}

void ScrambleShift(Game& g, int16_t x, int16_t y) {
    BoxRec& box = g.board.WorkGame.Box[x][y];
    const int16_t bx = g.board.BlankX;
    const int16_t by = g.board.BlankY;
    g.board.WorkGame.Box[bx][by] = box;
    BitBlt(g.pics.BasePic, BoxLeft(bx), BoxTop(by), 81, 81, &g.pics.BasePic, BoxLeft(x), BoxTop(y),
           SRCCOPY);
    box = BoxRec{};
    DrawBox(g, x, y);
}

}  // namespace qarn
