// hazard_rocks_test.cpp: rocks starting on rock cells, choosing their way
// towards the vehicle, reading dot flags, turning back, and their faults.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/rocks.h"
#include "game/engine/sprites.h"
#include "shared/collapse.h"
#include "shared/dot_flags.h"
#include "support/rock_fixture.h"

namespace qarn::test {
namespace {

// The sprite corner of a dot turned to (tx, ty) in box (x, y).
int16_t CornerX(int x, int tx) { return static_cast<int16_t>(BoxLeft(x) + tx - 10); }
// The row counterpart of CornerX: taking 10 off each axis puts the sprite's centre on the dot, so
// CornerY(2, 40) is BoxTop(2) + 30.
int16_t CornerY(int y, int ty) { return static_cast<int16_t>(BoxTop(y) + ty - 10); }

class RockStarts : public RockFixture {};

// Each case builds a game in which RockStart must find nothing to start.
struct IdleStartCase {
    const char* name;
    std::function<void(Game&)> setup;
};

void PrintTo(const IdleStartCase& c, std::ostream* os) { *os << c.name; }

class RockStartIdle : public RockFixture, public ::testing::WithParamInterface<IdleStartCase> {};

// Nothing is erased, drawn or drawn at random when no rock can start.
TEST_P(RockStartIdle, ChangesNothing) {
    // The setup runs before the snapshots, so they compare only what RockStart itself changes.
    GetParam().setup(g);
    const HazardState before = g.hz;
    const Surface picture = g.pics.BasePic;
    // One number is offered so that any draw would show: it must still be unused afterwards.
    host.scriptedRandom = {0.5f};
    RockStart(g);
    EXPECT_EQ(g.hz.RockMode, before.RockMode);
    EXPECT_EQ(g.hz.RockSts, before.RockSts);
    EXPECT_TRUE(g.pics.BasePic == picture);
    EXPECT_EQ(host.scriptedRandom.size(), 1u);
    EXPECT_TRUE(host.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RockStartIdle,
    ::testing::Values(
        IdleStartCase{"NoRockCell", [](Game&) {}},
        IdleStartCase{"RockCellWithoutTheRockPath",
                      [](Game& g) { g.board.WorkGame.Box[2][2] = {kRockNoPath, 0, 0}; }},
        // Four rocks never drawn: an erasure would paint their empty saves.
        IdleStartCase{"FourRocksInPlay",
                      [](Game& g) {
                          g.board.WorkGame.Box[2][2] = {kRockCell, 0, 0};
                          // RockMode counts the rocks in play; four, with every status taken,
                          // leaves no slot to fill.
                          g.hz.RockMode = 4;
                          g.hz.RockSts = {1, 2, 1, 3};
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Three starts with slot 0 taken fill slots 1, 2, 3 in turn. The draw picks
// among every rock-path entry, column by column, row by row, side by side:
// (2, 1) east, (5, 2) east, (5, 2) west.
TEST_F(RockStarts, StartsFillTheFreeSlotsInOrderOnADrawnPlace) {
    // A rock cell at (2, 1) and a twice-rock cell turned once at (5, 2) give three rock-path
    // entries to draw from.
    PutBox(2, 1, kRockCell);
    PutBox(5, 2, kRockTwice, 1);
    DrawBoard();
    // Slot 0 already holds a burst rock, so each start must skip it and take the lowest free slot.
    PutRock(0, 4, 4, 0, kStraight, 20, RockBurst);
    // Slot 0 is drawn first so that its save exists and the final erase can restore the board
    // under it.
    DrawRocks(g);
    // One start: the random number offered, the box and direction the rock should get, and its
    // dot's place in the box.
    struct Expected {
        float u;
        int16_t x, y, dir;
        int tx, ty;  // dot 30 of the rock path, turned into the box
    };
    // Each value lands on a different entry, in the listed order. Dot 30 of a westward path lies
    // at (50, 40); turned north it lies at (40, 50), turned south at (40, 30).
    const Expected starts[] = {
        {0.2f, 2, 1, 0, 50, 40},
        {0.5f, 5, 2, 1, 40, 50},  // the box's quarter turn turns the entry side
        {0.9f, 5, 2, 3, 40, 30},
    };
    // The loop index is also the slot expected to be filled, and RockMode is i + 1 because slot 0
    // counts too.
    for (int16_t i = 1; i <= 3; ++i) {
        const Expected& e = starts[i - 1];
        host.scriptedRandom = {e.u};
        RockStart(g);
        // A start takes exactly one number: the one it was given must be used up.
        EXPECT_TRUE(host.scriptedRandom.empty());
        EXPECT_EQ(g.hz.RockMode, i + 1);
        EXPECT_EQ(g.hz.RockSts[i], RockRolling);
        const RockRec& r = g.hz.CurRock[i];
        EXPECT_EQ(r.RockX, e.x) << i;
        EXPECT_EQ(r.RockY, e.y) << i;
        EXPECT_EQ(r.RockDir, e.dir) << i;
        EXPECT_EQ(r.RockPid, PathRock);
        EXPECT_EQ(r.RockDot, 30);
        EXPECT_EQ(r.RollX, CornerX(e.x, e.tx)) << i;
        EXPECT_EQ(r.RollY, CornerY(e.y, e.ty)) << i;
        // Dot 30 is even, so the new rock shows frame 0.
        EXPECT_EQ(RockCentre(i), Tag(Pic::Rock, 0, 0)) << "frame of an even dot";
    }
    // Starts never step the rocks already in play: slot 0 keeps its burst frame 2.
    EXPECT_EQ(RockCentre(0), Tag(Pic::Rock, 0, 2));
    EXPECT_EQ(BasePixel(g.veh.VehiX + 10, g.veh.VehiY + 10), Tag(Pic::Vehi, 0, 0))
        << "the vehicle is drawn again";
    EXPECT_TRUE(host.sounds.empty());
    // With all four slots taken, a further start leaves RockMode at 4.
    RockStart(g);  // all four slots taken
    EXPECT_EQ(g.hz.RockMode, 4);
    // Erasing everything must give the bare board, which shows that each start took its save where
    // it drew.
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == BareBoard());
}

// The box a rock enters, turned by rot, the vehicle's box, the one number offered, the path
// expected (0 for none) and how many numbers the choice used.
struct ChoiceCase {
    const char* name;
    int16_t cell, rot, x, y, entry;  // the box entered and its absolute entry side
    int16_t vehicleX, vehicleY;
    float u;  // the one random number offered
    int16_t path;
    int draws;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class RockChoice : public RockFixture, public ::testing::WithParamInterface<ChoiceCase> {};

// The way is chosen by the vehicle's box. For example, with the vehicle at (2, 0) from the fork at
// (3, 3), the vertical distance of 3 beats the horizontal 1, so the rock goes north on the left
// curve.
TEST_P(RockChoice, TakesTheWayTowardsTheVehicle) {
    const ChoiceCase& c = GetParam();
    PutBox(c.x, c.y, c.cell, c.rot);
    g.veh.CurBoxX = c.vehicleX;
    g.veh.CurBoxY = c.vehicleY;
    host.scriptedRandom = {c.u};
    EXPECT_EQ(ChooseRockPath(g, c.x, c.y, c.entry), c.path);
    // No number is used when the distances decide; one is used when no offered way leads towards
    // the vehicle, or when the vehicle is in the same box.
    EXPECT_EQ(DrawsUsed(1), c.draws);
}

// The fork in (3, 3) entered from the east offers west (straight), north
// (left) and south (right).
INSTANTIATE_TEST_SUITE_P(
    Cases, RockChoice,
    ::testing::Values(
        ChoiceCase{"West", kFork, 0, 3, 3, 0, 1, 3, 0.f, kStraight, 0},
        ChoiceCase{"North", kFork, 0, 3, 3, 0, 3, 1, 0.f, kCurveLeft, 0},
        ChoiceCase{"South", kFork, 0, 3, 3, 0, 3, 5, 0.f, kCurveRight, 0},
        ChoiceCase{"FartherAxisFirst", kFork, 0, 3, 3, 0, 2, 0, 0.f, kCurveLeft, 0},
        ChoiceCase{"EqualDistancesGoHorizontally", kFork, 0, 3, 3, 0, 1, 1, 0.f, kStraight, 0},
        ChoiceCase{"NoOfferedWayLeadsEastSoOneIsDrawn", kFork, 0, 3, 3, 0, 6, 1, 0.9f,
                   kCurveRight, 1},
        ChoiceCase{"VehicleInThisBoxSoOneIsDrawn", kFork, 0, 3, 3, 0, 3, 3, 0.4f, kCurveLeft, 1},
        ChoiceCase{"SideTrackWestWhenXAtLeastY", kFork, 0, 3, 3, 0, -9, -9, 0.f, kStraight, 0},
        ChoiceCase{"SideTrackNorthWhenYGreater", kFork, 0, 2, 4, 0, -9, -9, 0.f, kCurveLeft, 0},
        // Turned a quarter: entered from the south, the right curve leads west.
        ChoiceCase{"TurnedBox", kFork, 1, 3, 3, 1, 1, 3, 0.f, kCurveRight, 0},
        ChoiceCase{"NothingFromThatSide", kFork, 0, 3, 3, 1, 1, 3, 0.f, 0, 0},
        ChoiceCase{"TwinNeverPreferred", kTwinFork, 0, 3, 3, 0, 1, 3, 0.f, kStraightTwin, 1},
        ChoiceCase{"TwinAvoidedWhenAnotherLeadsThere", kTwinFork, 0, 3, 3, 0, 3, 5, 0.f,
                   kCurveRight, 0},
        ChoiceCase{"FirstOfTwoLeadingThere", kTwoWest, 0, 3, 3, 0, 1, 3, 0.f, kWarpPath, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Flags put on dots 10 and 11 of the flag path, with the status, dot and placed dot expected after
// one step.
struct FlagCase {
    const char* name;
    uint8_t flag, nextFlag;  // flags of dots 10 and 11
    int16_t sts, dot;
    int placedOn;  // the dot the sprite position belongs to
    bool crashSound;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class RockFlag : public RockFixture, public ::testing::WithParamInterface<FlagCase> {};

// A rock on dot 9 of the flag path rolls onto dot 10.
TEST_P(RockFlag, ActsOnTheDotReached) {
    const FlagCase& c = GetParam();
    cat.PathDim[kFlagPath].Dot[10].Flag = c.flag;
    cat.PathDim[kFlagPath].Dot[11].Flag = c.nextFlag;
    PutRock(0, 3, 2, 0, kFlagPath, 9);
    StepRock(g, 0);
    const RockRec& r = g.hz.CurRock[0];
    EXPECT_EQ(g.hz.RockSts[0], c.sts);
    // A burst rock still counts as in play; only a rock that leaves play frees its slot and lowers
    // RockMode to 0.
    EXPECT_EQ(g.hz.RockMode, c.sts == RockFree ? 0 : 1);
    EXPECT_EQ(r.RockDot, c.dot);
    // The flag path runs west from x = 80 at y = 40, so a rock left on dot 9 has its corner at x =
    // 71 - 10.
    EXPECT_EQ(r.RollX, CornerX(3, 80 - c.placedOn));
    EXPECT_EQ(r.RollY, CornerY(2, 40));
    EXPECT_EQ(host.sounds, c.crashSound ? std::vector<Sound>{Sound::Crash} : std::vector<Sound>{});
}

// Crash and hidden dots burst the rock but leave its sprite on dot 9. Skip flags carry it on: a
// one-way marsh on 10 and a crash on 11 end it on the plain dot 12 with no crash. Every other flag
// leaves it rolling on 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RockFlag,
    ::testing::Values(FlagCase{"Crash", DotCrash, 0, RockBurst, 10, 9, true},
                      FlagCase{"Hidden", DotHidden, 0, RockBurst, 10, 9, true},
                      FlagCase{"LeavesPlay", DotRockGone, 0, RockFree, 10, 9, false},
                      FlagCase{"SkipsAnyFlagOntoAPlainDot", DotMarshOneWay, DotCrash,
                               RockRolling, 12, 12, false},
                      FlagCase{"SkipsMarshSwitch", DotMarshSwitch, 0, RockRolling, 11, 11, false},
                      FlagCase{"SkipsMarshOpen", DotMarshOpen, 0, RockRolling, 11, 11, false},
                      FlagCase{"SkipsRockSkip", DotRockSkip, DotGoal, RockRolling, 12, 12, false},
                      FlagCase{"Warp", DotWarp, 0, RockRolling, 10, 10, false},
                      FlagCase{"MarshCheck", DotMarshCheck, 0, RockRolling, 10, 10, false},
                      FlagCase{"Five", 5, 0, RockRolling, 10, 10, false},
                      FlagCase{"VehicleOnlyCrash", DotCrashVehicle, 0, RockRolling, 10, 10, false},
                      FlagCase{"Twelve", 12, 0, RockRolling, 10, 10, false},
                      FlagCase{"Collapse", DotCollapse, 0, RockRolling, 10, 10, false},
                      FlagCase{"HiddenCentre", DotHiddenCentre, 0, RockRolling, 10, 10, false},
                      FlagCase{"Goal", DotGoal, 0, RockRolling, 10, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A rock on the straight's last dot steps once, either into the neighbouring box or back into its
// own box from the other side.
struct NextBoxCase {
    const char* name;
    std::function<void(Game&)> edit;
    int16_t x, y, dir;        // a rock on the last dot of the straight
    int16_t toX, toY, toDir;  // where it stands after one step
    int16_t path, sts;
    int tx, ty;  // its dot turned into the box
};

void PrintTo(const NextBoxCase& c, std::ostream* os) { *os << c.name; }

class RockNext : public RockFixture, public ::testing::WithParamInterface<NextBoxCase> {};

TEST_P(RockNext, RollsOnOrTurnsBack) {
    const NextBoxCase& c = GetParam();
    c.edit(g);
    // Dot 80 is the straight's last, so this single step must leave the path.
    PutRock(0, c.x, c.y, c.dir, kStraight, 80);
    StepRock(g, 0);
    const RockRec& r = g.hz.CurRock[0];
    EXPECT_EQ(g.hz.RockSts[0], c.sts);
    EXPECT_EQ(r.RockX, c.toX);
    EXPECT_EQ(r.RockY, c.toY);
    EXPECT_EQ(r.RockDir, c.toDir);
    EXPECT_EQ(r.RockPid, c.path);
    // A rolling rock starts its new path at dot 0; a burst one stays counted one past the last
    // dot, at 81.
    EXPECT_EQ(r.RockDot, c.sts == RockRolling ? 0 : 81);
    // For example, a rock entering (2, 2) westwards stands on dot 0 at (80, 40); one turning back
    // at the west edge of (0, 2) faces east from (0, 40).
    EXPECT_EQ(r.RollX, CornerX(c.toX, c.tx));
    EXPECT_EQ(r.RollY, CornerY(c.toY, c.ty));
    // The only sound the step may make is the crash of a burst.
    EXPECT_EQ(host.sounds.size(), c.sts == RockRolling ? 0u : 1u);
}

// For cases that run on the board as the fixture builds it.
void NoEdit(Game&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, RockNext,
    ::testing::Values(
        NextBoxCase{"EntersWestwards", NoEdit, 3, 2, 0, 2, 2, 0, kStraight, RockRolling, 80, 40},
        NextBoxCase{"EntersNorthwards", NoEdit, 3, 2, 1, 3, 1, 1, kStraight, RockRolling, 40, 80},
        NextBoxCase{"EntersEastwards", NoEdit, 3, 2, 2, 4, 2, 2, kStraight, RockRolling, 0, 40},
        NextBoxCase{"EntersSouthwards", NoEdit, 3, 2, 3, 3, 3, 3, kStraight, RockRolling, 40, 0},
        NextBoxCase{"TurnsBackAtTheWestEdge", NoEdit, 0, 2, 0, 0, 2, 2, kStraight, RockRolling,
                    0, 40},
        NextBoxCase{"TurnsBackAtTheNorthEdge", NoEdit, 3, 0, 1, 3, 0, 3, kStraight, RockRolling,
                    40, 0},
        NextBoxCase{"TurnsBackAtTheEastEdge", NoEdit, 7, 2, 2, 7, 2, 0, kStraight, RockRolling,
                    80, 40},
        NextBoxCase{"TurnsBackAtTheSouthEdge", NoEdit, 3, 5, 3, 3, 5, 1, kStraight, RockRolling,
                    40, 80},
        NextBoxCase{"TurnsBackAtTheBlankBox", NoEdit, 7, 4, 3, 7, 4, 1, kStraight, RockRolling,
                    40, 80},
        NextBoxCase{"TurnsBackWhereTheNextBoxHasNoWayIn",
                    [](Game& g) { g.board.WorkGame.Box[2][2] = {kOneWay, 1, 0}; }, 3, 2, 0, 3, 2,
                    2, kStraight, RockRolling, 0, 40},
        // It bursts where it was placed last: on the last dot, facing west.
        NextBoxCase{"BurstsWithNoWayOnAndNoneBack",
                    [](Game& g) { g.board.WorkGame.Box[0][2] = {kOneWay, 0, 0}; }, 0, 2, 0, 0, 2,
                    0, kStraight, RockBurst, 0, 40},
        // Dot 0 of the flag path is a crash dot: flags count from dot 1.
        NextBoxCase{"FirstDotsFlagIsNotRead",
                    [](Game& g) {
                        // The box west of (3, 2) becomes the flag cell, whose dot 0 would crash if
                        // it were read.
                        g.board.WorkGame.Box[2][2] = {kFlagCell, 0, 0};
                        g.cat.PathDim[kFlagPath].Dot[0].Flag = DotCrash;
                    },
                    3, 2, 0, 2, 2, 0, kFlagPath, RockRolling, 80, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case ends the program; the check compares the last report's text with `text`.
struct FaultCase {
    const char* name;
    std::function<void(Game&)> setup;  // then slot 0 steps, or RockStart with `start`
    bool start;
    const char* text;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RockFault : public RockFixture, public ::testing::WithParamInterface<FaultCase> {};

// Slot 0 of these cases is a rock with `path`, `dot` in box (3, 2), westwards.
void Rolling(Game& g, int16_t path, int16_t dot) {
    g.hz.RockMode = 1;
    g.hz.RockSts[0] = RockRolling;
    // The sprite corner is left at 0 because these rocks are never drawn before they fail.
    g.hz.CurRock[0] = RockRec{3, 2, 0, path, dot, 0, 0};
}

TEST_P(RockFault, EndsTheProgramWithItsReport) {
    const FaultCase& c = GetParam();
    c.setup(g);
    // Both RockStart and StepRock must give up by throwing ProgramExited, not by returning.
    EXPECT_THROW(c.start ? RockStart(g) : StepRock(g, 0), ProgramExited);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RockFault,
    ::testing::Values(
        FaultCase{"NoFreeSlotBelowFourRocks",
                  [](Game& g) {
                      // Three rocks are counted while all four statuses are taken, so the start
                      // finds no free slot.
                      g.hz.RockMode = 3;
                      g.hz.RockSts = {1, 1, 2, 1};
                  },
                  true, "内部ロジックエラー 160"},
        FaultCase{"InvalidCellOnTheBoard",
                  [](Game& g) {
                      g.board.WorkGame.Box[2][2] = {kRockCell, 0, 0};
                      // RockStart reads every box on the board, so an invalid cell away from the
                      // rock cell is still reported.
                      g.board.WorkGame.Box[4][4] = {99, 0, 0};
                  },
                  true, "セル番号エラー 99"},
        FaultCase{"RockPathNotLoaded",
                  [](Game& g) {
                      g.board.WorkGame.Box[2][2] = {kRockCell, 0, 0};
                      // Blanking the header marks the rock path as not loaded; the report gives
                      // that path's number.
                      SetMagic(g.cat.PathDim[PathRock].PathHdr, "    ");
                  },
                  true, "パス番号エラー 13"},
        FaultCase{"RockOnAnUnloadedPath", [](Game& g) { Rolling(g, 12, 4); }, false,
                  "パス番号エラー 12"},
        FaultCase{"SkippedDotsRunToTheEnd",
                  [](Game& g) {
                      // Dots 78 to 80 are all skipped, so a rock stepping from 77 runs off the
                      // path's end with nowhere to land.
                      for (int d = 78; d <= 80; ++d)
                          g.cat.PathDim[kFlagPath].Dot[d].Flag = DotRockSkip;
                      Rolling(g, kFlagPath, 77);
                  },
                  false, "内部ロジックエラー 140"},
        FaultCase{"EndOfAPathWithoutExit", [](Game& g) { Rolling(g, kDeadEnd, 40); }, false,
                  "内部ロジックエラー 141"},
        FaultCase{"ExitSideOutsideTheBox",
                  [](Game& g) {
                      // An exit side of -2 is none of the box's four sides, read when the rock
                      // leaves its last dot.
                      g.cat.PathDim[kFlagPath].PathDir = -2;
                      Rolling(g, kFlagPath, 80);
                  },
                  false, "内部ロジックエラー 142"},
        FaultCase{"InvalidCellInTheNextBox",
                  [](Game& g) {
                      // The rock on dot 80 rolls west into (2, 2), whose invalid cell is read on
                      // entry.
                      g.board.WorkGame.Box[2][2] = {99, 0, 0};
                      Rolling(g, kStraight, 80);
                  },
                  false, "セル番号エラー 99"},
        FaultCase{"NextBoxOffersAnUnloadedPath",
                  [](Game& g) {
                      // The next box's cell offers path 12, which is not loaded.
                      g.board.WorkGame.Box[2][2] = {kUnloaded, 0, 0};
                      Rolling(g, kStraight, 80);
                  },
                  false, "パス番号エラー 12"},
        // A path file longer than its record's 120 dots: the rock stops at
        // the record's end instead of reading past it.
        FaultCase{"PathLongerThanItsRecord",
                  [](Game& g) {
                      g.cat.PathDim[kFlagPath].PathLen = 150;
                      // Dot 119 is the record's last slot, so the next step is refused and the
                      // path's number is reported.
                      Rolling(g, kFlagPath, 119);
                  },
                  false, "パス番号エラー 19"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qarn::test
