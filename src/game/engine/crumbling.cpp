// crumbling.cpp: the collapse of a crumbling path, its marks and their turn.
#include "game/engine/crumbling.h"

#include "game/engine/board.h"
#include "game/engine/fatal.h"
#include "game/engine/flight_table.h"
#include "game/engine/game.h"
#include "game/engine/sounds.h"
#include "game/engine/sprites.h"
#include "game/engine/twins.h"
#include "game/engine/vehicle.h"
#include "shared/collapse.h"

namespace qarn {

namespace {

constexpr int kFallSize = 40;  // a mark is a 40 x 40 frame

void SetFallOffset(Game& g, int16_t m, int16_t x, int16_t y) { g.tab.FallOffset[m] = {x, y}; }

// The mark after a quarter turn: the straights swap, the curves go round.
int16_t TurnedFallMark(int16_t m) {
    if (m == FallCrossing) return FallCrossing;
    if (m == FallEastWest) return FallNorthSouth;
    if (m == FallNorthSouth) return FallEastWest;
    return static_cast<int16_t>((m - FallCurve + 1) % 4 + FallCurve);
}

// A bomb on the box's centre breaks every path through it and takes the
// cell's crumbling attributes: a vehicle that was past the middle half of its
// crumbling straight runs on to a collapse dot of a path that has already
// gone, and nothing is left to fall. A cell that lacks the attributes without
// such a bomb is still a fault of the catalogue.
bool BombedAway(const Game& g, const BoxRec& box, int16_t path) {
    return g.cat.IsCellValid(box.Cell) && PathBase(path) == PathFallStraight &&
           (g.cat.CellDim[box.Cell].Cellattr & AttrFall) == 0 &&
           (box.BoxAttr & g.tab.BombMask[BombCentre]) != 0;
}

}  // namespace

void InitFallTables(Game& g) {
    for (int16_t m = 0; m < kFallMarks; ++m) g.tab.FallMask[m] = int32_t(0x800) << m;
    SetFallOffset(g, 0, 22, 22);
    SetFallOffset(g, 1, 22, 22);
    SetFallOffset(g, 2, 22, 22);
    SetFallOffset(g, 3, 35, 35);
    SetFallOffset(g, 4, 6, 35);
    SetFallOffset(g, 5, 6, 6);
    SetFallOffset(g, 6, 35, 6);
}

void MakeFall(Game& g) {
    const VehicleState& v = g.veh;
    const BoxRec& box = g.board.WorkGame.Box[v.CurBoxX][v.CurBoxY];
    if (BombedAway(g, box, v.CurPathId)) return;
    PlaySplashSound(g);
    const int16_t c = box.Cell;
    if (!g.cat.IsCellValid(c)) {
        FatalError(g, FatalCell, c);
        return;
    }
    const int16_t e = GetExitDir(g, v.CurEntDir, v.CurPathId);
    int16_t check = 0;
    const int16_t m =
        FallMarkOf(v.CurPathId, g.cat.CellDim[c].Cellattr, box.Rot, v.CurEntDir, check);
    if (m < 0) {
        FatalError(g, FatalLogic, check);
        return;
    }
    const int16_t n = CloneBoxCell(g, v.CurBoxX, v.CurBoxY, g.tab.FallMask[m]);
    if (n == 0) return;  // no copy left this game: the path holds
    CollapsePaths(g.cat.CellDim[n].PathType, m, box.Rot, v.CurEntDir, e);
    DrawFall(g, v.CurBoxX, v.CurBoxY, m);
}

void DrawFall(Game& g, int16_t x, int16_t y, int16_t m) {
    const PointRec& at = g.tab.FallOffset[m];
    DrawMasked(g.pics.BasePic, BoxLeft(x) + at.PointX, BoxTop(y) + at.PointY, kFallSize,
               kFallSize, g.fig.FmskPic, kFallSize * m, 0, g.fig.FallPic, kFallSize * m, 0);
}

void RotateFallMarks(Game& g, int16_t x, int16_t y) {
    BoxRec& box = g.board.WorkGame.Box[x][y];
    const int32_t old = box.BoxAttr;
    int32_t now = old & ~FallBits;
    for (int16_t m = 0; m < kFallMarks; ++m) {
        if ((old & g.tab.FallMask[m]) == 0) continue;
        const int16_t turned = TurnedFallMark(m);
        DrawFall(g, x, y, turned);
        now |= g.tab.FallMask[turned];
    }
    box.BoxAttr = now;
}

}  // namespace qarn
