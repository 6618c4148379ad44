// collapse.cpp: the collapse mark of a crumbling path and the paths it breaks.
#include "shared/collapse.h"

#include "shared/records.h"
#include "shared/sides.h"

namespace qarn {

namespace {

template <typename Map>
void MapSide(PathTable& table, int16_t rel, Map map) {
    for (int16_t& p : table[rel]) p = map(p);
}

}  // namespace

int16_t FallMarkOf(int16_t path, int16_t cellAttr, int16_t rot, int16_t entry, int16_t& check) {
    const int16_t a = cellAttr & AttrFall;
    // Brought into 0..1 even for a negative rot: rot -1 gives ((-1) + 2) % 2 = 1, a turned cell.
    const bool turned = ((rot % 2) + 2) % 2 != 0;
    check = 0;
    switch (PathBase(path)) {
        case PathFallStraight:
            if (a == AttrFall) return FallCrossing;
            if (a == AttrFallEW) return turned ? FallNorthSouth : FallEastWest;
            if (a == AttrFallNS) return turned ? FallEastWest : FallNorthSouth;
            check = 171;
            return -1;
        case PathFallCurveB:
            // The curve's first side is one before the entry: entry 0 gives (3 % 4 + 4) % 4 = 3,
            // mark FallCurve + 3 = 6.
            return static_cast<int16_t>(FallCurve + ((entry + 3) % 4 + 4) % 4);
        case PathFallCurveA:
            return static_cast<int16_t>(FallCurve + (entry % 4 + 4) % 4);
        default:
            check = 173;
            return -1;
    }
}

// A crossing breaks the crumbling straights on all four sides; an east-west or north-south mark
// breaks only those on the entry side and, when there is one, the exit side.
void CollapsePaths(PathTable& table, int16_t m, int16_t rot, int16_t entry, int16_t exit) {
    if (m == FallCrossing) {
        for (auto& side : table)
            for (int16_t& p : side) p = FallCenterPath(p);
    } else if (m == FallEastWest || m == FallNorthSouth) {
        MapSide(table, RelativeSide(entry, rot), FallCenterPath);
        if (exit != -1) MapSide(table, RelativeSide(exit, rot), FallCenterPath);
    } else {
        // s is the absolute side where the curve starts: curve A breaks on side s, curve B on side
        // s + 1.
        const int s = m - FallCurve;
        MapSide(table, RelativeSide(s, rot), FallCornerA);
        MapSide(table, RelativeSide(s + 1, rot), FallCornerB);
    }
}

}  // namespace qarn
