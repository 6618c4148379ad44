// night_view_test.cpp: the night view pixel by pixel: the darkened board, the
// light spots of the vehicle and the plane, their erasing, the headings'
// table and the brush rule, on a tiny board and on the largest one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/engine/board.h"
#include "game/engine/night.h"
#include "game/engine/night_fade.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

constexpr uint32_t kNightBlank = 0xFF202020u;  // the blank box on the night view
constexpr uint32_t kRgb = 0x00FFFFFFu;

// A colour for every pixel, differing from its neighbours in every channel.
uint32_t Noise(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return kOpaque | (h & kRgb);
}

// The grey of a brightness level as a pixel mask.
uint32_t Grey(int level) {
    const uint32_t c = static_cast<uint32_t>(std::min(level * 16, 255));
    return kOpaque | c << 16 | c << 8 | c;
}

struct BoardSize {
    const char* name;
    int16_t cols, rows;
};
// Two boxes square, smaller than the largest spot, and the largest board.
const BoardSize kBoards[] = {{"tiny", 2, 2}, {"largest", 18, 13}};

class NightView : public EngineFixture {
protected:
    NightView() { MakeBoard(8, 6); }

    // A night board of noise with the blank box in its bottom-right corner.
    void MakeBoard(int16_t cols, int16_t rows) {
        SetBoardSize(cols, rows);
        Surface& base = g.pics.BasePic;
        for (int y = 0; y < base.Height(); ++y)
            for (int x = 0; x < base.Width(); ++x) base.SetPixel(x, y, Noise(x, y));
        g.hz.NightMode = 1;
        g.hz.LightLevel = 2;
        g.board.BlankX = static_cast<int16_t>(cols - 1);
        g.board.BlankY = static_cast<int16_t>(rows - 1);
        PaintBlank(g, BoxLeft(cols - 1), BoxTop(rows - 1));
    }
    void PlaceVehicle(int x, int y, uint8_t heading) {
        g.veh.VehiX = static_cast<int16_t>(x);
        g.veh.VehiY = static_cast<int16_t>(y);
        g.veh.VehiAgl = heading;
    }
    void PlacePlane(int x, int y) {
        g.hz.PlaneMode = 1;
        g.hz.PlaneX = static_cast<int16_t>(x);
        g.hz.PlaneY = static_cast<int16_t>(y);
    }
    void Darken(int16_t level) {
        g.hz.PaleLevel = level;
        DarkenBoard(g);
    }
    int Half() const { return g.fig.SpotPic[g.hz.LightLevel].Width() / 2; }
    bool InBlank(int x, int y) const {
        const int l = BoxLeft(g.board.BlankX), t = BoxTop(g.board.BlankY);
        return x >= l && x < l + 81 && y >= t && y < t + 81;
    }
    // Inside the disc of a spot whose square's top-left is (left, top).
    bool InDisc(int x, int y, int left, int top) const {
        return (g.fig.SpotPic[g.hz.LightLevel].Pixel(x - left, y - top) & kRgb) != 0;
    }
    bool InVehicleDisc(int x, int y) const { return InDisc(x, y, g.hz.LightX, g.hz.LightY); }
    bool InPlaneDisc(int x, int y) const {
        return g.hz.PlaneMode != 0 &&
               InDisc(x, y, g.hz.PlaneX + 20 - Half(), g.hz.PlaneY + 20 - Half());
    }
    // A picture of the night view's size with want(x, y) at every pixel.
    Surface Expected(const std::function<uint32_t(int, int)>& want) const {
        Surface s(g.pics.DarkPic.Width(), g.pics.DarkPic.Height());
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = want(x, y);
        return s;
    }
    // The night view is `want`; else how many pixels differ, and the first.
    ::testing::AssertionResult ViewIs(const Surface& want) const {
        const Surface& dark = g.pics.DarkPic;
        if (dark == want) return ::testing::AssertionSuccess();
        int n = 0;
        std::string first;
        for (int y = 0; y < dark.Height(); ++y)
            for (int x = 0; x < dark.Width(); ++x) {
                if (dark.Pixel(x, y) == want.Pixel(x, y)) continue;
                if (n++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                            std::to_string(dark.Pixel(x, y)) + ", want " +
                            std::to_string(want.Pixel(x, y));
            }
        return ::testing::AssertionFailure() << n << " pixels differ, first " << first;
    }
};

TEST_F(NightView, PaleColorIsSixteenTimesTheLevelInEachChannelAtMost255) {
    const std::pair<int16_t, uint32_t> cases[] = {{0, 0x000000},  {1, 0x101010},
                                                  {8, 0x808080},  {15, 0xF0F0F0},
                                                  {16, 0xFFFFFF}, {17, 0xFFFFFF}};
    for (const auto& [level, colour] : cases) {
        g.hz.PaleLevel = level;
        EXPECT_EQ(GetPaleColor(g), colour) << level;
        EXPECT_EQ(g.hz.PaleColor, colour) << level;
    }
}

// Each channel of the board masked with the grey: 16 is the board itself,
// 0 black, levels between keep the grey's bits of every channel.
TEST_F(NightView, DarkenedBoardIsTheBoardMaskedWithTheGrey) {
    for (const BoardSize& b : kBoards) {
        MakeBoard(b.cols, b.rows);
        for (int16_t level : {16, 0, 5, 12}) {
            SCOPED_TRACE(std::string(b.name) + " level " + std::to_string(level));
            g.pics.DarkPic.Fill(0xFF123456u);
            const GdiObject brush = g.pics.DarkPic.brush;
            Darken(level);
            const auto want = [&](int x, int y) { return BasePixel(x, y) & Grey(level); };
            EXPECT_TRUE(ViewIs(Expected(want)));
            EXPECT_EQ(g.pics.DarkPic.brush.pixel, brush.pixel) << "the brush is selected back";
        }
    }
}

// The night view as the player sees it after a step's DrawLight: at full
// brightness the board itself but the blank box; at brightness 0 black but
// the lit discs and the blank box.
TEST_F(NightView, FullBrightnessShowsTheBoardAndZeroOnlyTheLightsAndTheBlankBox) {
    for (const BoardSize& b : kBoards) {
        MakeBoard(b.cols, b.rows);
        for (int16_t level : {16, 0}) {
            SCOPED_TRACE(std::string(b.name) + " level " + std::to_string(level));
            PlaceVehicle(BoxLeft(0) + 30, BoxTop(0) + 30, 2);
            PlacePlane(BoxLeft(1) - 10, BoxTop(1) - 10);
            Darken(level);
            DrawLight(g);
            // In the order of drawing: the blank box over the darkened board,
            // the vehicle's light OR-ed, the plane's cut out (unless black)
            // and OR-ed.
            const auto want = [&](int x, int y) {
                const uint32_t base = BasePixel(x, y);
                uint32_t v = InBlank(x, y) ? kNightBlank : level == 16 ? base : kOpaque;
                if (InVehicleDisc(x, y)) v |= base;
                if (InPlaneDisc(x, y)) v = (level != 0 ? kOpaque : v) | base;
                return v;
            };
            EXPECT_TRUE(ViewIs(Expected(want)));
        }
    }
}

// The spot's centre lies half its width ahead of the vehicle's centre, the
// offset rounded as floor(b x cos + 0.5).
TEST_F(NightView, SpotLiesHalfItsWidthAheadOfTheVehicle) {
    struct Case {
        int16_t lightLevel;
        uint8_t heading;
        int dx, dy;  // the spot's centre from the vehicle's centre
    };
    const Case cases[] = {
        {0, 0, 122, 0},  {0, 4, 0, 122},  {0, 2, 86, 86},   {0, 1, 113, 47},
        {0, 5, -47, 113}, {0, 8, -122, 0}, {0, 12, 0, -122},
        {1, 0, 81, 0},   {1, 4, 0, 81},   {1, 2, 57, 57},   {1, 1, 75, 31},  {1, 5, -31, 75},
        {2, 0, 40, 0},   {2, 4, 0, 40},   {2, 2, 28, 28},   {2, 1, 37, 15},  {2, 5, -15, 37},
    };
    MakeBoard(18, 13);
    Darken(0);
    for (const Case& c : cases) {
        SCOPED_TRACE("light level " + std::to_string(c.lightLevel) + " heading " +
                     std::to_string(c.heading));
        g.hz.LightLevel = c.lightLevel;
        const int cx = 700, cy = 500;  // the vehicle's centre
        PlaceVehicle(cx - 10, cy - 10, c.heading);
        DrawLight(g);
        const int b = Half();
        EXPECT_EQ(g.hz.LightX, cx + c.dx - b);
        EXPECT_EQ(g.hz.LightY, cy + c.dy - b);
        // Lit at the spot's centre and at the disc's right edge, dark beyond it.
        EXPECT_EQ(g.pics.DarkPic.Pixel(cx + c.dx, cy + c.dy), BasePixel(cx + c.dx, cy + c.dy));
        const int ex = cx + c.dx + b, ey = cy + c.dy;
        EXPECT_EQ(g.pics.DarkPic.Pixel(ex, ey), BasePixel(ex, ey));
        EXPECT_EQ(g.pics.DarkPic.Pixel(ex + 1, ey), kOpaque);
        EraseLight(g);
    }
}

// Over a brighter night view the plane's disc is cut out before the board is
// OR-ed in, so it shows the board as it is; over black it is only OR-ed.
TEST_F(NightView, PlaneSpotIsClearedBeforeItIsOredUnlessTheBoardIsBlack) {
    for (int16_t level : {8, 0}) {
        SCOPED_TRACE(level);
        PlaceVehicle(BoxLeft(6), BoxTop(4), 0);
        PlacePlane(BoxLeft(1), BoxTop(1));
        Darken(level);
        const uint32_t fill = 0xFF00C000u;  // what the view held under the plane
        g.pics.DarkPic.Fill(fill);
        DrawLight(g);
        const int cx = g.hz.PlaneX + 20, cy = g.hz.PlaneY + 20;  // the sprite's centre
        const uint32_t centre = BasePixel(cx, cy);
        EXPECT_EQ(g.pics.DarkPic.Pixel(cx, cy), level == 0 ? (centre | fill) : centre);
        // The spot square's corner lies outside the disc.
        EXPECT_EQ(g.pics.DarkPic.Pixel(cx - Half(), cy - Half()), fill);
    }
}

// EraseLight puts back, from the board, every square DrawLight lit, also
// where the spots reach over the picture's edges.
TEST_F(NightView, EraseLightGivesBackTheDarkenedBoard) {
    struct Place {
        const char* name;
        int vx, vy;
        uint8_t heading;
        bool plane;
    };
    const Place places[] = {{"middle", 300, 200, 3, true},
                            {"left edge, heading west", 5, 100, 8, false},
                            {"top left, plane beyond the corner", 30, 5, 12, true}};
    for (const BoardSize& b : kBoards) {
        MakeBoard(b.cols, b.rows);
        for (const Place& p : places)
            for (int16_t level : {0, 7, 16})
                for (int16_t light : {0, 2}) {
                    SCOPED_TRACE(std::string(b.name) + ", " + p.name + ", level " +
                                 std::to_string(level) + ", light " + std::to_string(light));
                    g.hz.LightLevel = light;
                    PlaceVehicle(p.vx, p.vy, p.heading);
                    g.hz.PlaneMode = 0;
                    if (p.plane) PlacePlane(-30, -25);
                    Darken(level);
                    Surface want = g.pics.DarkPic;
                    DrawLight(g);
                    EraseLight(g);
                    // DrawLight paints the blank box, and that stays.
                    const int bl = BoxLeft(g.board.BlankX), bt = BoxTop(g.board.BlankY);
                    BitBlt(want, bl, bt, 81, 81, &g.pics.DarkPic, bl, bt, SRCCOPY);
                    EXPECT_TRUE(ViewIs(want));
                }
    }
}

TEST_F(NightView, HeadingTableHoldsCosineAndSineOfEach22AndAHalfDegrees) {
    const double step = std::acos(-1.0) / 8;
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(g.tab.DirCos[k], std::cos(k * step), 1e-13) << k;
        EXPECT_NEAR(g.tab.DirSin[k], std::sin(k * step), 1e-13) << k;
    }
    SetDirEntry(g, 16, 5.0, 5.0);  // no such heading: nothing is written
    SetDirEntry(g, -1, 5.0, 5.0);
    EXPECT_EQ(g.tab.DirCos[0], 1.0);
    EXPECT_EQ(g.tab.DirSin[15], -0.3826834323651);
}

