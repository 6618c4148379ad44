// hazard_rocks_hits_test.cpp: rocks hitting the vehicle and each other, their
// crash frames over the move steps, their drawing and erasing, and rocks in
// a box that is slid or turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/engine/board.h"
#include "game/engine/rocks.h"
#include "game/engine/sliding.h"
#include "game/engine/sprites.h"
#include "game/engine/vehicle.h"
#include "shared/collapse.h"
#include "shared/dot_flags.h"
#include "support/rock_fixture.h"

namespace qarn::test {
namespace {

// Slot 0 rolls west in box (3, 2) from dot 9 onto dot 10 of the straight.
constexpr int16_t kHitX = BoxLeft(3) + 70 - 10;
constexpr int16_t kHitY = BoxTop(2) + 40 - 10;

int CrashSounds(const FakeHost& host) {
    return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), Sound::Crash));
}

struct VehicleHitCase {
    const char* name;
    int dx, dy;  // the vehicle's sprite corner from the rock's after its step
    bool wrecks;
};

void PrintTo(const VehicleHitCase& c, std::ostream* os) { *os << c.name; }

class RockHitsVehicle : public RockFixture, public ::testing::WithParamInterface<VehicleHitCase> {};

// The game ends within the rock's step: slot 1 does not roll any more.
TEST_P(RockHitsVehicle, WithinTheDistance) {
    const VehicleHitCase& c = GetParam();
    PutRock(0, 3, 2, 0, kStraight, 9);
    PutRock(1, 6, 1, 0, kStraight, 20);
    g.veh.VehiX = static_cast<int16_t>(kHitX + c.dx);
    g.veh.VehiY = static_cast<int16_t>(kHitY + c.dy);
    MoveRocks(g);
    EXPECT_EQ(g.hz.CurRock[0].RollX, kHitX);
    EXPECT_EQ(g.hz.CurRock[0].RollY, kHitY);
    EXPECT_EQ(g.st.GameMode, c.wrecks ? ModeIdle : ModeRunning);
    EXPECT_EQ(g.hz.CurRock[1].RockDot, c.wrecks ? 20 : 21);
    EXPECT_EQ(CrashSounds(host), c.wrecks ? 1 : 0);
    EXPECT_EQ(g.hz.RockSts[0], RockRolling);
}

