// track_colours.h: the colours the pictures draw tracks in.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace qarn::test {

// Grey ballast, maroon sleepers, silver rails; red where a track ends at a
// buffer stop or runs down into a crater.
inline bool OnTrack(uint32_t p) {
    p |= kOpaque;
    return p == 0xFF808080u || p == 0xFF800000u || p == 0xFFC0C0C0u || p == 0xFFFF0000u;
}

}  // namespace qarn::test
