// hazard_twins_test.cpp: dead-end twins, the twin map, the per-game cell
// copies and the closing of a box's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "game/engine/loop.h"
#include "game/engine/sliding.h"
#include "game/engine/twins.h"
#include "game/engine/vehicle.h"
#include "shared/collapse.h"
#include "shared/dot_flags.h"
#include "support/engine_fixture.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

constexpr int16_t kTwinOfStraight = kStraight + kPathLoadMax;

enum : int16_t {
    kEW = 1,   // straight east-west
    kNS = 2,   // straight north-south
    kMix = 3,  // curve east -> south and a dead end from the east; straights from the west and north
};

// An 8 x 6 board of east-west straights; the hand-made paths and their twins.
class Twins : public EngineFixture {
protected:
    Twins() {
        AddStandardPaths();
        AddCell(kEW, 2, 0, {{kStraight}, {}, {kStraight}, {}});
        AddCell(kNS, 2, 0, {{}, {kStraight}, {}, {kStraight}});
        AddCell(kMix, 7, 0,
                {{kCurveRight, kDeadEnd}, {}, {kStraight}, {kStraight, kTwinOfStraight}});
        g.board.SaveNumCellDim = cat.NumCellDim;
        for (int16_t x = 0; x < 8; ++x)
            for (int16_t y = 0; y < 6; ++y) PutBox(x, y, kEW);
    }
    // Entries 1..19 without exit, so that only the paths a test adds have twins.
    void NoExits() {
        for (int16_t i = 1; i <= kPathLoadMax; ++i) cat.PathDim[i].PathDir = -1;
    }
    const PathTable& Paths(int16_t cell) const { return cat.CellDim[cell].PathType; }
};

struct CrashDotCase {
    int16_t length;
    int crashDot;
};

void PrintTo(const CrashDotCase& c, std::ostream* os) { *os << c.length << " dots"; }

class TwinCrashDot : public Twins, public ::testing::WithParamInterface<CrashDotCase> {};

