// collapse.h: what a crumbling path leaves when it falls away: which collapse
// mark it makes and which paths of its cell break. The game's collapse and the
// build-time route check both follow these rules.
#pragma once

#include <array>
#include <cstdint>

#include "shared/catalogues.h"
#include "shared/path_roles.h"

namespace qarn {

using PathTable = std::array<std::array<int16_t, 4>, 4>;

// Collapse marks: 0 the crossing, 1 east-west, 2 north-south, 3 + s the curve
// between absolute sides s and s + 1.
enum FallMark : int16_t { FallCrossing = 0, FallEastWest = 1, FallNorthSouth = 2, FallCurve = 3 };

// A dead-end twin (above 19) collapses like the path it was made from.
constexpr int16_t PathBase(int16_t p) { return p > kPathLoadMax ? p - kPathLoadMax : p; }

constexpr int16_t FallCenterPath(int16_t p) {
    return PathBase(p) == PathFallStraight ? int16_t(PathBrokenCentre) : p;
}
constexpr int16_t FallCornerA(int16_t p) {
    return PathBase(p) == PathFallCurveA ? int16_t(PathBrokenCurveA) : p;
}
constexpr int16_t FallCornerB(int16_t p) {
    return PathBase(p) == PathFallCurveB ? int16_t(PathBrokenCurveB) : p;
}

// The mark of a collapse on `path` entered through absolute side `entry` of a
// cell with attributes `cellAttr` in rotation `rot`; -1 with `check` set to
// the internal check number when the path or cell cannot collapse (171: a
// crumbling straight in a cell without a crumbling attribute; 173: no
// crumbling path).
int16_t FallMarkOf(int16_t path, int16_t cellAttr, int16_t rot, int16_t entry, int16_t& check);

// Rewrites the cell's path table for mark m: `entry` and `exit` are the
// absolute entry and exit sides of the collapsing path (exit -1 for none).
void CollapsePaths(PathTable& table, int16_t m, int16_t rot, int16_t entry, int16_t exit);

}  // namespace qarn
