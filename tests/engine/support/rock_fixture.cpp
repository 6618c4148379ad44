// rock_fixture.cpp: the drawn crossing board of the rock tests.
#include "rock_fixture.h"

#include "game/engine/board.h"
#include "game/engine/vehicle.h"
#include "shared/collapse.h"

namespace qarn::test {

RockFixture::RockFixture() {
    AddStandardPaths();
    // The rock path and the flag path share the same 81-dot line and differ only in the last
    // argument, 30 against 40.
    AddPath(PathRock, 2, LineDots(80, 40, 0, 40, 81, 8), 30);
    AddPath(kFlagPath, 2, LineDots(80, 40, 0, 40, 81, 8), 40);
    // Comes after both AddPath calls and before the cells, since kTwinFork names kStraightTwin.
    MakeTwins();
    AddCell(kCross, 2, 0, {{kStraight}, {kStraight}, {kStraight}, {kStraight}});
    AddCell(kOneWay, 3, 0, {{kStraight}});
    AddCell(kRockCell, 4, AttrRock, {{PathRock}, {}, {kStraight}, {}});
    AddCell(kRockTwice, 5, AttrRock, {{PathRock}, {}, {PathRock}, {}});
    AddCell(kRockNoPath, 6, AttrRock, {{kStraight}, {}, {kStraight}, {}});
    AddCell(kFork, 7, 0, {{kStraight, kCurveLeft, kCurveRight}});
    AddCell(kTwinFork, 8, 0, {{kStraightTwin, kCurveRight}});
    AddCell(kTwoWest, 9, 0, {{kWarpPath, kStraight}});
    AddCell(kFlagCell, 10, 0, {{kFlagPath}, {kFlagPath}, {kFlagPath}, {kFlagPath}});
    // Path 12 is added nowhere here, so this cell names a path with no record.
    AddCell(kUnloaded, 11, 0, {{12}});
    for (int16_t x = 0; x < 8; ++x)
        for (int16_t y = 0; y < 6; ++y) PutBox(x, y, kCross);
    // Overwrites the last crossing of the 8 x 6 fill with 0, leaving (7, 5) blank.
    PutBox(7, 5, 0);
    g.st.GameMode = ModeRunning;
    g.st.TimeOutCount = 100;
    g.veh.CurBoxX = 0;
    g.veh.CurBoxY = 5;
    // Entering through side 2, the west side, so the vehicle runs east across box (0, 5).
    g.veh.CurEntDir = 2;
    g.veh.CurPathId = kStraight;
    g.veh.CurRunDot = 40;
    // Runs last, so the boxes and the vehicle are drawn from the state just set.
    DrawBoard();
}

void RockFixture::PutRock(int16_t i, int16_t x, int16_t y, int16_t dir, int16_t pid,
                          int16_t dot, int16_t sts) {
    g.hz.RockSts[i] = sts;
    // Raised once per call, so putting a rock in the same slot twice raises it twice.
    g.hz.RockMode += 1;
    g.hz.CurRock[i] = RockRec{x, y, dir, pid, dot, 0, 0};
    SetRollPos(g, i);
}

void RockFixture::DrawBoard() {
    for (int16_t x = 0; x < g.board.NumBoxX; ++x)
        for (int16_t y = 0; y < g.board.NumBoxY; ++y) DrawBox(g, x, y);
    int16_t last = 0;
    RunVehicleDot(g, last);
}

Surface RockFixture::BareBoard() {
    // The drawn picture is kept and put back afterwards, so sprites stay on it and only the
    // returned copy shows the boxes alone.
    const Surface now = g.pics.BasePic;
    g.pics.BasePic.Fill(kOpaque);
    for (int16_t x = 0; x < g.board.NumBoxX; ++x)
        for (int16_t y = 0; y < g.board.NumBoxY; ++y) DrawBox(g, x, y);
    Surface bare = g.pics.BasePic;
    g.pics.BasePic = now;
    return bare;
}

uint32_t RockFixture::RockCentre(int i) const {
    // Offset 10 is the middle pixel of a 21-pixel rock frame, taking RollX and RollY as the
    // frame's top left.
    return BasePixel(g.hz.CurRock[i].RollX + 10, g.hz.CurRock[i].RollY + 10);
}

}  // namespace qarn::test