// The twin runs like its path up to dot max(length - 5, 0), which crashes.
TEST_P(TwinCrashDot, TwinCopiesItsPathWithoutExitAndCrashesFiveDotsBeforeTheEnd) {
    auto dots = LineDots(80, 40, 0, 40, GetParam().length, 8);
    dots.back().Flag = DotWarp;  // flags of the path stay on the twin
    AddPath(kStraight, 2, dots, 1);
    cat.PathDim[kStraight].PathAux[3] = 7;
    MakeTwins();
    const PathRec& path = cat.PathDim[kStraight];
    const PathRec& twin = cat.PathDim[kTwinOfStraight];
    EXPECT_TRUE(cat.IsPathValid(kTwinOfStraight));
    EXPECT_EQ(twin.PathDir, -1);
    EXPECT_EQ(twin.PathId, kStraight);
    EXPECT_EQ(twin.PathLen, path.PathLen);
    EXPECT_EQ(twin.PathMid, path.PathMid);
    EXPECT_EQ(twin.PathAux, path.PathAux);
    for (int i = 0; i < kMaxDots; ++i) {
        DotRec want = path.Dot[i];
        if (i == GetParam().crashDot) want.Flag = DotCrash;
        EXPECT_EQ(twin.Dot[i], want) << "dot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, TwinCrashDot,
                         ::testing::Values(CrashDotCase{3, 0}, CrashDotCase{5, 0},
                                           CrashDotCase{6, 1}, CrashDotCase{81, 76},
                                           CrashDotCase{120, 115}));

// A length beyond the record's 120 dots (a corrupt file) marks its last dot
// instead of writing past the record.
TEST_F(Twins, OverlongPathMarksTheRecordsLastDot) {
    PathRec& path = cat.PathDim[kStraight];
    path.PathLen = 300;
    const PathRec next = cat.PathDim[kStraight + 1];
    MakeTwins();
    EXPECT_EQ(cat.PathDim[kTwinOfStraight].Dot[kMaxDots - 1].Flag, DotCrash);
    EXPECT_EQ(std::memcmp(&cat.PathDim[kStraight + 1], &next, sizeof next), 0);
}

struct BuiltCase {
    const char* name;
    std::vector<int16_t> withExit;  // catalogue paths with an exit
    std::vector<int16_t> absent;    // entries missing from the catalogue (exit 0)
    int16_t result;
};

void PrintTo(const BuiltCase& c, std::ostream* os) { *os << c.name; }

class TwinsBuilt : public Twins, public ::testing::WithParamInterface<BuiltCase> {};

TEST_P(TwinsBuilt, OnlyPathsWithAnExitGetTwinsAndTheHighestNumbersTheCatalogue) {
    NoExits();
    for (int16_t p : GetParam().withExit) cat.PathDim[p].PathDir = 2;
    for (int16_t p : GetParam().absent) cat.PathDim[p] = PathRec{};
    const int16_t result = MakeDeadEndPaths(cat);
    EXPECT_EQ(result, GetParam().result);
    cat.NumPathDim = result;
    for (int16_t p = 1; p <= kPathLoadMax; ++p) {
        const bool listed = std::count(GetParam().withExit.begin(), GetParam().withExit.end(), p) > 0;
        // An absent entry is twinned too, and its twin is as invalid as it is.
        EXPECT_EQ(cat.IsPathValid(p + kPathLoadMax), listed && cat.IsPathValid(p)) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, TwinsBuilt,
    ::testing::Values(BuiltCase{"NoPathHasAnExit", {}, {}, 19},
                      BuiltCase{"OnlyPathOne", {kStraight}, {}, 20},
                      BuiltCase{"UpToTheGoalPath", {kStraight, kCurveLeft, kGoalPath}, {}, 37},
                      BuiltCase{"PathNineteen", {19}, {}, 38},
                      BuiltCase{"AnAbsentEntry", {kStraight}, {7}, 26}),
    [](const auto& info) { return std::string(info.param.name); });

struct MapCase {
    int16_t path;
    int16_t twin;       // when it has one
    const char* fatal;  // else the report
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << "path " << c.path; }

class TwinMap : public Twins, public ::testing::WithParamInterface<MapCase> {};

TEST_P(TwinMap, GivesTheTwinOrReportsAPathWithoutOne) {
    const MapCase& c = GetParam();
    if (c.fatal == nullptr) {
        EXPECT_EQ(DeadEndPath(g, c.path), c.twin);
        EXPECT_TRUE(host.messages.empty());
        return;
    }
    EXPECT_THROW(DeadEndPath(g, c.path), ProgramExited);
    EXPECT_EQ(host.messages.back().text, c.fatal);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TwinMap,
    ::testing::Values(MapCase{1, 20, nullptr}, MapCase{9, 28, nullptr}, MapCase{13, 32, nullptr},
                      MapCase{14, 33, nullptr}, MapCase{16, 35, nullptr}, MapCase{17, 36, nullptr},
                      MapCase{19, 38, nullptr}, MapCase{10, 0, "内部ロジックエラー 120"},
                      MapCase{11, 0, "内部ロジックエラー 120"}, MapCase{12, 0, "内部ロジックエラー 120"},
                      MapCase{18, 0, "内部ロジックエラー 120"}, MapCase{20, 0, "内部ロジックエラー 121"},
                      MapCase{38, 0, "内部ロジックエラー 121"}, MapCase{0, 0, "内部ロジックエラー 122"},
                      MapCase{-3, 0, "内部ロジックエラー 122"}));

TEST_F(Twins, BoxDamagedTwiceHasOneCopyWithBothMarks) {
    PutBox(2, 1, kNS, 3, 0x2);
    EXPECT_EQ(CloneBoxCell(g, 2, 1, 0x40000), 101);
    EXPECT_EQ(CloneBoxCell(g, 2, 1, 0x1000), 101);
    EXPECT_EQ(Box(2, 1), (BoxRec{101, 3, 0x2 | 0x40000 | 0x1000}));
    EXPECT_EQ(cat.NumCellDim, 101);
    EXPECT_EQ(g.board.NextNumCellDim, 102);
    const CellRec& copy = cat.CellDim[101];
    EXPECT_TRUE(cat.IsCellValid(101));
    EXPECT_EQ(copy.CellId, cat.CellDim[kNS].CellId);
    EXPECT_EQ(copy.Cellattr, cat.CellDim[kNS].Cellattr);
    EXPECT_EQ(copy.PathType, Paths(kNS));
    // Another box of the same cell gets a copy of its own.
    EXPECT_EQ(CloneBoxCell(g, 4, 1, 0), 102);
    EXPECT_EQ(Box(4, 1).Cell, 102);
}

TEST_F(Twins, CopyOfAnInvalidOrBlankBoxIsFatal) {
    for (int16_t cell : {int16_t(250), int16_t(0)}) {
        PutBox(2, 1, cell);
        EXPECT_THROW(CloneBoxCell(g, 2, 1, 0x800), ProgramExited);
        EXPECT_EQ(host.messages.back().text, "セル番号エラー " + std::to_string(cell));
        EXPECT_EQ(g.board.NextNumCellDim, 101);
    }
}

struct CloseCase {
    int16_t side;  // absolute
    PathTable after;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << "side " << c.side; }

class CloseSide : public Twins, public ::testing::WithParamInterface<CloseCase> {};

// A north-south straight turned once runs east-west on the board: its
// relative side 3 lies east, side 1 west.
TEST_P(CloseSide, ClosedSideTakesNoEntryAndPathsOutThroughItBecomeTwins) {
    MakeTwins();
    PutBox(2, 1, kNS, 1);
    const int16_t n = CloneBoxCell(g, 2, 1, 0);
    CloseCellSide(g, 2, 1, GetParam().side);
    EXPECT_EQ(Paths(n), GetParam().after);
    EXPECT_EQ(Paths(kNS), (PathTable{{{}, {kStraight}, {}, {kStraight}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CloseSide,
    ::testing::Values(CloseCase{0, {{{}, {kTwinOfStraight}, {}, {}}}},
                      CloseCase{1, {{{}, {kStraight}, {}, {kStraight}}}},
                      CloseCase{2, {{{}, {}, {}, {kTwinOfStraight}}}},
                      CloseCase{3, {{{}, {kStraight}, {}, {kStraight}}}}));

TEST_F(Twins, PathsWithoutExitStayWhenASideCloses) {
    MakeTwins();
    PutBox(2, 1, kMix);
    CloneBoxCell(g, 2, 1, 0);
    CloseCellSide(g, 2, 1, 1);  // south
    EXPECT_EQ(Paths(101), (PathTable{{{kCurveRight + kPathLoadMax, kDeadEnd},
                                      {},
                                      {kStraight},
                                      {kTwinOfStraight, kTwinOfStraight}}}));
}

// Only the box's own copy is ever changed: a blank box and a box still on its
// catalogue cell (no copy was left for it) stay as they are.
TEST_F(Twins, ClosingASideNeverTouchesTheCatalogue) {
    MakeTwins();
    PutBox(2, 1, 0);
    CloseCellSide(g, 2, 1, 0);
    PutBox(3, 1, kNS, 1);
    CloseCellSide(g, 3, 1, 0);
    EXPECT_EQ(Paths(kNS), (PathTable{{{}, {kStraight}, {}, {kStraight}}}));
    EXPECT_TRUE(host.messages.empty());
    PutBox(4, 1, 250);
    EXPECT_THROW(CloseCellSide(g, 4, 1, 0), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "セル番号エラー 250");
}

TEST_F(Twins, SlidDamagedBoxKeepsItsDamageAndTheCatalogueCellElsewhereIsWhole) {
    MakeTwins();
    PutBox(3, 2, 0);
    g.board.BlankX = 3;
    g.board.BlankY = 2;
    CloneBoxCell(g, 2, 2, 0x40000);
    CloseCellSide(g, 2, 2, 0);  // east
    SlideBox(g, 2, 2);
    EXPECT_EQ(Box(3, 2), (BoxRec{101, 0, 0x40000}));
    EXPECT_EQ(Box(2, 2).Cell, 0);
    EXPECT_EQ(Paths(101), (PathTable{{{}, {}, {kTwinOfStraight}, {}}}));
    EXPECT_EQ(Paths(kEW), (PathTable{{{kStraight}, {}, {kStraight}, {}}}));

    // Westwards into the slid box through its closed side: no path.
    g.st.GameMode = ModeRunning;
    g.veh = VehicleState{};
    g.veh.CurBoxX = 4;
    g.veh.CurBoxY = 2;
    g.veh.CurEntDir = 0;
    EXPECT_EQ(EnterNextBox(g, kStraight), RunNoPath);
    // Eastwards into a box of the same catalogue cell: the straight.
    g.veh.CurBoxX = 0;
    g.veh.CurEntDir = 2;
    EXPECT_EQ(EnterNextBox(g, kStraight), RunEntered);
    EXPECT_EQ(g.veh.CurPathId, kStraight);
}

// The copy table holds 200 copies a game; the 201st damaged box keeps its
// catalogue cell and nothing past the table is written.
TEST_F(Twins, MoreThanTwoHundredCopiesAreRefused) {
    SetBoardSize(18, 13);
    const auto paths = cat.PathDim;
    int16_t next = 101;
    for (int16_t x = 0; x < 18; ++x)
        for (int16_t y = 0; y < 13; ++y) {
            PutBox(x, y, kEW);
            const int16_t n = CloneBoxCell(g, x, y, 0x40000);
            if (next <= kCellDimMax) {
                ASSERT_EQ(n, next++);
                continue;
            }
            ASSERT_EQ(n, 0);
            EXPECT_EQ(Box(x, y), (BoxRec{kEW, 0, 0}));
        }
    EXPECT_EQ(cat.NumCellDim, kCellDimMax);
    EXPECT_EQ(g.board.NextNumCellDim, kCellDimMax + 1);
    EXPECT_EQ(Paths(kCellDimMax), Paths(kEW));
    EXPECT_EQ(std::memcmp(&cat.PathDim, &paths, sizeof paths), 0);
    // The refused box cannot be closed either: its cell is the catalogue's.
    CloseCellSide(g, 17, 12, 0);
    EXPECT_EQ(Paths(kEW), (PathTable{{{kStraight}, {}, {kStraight}, {}}}));
}

class TwinsGame : public FlowFixture {};

TEST_F(TwinsGame, NextGameDropsTheCopiesOfTheLastOne) {
    const int16_t loaded = cat.NumCellDim;
    StartSeriesOn(RouteGame());
    EXPECT_EQ(CloneBoxCell(g, 1, 0, 0x800), 101);
    EXPECT_EQ(CloneBoxCell(g, 2, 0, 0x800), 102);
    EXPECT_EQ(cat.NumCellDim, 102);

    RequestSeries();
    ServeRequest(g);
    EXPECT_EQ(cat.NumCellDim, loaded);
    EXPECT_EQ(g.board.NextNumCellDim, 101);
    EXPECT_FALSE(cat.IsCellValid(101));
    EXPECT_EQ(Box(1, 0), (BoxRec{kCellEW, 0, 0}));
    EXPECT_EQ(CloneBoxCell(g, 4, 0, 0x800), 101);
}

}  // namespace
}  // namespace qarn::test
