// twins.cpp: dead-end twins, the twin map, per-game cell copies and closing
// a cell's side.
#include "game/engine/twins.h"

#include <algorithm>

#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/vehicle.h"
#include "shared/dot_flags.h"
#include "shared/path_roles.h"

namespace qarn {

namespace {

constexpr int16_t kTwinOffset = kPathLoadMax;  // twin of path i is i + 19
constexpr int16_t kFirstCopy = kCellLoadMax + 1;
constexpr int kTwinCrashBeforeEnd = 5;

}  // namespace

int16_t MakeDeadEndPaths(Catalogues& cat) {
    int16_t last = kPathLoadMax;
    for (int16_t i = 1; i <= kPathLoadMax; ++i) {
        if (cat.PathDim[i].PathDir == -1) continue;
        const int16_t t = static_cast<int16_t>(i + kTwinOffset);
        last = t;
        PathRec& twin = cat.PathDim[t];
        twin = cat.PathDim[i];
        // A path length outside 0..120 (a corrupt record) still marks a dot
        // inside the array.
        const int d = std::clamp(twin.PathLen - kTwinCrashBeforeEnd, 0, kMaxDots - 1);
        twin.PathDir = -1;
        twin.Dot[d].Flag = DotCrash;
    }
    return last;
}

int16_t DeadEndPath(Game& g, int16_t path) {
    if (path <= 0) {
        FatalError(g, FatalLogic, 122);
        return 0;
    }
    if (path > kPathLoadMax) {
        FatalError(g, FatalLogic, 121);
        return 0;
    }
    switch (path) {
        case PathBrokenCentre:
        case PathBrokenCurveB:
        case PathBrokenCurveA:
        case PathGoal:
            FatalError(g, FatalLogic, 120);
            return 0;
        default:
            // Including the rock path 13 and path 19, whose twins the start-up
            // builds whenever they have an exit.
            return static_cast<int16_t>(path + kTwinOffset);
    }
}

int16_t CloneBoxCell(Game& g, int16_t x, int16_t y, int32_t mark) {
    BoxRec& box = g.board.WorkGame.Box[x][y];
    const int16_t c = box.Cell;
    if (!g.cat.IsCellValid(c)) {
        FatalError(g, FatalCell, c);
        return 0;
    }
    int16_t n = c;
    if (c < kFirstCopy) {
        n = g.board.NextNumCellDim;
        if (n > kCellDimMax) return 0;  // every copy of this game is taken
        g.cat.NumCellDim = n;
        g.board.NextNumCellDim = static_cast<int16_t>(n + 1);
        g.cat.CellDim[n] = g.cat.CellDim[c];
    }
    box.Cell = n;
    box.BoxAttr |= mark;
    return n;
}

void CloseCellSide(Game& g, int16_t x, int16_t y, int16_t side) {
    const BoxRec& box = g.board.WorkGame.Box[x][y];
    const int16_t c = box.Cell;
    if (c == 0) return;
    if (!g.cat.IsCellValid(c)) {
        FatalError(g, FatalCell, c);
        return;
    }
    // A catalogue cell is shared by every box that shows it and outlives the
    // game: without a copy of its own (none left this game) the box stays whole.
    if (c < kFirstCopy) return;
    auto& table = g.cat.CellDim[c].PathType;
    const int16_t r = RelativeSide(side, box.Rot);
    for (int16_t& p : table[r]) p = 0;
    for (int16_t i = 0; i < 4; ++i) {
        if (i == r) continue;
        for (int16_t& p : table[i]) {
            if (p == 0 || GetExitDir(g, i, p) != r) continue;
            p = DeadEndPath(g, p);
        }
    }
}

}  // namespace qarn
