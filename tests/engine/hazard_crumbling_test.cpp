// hazard_crumbling_test.cpp: crumbling paths falling away behind the vehicle:
// the mark, the box's cell copy and its broken paths, the turn of the marks,
// a whole game over a crumbling straight, and a collapse a bomb came to first.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/bombs.h"
#include "game/engine/crumbling.h"
#include "game/engine/sliding.h"
#include "game/engine/vehicle.h"
#include "shared/collapse.h"
#include "shared/dot_flags.h"
#include "support/engine_fixture.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

constexpr int kCollapseDot = 60;

// The marks as the picture and the box attribute know them: bit and top-left
// pixel inside the box.
struct MarkPlace {
    int32_t bit;
    int x, y;
};
constexpr MarkPlace kMarks[7] = {{0x800, 22, 22},   {0x1000, 22, 22}, {0x2000, 22, 22},
                                 {0x4000, 35, 35},  {0x8000, 6, 35},  {0x10000, 6, 6},
                                 {0x20000, 35, 6}};

// The crumbling straight and curves, stored as entered from the east, each
// with its collapse dot well behind the box's middle.
template <typename Base>
class WithCrumblingPaths : public Base {
protected:
    WithCrumblingPaths() {
        auto straight = LineDots(80, 40, 0, 40, 81, 8);
        auto north = LineDots(80, 40, 40, 40, 41, 8);
        auto south = north;
        for (const DotRec& d : LineDots(40, 39, 40, 0, 40, 12)) north.push_back(d);
        for (const DotRec& d : LineDots(40, 41, 40, 80, 40, 4)) south.push_back(d);
        for (auto* dots : {&straight, &north, &south}) (*dots)[kCollapseDot].Flag = DotCollapse;
        this->AddPath(PathFallStraight, 2, straight, 40);
        this->AddPath(PathFallCurveB, 3, north, 40);  // east -> north
        this->AddPath(PathFallCurveA, 1, south, 40);  // east -> south
    }

    // The mark's opaque square lies exactly at its place in box (x, y).
    bool MarkDrawn(int x, int y, int m) const {
        const MarkPlace& at = kMarks[m];
        const int left = BoxLeft(x) + at.x, top = BoxTop(y) + at.y;
        const uint32_t tag = Tag(Pic::Fall, 0, m);
        const int in = kSpriteInset, out = 40 - kSpriteInset - 1;
        return this->BasePixel(left + in, top + in) == tag &&
               this->BasePixel(left + out, top + out) == tag &&
               this->BasePixel(left + in - 1, top + in) != tag &&
               this->BasePixel(left + out + 1, top + out) != tag;
    }
    int Splashes() const {
        return static_cast<int>(
            std::count(this->host.sounds.begin(), this->host.sounds.end(), Sound::Splash));
    }
};

bool SameCell(const CellRec& a, const CellRec& b) {
    return a.CellHdr == b.CellHdr && a.CellId == b.CellId && a.Cellattr == b.Cellattr &&
           a.PathType == b.PathType;
}

enum : int16_t {
    kCross = 1,     // both crumbling straights
    kEW = 2,        // crumbling straight east-west
    kNS = 3,        // crumbling straight north-south
    kCornerES = 4,  // curve between east and south, both ways
    kCornerNE = 5,  // curve between north and east, both ways
    kClosedEW = 6,  // east-west whose west side a bomb closed: the straight's twin
    kPlain = 7,     // an ordinary straight
    kNoAttr = 8,    // a crumbling straight in a cell without the attribute
    kMixed = 9,     // east-west crumbling straight with the east-south curve
};

