// figure.h: the picture store: every picture the programs draw from.
//
// Loaded once at start-up and never changed. Strips hold their frames side by
// side (frame f at x = f * frame width); indexed sets hold one picture each.
// Sprites are black where transparent; each mask is white there and black
// where its sprite is opaque.
#pragma once

#include <array>

#include "platform/surface.h"

namespace qarn {

struct Figure {
    std::array<Surface, 51> CellPic;  // 1..50; 0 holds no picture
    Surface VehiPic, VmskPic;         // 16 headings of 21 x 21
    Surface RockPic, RmskPic;         // 5 frames of 21 x 21
    Surface CrashPic, CmaskPic;       // 4 frames of 31 x 31
    Surface PlanePic, PmaskPic;       // 2 frames of 41 x 41
    Surface BombPic, BmskPic;         // 3 frames of 31 x 31
    Surface FallPic, FmskPic;         // 7 frames of 40 x 40
    Surface WarpPic;                  // 11 frames of 23 x 23
    Surface MarshPic, MmaskPic;       // 8 frames of 21 x 21, one mask
    Surface DemoPic, DmskPic;         // 81 x 81
    Surface DigitPic;                 // 12 glyphs of 18 x 27
    std::array<Surface, 4> DigText;   // TIME, SCORE, STAGE, LEVEL (81 x 27)
    std::array<Surface, 5> MsgText;   // GOAL, GAME OVER, TIME UP, FINISH, STOP
    Surface IconPic;                  // 81 x 81: spurt, accelerate, brake
    std::array<Surface, 4> SidePic;   // start, goal, house, tree
    std::array<Surface, 3> SpotPic;   // night light spots
    Surface BttnPic;                  // editor palette icons, 10 x 5 of 27 x 27
    Surface TitlePic;                 // 240 x 120 title picture
};

}  // namespace qarn
