// test_figure.h: a picture store made in code whose every frame has a colour
// of its own, so a pixel tells which picture and frame was drawn there.
#pragma once

#include <cstdint>

#include "shared/figure.h"

namespace qarn::test {

enum class Pic : uint32_t {
    Cell = 1, Vehi, Rock, Crash, Plane, Bomb, Fall, Warp, Marsh, Demo,
    Digit, DigText, MsgText, Icon, Side, Spot, Bttn, Title,
};

// The colour of frame `frame` of picture `pic` (index: of an indexed set).
constexpr uint32_t Tag(Pic pic, int index, int frame) {
    return kOpaque | (static_cast<uint32_t>(pic) << 16) | (static_cast<uint32_t>(index) << 8) |
           static_cast<uint32_t>(frame);
}

// Sprites and marks are opaque inside a square kSpriteInset pixels in from
// each edge of their frame, transparent (black, white mask) around it.
constexpr int kSpriteInset = 2;

// Opaque pictures are filled with their frame's tag; sprites are drawn as
// above with masks to match. CellPic(i) has CellFrames(i) frames. The light
// spots are what the night view needs them to be: white discs on black.
const Figure& TestFigure();

}  // namespace qarn::test
