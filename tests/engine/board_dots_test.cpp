// board_dots_test.cpp: what the vehicle does at flagged dots: marsh checks,
// marsh switches and crossing frames, the warp and hidden dots.
#include <gtest/gtest.h>

#include "game/engine/board.h"
#include "game/engine/vehicle.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

enum : int16_t { kMarshPath = 7, kPlain = 1, kMarsh = 2, kWarp = 3 };

class FlaggedDots : public EngineFixture {
protected:
    FlaggedDots() {
        AddStandardPaths();
        auto marsh = LineDots(80, 40, 0, 40, 81, 8);
        marsh[10].Flag = 4;
        marsh[20].Flag = 6;
        marsh[40].Flag = 7;
        marsh[50].Flag = 8;
        AddPath(kMarshPath, 2, marsh, 40);
        AddCell(kPlain, 2, 0, {{kStraight}, {kStraight}, {kStraight}, {kStraight}});
        AddCell(kMarsh, 25, AttrMarsh, {{kMarshPath}, {kMarshPath}, {kMarshPath}, {kMarshPath}});
        AddCell(kWarp, 29, AttrWarpEW, {{kWarpPath}, {}, {kWarpPath}, {}});
        for (int16_t x = 0; x < 8; ++x)
            for (int16_t y = 0; y < 6; ++y) PutBox(x, y, kPlain);
        PutBox(7, 5, 0);
        g.st.GameMode = ModeRunning;
    }
    int16_t RunAt(int16_t x, int16_t y, int16_t entry, int16_t path, int16_t dot, int16_t n) {
        g.veh.CurBoxX = x;
        g.veh.CurBoxY = y;
        g.veh.CurEntDir = entry;
        g.veh.CurPathId = path;
        g.veh.CurRunDot = dot;
        return RunVehicleDot(g, n);
    }
    uint32_t BoxPixel(int x, int y, int dx, int dy) const {
        return BasePixel(BoxLeft(x) + dx, BoxTop(y) + dy);
    }
};

// A marsh set one way crashes a vehicle that crosses it the other way at
// its check dot; open both ways it never does.
TEST_F(FlaggedDots, MarshCheckCrashesAVehicleAgainstItsDirection) {
    struct Case {
        int32_t state;
        int16_t entry;
        int16_t result;
    };
    const Case cases[] = {
        {1, 1, RunCrashDot}, {1, 3, RunCrashDot}, {1, 0, RunGoOn}, {1, 2, RunGoOn},
        {2, 0, RunCrashDot}, {2, 2, RunCrashDot}, {2, 1, RunGoOn}, {0, 1, RunGoOn},
        {0, 0, RunGoOn},
    };
    for (const Case& c : cases) {
        PutBox(3, 2, kMarsh, 0, c.state);
        EXPECT_EQ(RunAt(3, 2, c.entry, kMarshPath, 10, 0), c.result)
            << "state " << c.state << " entry " << c.entry;
    }
}

// The disc at the box centre shows what the dot does to it; a vehicle drawn
// at its dot leaves the disc's lower right part in view.
TEST_F(FlaggedDots, MarshDotsSwitchTheStateAndDrawTheirDiscFrames) {
    struct Case {
        int16_t dot;
        int32_t state;
        int16_t entry;
        int16_t n;
        uint8_t angle;     // heading of the dot as stored (8: west)
        int32_t after;     // state afterwards
        int frame;         // disc frame drawn, -1 none
    };
    const Case cases[] = {
        {20, 1, 0, 1, 8, 1, 3},  {20, 2, 1, 1, 8, 2, 3},  {20, 0, 0, 1, 8, 0, -1},
        {40, 0, 1, 1, 8, 0, 0},  {40, 1, 1, 1, 8, 2, 2},  {40, 2, 0, 1, 8, 1, 1},
        {40, 2, 0, 1, 9, 0, 0},  {50, 0, 0, 0, 8, 0, 4},  {50, 0, 1, 0, 9, 0, 5},
        {50, 0, 0, 1, 8, 0, -1}, {50, 1, 0, 0, 8, 1, -1},
    };
    for (const Case& c : cases) {
        g.pics.BasePic.Fill(kOpaque);
        cat.PathDim[kMarshPath].Dot[c.dot].Angle = c.angle;
        PutBox(3, 2, kMarsh, 0, 0x800 | c.state);
        EXPECT_EQ(RunAt(3, 2, c.entry, kMarshPath, c.dot, c.n), RunGoOn);
        EXPECT_EQ(Box(3, 2).BoxAttr, 0x800 | c.after) << "dot " << c.dot << " state " << c.state;
        const uint32_t want = c.frame < 0 ? kOpaque : Tag(Pic::Marsh, 0, c.frame);
        EXPECT_EQ(BoxPixel(3, 2, 46, 46), want) << "dot " << c.dot << " state " << c.state;
        cat.PathDim[kMarshPath].Dot[c.dot].Angle = 8;
    }
}

