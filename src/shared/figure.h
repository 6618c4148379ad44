// figure.h: the picture store: every picture the game and the editor copy from.
//
// The pictures are drawn at build time by tools/pictures and compiled into the
// programs; LoadFigure (shared/ui/figure_loader.h) fills one Figure at start-up
// and nothing changes it afterwards. A strip holds its frames side by side,
// frame f at x = f * frame width; IconPic stacks its three buttons top to
// bottom; BttnPic holds the palette icon of cell n at column (n - 1) mod 10,
// row (n - 1) div 10. Sprites are black where they are transparent and their
// masks are white there and black where the sprite is opaque.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace qarn {

constexpr int kCellPicCount = 50;  // CellPic(1..50); CellPic(0) holds no picture
constexpr int kBoxSize = 81;       // a cell frame is one box
constexpr int kIconSize = 27;      // the editor's palette icon

// Cell numbers the store holds a picture of.
constexpr bool HasCellPic(int n) { return n >= 1 && n <= kCellPicCount; }

// Frames of CellPic(i), i = 1..50: one frame looks the same at every rotation,
// two frames repeat after a half turn.
constexpr int CellFrames(int i) {
    switch (i) {
        case 5: case 10: case 24: case 33: case 42:
            return 1;
        case 8: case 15: case 16: case 19: case 22: case 38:
            return 2;
        default:
            return 4;
    }
}

struct Figure {
    std::array<Surface, kCellPicCount + 1> CellPic;
    Surface VehiPic, VmskPic;    // 16 headings of 21 x 21
    Surface RockPic, RmskPic;    // 5 frames of 21 x 21
    Surface CrashPic, CmaskPic;  // 4 frames of 31 x 31
    Surface PlanePic, PmaskPic;  // 2 frames of 41 x 41
    Surface BombPic, BmskPic;    // 3 frames of 31 x 31
    Surface FallPic, FmskPic;    // 7 frames of 40 x 40
    Surface WarpPic;             // 11 frames of 23 x 23
    Surface MarshPic, MmaskPic;  // 8 frames of 21 x 21, one mask for all
    Surface DemoPic, DmskPic;    // 81 x 81
    Surface DigitPic;            // 12 glyphs of 18 x 27
    std::array<Surface, 4> DigText;  // TIME, SCORE, STAGE, LEVEL
    std::array<Surface, 5> MsgText;  // GOAL, GAME OVER, TIME UP, FINISH, STOP
    Surface IconPic;                 // speed buttons, 3 parts of 81 x 27
    std::array<Surface, 4> SidePic;  // start, goal, house, tree
    std::array<Surface, 3> SpotPic;  // light spots, index = LightLevel
    Surface BttnPic;                 // 50 palette icons of 27 x 27
    Surface TitlePic;                // 240 x 120
};

// One picture of the store: the name it is known by ("CellPic(7)"), the stem
// of its file in the compiled store ("CellPic07"), its size and frame width,
// and where it lives in a Figure.
struct FigureSlot {
    std::string name;
    std::string file;
    int width = 0;
    int height = 0;
    int frameWidth = 0;
    Surface* pic = nullptr;
};

