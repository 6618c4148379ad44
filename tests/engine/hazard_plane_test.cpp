// hazard_plane_test.cpp: the plane's take-off, launch, flight across the
// board and its sprite.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/crash.h"
#include "game/engine/input.h"
#include "game/engine/plane.h"
#include "game/engine/series.h"
#include "game/engine/sprites.h"
#include "support/hazard_fixture.h"

namespace qarn::test {
namespace {

// The plane's centre: 20 pixels in from its sprite's top-left.
struct Centre {
    int x, y;
};

class Plane : public HazardFixture {
protected:
    // A board of blank boxes, each painted its own colour, so nothing is
    // bombed and every restored pixel is checked.
    Plane() {
        FillBoard(0);
        for (int x = 0; x < g.board.NumBoxX; ++x)
            for (int y = 0; y < g.board.NumBoxY; ++y)
                PaintBoxSquare(x, y, kOpaque | uint32_t(0x10000 * (x + 1) + 0x100 * (y + 1)));
    }
    Centre PlaneCentre() const { return {g.hz.PlaneX + 20, g.hz.PlaneY + 20}; }
    bool OnPicture(Centre c) const {
        return c.x >= 0 && c.y >= 0 && c.x < g.pics.BasePic.Width() &&
               c.y < g.pics.BasePic.Height();
    }
    uint32_t PlaneTag() const { return Tag(Pic::Plane, 0, g.hz.PlaneMode == PlaneRight ? 0 : 1); }
};

struct TakeOffCase {
    const char* name;
    float direction, kind, lane;  // the three draws
    int16_t mode, middle, x, y;
    int16_t centreX;  // from the box's left at dot 0
};

void PrintTo(const TakeOffCase& c, std::ostream* os) { *os << c.name; }

class PlaneTakeOffLanes : public Plane, public ::testing::WithParamInterface<TakeOffCase> {};

// On 18 x 13 boxes a = 10 and b = 7: lanes 0..6 enter from the side, 7..16
// from the top; right flights from the upper left, left ones from the upper right.
TEST_P(PlaneTakeOffLanes, ThreeDrawsChooseDirectionKindAndLane) {
    const TakeOffCase& c = GetParam();
    SetBoardSize(18, 13);
    const Surface board = g.pics.BasePic;
    g.hz.BombGoOn = -1;
    host.scriptedRandom = {c.direction, c.kind, c.lane, 0.5f};
    PlaneTakeOff(g);
    EXPECT_EQ(host.scriptedRandom.size(), 1u) << "three draws";
    EXPECT_EQ(g.hz.PlaneMode, c.mode);
    EXPECT_EQ(g.hz.FlyMiddle, c.middle);
    EXPECT_EQ(g.hz.CurFlyX, c.x);
    EXPECT_EQ(g.hz.CurFlyY, c.y);
    EXPECT_EQ(g.hz.CurFlyDot, 0);
    EXPECT_EQ(g.hz.BombGoOn, 0);
    EXPECT_EQ(PlaneCentre().x, BoxLeft(c.x) + c.centreX);
    EXPECT_EQ(PlaneCentre().y, BoxTop(c.y));
    if (OnPicture(PlaneCentre())) {
        EXPECT_EQ(BasePixel(PlaneCentre().x, PlaneCentre().y), PlaneTag());
    }
    EXPECT_TRUE(host.refreshes.empty());

    // A plane in the air: no draw, no change.
    const HazardState before = g.hz;
    PlaneTakeOff(g);
    EXPECT_EQ(host.scriptedRandom.size(), 1u);
    EXPECT_EQ(g.hz.CurFlyX, before.CurFlyX);
    EXPECT_EQ(g.hz.FlyMiddle, before.FlyMiddle);
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == board) << "the take-off saved what it covered";
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, PlaneTakeOffLanes,
    ::testing::Values(
        TakeOffCase{"RightCornerLane0", 0.0f, 0.0f, 0.0f, 1, 0, -1, -1, 0},
        TakeOffCase{"LeftCornerLane0", 0.5f, 0.3f, 0.05f, 2, 0, 18, -1, 80},
        TakeOffCase{"RightMidEdgeLastSideLane", 0.1f, 0.6f, 6.5f / 17, 1, 1, -1, 5, 41},
        TakeOffCase{"LeftMidEdgeLastSideLane", 0.9f, 0.9f, 6.5f / 17, 2, 1, 18, 5, 39},
        TakeOffCase{"RightCornerFirstTopLane", 0.2f, 0.1f, 7.5f / 17, 1, 0, 0, -1, 0},
        TakeOffCase{"RightLastTopLane", 0.2f, 0.1f, 16.5f / 17, 1, 0, 9, -1, 0},
        TakeOffCase{"LeftLastTopLane", 0.7f, 0.7f, 16.5f / 17, 2, 1, 8, -1, 39}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlightCase {
    const char* name;
    int16_t mode, middle, x, y;
    int endStep;           // the step on which the flight ends
    int16_t lastX, lastY;  // the box of the flight's last stage
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class PlaneFlights : public Plane, public ::testing::WithParamInterface<FlightCase> {};

// One dot a step on 8 x 6 boxes: the centre moves one pixel down and one
// sideways each step, corner flights change box every 81 dots, mid-edge
// flights change column at dot 40 and row at dot 81, and the flight ends one
// box beyond the edge it leaves by, where the board is left as it was.
TEST_P(PlaneFlights, PlaneCrossesTheBoardAndLeavesItAsItWas) {
    const FlightCase& c = GetParam();
    const Surface board = g.pics.BasePic;
    PlaneLaunchAt(g, c.x, c.y, c.mode, c.middle);
    const int side = c.mode == PlaneRight ? 1 : -1;
    const int columnDot = c.middle == FlyCorner ? 0 : 40;
    Centre last = PlaneCentre();
    int16_t lastX = c.x, lastY = c.y;
    int step = 0;
    while (g.hz.PlaneMode != PlaneNone && step < 2000) {
        lastX = g.hz.CurFlyX;
        lastY = g.hz.CurFlyY;
        Steps(1);
        ++step;
        if (g.hz.PlaneMode == PlaneNone) break;
        SCOPED_TRACE(step);
        ASSERT_EQ(g.hz.CurFlyDot, step % 81);
        const Centre now = PlaneCentre();
        ASSERT_EQ(now.x, last.x + side);
        ASSERT_EQ(now.y, last.y + 1);
        if (g.hz.CurFlyX != lastX) {
            ASSERT_EQ(g.hz.CurFlyDot, columnDot);
        }
        if (g.hz.CurFlyY != lastY) {
            ASSERT_EQ(g.hz.CurFlyDot, 0);
        }
        if (OnPicture(now)) {
            ASSERT_EQ(BasePixel(now.x, now.y), PlaneTag());
        }
        last = now;
    }
    EXPECT_EQ(step, c.endStep);
    EXPECT_EQ(lastX, c.lastX);
    EXPECT_EQ(lastY, c.lastY);
    EXPECT_TRUE(g.pics.BasePic == board);
    Steps(1);
    EXPECT_TRUE(g.pics.BasePic == board) << "a finished flight is not erased again";
}

INSTANTIATE_TEST_SUITE_P(
    Flights, PlaneFlights,
    ::testing::Values(FlightCase{"RightCornerOffTheBottom", 1, 0, -1, -1, 648, 6, 6},
                      FlightCase{"LeftCornerOffTheBottom", 2, 0, 8, -1, 648, 1, 6},
                      FlightCase{"LeftCornerFromTheSide", 2, 0, 8, 3, 324, 5, 6},
                      FlightCase{"RightMidEdgeOffTheRight", 1, 1, 6, 0, 202, 8, 2},
                      FlightCase{"LeftMidEdgeOffTheLeft", 2, 1, 1, 3, 202, -1, 5},
                      FlightCase{"RightMidEdgeOffTheBottom", 1, 1, 0, 5, 162, 2, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Three plane dots a step: a flight that ends on the first of them runs no
// more dots and keeps its last position; otherwise the plane moves three.
TEST_F(Plane, PlaneDotsOfAStepStopWhenTheFlightEnds) {
    cfg.SpeedParam[0][SpeedPlaneDots] = 3;
    PlaneLaunchAt(g, 2, 2, PlaneRight, FlyMidEdge);
    const Centre start = PlaneCentre();
    MovePlane(g);
    EXPECT_EQ(g.hz.CurFlyDot, 3);
    EXPECT_EQ(PlaneCentre().x, start.x + 3);
    EXPECT_EQ(PlaneCentre().y, start.y + 3);

    PlaneLaunchAt(g, 8, 0, PlaneRight, FlyMidEdge);
    g.hz.CurFlyDot = 39;
    const int16_t x = g.hz.PlaneX, y = g.hz.PlaneY;
    MovePlane(g);
    EXPECT_EQ(g.hz.PlaneMode, PlaneNone);
    EXPECT_EQ(g.hz.CurFlyDot, 40);
    EXPECT_EQ(g.hz.CurFlyX, 9);
    EXPECT_EQ(g.hz.PlaneX, x);
    EXPECT_EQ(g.hz.PlaneY, y);
}

struct LaunchCase {
    int32_t option;
    int16_t mode, middle;
};

class PlaneLaunchClick : public Plane, public ::testing::WithParamInterface<LaunchCase> {};

// The developer's right click launches over the clicked box, sets the bomb
// rate to one in two and shows the board; a second click while the plane
// flies does nothing.
TEST_P(PlaneLaunchClick, RightClickLaunchesOverTheBox) {
    const LaunchCase& c = GetParam();
    g.opt.OptRhtClick = c.option;
    g.hz.BombRate = 9;
    BoardPress(g, ButtonRight, BoxLeft(2) + 40, BoxTop(3) + 40);
    EXPECT_EQ(g.hz.PlaneMode, c.mode);
    EXPECT_EQ(g.hz.FlyMiddle, c.middle);
    EXPECT_EQ(g.hz.CurFlyX, 2);
    EXPECT_EQ(g.hz.CurFlyY, 3);
    EXPECT_EQ(g.hz.BombRate, 2);
    EXPECT_EQ(host.refreshes, std::vector<Picture>{Picture::Base});
    EXPECT_EQ(BasePixel(PlaneCentre().x, PlaneCentre().y), PlaneTag());

    g.hz.BombRate = 9;
    BoardPress(g, ButtonRight, BoxLeft(5) + 40, BoxTop(1) + 40);
    EXPECT_EQ(g.hz.CurFlyX, 2);
    EXPECT_EQ(g.hz.BombRate, 9);
    EXPECT_EQ(host.refreshes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Options, PlaneLaunchClick,
                         ::testing::Values(LaunchCase{5, 1, 0}, LaunchCase{6, 2, 0},
                                           LaunchCase{7, 1, 1}, LaunchCase{8, 2, 1}));

// The move step erased the plane before the crash or the goal; both draw it
// again over what they show.
TEST_F(Plane, CrashAndGoalDrawThePlaneTheStepErased) {
    const Surface board = g.pics.BasePic;
    for (bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "crash" : "goal");
        g.pics.BasePic = board;
        g.st.GameMode = ModeRunning;
        g.veh.VehiX = BoxLeft(6);
        g.veh.VehiY = BoxTop(4);
        PlaneLaunchAt(g, 2, 1, PlaneLeft, FlyCorner);
        EraseSprites(g);
        ASSERT_NE(BasePixel(PlaneCentre().x, PlaneCentre().y), PlaneTag());
        if (crash)
            CrashVehicle(g);
        else
            StageClear(g);
        EXPECT_EQ(BasePixel(PlaneCentre().x, PlaneCentre().y), PlaneTag());
        g.hz.PlaneMode = PlaneNone;
    }
}

}  // namespace
}  // namespace qarn::test
