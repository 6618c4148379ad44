// sides.h: the four sides of a box (0 east, 1 south, 2 west, 3 north), on the
// board and relative to a box's rotation, and the side a path leaves by.
#pragma once

#include <cstdint>

namespace qarn {

// The side of a box, relative to its rotation, that lies on absolute side s.
constexpr int16_t RelativeSide(int s, int rot) {
    return static_cast<int16_t>(((s - rot) % 4 + 4) % 4);
}

// The absolute side on which relative side r of a box turned by rot lies.
constexpr int16_t AbsoluteSide(int r, int rot) {
    return static_cast<int16_t>(((r + rot) % 4 + 4) % 4);
}

// The side through which a path with exit direction pathDir leaves when it
// enters through side entry; the same sum serves absolute and relative
// sides. -1 for a path without exit.
constexpr int16_t ExitSide(int entry, int16_t pathDir) {
    return pathDir == -1 ? int16_t(-1) : static_cast<int16_t>((entry + pathDir) % 4);
}

}  // namespace qarn