// A light level beyond the three spots takes the nearest one.
TEST_F(NightView, LightLevelOutsideTheSpotsTakesTheNearest) {
    Darken(0);
    PlaceVehicle(300, 200, 0);
    for (const auto& [level, b] : {std::pair{-3, 122}, std::pair{7, 40}}) {
        g.hz.LightLevel = static_cast<int16_t>(level);
        DrawLight(g);
        EXPECT_EQ(g.hz.LightX, 300 + 10 - b + b) << level;
        EXPECT_EQ(g.hz.LightY, 200 + 10 - b) << level;
    }
}

// The board's fade on the start and goal paths, rounded halves to even; a
// path that leaves nothing to divide by keeps the brightness as it is.
TEST_F(NightView, PathFadeRoundsHalvesToEvenAndSkipsEmptyPaths) {
    AddStandardPaths();
    struct Case {
        int16_t path, mid, len, dot, level;
    };
    const Case cases[] = {
        {kHookPath, 32, 81, 1, 0},  {kHookPath, 32, 81, 3, 2},   {kHookPath, 32, 81, 5, 2},
        {kHookPath, 32, 64, 32, 16}, {kHookPath, 32, 64, 61, 2}, {kGoalPath, 40, 64, 2, 0},
        {kGoalPath, 40, 64, 6, 2},  {kGoalPath, 40, 64, 10, 2},  {kHookPath, 0, 81, 50, 5},
        {kGoalPath, 40, 0, 3, 5},   {kStraight, 40, 81, 3, 5},
    };
    for (const Case& c : cases) {
        g.cat.PathDim[c.path].PathMid = c.mid;
        g.cat.PathDim[c.path].PathLen = c.len;
        g.veh.CurPathId = c.path;
        g.veh.CurRunDot = c.dot;
        g.hz.PaleLevel = 5;
        FadeOnBoard(g);
        EXPECT_EQ(g.hz.PaleLevel, c.level) << "path " << c.path << " dot " << c.dot;
    }
}