TEST_F(FlaggedDots, WarpDotMovesTheVehicleToTheMiddleOfARandomWarpPath) {
    PutBox(1, 1, kWarp, 0);
    PutBox(4, 3, kWarp, 1);
    // Candidates in column order: (1,1) sides 0 and 2, then (4,3) sides 0 and 2.
    host.scriptedRandom = {0.6f};
    g.veh.CurBoxX = 1;
    g.veh.CurBoxY = 1;
    g.veh.CurEntDir = 0;
    g.veh.CurPathId = kWarpPath;
    g.veh.CurRunDot = 39;
    MoveRunning(g);
    EXPECT_EQ(g.veh.CurBoxX, 4);
    EXPECT_EQ(g.veh.CurBoxY, 3);
    EXPECT_EQ(g.veh.CurEntDir, 1);  // relative side 0 of a box turned once
    EXPECT_EQ(g.veh.CurPathId, kWarpPath);
    EXPECT_EQ(g.veh.CurRunDot, 40);
    EXPECT_EQ(g.veh.VehiX, BoxLeft(4) + 40 - 10);
    EXPECT_EQ(g.veh.VehiAgl, 12);
    EXPECT_EQ(BoxPixel(4, 3, 40, 40), Tag(Pic::Warp, 0, 2)) << "the mark covers the vehicle";
    MoveRunning(g);
    EXPECT_EQ(g.veh.CurRunDot, 41) << "the target's middle dot does not warp again";
    EXPECT_EQ(g.veh.CurBoxX, 4);
}

TEST_F(FlaggedDots, WarpWithoutAnotherWarpCellUsesItsOwnBoxOrPassesTheDot) {
    PutBox(2, 2, kWarp, 0);
    host.scriptedRandom = {0.9f};
    EXPECT_EQ(RunAt(2, 2, 0, kWarpPath, 40, 0), RunGoOn);
    EXPECT_EQ(g.veh.CurBoxX, 2);
    EXPECT_EQ(g.veh.CurEntDir, 2) << "candidate 1: relative side 2";
    EXPECT_EQ(g.veh.CurRunDot, 40);

    PutBox(2, 2, kPlain);  // no warp cell on the board
    const size_t draws = host.scriptedRandom.size();
    EXPECT_EQ(RunAt(2, 2, 0, kWarpPath, 40, 0), RunGoOn);
    EXPECT_EQ(g.veh.CurRunDot, 41);
    EXPECT_EQ(g.veh.CurBoxX, 2);
    EXPECT_EQ(host.scriptedRandom.size(), draws);
}

TEST_F(FlaggedDots, HiddenDotsPutTheCentreMarkOverTheVehicle) {
    AddCell(4, 45, AttrHook, {{kHookPath}});
    cat.PathDim[kHookPath].Dot[45].Flag = 3;
    cat.PathDim[kHookPath].Dot[46].Flag = 14;
    PutBox(2, 2, 4, 0);
    for (int16_t dot : {45, 46}) {
        RunAt(2, 2, 0, kHookPath, dot, 0);
        EXPECT_EQ(BoxPixel(2, 2, 80 - dot, 40), Tag(Pic::Warp, 0, 3)) << dot;
    }
    RunAt(2, 2, 0, kHookPath, 20, 0);
    EXPECT_EQ(BoxPixel(2, 2, 60, 40), Tag(Pic::Vehi, 0, 8));
}

}  // namespace
}  // namespace qarn::test