// Every picture of the store in one fixed order (CellPic(0) is not one).
inline std::vector<FigureSlot> FigureSlots(Figure& f) {
    std::vector<FigureSlot> s;
    auto add = [&s](std::string name, std::string file, int w, int h, int fw, Surface& pic) {
        s.push_back({std::move(name), std::move(file), w, h, fw, &pic});
    };
    auto single = [&add](const char* name, int w, int h, int fw, Surface& pic) {
        add(name, name, w, h, fw, pic);
    };
    auto indexed = [&add](const char* name, int i, int w, int h, Surface& pic) {
        add(std::string(name) + "(" + std::to_string(i) + ")", name + std::to_string(i), w, h, w,
            pic);
    };
    for (int i = 1; i <= kCellPicCount; ++i) {
        std::string num = (i < 10 ? "0" : "") + std::to_string(i);
        add("CellPic(" + std::to_string(i) + ")", "CellPic" + num, kBoxSize * CellFrames(i),
            kBoxSize, kBoxSize, f.CellPic[i]);
    }
    single("VehiPic", 336, 21, 21, f.VehiPic);
    single("VmskPic", 336, 21, 21, f.VmskPic);
    single("RockPic", 105, 21, 21, f.RockPic);
    single("RmskPic", 105, 21, 21, f.RmskPic);
    single("CrashPic", 124, 31, 31, f.CrashPic);
    single("CmaskPic", 124, 31, 31, f.CmaskPic);
    single("PlanePic", 82, 41, 41, f.PlanePic);
    single("PmaskPic", 82, 41, 41, f.PmaskPic);
    single("BombPic", 93, 31, 31, f.BombPic);
    single("BmskPic", 93, 31, 31, f.BmskPic);
    single("FallPic", 280, 40, 40, f.FallPic);
    single("FmskPic", 280, 40, 40, f.FmskPic);
    single("WarpPic", 253, 23, 23, f.WarpPic);
    single("MarshPic", 168, 21, 21, f.MarshPic);
    single("MmaskPic", 21, 21, 21, f.MmaskPic);
    single("DemoPic", 81, 81, 81, f.DemoPic);
    single("DmskPic", 81, 81, 81, f.DmskPic);
    single("DigitPic", 216, 27, 18, f.DigitPic);
    for (int i = 0; i < 4; ++i) indexed("DigText", i, 81, 27, f.DigText[i]);
    constexpr int kMsgWidths[5] = {162, 324, 243, 243, 162};
    for (int i = 0; i < 5; ++i) indexed("MsgText", i, kMsgWidths[i], 81, f.MsgText[i]);
    single("IconPic", 81, 81, 81, f.IconPic);
    for (int i = 0; i < 4; ++i) indexed("SidePic", i, 41, i == 3 ? 81 : 162, f.SidePic[i]);
    constexpr int kSpotSizes[3] = {245, 163, 81};
    for (int i = 0; i < 3; ++i) indexed("SpotPic", i, kSpotSizes[i], kSpotSizes[i], f.SpotPic[i]);
    single("BttnPic", 270, 135, 27, f.BttnPic);
    single("TitlePic", 240, 120, 240, f.TitlePic);
    return s;
}

// The sprites drawn mask first, frame by frame, with the mask of each.
// (MarshPic shares the single mask MmaskPic among all its frames.)
struct SpritePair {
    Surface* sprite;
    Surface* mask;
};
inline std::vector<SpritePair> SpritePairs(Figure& f) {
    return {{&f.VehiPic, &f.VmskPic},   {&f.RockPic, &f.RmskPic}, {&f.CrashPic, &f.CmaskPic},
            {&f.PlanePic, &f.PmaskPic}, {&f.BombPic, &f.BmskPic}, {&f.FallPic, &f.FmskPic},
            {&f.DemoPic, &f.DmskPic}};
}

// The 16 colours of the pictures, as pixels (0xffRRGGBB), in the Windows order.
constexpr std::array<uint32_t, 16> kFigurePalette = {
    0xFF000000u, 0xFF800000u, 0xFF008000u, 0xFF808000u, 0xFF000080u, 0xFF800080u,
    0xFF008080u, 0xFFC0C0C0u, 0xFF808080u, 0xFFFF0000u, 0xFF00FF00u, 0xFFFFFF00u,
    0xFF0000FFu, 0xFFFF00FFu, 0xFF00FFFFu, 0xFFFFFFFFu};

constexpr bool IsFigureColour(uint32_t pixel) {
    for (uint32_t c : kFigurePalette)
        if ((pixel | kOpaque) == c) return true;
    return false;
}

// The mask of a sprite: white where the sprite is black, black elsewhere.
inline Surface MaskOf(const Surface& sprite) {
    Surface mask(sprite.Width(), sprite.Height());
    for (int y = 0; y < sprite.Height(); ++y)
        for (int x = 0; x < sprite.Width(); ++x)
            mask.Row(y)[x] = (sprite.Row(y)[x] & 0xFFFFFFu) == 0 ? 0xFFFFFFFFu : kOpaque;
    return mask;
}

}  // namespace qarn