INSTANTIATE_TEST_SUITE_P(Cases, RockHitsVehicle,
                         ::testing::Values(VehicleHitCase{"ThirteenAndFour", 13, 4, true},
                                           VehicleHitCase{"ThirteenAndFive", 13, 5, false},
                                           VehicleHitCase{"FourAndThirteenBack", -4, -13, true},
                                           VehicleHitCase{"FiveAndThirteenBack", 5, -13, false},
                                           VehicleHitCase{"TwelveAndSeven", -12, 7, false},
                                           VehicleHitCase{"Fourteen", 0, 14, false},
                                           VehicleHitCase{"SamePlace", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RockHitCase {
    const char* name;
    int dx, dy;     // the other rock's sprite corner from the stepping rock's
    int16_t other;  // its status
    bool bursts;
};

void PrintTo(const RockHitCase& c, std::ostream* os) { *os << c.name; }

class RockHitsRock : public RockFixture, public ::testing::WithParamInterface<RockHitCase> {};

// The rock that moved bursts; the one it met rolls on.
TEST_P(RockHitsRock, WithinTheDistance) {
    const RockHitCase& c = GetParam();
    PutRock(0, 3, 2, 0, kStraight, 9);
    PutRock(2, 3, 2, 0, kStraight, 0, c.other);
    g.hz.CurRock[2].RollX = static_cast<int16_t>(kHitX + c.dx);
    g.hz.CurRock[2].RollY = static_cast<int16_t>(kHitY + c.dy);
    StepRock(g, 0);
    EXPECT_EQ(g.hz.RockSts[0], c.bursts ? RockBurst : RockRolling);
    EXPECT_EQ(g.hz.RockSts[2], c.other);
    EXPECT_EQ(g.hz.RockMode, 2);
    EXPECT_EQ(CrashSounds(host), c.bursts ? 1 : 0);
    EXPECT_EQ(g.hz.CurRock[0].RollX, kHitX) << "placed on its new dot before the test";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RockHitsRock,
    ::testing::Values(RockHitCase{"ThirteenAcross", 13, 0, RockRolling, true},
                      RockHitCase{"ThirteenAndOne", 13, 1, RockRolling, false},
                      RockHitCase{"ThirteenAbove", 0, -13, RockRolling, true},
                      RockHitCase{"TwelveAndFive", -12, 5, RockRolling, true},
                      RockHitCase{"CrashingRockIsNoObstacle", 0, 0, RockBurst, false},
                      RockHitCase{"LastFrameIsNoObstacle", 0, 0, RockBurstLast, false}),
    [](const auto& info) { return std::string(info.param.name); });

class RockSprites : public RockFixture {
protected:
    void Step() { MoveRunning(g); }
};

// Three rock steps a move: a rock that bursts on its first dot shows crash
// frames 2, 3 and 4 for one move step each where it was placed last, and
// its slot is free in the step after; the other rock rolls three dots a
// step, its frame alternating with the dot.
TEST_F(RockSprites, CrashFramesLastOneMoveStepEach) {
    cfg.SpeedParam[0][SpeedRockSteps] = 3;
    PutBox(4, 2, kFlagCell);
    DrawBoard();
    cat.PathDim[kFlagPath].Dot[10].Flag = DotCrash;
    PutRock(0, 4, 2, 0, kFlagPath, 9);
    PutRock(1, 5, 3, 0, kStraight, 20);
    DrawRocks(g);
    const int16_t x = g.hz.CurRock[0].RollX + 10;
    const int16_t y = g.hz.CurRock[0].RollY + 10;
    for (int frame : {2, 3, 4}) {
        Step();
        EXPECT_EQ(g.hz.RockSts[0], frame);
        EXPECT_EQ(BasePixel(x, y), Tag(Pic::Rock, 0, frame));
    }
    EXPECT_EQ(g.hz.CurRock[1].RockDot, 29);
    EXPECT_EQ(RockCentre(1), Tag(Pic::Rock, 0, 1));
    Step();
    EXPECT_EQ(g.hz.RockSts[0], RockFree);
    EXPECT_EQ(g.hz.RockMode, 1);
    EXPECT_EQ(BasePixel(x, y), BareBoard().Pixel(x, y));
    EXPECT_EQ(g.hz.CurRock[1].RockDot, 32);
    EXPECT_EQ(RockCentre(1), Tag(Pic::Rock, 0, 0));
    EXPECT_EQ(CrashSounds(host), 1);
    EXPECT_EQ(g.st.GameMode, ModeRunning);
}

TEST_F(RockSprites, NoRockStepsLeaveRocksAndFramesAsTheyAre) {
    cfg.SpeedParam[0][SpeedRockSteps] = 0;
    PutRock(0, 3, 2, 0, kStraight, 9);
    PutRock(1, 5, 3, 0, kStraight, 20, RockBurst);
    DrawRocks(g);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(g.hz.CurRock[0].RockDot, 9);
    EXPECT_EQ(g.hz.RockSts[1], RockBurst);
    EXPECT_EQ(RockCentre(0), Tag(Pic::Rock, 0, 1));
    EXPECT_EQ(RockCentre(1), Tag(Pic::Rock, 0, 2));
}

// Two rocks overlapping each other and the vehicle: erasing in reverse order
// gives back the bare board, drawing again the same picture as before.
TEST_F(RockSprites, ErasingRestoresTheBoardUnderOverlappingSprites) {
    // Each 10 pixels behind the next: the rocks overlap where the vehicle's
    // save does not reach.
    PutRock(0, 0, 5, 2, kStraight, 20);
    PutRock(1, 0, 5, 2, kStraight, 30);
    DrawRocks(g);
    const Surface drawn = g.pics.BasePic;
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == BareBoard());
    int16_t last = 0;
    RunVehicleDot(g, last);
    DrawRocks(g);
    EXPECT_TRUE(g.pics.BasePic == drawn);
}

// Two rocks 25 dots apart roll west, two dots a step, for ten steps, the
// first into the next box; the vehicle runs along. Every save is taken where
// its sprite was drawn.
TEST_F(RockSprites, MovingRocksLeaveNoTrace) {
    cfg.SpeedParam[0][SpeedRockSteps] = 2;
    PutRock(0, 5, 1, 0, kStraight, 70);
    PutRock(1, 5, 1, 0, kStraight, 45);
    DrawRocks(g);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(g.hz.CurRock[0].RockX, 4);
    EXPECT_EQ(g.hz.CurRock[0].RockDot, 9);
    EXPECT_EQ(g.hz.CurRock[1].RockDot, 65);
    EXPECT_EQ(g.hz.RockMode, 2);
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == BareBoard());
}

// Box (3, 2) slides west into the blank box (2, 2) with a rolling rock and
// one that burst at the end of its path, one dot past its last.
TEST_F(RockSprites, SlidingCarriesTheRocksAlong) {
    PutBox(7, 5, kCross);
    PutBox(2, 2, 0);
    DrawBoard();
    PutRock(0, 3, 2, 0, kStraight, 30);
    PutRock(1, 3, 2, 1, kStraight, 81, RockBurst);
    DrawRocks(g);
    SlideBox(g, 3, 2);
    const RockRec& r = g.hz.CurRock[0];
    EXPECT_EQ(r.RockX, 2);
    EXPECT_EQ(r.RockY, 2);
    EXPECT_EQ(r.RockDir, 0);
    EXPECT_EQ(r.RockPid, kStraight);
    EXPECT_EQ(r.RockDot, 30);
    EXPECT_EQ(r.RollX, BoxLeft(2) + 50 - 10);
    EXPECT_EQ(r.RollY, BoxTop(2) + 40 - 10);
    EXPECT_EQ(g.hz.CurRock[1].RollX, BoxLeft(2) + 40 - 10);
    EXPECT_EQ(g.hz.CurRock[1].RollY, BoxTop(2) + 0 - 10) << "on the last dot";
    EXPECT_EQ(RockCentre(0), Tag(Pic::Rock, 0, 0));
    EXPECT_EQ(RockCentre(1), Tag(Pic::Rock, 0, 2));
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == BareBoard());
}

TEST_F(RockSprites, TurningABoxTurnsItsRocks) {
    PutRock(0, 3, 2, 0, kStraight, 30);
    PutRock(1, 4, 2, 0, kStraight, 30);
    DrawRocks(g);
    RotateBox(g, 3, 2);
    EXPECT_EQ(g.hz.CurRock[0].RockDir, 1);
    EXPECT_EQ(g.hz.CurRock[0].RollX, BoxLeft(3) + 40 - 10);
    EXPECT_EQ(g.hz.CurRock[0].RollY, BoxTop(2) + 50 - 10);
    EXPECT_EQ(g.hz.CurRock[1].RockDir, 0) << "a rock in another box";
    EXPECT_EQ(RockCentre(0), Tag(Pic::Rock, 0, 0));
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == BareBoard());
}

}  // namespace
}  // namespace qarn::test
