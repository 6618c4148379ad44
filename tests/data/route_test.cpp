// route_test.cpp: the route follower that gates every authored game, on small boards of the built cells.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "built_data.h"
#include "route.h"

namespace qarn {
namespace {

using test::BuiltData;

struct Box {
    int x, y, cell, rot;
};

struct RouteCase {
    const char* what;
    int cols, rows;
    std::vector<Box> boxes;  // every other box holds open land (cell 1, no track)
    bool found;
};

GameRec Board(const std::vector<Box>& boxes) {
    GameRec g;
    SetMagic(g.GameHdr, "GaV2");
    for (auto& column : g.Box)
        for (auto& box : column) box = BoxRec{1, 0, 0};
    for (const Box& b : boxes) g.Box[b.x][b.y] = BoxRec{static_cast<int16_t>(b.cell), static_cast<int16_t>(b.rot), 0};
    return g;
}

// Cells used: 2 straight W-E, 3 crossing, 6 curve S-E, 11 fork to the south,
// 14 crossing with a curve S-E, 28 marsh crossing, 29 warp W-E, 37 crumbling
// straight, 38 crumbling crossing, 45 start (faces east), 46 goal (entered from the east).
const std::vector<Box> kLoop = {{0, 0, 2, 0}, {1, 0, 6, 1}, {1, 1, 6, 2}, {0, 1, 2, 0}};

// The boxes with one more, which replaces what the list put there before.
std::vector<Box> With(std::vector<Box> boxes, Box b) {
    boxes.push_back(b);
    return boxes;
}

// A figure of eight through (1, 1), crossed north-south and then east-west.
std::vector<Box> EightCrossingAt(int cell) {
    return {{0, 0, 2, 0}, {1, 0, 6, 1}, {1, 1, cell, 0}, {1, 2, 6, 3}, {2, 2, 6, 2},
            {2, 1, 6, 1}, {0, 1, 6, 0}, {0, 2, 6, 2}};
}

class FollowRouteCases : public ::testing::TestWithParam<RouteCase> {};

TEST_P(FollowRouteCases, FindsARouteExactlyWhenOneExists) {
    const RouteCase& c = GetParam();
    const auto result = author::FollowRoute(Board(c.boxes), BuiltData::Get().cat, c.cols, c.rows);
    EXPECT_EQ(result.found, c.found) << c.what << ": " << result.problem;
    EXPECT_EQ(result.problem.empty(), c.found) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowRouteCases,
    ::testing::Values(
        RouteCase{"east, round two curves and west onto the closing track", 2, 2, kLoop, true},
        RouteCase{"the empty box on the way", 2, 2, With(kLoop, {1, 1, 0, 0}), false},
        RouteCase{"a curve turned the wrong way", 2, 2, With(kLoop, {1, 1, 6, 0}), false},
        RouteCase{"the exit row of a taller region lies lower", 2, 3, kLoop, false},
        RouteCase{"a fork where one of the two paths goes on", 2, 2, With(kLoop, {1, 1, 11, 2}), true},
        RouteCase{"a marsh crossed along the axis it starts on", 2, 2, With(kLoop, {0, 0, 28, 0}), true},
        RouteCase{"a marsh that may start set across the way", 2, 2, With(kLoop, {0, 0, 28, 1}), false},
        RouteCase{"a crumbling straight passed once", 2, 2, With(kLoop, {0, 1, 37, 0}), true},
        RouteCase{"a crossing passed twice", 3, 3, EightCrossingAt(3), true},
        RouteCase{"a crumbling crossing is gone on the second pass", 3, 3, EightCrossingAt(38), false},
        RouteCase{"only a warp leads on", 3, 2, {{0, 0, 29, 0}, {1, 0, 0, 0}, {2, 1, 29, 0}, {1, 1, 2, 0}, {0, 1, 2, 0}},
                  true},
        RouteCase{"a warp with no other warp cell to go to", 3, 2, {{0, 0, 29, 0}, {1, 0, 0, 0}, {1, 1, 2, 0}, {0, 1, 2, 0}},
                  false},
        RouteCase{"from a start cell facing south", 2, 2, {{1, 0, 45, 1}, {1, 1, 6, 2}, {0, 1, 2, 0}}, true},
        RouteCase{"from a start cell facing off the board", 2, 2, {{1, 0, 45, 3}, {1, 1, 6, 2}, {0, 1, 2, 0}}, false},
        RouteCase{"into a goal cell through its mouth", 2, 2, {{0, 0, 2, 0}, {1, 0, 6, 1}, {1, 1, 46, 3}}, true},
        RouteCase{"a goal cell turned away", 2, 2, {{0, 0, 2, 0}, {1, 0, 6, 1}, {1, 1, 46, 0}}, false},
        RouteCase{"a circle that never reaches the exit", 2, 2, {{0, 0, 14, 0}, {1, 0, 6, 1}, {1, 1, 6, 2}, {0, 1, 6, 3}},
                  false}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return "case" + std::to_string(info.index); });

TEST(FollowRoute, NamesTheBoxesOfTheRouteInOrder) {
    const auto result = author::FollowRoute(Board(kLoop), BuiltData::Get().cat, 2, 2);
    ASSERT_TRUE(result.found);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(result.boxes, expected);
}

}  // namespace
}  // namespace qarn
