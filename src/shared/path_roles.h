// path_roles.h: the catalogue paths that the rules name by number.
#pragma once

#include <cstdint>

namespace qarn {

enum PathRole : int16_t {
    PathWarp = 3,           // passes a warp cell; the vehicle lands on its middle
    PathBrokenCentre = 10,
    PathBrokenCurveB = 11,  // what a counter-clockwise curve breaks into
    PathBrokenCurveA = 12,  // what a clockwise curve breaks into
    PathRock = 13,
    PathFallStraight = 14,
    PathFallCurveB = 15,
    PathFallCurveA = 16,
    PathStart = 17,         // the start cell's path, run from its middle
    PathGoal = 18,          // into the goal cell
};

}  // namespace qarn