// The box (2, 1) of an 8 x 6 board; the vehicle stands in it on a collapse dot.
class Crumbling : public WithCrumblingPaths<EngineFixture> {
protected:
    Crumbling() {
        AddStandardPaths();
        MakeTwins();
        const int16_t twin = PathFallStraight + kPathLoadMax;
        AddCell(kCross, 38, AttrFall, {{14}, {14}, {14}, {14}});
        AddCell(kEW, 37, AttrFallEW, {{14}, {}, {14}, {}});
        AddCell(kNS, 37, AttrFallNS, {{}, {14}, {}, {14}});
        AddCell(kCornerES, 39, 0, {{16}, {15}, {}, {}});
        AddCell(kCornerNE, 39, 0, {{15}, {}, {}, {16}});
        AddCell(kClosedEW, 37, AttrFallEW, {{twin}, {}, {}, {}});
        AddCell(kPlain, 2, 0, {{kStraight}, {}, {kStraight}, {}});
        AddCell(kNoAttr, 37, 0, {{14}, {}, {14}, {}});
        AddCell(kMixed, 37, AttrFallEW, {{14, 16}, {15}, {14}, {}});
        g.board.SaveNumCellDim = cat.NumCellDim;
        g.st.GameMode = ModeRunning;
    }
    void Place(int16_t cell, int16_t rot, int16_t entry, int16_t path) {
        PutBox(2, 1, cell, rot);
        g.veh.CurBoxX = 2;
        g.veh.CurBoxY = 1;
        g.veh.CurEntDir = entry;
        g.veh.CurPathId = path;
        g.veh.CurRunDot = kCollapseDot;
    }
    const PathTable& Paths(int16_t cell) const { return cat.CellDim[cell].PathType; }
};

