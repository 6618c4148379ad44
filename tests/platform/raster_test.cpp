// raster_test.cpp: block transfers, clipping, stretching, brushes, pens and lines.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../fakes/fake_host.h"
#include "platform/surface.h"

namespace qarn {
namespace {

// A surface from RGB values (0xRRGGBB) row by row.
Surface Make(int w, int h, const std::vector<uint32_t>& rgb) {
    // Values are read in row order: index i goes to column i % w and row i / w, so with w = 3 the
    // fourth value lands at (0, 1); rgb must hold at least w * h values.
    Surface s(w, h);
    for (int i = 0; i < w * h; ++i) s.SetPixel(i % w, i / w, rgb[i]);
    return s;
}

std::vector<uint32_t> Pixels(const Surface& s) {
    // The Width * Height values are copied straight from Bits, in the same row order that Make
    // fills, so a whole surface can be compared with one expected list.
    return std::vector<uint32_t>(s.Bits(), s.Bits() + s.Width() * s.Height());
}

std::vector<uint32_t> Opaque(std::vector<uint32_t> rgb) {
    // Expected results are written as bare RGB; OR-ing kOpaque into each gives the stored form,
    // which 0xFF0FF0F0 below shows carries 0xFF in the top byte.
    for (uint32_t& p : rgb) p |= kOpaque;
    return rgb;
}

Surface Random(int w, int h, std::mt19937& rng) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.SetPixel(x, y, rng());
    return s;
}

// Source pixels that name their own position, never black.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.SetPixel(x, y, uint32_t(x + 1) << 8 | uint32_t(y + 1));
    return s;
}

// Brush COLORREF 0x00F0F00F: red 0x0F, green 0xF0, blue 0xF0.
constexpr COLORREF kBrush = 0x00F0F00Fu;

