// hazard_bombs_test.cpp: what one bomb does: the damage to its box and the
// neighbour, the break maps, the bomb picture and the vehicle's fate.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/bombs.h"
#include "game/engine/plane.h"
#include "support/hazard_fixture.h"

namespace qarn::test {
namespace {

constexpr int16_t kDropDot = 3;  // a drop row of the flight table: frame 0
constexpr int16_t kTwin = kPathLoadMax;  // a dead-end twin is its path + 19

using Table = std::array<std::array<int16_t, 4>, 4>;

class Bombs : public HazardFixture {
protected:
    // The bomb of drop dot 3 on point p of box (x, y).
    void BombAt(int16_t x, int16_t y, int16_t p) {
        g.hz.PlaneMode = PlaneRight;
        g.hz.CurFlyX = x;
        g.hz.CurFlyY = y;
        BombBox(g, kDropDot, p);
    }
    const CellRec& CellOf(int x, int y) const {
        return cat.CellDim[g.board.WorkGame.Box[x][y].Cell];
    }
};

TEST(BreakMaps, WholePathsAndTheirTwinsBreakTheRestStays) {
    const struct {
        int16_t (*map)(int16_t);
        int16_t broken;
        std::vector<int16_t> whole;
        std::vector<int16_t> kept;
    } maps[] = {
        {BreakCornerA, 12, {5, 16, 24, 35}, {0, 4, 10, 11, 12, 15, 23, 34}},
        {BreakCornerB, 11, {4, 15, 23, 34}, {0, 5, 10, 11, 12, 16, 24, 35}},
        {BreakCenterPath, 10,
         {1, 2, 3, 6, 7, 8, 9, 14, 17, 18, 20, 21, 22, 25, 26, 27, 28, 33, 36, 37},
         {0, 4, 5, 10, 11, 12, 13, 15, 16, 19, 23, 24, 32, 38}},
    };
    for (const auto& m : maps) {
        for (int16_t n : m.whole) EXPECT_EQ(m.map(n), m.broken) << n;
        for (int16_t n : m.kept) EXPECT_EQ(m.map(n), n) << n;
    }
}

struct DamageCase {
    const char* name;
    int16_t cell, rot, p;
    Table after;  // PathType of the bombed box's copy
    int16_t attrAfter;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BombDamage : public Bombs, public ::testing::WithParamInterface<DamageCase> {};

// The bombed box gets its own cell copy carrying the damage and the mark;
// the catalogue's cell stays whole for every other box.
TEST_P(BombDamage, BoxGetsADamagedCopyOfItsCellAndTheMark) {
    const DamageCase& c = GetParam();
    PutBox(3, 2, c.cell, c.rot);
    const CellRec original = cat.CellDim[c.cell];
    BombAt(3, 2, c.p);
    EXPECT_GT(Box(3, 2).Cell, kCellLoadMax);
    EXPECT_EQ(Box(3, 2).Rot, c.rot);
    EXPECT_EQ(Box(3, 2).BoxAttr, g.tab.BombMask[c.p]);
    EXPECT_EQ(CellOf(3, 2).PathType, c.after);
    EXPECT_EQ(CellOf(3, 2).Cellattr, c.attrAfter);
    EXPECT_EQ(cat.CellDim[c.cell].PathType, original.PathType);
    EXPECT_EQ(cat.CellDim[c.cell].Cellattr, original.Cellattr);
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Bomb});
    const PointRec& at = g.tab.BombOffset[c.p];
    EXPECT_EQ(BoxPixel(3, 2, at.PointX, at.PointY), Tag(Pic::Bomb, 0, 0));
    EXPECT_EQ(g.hz.BombX, BoxLeft(3) + at.PointX - 15);
    EXPECT_EQ(g.hz.BombY, BoxTop(2) + at.PointY - 15);
}

constexpr int16_t S = kStraight, R = kCurveRight, L = kCurveLeft;
constexpr int16_t kTerrainKept = AttrRock | AttrHook | AttrGoal;

INSTANTIATE_TEST_SUITE_P(
    Points, BombDamage,
    ::testing::Values(
        // The east side closes: nothing enters there, the straight from the
        // west now ends in its twin.
        DamageCase{"EastEdge", kPlainCell, 0, 0,
                   Table{{{0}, {S}, {S + kTwin}, {S}}}, 0},
        // Turned once, absolute east is the cell's side 3.
        DamageCase{"EastEdgeOfATurnedBox", kPlainCell, 1, 0,
                   Table{{{S}, {S + kTwin}, {S}, {0}}}, 0},
        // Inner corner south-east: the clockwise curve from the east and the
        // counter-clockwise one from the south pass it.
        DamageCase{"InnerCornerSouthEast", kCurveCell, 0, 4,
                   Table{{{12, L}, {R, 11}, {R, L}, {R, L}}}, 0},
        DamageCase{"InnerCornerSouthEastOfATurnedBox", kCurveCell, 1, 4,
                   Table{{{R, 11}, {R, L}, {R, L}, {12, L}}}, 0},
        DamageCase{"InnerCornerNorthWest", kCurveCell, 0, 6,
                   Table{{{R, L}, {R, L}, {12, L}, {R, 11}}}, 0},
        DamageCase{"BoxCornerOnlyMarks", kCurveCell, 0, 10,
                   Table{{{R, L}, {R, L}, {R, L}, {R, L}}}, 0},
        // The centre: every path through it breaks, twins included; marsh,
        // warp and crumbling go, rock, start and goal stay.
        DamageCase{"Centre", kCentreCell, 0, 12,
                   Table{{{10, 10, 10, 10}, {L, R, 10, 0}, {10, R + kTwin, kUTurn, 0}, {}}},
                   kTerrainKept}),
    [](const auto& info) { return std::string(info.param.name); });

struct NeighbourCase {
    const char* name;
    int16_t x, y, p;
    int16_t nx, ny;  // the neighbour closed, or -1
    int16_t neighbourCell;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

class BombNeighbour : public Bombs, public ::testing::WithParamInterface<NeighbourCase> {};

// An edge bomb also marks and closes the facing side of the box across the
// edge, fixed or not; off the board or at the blank box only the bombed box
// changes.
TEST_P(BombNeighbour, EdgeBombClosesTheFacingSideAcrossTheEdge) {
    const NeighbourCase& c = GetParam();
    PutBox(3, 1, kFixedCell);
    PutBox(3, 3, 0);
    const GameRec before = g.board.WorkGame;
    BombAt(c.x, c.y, c.p);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) {
            if ((x == c.x && y == c.y) || (x == c.nx && y == c.ny)) continue;
            EXPECT_EQ(Box(x, y), before.Box[x][y]) << x << "," << y;
        }
    if (c.nx < 0) return;
    const int16_t s = static_cast<int16_t>((c.p + 2) % 4);
    EXPECT_EQ(Box(c.nx, c.ny).BoxAttr, g.tab.BombMask[s]);
    EXPECT_GT(Box(c.nx, c.ny).Cell, kCellLoadMax);
    Table after{{{S}, {S}, {S}, {S}}};
    after[s] = {0};
    after[(s + 2) % 4] = {S + kTwin};
    EXPECT_EQ(CellOf(c.nx, c.ny).PathType, after);
    EXPECT_EQ(CellOf(c.nx, c.ny).CellId, cat.CellDim[c.neighbourCell].CellId);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BombNeighbour,
    ::testing::Values(NeighbourCase{"EastNeighbour", 3, 2, 0, 4, 2, kPlainCell},
                      NeighbourCase{"WestNeighbour", 3, 2, 2, 2, 2, kPlainCell},
                      NeighbourCase{"FixedNorthNeighbour", 3, 2, 3, 3, 1, kFixedCell},
                      NeighbourCase{"BoardsWestEdge", 0, 2, 2, -1, -1, 0},
                      NeighbourCase{"BoardsSouthEdge", 5, 5, 1, -1, -1, 0},
                      NeighbourCase{"BlankNeighbour", 3, 2, 1, -1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The bomb picture is not clipped: at the board's west edge it reaches into
// the side panel, at an edge point into the neighbour.
TEST_F(Bombs, BombPictureReachesBeyondItsBox) {
    for (int16_t f = 0; f < 3; ++f) {
        DrawBomb(g, 0, 2, f, 2);
        EXPECT_EQ(BasePixel(BoxLeft(0) - 13, BoxTop(2) + 40), Tag(Pic::Bomb, 0, f));
        EXPECT_EQ(BasePixel(BoxLeft(0) + 13, BoxTop(2) + 40), Tag(Pic::Bomb, 0, f));
        EXPECT_EQ(g.hz.BombX, BoxLeft(0) - 15);
        EXPECT_EQ(g.hz.BombY, BoxTop(2) + 25);
    }
    DrawBomb(g, 3, 2, 2, 1);
    EXPECT_EQ(BoxPixel(3, 3, 40, 12), Tag(Pic::Bomb, 0, 2));
}

// With every cell copy of the game taken the bomb still falls, but the box
// keeps its paths and takes no mark.
TEST_F(Bombs, NoCopyLeftLeavesTheBoxWhole) {
    g.board.NextNumCellDim = kCellDimMax + 1;
    const BoxRec before = Box(3, 2);
    BombAt(3, 2, 12);
    EXPECT_EQ(Box(3, 2), before);
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Bomb});
    EXPECT_EQ(BoxPixel(3, 2, 40, 40), Tag(Pic::Bomb, 0, 0));
}

struct FateCase {
    const char* name;
    int16_t bombX, bombY, p;
    int16_t entry, path, dot;
    bool crash;
    int16_t pathAfter;
    int16_t mode = ModeRunning;
};

void PrintTo(const FateCase& c, std::ostream* os) { *os << c.name; }

class BombFate : public Bombs, public ::testing::WithParamInterface<FateCase> {};

// The vehicle runs in box (3, 2). Paths are 81 dots long (quarters of 20
// dots) but the dead end, the short path and the U-turn.
TEST_P(BombFate, VehicleInTheBombedBoxCrashesOrRunsOnAsItsPathAllows) {
    const FateCase& c = GetParam();
    g.st.GameMode = c.mode;
    g.veh.CurBoxX = 3;
    g.veh.CurBoxY = 2;
    g.veh.CurEntDir = c.entry;
    g.veh.CurPathId = c.path;
    g.veh.CurRunDot = c.dot;
    g.veh.VehiX = BoxLeft(3) + 30;
    g.veh.VehiY = BoxTop(2) + 30;
    BombAt(c.bombX, c.bombY, c.p);
    EXPECT_EQ(CountSounds(Sound::Crash), c.crash ? 1 : 0);
    EXPECT_EQ(shell.Count("SaveRestart"), c.crash ? 1 : 0);
    if (c.crash) {
        EXPECT_EQ(g.st.GameMode, ModeIdle);
    } else {
        EXPECT_EQ(g.st.GameMode, c.mode);
        EXPECT_EQ(g.veh.CurPathId, c.pathAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fates, BombFate,
    ::testing::Values(
        FateCase{"EdgeJustEnteredThrough", 3, 2, 2, 2, S, 4, true, 0},
        FateCase{"EdgeEnteredThroughFiveDotsAgo", 3, 2, 2, 2, S, 5, false, S},
        FateCase{"EdgeAheadWithRoomGoesOnToTheTwin", 3, 2, 0, 2, S, 75, false, S + kTwin},
        FateCase{"EdgeAheadTooCloseCrashes", 3, 2, 0, 2, S, 76, true, 0},
        FateCase{"EdgeBesideThePath", 3, 2, 3, 2, S, 40, false, S},
        FateCase{"WestNeighboursEastEdgeJustEntered", 2, 2, 0, 2, S, 3, true, 0},
        FateCase{"EastNeighboursWestEdgeAhead", 4, 2, 2, 2, S, 10, false, S + kTwin},
        FateCase{"UTurnCrashesOnce", 3, 2, 2, 2, kUTurn, 3, true, 0},
        FateCase{"CornerBeforeTheBreakTakesTheBrokenCurve", 3, 2, 4, 0, R, 19, false, 12},
        FateCase{"CornerOnTheBreakCrashes", 3, 2, 4, 0, R, 20, true, 0},
        FateCase{"CornerLateInTheMiddleHalfCrashes", 3, 2, 4, 0, R, 59, true, 0},
        FateCase{"CornerBehindTheVehicle", 3, 2, 4, 0, R, 60, false, R},
        FateCase{"CornerFromTheOtherSide", 3, 2, 4, 1, L, 5, false, 11},
        FateCase{"CornerOffTheCurve", 3, 2, 4, 0, L, 30, false, L},
        FateCase{"CornerOfOtherSides", 3, 2, 4, 2, S, 30, false, S},
        FateCase{"TwinBreaksLikeItsPath", 3, 2, 4, 0, R + kTwin, 5, false, 12},
        FateCase{"CentreBeforeTheBreak", 3, 2, 12, 2, S, 19, false, 10},
        FateCase{"CentreOnTheBreak", 3, 2, 12, 2, S, 20, true, 0},
        FateCase{"CentreBehindTheVehicle", 3, 2, 12, 2, S, 60, false, S},
        FateCase{"CentreLastDotsOfAnOddLength", 3, 2, 12, 2, S, 80, false, S},
        FateCase{"CentreMissesACurve", 3, 2, 12, 0, R, 30, false, R},
        FateCase{"ShortPathStillHasQuarters", 3, 2, 12, 2, kShortPath, 0, false, 10},
        FateCase{"BoxCornerNothing", 3, 2, 10, 2, S, 2, false, S},
        FateCase{"OnASideTrackNothing", 3, 2, 12, 2, S, 30, false, S, ModeOpening}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qarn::test