struct FallCase {
    const char* name;
    int16_t cell, rot, entry, path;
    int16_t mark;
    PathTable after;  // the box's copy
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class FallCases : public Crumbling, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallCases, TheBoxGetsACopyWithBrokenPathsAndTheMark) {
    const FallCase& c = GetParam();
    const CellRec catalogue = cat.CellDim[c.cell];
    Place(c.cell, c.rot, c.entry, c.path);
    MakeFall(g);
    EXPECT_EQ(Splashes(), 1);
    EXPECT_EQ(Box(2, 1).Cell, 101);
    EXPECT_EQ(Box(2, 1).BoxAttr, kMarks[c.mark].bit);
    EXPECT_EQ(Paths(101), c.after);
    EXPECT_TRUE(MarkDrawn(2, 1, c.mark));
    EXPECT_TRUE(SameCell(cat.CellDim[c.cell], catalogue)) << "the catalogue stays whole";
    // The vehicle runs on along the path it is on.
    EXPECT_EQ(g.veh.CurPathId, c.path);
    EXPECT_EQ(g.veh.CurRunDot, kCollapseDot);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, FallCases,
    ::testing::Values(
        FallCase{"CrossingCollapsesWhole", kCross, 0, 0, 14, 0, {{{10}, {10}, {10}, {10}}}},
        FallCase{"TurnedCrossingToo", kCross, 1, 1, 14, 0, {{{10}, {10}, {10}, {10}}}},
        FallCase{"StraightEastWest", kEW, 0, 0, 14, 1, {{{10}, {}, {10}, {}}}},
        FallCase{"EastWestTurnedOnceRunsNorthSouth", kEW, 1, 1, 14, 2, {{{10}, {}, {10}, {}}}},
        FallCase{"EastWestTurnedTwice", kEW, 2, 2, 14, 1, {{{10}, {}, {10}, {}}}},
        FallCase{"StraightNorthSouth", kNS, 0, 3, 14, 2, {{{}, {10}, {}, {10}}}},
        FallCase{"NorthSouthTurnedOnceRunsEastWest", kNS, 1, 2, 14, 1, {{{}, {10}, {}, {10}}}},
        FallCase{"CurveAFromTheEastBreaksTheEastSouthCorner", kCornerES, 0, 0, 16, 3,
                 {{{12}, {11}, {}, {}}}},
        FallCase{"CurveBFromTheSouthBreaksTheSameCorner", kCornerES, 0, 1, 15, 3,
                 {{{12}, {11}, {}, {}}}},
        FallCase{"CurveBFromTheEastBreaksTheNorthEastCorner", kCornerNE, 0, 0, 15, 6,
                 {{{11}, {}, {}, {12}}}},
        FallCase{"TurnedCurveBreaksTheSouthWestCorner", kCornerES, 1, 1, 16, 4,
                 {{{12}, {11}, {}, {}}}},
        // The twin has no exit: only the entry side breaks.
        FallCase{"TwinOfTheStraightCollapsesLikeIt", kClosedEW, 0, 0, 33, 1, {{{10}, {}, {}, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crumbling, SecondCollapseInTheBoxReusesItsCopyAndAddsItsMark) {
    Place(kMixed, 0, 0, PathFallStraight);
    MakeFall(g);
    EXPECT_EQ(Paths(101), (PathTable{{{10, 16}, {15}, {10}, {}}}));
    g.veh.CurPathId = PathFallCurveA;
    MakeFall(g);
    EXPECT_EQ(Box(2, 1).Cell, 101);
    EXPECT_EQ(g.board.NextNumCellDim, 102);
    EXPECT_EQ(cat.NumCellDim, 101);
    EXPECT_EQ(Box(2, 1).BoxAttr, kMarks[1].bit | kMarks[3].bit);
    EXPECT_EQ(Paths(101), (PathTable{{{10, 12}, {11}, {10}, {}}}));
    // Mark 3 is drawn over the lower right of mark 1.
    EXPECT_EQ(BasePixel(BoxLeft(2) + 22 + kSpriteInset, BoxTop(1) + 22 + kSpriteInset),
              Tag(Pic::Fall, 0, 1));
    EXPECT_TRUE(MarkDrawn(2, 1, 3));
    EXPECT_EQ(Splashes(), 2);
}

// A redraw of the vehicle standing on the collapse dot acts on the dot again.
TEST_F(Crumbling, RedrawOnTheCollapseDotSplashesAgainAndChangesNothingMore) {
    Place(kEW, 0, 0, PathFallStraight);
    int16_t n = 0;
    RunVehicleDot(g, n);
    const PathTable once = Paths(101);
    RunVehicleDot(g, n);
    EXPECT_EQ(Splashes(), 2);
    EXPECT_EQ(Box(2, 1).Cell, 101);
    EXPECT_EQ(g.board.NextNumCellDim, 102);
    EXPECT_EQ(Box(2, 1).BoxAttr, kMarks[1].bit);
    EXPECT_EQ(Paths(101), once);
}

TEST_F(Crumbling, WithNoCopyLeftThisGameThePathHolds) {
    g.board.NextNumCellDim = kCellDimMax + 1;
    Place(kEW, 0, 0, PathFallStraight);
    const PathTable before = Paths(kEW);
    MakeFall(g);
    EXPECT_EQ(Splashes(), 1);
    EXPECT_EQ(Box(2, 1), (BoxRec{kEW, 0, 0}));
    EXPECT_EQ(Paths(kEW), before);
    EXPECT_FALSE(MarkDrawn(2, 1, 1));
}

struct FatalCase {
    const char* name;
    int16_t cell, path;
    const char* text;
};

void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

class FallFatal : public Crumbling, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FallFatal, IsReportedBeforeAnyCopyIsMade) {
    Place(GetParam().cell, 0, 0, GetParam().path);
    EXPECT_THROW(MakeFall(g), ProgramExited);
    EXPECT_EQ(host.messages.back().text, GetParam().text);
    EXPECT_EQ(g.board.NextNumCellDim, 101);
    EXPECT_EQ(Box(2, 1).Cell, GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FallFatal,
    ::testing::Values(
        FatalCase{"StraightInACellWithoutCrumblingAttribute", kNoAttr, 14, "内部ロジックエラー 171"},
        FatalCase{"CollapseDotOnAnOrdinaryPath", kPlain, kStraight, "内部ロジックエラー 173"},
        FatalCase{"CollapseDotOnABrokenPath", kEW, PathBrokenCentre, "内部ロジックエラー 173"},
        FatalCase{"InvalidCell", 250, 14, "セル番号エラー 250"}),
    [](const auto& info) { return std::string(info.param.name); });

// Turning a box turns each of its marks a quarter clockwise: the straights
// swap, the corners go round, the crossing stays.
TEST_F(Crumbling, EachMarkTurnsAQuarterWithItsBox) {
    const int turned[7] = {0, 2, 1, 4, 5, 6, 3};
    for (int m = 0; m < 7; ++m) {
        PutBox(2, 1, kCross, 0, kMarks[m].bit | 0x3);  // marsh bits stay as they are
        RotateFallMarks(g, 2, 1);
        EXPECT_EQ(Box(2, 1).BoxAttr, kMarks[turned[m]].bit | 0x3) << m;
        EXPECT_TRUE(MarkDrawn(2, 1, turned[m])) << m;
    }
}

TEST_F(Crumbling, TurningABoxWithMarksOneAndThreeLeavesTwoAndFour) {
    PutBox(2, 1, kMixed, 0, kMarks[1].bit | kMarks[3].bit);
    DrawBox(g, 2, 1);
    DrawFall(g, 2, 1, 1);
    DrawFall(g, 2, 1, 3);
    RotateBox(g, 2, 1);
    EXPECT_EQ(Box(2, 1).Rot, 1);
    EXPECT_EQ(Box(2, 1).BoxAttr, kMarks[2].bit | kMarks[4].bit);
    EXPECT_TRUE(MarkDrawn(2, 1, 2));
    EXPECT_TRUE(MarkDrawn(2, 1, 4));
    // The box was drawn afresh under them: nothing is left of mark 3.
    EXPECT_NE(BasePixel(BoxLeft(2) + 70, BoxTop(1) + 70), Tag(Pic::Fall, 0, 3));
    for (int turn = 0; turn < 3; ++turn) RotateBox(g, 2, 1);
    EXPECT_EQ(Box(2, 1).BoxAttr, kMarks[1].bit | kMarks[3].bit);
}

enum : int16_t { kCellFallEW = 7 };

// The route game of the flow tests with a crumbling straight at (2, 0).
class CrumblingGame : public WithCrumblingPaths<FlowFixture> {
protected:
    CrumblingGame() {
        AddCell(kCellFallEW, 37, AttrFallEW, {{PathFallStraight}, {}, {PathFallStraight}, {}});
        g.board.SaveNumCellDim = cat.NumCellDim;
        board = RouteGame();
        board.Box[2][0] = {kCellFallEW, 0, 0};
    }
    GameRec board;
};

TEST_F(CrumblingGame, StraightFallsAwayBehindTheVehicleWhichRunsOnToTheGoal) {
    StartSeriesOn(board);
    const CellRec catalogue = cat.CellDim[kCellFallEW];
    ASSERT_TRUE(RunLoop(60000, [&] { return Box(2, 0).Cell != kCellFallEW; }));
    // The collapse came at the collapse dot; the vehicle is still on its path.
    EXPECT_EQ(g.veh.CurBoxX, 2);
    EXPECT_EQ(g.veh.CurPathId, PathFallStraight);
    EXPECT_GE(g.veh.CurRunDot, kCollapseDot);
    EXPECT_EQ(Splashes(), 1);
    EXPECT_EQ(Box(2, 0).Cell, 101);
    EXPECT_EQ(Box(2, 0).BoxAttr & FallBits, kMarks[1].bit);
    EXPECT_EQ(cat.CellDim[101].PathType, (PathTable{{{10}, {}, {10}, {}}}));
    EXPECT_TRUE(SameCell(cat.CellDim[kCellFallEW], catalogue));

    ASSERT_TRUE(RunUntilInBox(3, 0));
    EXPECT_TRUE(MarkDrawn(2, 0, 1)) << "seen once the vehicle has left the box";
    ASSERT_TRUE(RunLoop(120000, [&] { return g.st.ClearCount == 1; }));
    EXPECT_TRUE(BannerShown(0));
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), Sound::Crash), 0);
    EXPECT_EQ(Splashes(), 1);
}

// A bomb on the centre of an authored crumbling cell while the vehicle is in
// the last quarter of its crumbling straight: the vehicle runs on over the
// collapse dot of a path the bomb has already broken.
constexpr int16_t kWestEdge = 2;  // the bomb point on the box's west side

struct BombedCase {
    const char* name;
    int16_t cell;
    std::vector<int16_t> points;  // bombed in this order at the drop dot
    int16_t pathAfterBombs;       // the straight, or its twin after the exit edge
    bool leavesTheBox;            // else it crashes at the twin's crash dot
};

void PrintTo(const BombedCase& c, std::ostream* os) { *os << c.name; }

class BombedCollapse : public EngineFixture, public ::testing::WithParamInterface<BombedCase> {
protected:
    static constexpr int16_t kDropDot = 43;
    static constexpr int16_t kPastTheMiddleHalf = 65;  // the collapse dot is 70
    static constexpr int16_t kFromTheEast = 0;

    BombedCollapse() : EngineFixture(QARN_PROGRAM_DIR) {
        LoadProgramData(0);
        g.st.GameMode = ModeRunning;
    }
};

TEST_P(BombedCollapse, NothingIsLeftToFallAndTheVehicleRunsOn) {
    const BombedCase& c = GetParam();
    PutBox(1, 1, c.cell);
    PutBox(2, 1, c.cell);
    g.veh.CurBoxX = 2;
    g.veh.CurBoxY = 1;
    g.veh.CurEntDir = kFromTheEast;
    g.veh.CurPathId = PathFallStraight;
    g.veh.CurRunDot = kPastTheMiddleHalf;
    g.hz.CurFlyX = 2;
    g.hz.CurFlyY = 1;
    for (int16_t p : c.points) BombBox(g, kDropDot, p);
    ASSERT_EQ(g.veh.CurPathId, c.pathAfterBombs);
    ASSERT_EQ(g.st.GameMode, ModeRunning);
    const int16_t copy = Box(2, 1).Cell;
    const PathTable broken = cat.CellDim[copy].PathType;

    try {
        for (int step = 0; step < 100 && g.st.GameMode == ModeRunning && g.veh.CurBoxX == 2; ++step)
            MoveRunning(g);
    } catch (const ProgramExited&) {
        FAIL() << "fatal report: " << host.messages.back().text;
    }

    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), Sound::Splash), 0);
    EXPECT_EQ(Box(2, 1).Cell, copy);
    EXPECT_EQ(Box(2, 1).BoxAttr & FallBits, 0);
    EXPECT_EQ(cat.CellDim[copy].PathType, broken);
    if (c.leavesTheBox) {
        EXPECT_EQ(g.st.GameMode, ModeRunning);
        EXPECT_EQ(g.veh.CurBoxX, 1);
        EXPECT_EQ(g.veh.CurPathId, PathFallStraight);
    } else {
        EXPECT_EQ(g.st.GameMode, ModeIdle);
        EXPECT_EQ(host.sounds.back(), Sound::Crash);
        EXPECT_EQ(g.veh.CurBoxX, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AuthoredCells, BombedCollapse,
    ::testing::Values(
        BombedCase{"CrumblingStraight", 37, {BombCentre}, PathFallStraight, true},
        // The west edge first: the vehicle goes on along the straight's twin.
        BombedCase{"TwinOfTheCrumblingStraight", 37, {kWestEdge, BombCentre},
                   PathFallStraight + kPathLoadMax, false},
        BombedCase{"CrumblingCrossing", 38, {BombCentre}, PathFallStraight, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qarn::test