TEST_F(NightView, EachFailingBrushCallIsFatalWithItsCode) {
    const std::pair<GdiCall, const char*> calls[] = {
        {GdiCall::CreateSolidBrush, "CreateSolidBrush エラー "},
        {GdiCall::SelectObject, "SelectObject エラー "},
        {GdiCall::DeleteObject, "DeleteObject エラー "},
    };
    struct Work {
        const char* name;
        int16_t level;
        int16_t mode;
        std::function<void(Game&)> run;
    };
    const Work works[] = {
        {"DarkenBoard", 8, ModeRunning, DarkenBoard},
        {"DrawLight", 8, ModeRunning, DrawLight},
        {"DrawLight at 0", 0, ModeRunning, DrawLight},
        {"EraseLight", 8, ModeRunning, EraseLight},
        {"EraseLight at 0", 0, ModeRunning, EraseLight},
        {"slide on the board", 0, ModeRunning, [](Game& g) { RenewSlidBox(g, 41, 10); }},
        {"slide on a track", 8, ModeOpening, [](Game& g) { RenewSlidBox(g, 41, 10); }},
    };
    for (const Work& w : works)
        for (const auto& [call, text] : calls) {
            SCOPED_TRACE(std::string(w.name) + ": " + text);
            g.hz.PaleLevel = w.level;
            g.st.GameMode = w.mode;
            host.failingGdi = {call};
            EXPECT_THROW(w.run(g), ProgramExited);
            ASSERT_FALSE(host.messages.empty());
            EXPECT_EQ(host.messages.back().text, text);
            host.failingGdi.clear();
        }
}

}  // namespace
}  // namespace qarn::test
