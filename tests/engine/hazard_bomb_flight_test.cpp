// hazard_bomb_flight_test.cpp: bombs dropped along a flight: the points each
// kind of flight hits, the frames of a falling bomb, marks that keep a point
// from being hit twice, boxes never bombed, a crash that stops the plane,
// slides and turns that finish a falling bomb, and the turn of the marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/bombs.h"
#include "game/engine/plane.h"
#include "game/engine/sliding.h"
#include "game/engine/sprites.h"
#include "shared/dot_flags.h"
#include "support/hazard_fixture.h"

namespace qarn::test {
namespace {

const uint32_t kCrater = Tag(Pic::Bomb, 0, BombCraterFrame);
constexpr int kLastDot = 80;

class BombFlight : public HazardFixture {
protected:
    // A flight over box (x, y) up to the last dot of its first stage.
    void FlyStage(int16_t x, int16_t y, int16_t mode, int16_t middle) {
        PlaneLaunchAt(g, x, y, mode, middle);
        Steps(kLastDot);
    }
    // The plane taken off the board, as before the next launch.
    void EndFlight() {
        EraseSprites(g);
        g.hz.PlaneMode = PlaneNone;
    }
    uint32_t PointPixel(int x, int y, int16_t p) const {
        const PointRec& at = g.tab.BombOffset[p];
        return BoxPixel(x, y, at.PointX, at.PointY);
    }
    int32_t AllMarks() const {
        int32_t bits = 0;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 6; ++y) bits |= g.board.WorkGame.Box[x][y].BoxAttr;
        return bits;
    }
};

struct BoxMarks {
    int16_t x, y;
    std::vector<int16_t> marks;    // bits set in BoxAttr
    std::vector<int16_t> craters;  // points a bomb hit in this box
};

struct StageCase {
    const char* name;
    int16_t mode, middle, rate;
    std::deque<float> draws;  // one per drop dot
    std::vector<BoxMarks> boxes;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class BombStage : public BombFlight, public ::testing::WithParamInterface<StageCase> {};

// One stage of each kind of flight launched over box (3, 2) of a board of
// plain cells: the flight table's points, one draw per drop dot, the
// craters left at frame 2, the facing edges of the neighbours marked, and
// nothing anywhere else.
TEST_P(BombStage, EachKindOfFlightHitsItsPointsOfTheBoxesBelow) {
    const StageCase& c = GetParam();
    g.hz.BombRate = c.rate;
    host.scriptedRandom = c.draws;
    FlyStage(3, 2, c.mode, c.middle);
    EXPECT_TRUE(host.scriptedRandom.empty());
    EraseSprites(g);
    int hits = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) {
            int32_t expected = 0;
            for (const BoxMarks& b : c.boxes)
                if (b.x == x && b.y == y) {
                    for (int16_t p : b.marks) expected |= g.tab.BombMask[p];
                    for (int16_t p : b.craters) {
                        EXPECT_EQ(PointPixel(x, y, p), kCrater) << x << "," << y << " point " << p;
                        ++hits;
                    }
                }
            EXPECT_EQ(Box(x, y).BoxAttr, expected) << x << "," << y;
        }
    EXPECT_EQ(CountSounds(Sound::Bomb), hits);
    EXPECT_EQ(g.hz.BombGoOn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BombStage,
    ::testing::Values(
        StageCase{"RightCorner", PlaneRight, FlyCorner, 1, {0.9f, 0.9f, 0.9f, 0.9f},
                  {{3, 2, {10, 6, 12, 4}, {10, 6, 12, 4}}}},
        StageCase{"LeftCorner", PlaneLeft, FlyCorner, 0, {0.5f, 0.5f, 0.5f, 0.5f},
                  {{3, 2, {11, 7, 12, 5}, {11, 7, 12, 5}}}},
        // Dots 43 and 63 lie over the next column; the north edge marks the
        // box above, the west edge of the next box the east edge of this one.
        StageCase{"RightMidEdge", PlaneRight, FlyMidEdge, 1, {0.1f, 0.2f, 0.3f, 0.4f},
                  {{3, 2, {3, 7, 0}, {3, 7}}, {3, 1, {1}, {}}, {4, 2, {2, 5}, {2, 5}}}},
        StageCase{"LeftMidEdge", PlaneLeft, FlyMidEdge, 1, {0.1f, 0.2f, 0.3f, 0.4f},
                  {{3, 2, {3, 6, 2}, {3, 6}}, {3, 1, {1}, {}}, {2, 2, {0, 4}, {0, 4}}}},
        // One in three: only the draws that come out 0 drop a bomb.
        StageCase{"RightCornerOneInThree", PlaneRight, FlyCorner, 3, {0.5f, 0.0f, 0.9f, 0.1f},
                  {{3, 2, {6, 4}, {6, 4}}}},
        // A rate edited below 0: floor(u x rate) is 0 only for the smallest draws.
        StageCase{"RightCornerNegativeRate", PlaneRight, FlyCorner, -3, {0.5f, 0.0f, 0.9f, 0.3f},
                  {{3, 2, {6}, {6}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Frame 0 falls with the hit at dot 3, frame 1 six dots later, frame 2 (the
// crater that stays) six dots after that.
TEST_F(BombFlight, FramesFollowSixAndTwelveDotsAfterTheDrop) {
    g.hz.BombRate = 1;
    PlaneLaunchAt(g, 3, 2, PlaneRight, FlyCorner);
    const struct {
        int dot;
        int frame;
        int16_t goOn;
    } seen[] = {{3, 0, -1}, {8, 0, -1}, {9, 1, -1}, {14, 1, -1}, {15, 2, 0}, {22, 2, 0}};
    int dot = 0;
    for (const auto& s : seen) {
        Steps(s.dot - dot);
        dot = s.dot;
        EraseSprites(g);
        EXPECT_EQ(PointPixel(3, 2, 10), Tag(Pic::Bomb, 0, s.frame)) << "dot " << dot;
        EXPECT_EQ(g.hz.BombGoOn, s.goOn) << "dot " << dot;
    }
    EXPECT_EQ(g.hz.CurBombPoint, 10);
    EXPECT_EQ(CountSounds(Sound::Bomb), 1);
}

// A marked point is passed over without a draw, in a later flight and after
// the box was slid elsewhere.
TEST_F(BombFlight, APointIsNeverHitTwice) {
    PutBox(3, 3, 0);
    DrawBoard();
    g.hz.BombRate = 1;
    FlyStage(3, 2, PlaneRight, FlyCorner);
    ASSERT_EQ(CountSounds(Sound::Bomb), 4);
    const int32_t marks = Box(3, 2).BoxAttr;
    EndFlight();

    host.scriptedRandom = {0.0f, 0.0f, 0.0f, 0.0f};
    FlyStage(3, 2, PlaneRight, FlyCorner);
    EndFlight();
    SlideBox(g, 3, 2);
    FlyStage(3, 3, PlaneRight, FlyCorner);
    EXPECT_EQ(host.scriptedRandom.size(), 4u) << "no draw for a marked point";
    EXPECT_EQ(CountSounds(Sound::Bomb), 4);
    EXPECT_EQ(Box(3, 3).BoxAttr, marks);
}

struct UnbombableCase {
    const char* name;
    int16_t cell;   // put at (3, 2)
    int16_t x, y;   // the flight's first box
};

void PrintTo(const UnbombableCase& c, std::ostream* os) { *os << c.name; }

class BombNever : public BombFlight, public ::testing::WithParamInterface<UnbombableCase> {};

TEST_P(BombNever, FixedBlankAndOffBoardBoxesAreNeverBombed) {
    const UnbombableCase& c = GetParam();
    PutBox(3, 2, c.cell);
    DrawBoard();
    const Surface board = g.pics.BasePic;
    host.scriptedRandom = {0.0f, 0.0f, 0.0f, 0.0f};
    FlyStage(c.x, c.y, PlaneRight, FlyCorner);
    EraseSprites(g);
    EXPECT_EQ(host.scriptedRandom.size(), 4u);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(AllMarks(), 0);
    EXPECT_TRUE(g.pics.BasePic == board);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BombNever,
                         ::testing::Values(UnbombableCase{"Fixed", kFixedCell, 3, 2},
                                           UnbombableCase{"Blank", 0, 3, 2},
                                           UnbombableCase{"OffTheBoard", kPlainCell, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three plane dots a step; the bomb of the second wrecks the vehicle that has
// just come in through the bombed edge: the third dot is not flown, the plane
// keeps the last step's place and the crash draws it there.
TEST_F(BombFlight, CrashByABombStopsThePlaneWhereItWas) {
    cfg.SpeedParam[0][SpeedPlaneDots] = 3;
    g.hz.BombRate = 1;
    g.st.GameMode = ModeRunning;
    g.veh = VehicleState{3, 2, 3, kStraight, 1, BoxLeft(6), BoxTop(4), 0, 0};
    PlaneLaunchAt(g, 3, 2, PlaneLeft, FlyMidEdge);
    g.hz.CurFlyDot = 1;
    const int16_t x = g.hz.PlaneX, y = g.hz.PlaneY;
    Steps(1);
    EXPECT_EQ(g.st.GameMode, ModeIdle);
    EXPECT_EQ(CountSounds(Sound::Crash), 1);
    EXPECT_EQ(g.hz.CurFlyDot, 3);
    EXPECT_EQ(g.hz.PlaneX, x);
    EXPECT_EQ(g.hz.PlaneY, y);
    EXPECT_EQ(BasePixel(x + 20, y + 20), Tag(Pic::Plane, 0, 1));
}

// Left mid-edge flights hit the north edge point of their box at dot 3; the
// bomb reaches 15 pixels into the box above.
class FallingBomb : public BombFlight {
protected:
    void DropOnNorthEdge() {
        g.hz.BombRate = 1;
        PlaneLaunchAt(g, 3, 2, PlaneLeft, FlyMidEdge);
        Steps(3);
        ASSERT_EQ(g.hz.BombGoOn, -1);
        ASSERT_EQ(g.hz.CurBombPoint, 3);
    }
};

// A box slid into the blank box above finishes the bomb at its crater
// before its picture moves; the frame dots still to come draw nothing.
TEST_F(FallingBomb, SlideIntoTheBombsSquareFinishesIt) {
    PutBox(3, 1, 0);
    DrawBoard();
    DropOnNorthEdge();
    SlideBox(g, 2, 1);
    EXPECT_EQ(g.hz.BombGoOn, 0);
    Steps(6);  // dot 9, frame 1 had the bomb still fallen
    EraseSprites(g);
    EXPECT_EQ(BoxPixel(3, 2, 40, 5), kCrater);
    EXPECT_EQ(BoxPixel(3, 1, 40, 75), Tag(Pic::Cell, 2, 0)) << "the slid picture covers it";
}

// Turning the bombed box finishes the bomb (its part in the box above stays)
// and turns the mark from the north edge to the east edge, whose crater is
// drawn inside the box only.
TEST_F(FallingBomb, TurnOfTheBombedBoxFinishesItAndTurnsTheMark) {
    DropOnNorthEdge();
    const uint32_t east = BoxPixel(4, 2, 5, 40);
    RotateBox(g, 3, 2);
    EXPECT_EQ(g.hz.BombGoOn, 0);
    EXPECT_EQ(Box(3, 2).BoxAttr, Marks({0}));
    EraseSprites(g);
    EXPECT_EQ(BoxPixel(3, 1, 40, 75), kCrater);
    EXPECT_NE(BoxPixel(3, 2, 40, 5), kCrater);
    EXPECT_EQ(BoxPixel(3, 2, 75, 40), kCrater);
    EXPECT_EQ(BoxPixel(4, 2, 5, 40), east);
}

struct TurnCase {
    int16_t p, turned;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.p << " -> " << c.turned; }

class BombMarkTurn : public BombFlight, public ::testing::WithParamInterface<TurnCase> {};

// A quarter turn moves each mark a quarter round its group and draws its
// crater again, cut at the box's edges; the rest of the box is the turned
// cell picture and nothing outside the box changes.
TEST_P(BombMarkTurn, MarkTurnsWithTheBoxAndItsCraterStaysInside) {
    const TurnCase& c = GetParam();
    PutBox(3, 2, kPlainCell, 0, g.tab.BombMask[c.p] | MarshEastWest);
    DrawBoard();
    const Surface before = g.pics.BasePic;
    RotateBox(g, 3, 2);
    EXPECT_EQ(Box(3, 2).BoxAttr, g.tab.BombMask[c.turned] | MarshEastWest);
    const Surface turned = g.pics.BasePic;
    DrawBox(g, 3, 2);
    const PointRec& at = g.tab.BombOffset[c.turned];
    const int left = BoxLeft(3), top = BoxTop(2);
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            const int u = x - left, v = y - top;
            const bool inBox = u >= 0 && u < 81 && v >= 0 && v < 81;
            const bool crater =
                inBox && std::abs(u - at.PointX) <= 13 && std::abs(v - at.PointY) <= 13;
            const uint32_t want = !inBox ? before.Pixel(x, y) : crater ? kCrater : BasePixel(x, y);
            ASSERT_EQ(turned.Pixel(x, y), want) << "box pixel " << u << "," << v;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Points, BombMarkTurn,
    ::testing::Values(TurnCase{0, 1}, TurnCase{1, 2}, TurnCase{2, 3}, TurnCase{3, 0},
                      TurnCase{4, 5}, TurnCase{5, 6}, TurnCase{6, 7}, TurnCase{7, 4},
                      TurnCase{8, 9}, TurnCase{9, 10}, TurnCase{10, 11}, TurnCase{11, 8},
                      TurnCase{12, 12}));

}  // namespace
}  // namespace qarn::test
