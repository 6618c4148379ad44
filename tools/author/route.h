// route.h: follows the vehicle over a stored board the way the engine runs it.
//
// The vehicle enters box (0, 0) from the west on leaving the start tunnel, or
// starts in the middle of path 17 of a start cell; it runs a path dot by dot
// acting on the flags, and on leaving a box takes one of the paths the next
// cell offers for that side. Where the engine draws at random (a junction's
// alternatives, a warp target) every outcome is tried: a route exists when
// some run of outcomes reaches the closing track or a goal dot. Marshes are
// judged safely: a check passes only if it passes in every state the marsh
// may be in. Crumbling paths collapse behind the vehicle as in the game.
// Planes, bombs and rocks are left out: they are hazards, not the route.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shared/catalogues.h"
#include "shared/records.h"

namespace qarn::author {

struct RouteResult {
    bool found = false;
    std::vector<std::pair<int, int>> boxes;  // the boxes the route runs through, in order
    std::string problem;                     // why there is none
};

// The route in the top-left cols x rows region of the board. With start
// cells on the board, the route must exist from every one of them, since
// the game picks one at random.
RouteResult FollowRoute(const GameRec& game, const Catalogues& cat, int cols, int rows);

}  // namespace qarn::author
