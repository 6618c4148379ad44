// randompath.h: a random place on the board where a cell of a kind offers a
// path: the rock start and the warp choose their target with it.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// A box, the entry side relative to its rotation (first index of PathType)
// and the alternative (second index); (-9, -9, -1, 0) when none was found.
struct PathPlace {
    int16_t PlaceX = -9;
    int16_t PlaceY = -9;
    int16_t PlaceSide = -1;
    int16_t PlaceAlt = 0;
};

// One PathType entry equal to path, drawn uniformly among all such entries of
// the cells whose Cellattr has a bit of mask. No draw when there is none.
PathPlace FindRandomPath(Game& g, int16_t mask, int16_t path);

}  // namespace qarn