// Each rop on a 3 x 2 block, with results worked out by hand per channel.
TEST(Raster, BitBltCombinesEveryPixelByItsRop) {
    const Surface src = Make(3, 2, {0xFFFFFF, 0x000000, 0xF0F0F0, 0x0F0F0F, 0xFF0000, 0x123456});
    const Surface start = Make(3, 2, {0x123456, 0x123456, 0x0F0F0F, 0x0F0F0F, 0x00FF00, 0xFFFFFF});
    struct Case {
        uint32_t rop;
        std::vector<uint32_t> want;
    };
    // In the stored pixel, the brush's COLORREF reads as RGB 0x0FF0F0, which MERGECOPY and
    // PATINVERT use. As worked numbers: MERGECOPY on 0x123456 gives 0x123456 & 0x0FF0F0 =
    // 0x023050, PATINVERT on 0x123456 gives 0x123456 ^ 0x0FF0F0 = 0x1DC4A6, and DSTANDNOTSRC on
    // 0xFFFFFF gives 0xFFFFFF & ~0x123456 = 0xEDCBA9.
    const Case cases[] = {
        {SRCCOPY, {0xFFFFFF, 0x000000, 0xF0F0F0, 0x0F0F0F, 0xFF0000, 0x123456}},
        {SRCAND, {0x123456, 0x000000, 0x000000, 0x0F0F0F, 0x000000, 0x123456}},
        {SRCINVERT, {0xEDCBA9, 0x123456, 0xFFFFFF, 0x000000, 0xFFFF00, 0xEDCBA9}},
        {SRCPAINT, {0xFFFFFF, 0x123456, 0xFFFFFF, 0x0F0F0F, 0xFFFF00, 0xFFFFFF}},
        {MERGECOPY, {0x0FF0F0, 0x000000, 0x00F0F0, 0x0F0000, 0x0F0000, 0x023050}},
        {DSTANDNOTSRC, {0x000000, 0x123456, 0x0F0F0F, 0x000000, 0x00FF00, 0xEDCBA9}},
        {PATCOPY, {0x0FF0F0, 0x0FF0F0, 0x0FF0F0, 0x0FF0F0, 0x0FF0F0, 0x0FF0F0}},
        {PATINVERT, {0x1DC4A6, 0x1DC4A6, 0x00FFFF, 0x00FFFF, 0x0F0FF0, 0xF00F0F}},
        {BLACKNESS, {0, 0, 0, 0, 0, 0}},
        {WHITENESS, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const Case& c : cases) {
        // Every rop starts again from a copy of start, so its results never build on an earlier
        // case's.
        Surface dst = start;
        dst.brush = {GdiObject::Kind::Brush, PixelOf(kBrush)};
        EXPECT_TRUE(BitBlt(dst, 0, 0, 3, 2, &src, 0, 0, c.rop));
        EXPECT_EQ(Pixels(dst), Opaque(c.want)) << std::hex << "rop " << c.rop;
    }
}

TEST(Raster, PatBltFillsWithTheBrushAndPatInvertTwiceRestores) {
    const Surface start = Make(3, 2, {0x123456, 0x123456, 0x0F0F0F, 0x0F0F0F, 0x00FF00, 0xFFFFFF});
    Surface dst = start;
    dst.brush = {GdiObject::Kind::Brush, PixelOf(kBrush)};
    EXPECT_TRUE(PatBlt(dst, 0, 0, 3, 2, PATINVERT));
    EXPECT_EQ(Pixels(dst),
              Opaque({0x1DC4A6, 0x1DC4A6, 0x00FFFF, 0x00FFFF, 0x0F0FF0, 0xF00F0F}));
    // XOR with the same brush cancels itself, so a second PATINVERT brings back every pixel of
    // start exactly, alpha bits included.
    EXPECT_TRUE(PatBlt(dst, 0, 0, 3, 2, PATINVERT));
    EXPECT_EQ(dst, start);
    // A 1 x 1 PATCOPY changes only (1, 1); its neighbour (0, 1) keeps the 0x0F0F0F it had.
    EXPECT_TRUE(PatBlt(dst, 1, 1, 1, 1, PATCOPY));
    EXPECT_EQ(dst.Pixel(1, 1), 0xFF0FF0F0u);
    EXPECT_EQ(dst.Pixel(0, 1), 0xFF0F0F0Fu);
}

TEST(Raster, UnsupportedRopsAndMissingSourcesAreRefused) {
    const Surface src(2, 2, 0xFFFFFF);
    Surface dst(2, 2, 0x123456);
    const Surface before = dst;
    EXPECT_FALSE(BitBlt(dst, 0, 0, 2, 2, &src, 0, 0, 0x00550009));  // DSTINVERT: not offered
    // A rop that reads the source is refused when the source is null.
    EXPECT_FALSE(BitBlt(dst, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    // PatBlt refuses a rop that needs a source.
    EXPECT_FALSE(PatBlt(dst, 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(StretchBlt(dst, 0, 0, 2, 2, src, 0, 0, 1, 1, 0x12345678));
    // None of the refused calls may touch the destination.
    EXPECT_EQ(dst, before);
    // A pattern-only rop is accepted through BitBlt even with no source.
    EXPECT_TRUE(BitBlt(dst, 0, 0, 2, 2, nullptr, 0, 0, PATCOPY));  // needs no source
}

// Clipping against both surfaces: the painted rectangle of a 5 x 4 black
// destination and where its pixels come from in a 4 x 3 numbered source.
TEST(Raster, BitBltClipsToBothSurfacesConsistently) {
    const Surface src = Numbered(4, 3);
    struct Case {
        const char* name;
        int x, y, w, h, sx, sy;
        int left, top, right, bottom;  // painted rectangle, right and bottom exclusive
    };
    // As a worked case, "source at negative position" reads source columns -1..1 and rows -1..0.
    // Only columns 0..1 and row 0 exist, so the painted pixels are x 2..3 on row 2. In "extreme
    // arguments", x + w is exactly 1, so only column 0 is painted. In "far past the end", the
    // far-edge sums go beyond int range and nothing is expected to be painted.
    const Case cases[] = {
        {"inside", 1, 1, 2, 2, 0, 0, 1, 1, 3, 3},
        {"source past right and bottom", 0, 0, 4, 3, 2, 1, 0, 0, 2, 2},
        {"source at negative position", 1, 1, 3, 2, -1, -1, 2, 2, 4, 3},
        {"destination past right and bottom", 3, 2, 4, 3, 0, 0, 3, 2, 5, 4},
        {"destination at negative position", -2, -1, 4, 3, 0, 0, 0, 0, 2, 2},
        {"block larger than both", -3, -3, 100, 100, -2, -1, 0, 0, 3, 1},
        {"extreme arguments", -2147483646, 0, INT_MAX, 1, -2147483646, 0, 0, 0, 1, 1},
        {"far past the end", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0, 0, 0, 0, 0},
        {"destination just outside", 5, 0, 3, 3, 0, 0, 0, 0, 0, 0},
        {"source just outside", 0, 0, 3, 3, 4, 0, 0, 0, 0, 0},
        {"zero width", 0, 0, 0, 2, 0, 0, 0, 0, 0, 0},
        {"negative width", 2, 0, -2, 2, 0, 0, 0, 0, 0, 0},
        {"negative height", 0, 2, 2, -2, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Surface dst(5, 4, 0);
        // Blocks that are wholly clipped, empty or negative still report success.
        EXPECT_TRUE(BitBlt(dst, c.x, c.y, c.w, c.h, &src, c.sx, c.sy, SRCCOPY)) << c.name;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                const bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                // Pixels outside the painted rectangle must keep the black that Surface(5, 4, 0)
                // stores, which is kOpaque; pixels inside map back to source position (x + sx -
                // x0, y + sy - y0).
                const uint32_t want = in ? src.Pixel(x + c.sx - c.x, y + c.sy - c.y) : kOpaque;
                EXPECT_EQ(dst.Pixel(x, y), want) << c.name << " at " << x << "," << y;
            }
    }
}

// Random blocks of every small width against a pixel-by-pixel model, so the
// row loops' tails and every clip edge are met.
TEST(Raster, RandomBlocksMatchAPixelByPixelModel) {
    std::mt19937 rng(7);
    // Sizes start at -3, so empty and negative blocks occur. Positions reach past both surfaces on
    // every side.
    std::uniform_int_distribution<int> pos(-12, 20), size(-3, 20);
    const Surface src = Random(13, 9, rng);
    for (int round = 0; round < 400; ++round) {
        Surface dst = Random(17, 11, rng);
        // MERGECOPY ANDs the source with this random brush, forced opaque.
        dst.brush.pixel = rng() | kOpaque;
        const Surface before = dst;
        const int x = pos(rng), y = pos(rng), w = size(rng), h = size(rng);
        const int sx = pos(rng), sy = pos(rng);
        // Odd rounds use MERGECOPY and even rounds use SRCINVERT.
        const bool merge = round % 2;
        BitBlt(dst, x, y, w, h, &src, sx, sy, merge ? MERGECOPY : SRCINVERT);
        for (int j = 0; j < dst.Height(); ++j)
            for (int i = 0; i < dst.Width(); ++i) {
                // (u, v) is the source pixel that destination pixel (i, j) would read.
                const int u = i - x + sx, v = j - y + sy;
                // A pixel changes only when it lies inside the block and its source position lies
                // inside the source; a block with w or h of zero or less contains nothing.
                const bool hit = i >= x && i < x + w && j >= y && j < y + h && u >= 0 &&
                                 u < src.Width() && v >= 0 && v < src.Height();
                uint32_t want = before.Pixel(i, j);
                // The model ORs kOpaque in after the operation, because XOR-ing two opaque pixels
                // would otherwise clear the top byte.
                if (hit) want = (merge ? src.Pixel(u, v) & dst.brush.pixel
                                       : src.Pixel(u, v) ^ want) | kOpaque;
                // ASSERT ends the test at the first mismatch, rather than reporting every later
                // pixel as well.
                ASSERT_EQ(dst.Pixel(i, j), want) << "round " << round;
            }
    }
}

// A surface copied onto itself gives what a copy from a snapshot gives, for
// shifts in every direction and partly off the surface.
TEST(Raster, OverlappingTransfersWithinOneSurfaceReadTheOriginal) {
    std::mt19937 rng(3);
    const Surface original = Random(9, 7, rng);
    const int shifts[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-2, -1}, {0, 0}, {5, 4}};
    for (uint32_t rop : {SRCCOPY, SRCINVERT, SRCPAINT}) {
        for (const auto& d : shifts) {
            Surface self = original, expected = original;
            // expected is copied from the untouched original. self is both source and destination,
            // so the copy must read every source pixel before it overwrites it, whichever way the
            // block moves. The {5, 4} shift pushes the block past the 9 x 7 edge, and {0, 0}
            // overlaps it exactly.
            BitBlt(expected, 2 + d[0], 2 + d[1], 5, 4, &original, 2, 2, rop);
            BitBlt(self, 2 + d[0], 2 + d[1], 5, 4, &self, 2, 2, rop);
            EXPECT_EQ(self, expected) << std::hex << rop << std::dec << " by " << d[0] << ","
                                      << d[1];
        }
    }
}

// The sprite cycle: save the covered square, mask with SRCAND, image with
// SRCINVERT, then put the saved square back: the background returns exactly,
// also when the sprite hangs off any edge.
TEST(Raster, MaskedSpriteShowsAndRestoresTheBackground) {
    constexpr int kSide = 7;
    std::mt19937 rng(11);
    Surface image(kSide, kSide, 0), mask(kSide, kSide, 0xFFFFFF);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if ((x - 3) * (x - 3) + (y - 3) * (y - 3) <= 9) {
                image.SetPixel(x, y, rng());
                mask.SetPixel(x, y, 0);
            }
    // Positions start at -kSide, so the sprite can hang off any edge of the 20 x 15 board or lie
    // wholly outside it.
    std::uniform_int_distribution<int> px(-kSide, 20), py(-kSide, 15);
    for (int round = 0; round < 300; ++round) {
        const Surface background = Random(20, 15, rng);
        Surface board = background;
        Surface save(kSide, kSide);
        const int x = px(rng), y = py(rng);
        // The covered square is saved before drawing. It is clipped the same way as the later
        // draws, so only pixels that will change are saved.
        BitBlt(save, 0, 0, kSide, kSide, &board, x, y, SRCCOPY);
        // SRCAND with the mask blacks out the disc and keeps the background under the white mask.
        // SRCINVERT then XORs the image into the black disc and XORs zero elsewhere.
        BitBlt(board, x, y, kSide, kSide, &mask, 0, 0, SRCAND);
        BitBlt(board, x, y, kSide, kSide, &image, 0, 0, SRCINVERT);
        for (int j = 0; j < board.Height(); ++j)
            for (int i = 0; i < board.Width(); ++i) {
                // A mask pixel stored as kOpaque (black) marks the disc, where the image must
                // show.
                const bool opaque = mask.Pixel(i - x, j - y) == kOpaque;
                const uint32_t want = opaque ? image.Pixel(i - x, j - y) : background.Pixel(i, j);
                ASSERT_EQ(board.Pixel(i, j), want) << "round " << round;
            }
        // Copying the saved square back to the same position restores exactly the pixels the
        // sprite changed.
        BitBlt(board, x, y, kSide, kSide, &save, 0, 0, SRCCOPY);
        ASSERT_EQ(board, background) << "round " << round << " at " << x << "," << y;
    }
}

// The editor's icons: frame 1 of a two-frame cell strip shrunk to 27 x 27,
// each pixel the rounded mean of its 3 x 3 block, channel by channel.
TEST(Raster, StretchBltShrinksByAveragingEachBlock) {
    std::mt19937 rng(5);
    const Surface strip = Random(162, 81, rng);
    Surface icon(27, 27);
    // 81 source pixels to 27 destination pixels is a factor of 3, so each icon pixel comes from a
    // 3 x 3 block of frame 1, which starts at x = 81.
    EXPECT_TRUE(StretchBlt(icon, 0, 0, 27, 27, strip, 81, 0, 81, 81, SRCCOPY));
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 27; ++x) {
            uint32_t want = kOpaque;
            for (int shift : {16, 8, 0}) {
                int sum = 0;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i)
                        sum += (strip.Pixel(81 + 3 * x + i, 3 * y + j) >> shift) & 0xFF;
                // lround rounds halves away from zero: a channel sum of 13 gives 1.44, so 1, and a
                // sum of 14 gives 1.56, so 2.
                want |= uint32_t(std::lround(sum / 9.0)) << shift;
            }
            ASSERT_EQ(icon.Pixel(x, y), want) << x << "," << y;
        }
}

TEST(Raster, StretchBltEnlargesByRepeatingAndAppliesTheRop) {
    const Surface src = Make(2, 2, {0x000001, 0x000002, 0x000003, 0x000004});
    Surface dst(7, 4, 0x100000);
    // Each source column covers 3 destination columns and each source row covers 2 rows. Column 6
    // of the 7-wide destination lies outside the block and keeps 0x100000, and XOR with 0x100000
    // turns source value N into 0x10000N.
    EXPECT_TRUE(StretchBlt(dst, 0, 0, 6, 4, src, 0, 0, 2, 2, SRCINVERT));
    EXPECT_EQ(Pixels(dst), Opaque({0x100001, 0x100001, 0x100001, 0x100002, 0x100002, 0x100002,
                                   0x100000, 0x100001, 0x100001, 0x100001, 0x100002, 0x100002,
                                   0x100002, 0x100000, 0x100003, 0x100003, 0x100003, 0x100004,
                                   0x100004, 0x100004, 0x100000, 0x100003, 0x100003, 0x100003,
                                   0x100004, 0x100004, 0x100004, 0x100000}));
}

// Shrinking 81 to 40 (uneven blocks) keeps a flat picture flat and paints
// exactly the 40 x 40 square.
TEST(Raster, StretchBltToAnUnevenSizeCoversExactlyItsSquare) {
    const Surface cell(81, 81, 0x3366CC);
    Surface dst(42, 42, 0);
    // 81 does not divide evenly by 40, so the blocks are 2 or 3 pixels wide. A flat colour still
    // averages to itself, and only x and y from 1 to 40 may be painted; the border at 0 and 41
    // stays black.
    StretchBlt(dst, 1, 1, 40, 40, cell, 0, 0, 81, 81, SRCCOPY);
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 42; ++x) {
            const bool in = x >= 1 && x <= 40 && y >= 1 && y <= 40;
            ASSERT_EQ(dst.Pixel(x, y), in ? 0xFF3366CCu : kOpaque) << x << "," << y;
        }
}

// A stretch hanging off the destination paints the same pixels as on a
// surface large enough for all of it; a source wholly outside paints nothing;
// a surface stretched onto itself reads the original.
TEST(Raster, StretchBltClipsAndMayReadItsOwnSurface) {
    std::mt19937 rng(9);
    const Surface src = Random(81, 81, rng);
    // One pair shrinks the picture and the other enlarges it unevenly. The small surface's block
    // starts at -5, -4 and the big one's at 30, 30, so small pixel (x, y) corresponds to big pixel
    // (x + 35, y + 34).
    for (auto [w, h] : {std::pair{27, 27}, std::pair{162, 120}}) {
        Surface big(200, 200, 0), small(20, 20, 0);
        StretchBlt(big, 30, 30, w, h, src, 0, 0, 81, 81, SRCCOPY);
        StretchBlt(small, -5, -4, w, h, src, 0, 0, 81, 81, SRCCOPY);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(small.Pixel(x, y), big.Pixel(x + 35, y + 34)) << w << " " << x << "," << y;
    }
    Surface dst(30, 30, 0);
    // A source rectangle that lies wholly at negative x paints nothing at all.
    StretchBlt(dst, 0, 0, 27, 27, src, -81, 0, 81, 81, SRCCOPY);
    EXPECT_EQ(dst, Surface(30, 30, 0));

    Surface self = src, expected = src;
    StretchBlt(expected, 10, 10, 27, 27, src, 0, 0, 81, 81, SRCCOPY);
    // The surface is stretched onto an overlapping area of itself and must match the copy made
    // from the untouched src.
    StretchBlt(self, 10, 10, 27, 27, self, 0, 0, 81, 81, SRCCOPY);
    EXPECT_EQ(self, expected);
}

// PatBlt with negative extents fills x + w .. x - 1 (the selection band drawn
// leftwards or upwards); '#' marks the pixels filled.
TEST(Raster, PatBltNormalisesNegativeExtents) {
    struct Case {
        int x, y, w, h;
        std::vector<std::string> want;
    };
    // As worked cases, {3, 2, -2, -1} fills x 1..2 on row 1. {1, 3, -5, -5} covers x -4..0 and y
    // -2..2, which clips to column 0 on rows 0..2. A zero width fills nothing.
    const Case cases[] = {
        {1, 0, 2, 1, {".##..", ".....", "....."}},
        {3, 2, -2, -1, {".....", ".##..", "....."}},
        {4, 0, -3, 3, {".###.", ".###.", ".###."}},
        {1, 3, -5, -5, {"#....", "#....", "#...."}},
        {0, 0, 0, -2, {".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        Surface dst(5, 3, 0);
        // A brush of 0xFFFFFFFF makes each filled pixel easy to tell from the black background.
        dst.brush.pixel = 0xFFFFFFFF;
        PatBlt(dst, c.x, c.y, c.w, c.h, PATCOPY);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(dst.Pixel(x, y) == 0xFFFFFFFF, c.want[y][x] == '#')
                    << c.x << "," << c.y << " " << c.w << "x" << c.h << " at " << x << "," << y;
    }
}

// Polylines from MoveToEx and LineTo: each segment stops short of its end
// point, the next one starts there, and the pen ends on the last point.
TEST(Raster, LineToPaintsUpToButNotItsEndPoint) {
    struct Case {
        std::vector<std::pair<int, int>> points;
        std::vector<std::string> want;
    };
    // As a worked case, {0, 0} to {5, 2} paints (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2) but not
    // the end point (5, 2). A zero-length line paints nothing. Endpoints a hundred million pixels
    // off the surface still draw row 3 across its whole width.
    const Case cases[] = {
        {{{0, 1}, {4, 1}}, {"......", "####..", "......", "......"}},
        {{{4, 2}, {0, 2}}, {"......", "......", ".####.", "......"}},
        {{{2, 0}, {2, 3}}, {"..#...", "..#...", "..#...", "......"}},
        {{{0, 0}, {3, 3}}, {"#.....", ".#....", "..#...", "......"}},
        {{{0, 0}, {5, 2}}, {"##....", "..##..", "....#.", "......"}},
        {{{1, 0}, {2, 3}}, {".#....", ".#....", "..#...", "......"}},
        {{{2, 2}, {2, 2}}, {"......", "......", "......", "......"}},
        {{{1, 3}, {1, 0}, {4, 0}}, {".###..", ".#....", ".#....", ".#...."}},
        {{{-100000000, 3}, {100000000, 3}}, {"......", "......", "......", "######"}},
    };
    for (const Case& c : cases) {
        Surface dc(6, 4, 0);
        dc.pen.pixel = 0xFFFFFF00;
        EXPECT_TRUE(MoveToEx(dc, c.points[0].first, c.points[0].second));
        for (size_t i = 1; i < c.points.size(); ++i)
            EXPECT_TRUE(LineTo(dc, c.points[i].first, c.points[i].second));
        // After the last LineTo the pen stands on the last point.
        EXPECT_EQ(dc.penX, c.points.back().first);
        EXPECT_EQ(dc.penY, c.points.back().second);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(dc.Pixel(x, y) == 0xFFFFFF00, c.want[y][x] == '#')
                    << c.points[0].first << "," << c.points[0].second << " at " << x << "," << y;
    }
}

// Lines hanging off the surface paint what the same line paints on a larger
// surface, so the walk enters and leaves the surface on the right pixels.
TEST(Raster, LinesClipToTheSurface) {
    std::mt19937 rng(13);
    // Endpoints lie from -20 to 30. Shifted by 25 they become 5 to 55, which lies wholly inside
    // the 80 x 80 surface, so the big surface draws every line unclipped.
    std::uniform_int_distribution<int> coord(-20, 30);
    for (int round = 0; round < 500; ++round) {
        const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        Surface small(10, 8, 0), big(80, 80, 0);
        small.pen.pixel = big.pen.pixel = 0xFFFFFFFF;
        MoveToEx(small, x0, y0);
        LineTo(small, x1, y1);
        MoveToEx(big, x0 + 25, y0 + 25);
        LineTo(big, x1 + 25, y1 + 25);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(small.Pixel(x, y), big.Pixel(x + 25, y + 25))
                    << x0 << "," << y0 << " to " << x1 << "," << y1 << " at " << x << "," << y;
    }
}

TEST(Raster, LineToRefusesCoordinatesBeyondTheDeviceRange) {
    Surface dc(4, 4, 0);
    dc.pen.pixel = 0xFFFFFFFF;
    MoveToEx(dc, 0, 1);
    // A refused LineTo paints nothing and leaves the pen at the x of the last MoveToEx.
    EXPECT_FALSE(LineTo(dc, INT_MAX, 1));
    EXPECT_EQ(dc, Surface(4, 4, 0));
    EXPECT_EQ(dc.penX, 0);
    // MoveToEx to INT_MIN is not checked here; the LineTo that follows from it is refused.
    MoveToEx(dc, INT_MIN, INT_MIN);
    EXPECT_FALSE(LineTo(dc, 2, 2));
    EXPECT_EQ(dc, Surface(4, 4, 0));
}

TEST(Raster, SelectObjectSwapsBrushAndPenSeparately) {
    test::FakeHost host;
    Surface dc(2, 1, 0);
    const GdiObject defaultBrush = dc.brush, defaultPen = dc.pen;
    const GdiObject red = CreateSolidBrush(host, 0x000000FF);
    const GdiObject pen = CreatePen(host, 1, 0x00FF0000);
    // SelectObject returns the object of the same kind that was selected before, so brushes and
    // pens are swapped independently.
    const GdiObject oldBrush = SelectObject(host, dc, red);
    EXPECT_EQ(oldBrush.kind, GdiObject::Kind::Brush);
    EXPECT_EQ(oldBrush.pixel, defaultBrush.pixel);
    const GdiObject oldPen = SelectObject(host, dc, pen);
    EXPECT_EQ(oldPen.kind, GdiObject::Kind::Pen);
    EXPECT_EQ(oldPen.pixel, defaultPen.pixel);
    PatBlt(dc, 0, 0, 1, 1, PATCOPY);
    MoveToEx(dc, 1, 0);
    // The line from (1, 0) to (2, 0) paints only (1, 0), since its end point is excluded; (0, 0)
    // gets the brush.
    LineTo(dc, 2, 0);
    // COLORREF 0x000000FF, red, is stored as 0xFFFF0000, and 0x00FF0000, blue, as 0xFF0000FF.
    EXPECT_EQ(Pixels(dc), (std::vector<uint32_t>{0xFFFF0000, 0xFF0000FF}));  // COLORREF is BGR
    EXPECT_EQ(SelectObject(host, dc, oldBrush).pixel, red.pixel);
    EXPECT_FALSE(SelectObject(host, dc, GdiObject{}));  // the zero object selects nothing
    EXPECT_EQ(dc.brush.pixel, defaultBrush.pixel);
    // Deleting an object that was created succeeds; deleting the zero object does not.
    EXPECT_TRUE(DeleteObject(host, red));
    EXPECT_FALSE(DeleteObject(host, GdiObject{}));
}

// The host can make each drawing-object call fail on its own; the others go on.
TEST(Raster, EachDrawingObjectCallFailsWhenTheHostSaysSo) {
    const std::pair<GdiCall, std::function<bool(Host&, Surface&)>> calls[] = {
        {GdiCall::CreateSolidBrush,
         [](Host& h, Surface&) { return bool(CreateSolidBrush(h, 0x123456)); }},
        {GdiCall::CreatePen, [](Host& h, Surface&) { return bool(CreatePen(h, 1, 0x123456)); }},
        {GdiCall::SelectObject,
         [](Host& h, Surface& dc) {
             return bool(SelectObject(h, dc, {GdiObject::Kind::Brush, 0xFF123456}));
         }},
        {GdiCall::DeleteObject,
         [](Host& h, Surface&) { return DeleteObject(h, {GdiObject::Kind::Pen, kOpaque}); }},
    };
    // For each call in turn, a fresh host is made to fail only that one, and every call is run
    // against it on a fresh 1 x 1 surface.
    for (const auto& [failing, unused] : calls) {
        test::FakeHost host;
        host.failingGdi = {failing};
        for (const auto& [call, run] : calls) {
            Surface dc(1, 1);
            // Only the call the host fails returns false.
            EXPECT_EQ(run(host, dc), call != failing)
                << int(call) << " with " << int(failing) << " failing";
            if (call == GdiCall::SelectObject && call == failing) {
                EXPECT_EQ(dc.brush.pixel, 0xFFFFFFFFu);  // the failed selection changed nothing
            }
        }
    }
}

}  // namespace
}  // namespace qarn
