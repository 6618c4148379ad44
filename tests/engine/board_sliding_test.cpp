// board_sliding_test.cpp: sliding a box into the blank box and the
// developer's quarter turn, with the sprites over them.
#include <gtest/gtest.h>

#include "game/engine/board.h"
#include "game/engine/sliding.h"
#include "game/engine/sprites.h"
#include "game/engine/vehicle.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

enum : int16_t { kEW = 1, kFixed = 2, kMarsh = 3, kOther = 4 };

// A drawn 8 x 6 board of straights with a fixed cell, a marsh cell and the
// blank box at (3, 2); the vehicle runs eastwards in box (1, 2).
class Sliding : public EngineFixture {
protected:
    Sliding() {
        AddStandardPaths();
        AddCell(kEW, 2, 0, {{kStraight}, {}, {kStraight}, {}});
        AddCell(kFixed, 3, AttrFixed, {{kStraight}, {}, {kStraight}, {}});
        AddCell(kMarsh, 25, AttrMarsh, {{kStraight}, {}, {kStraight}, {}});
        AddCell(kOther, 7, AttrWarpNS, {{kStraight}, {}, {kStraight}, {}});
        for (int16_t x = 0; x < 8; ++x)
            for (int16_t y = 0; y < 6; ++y) PutBox(x, y, kEW);
        PutBox(3, 2, 0);
        PutBox(3, 1, kFixed);
        PutBox(3, 3, kMarsh, 0, 1);
        PutBox(2, 2, kOther, 1);
        DrawBoard();
        g.st.GameMode = ModeRunning;
        g.st.TimeOutCount = 25;
        PlaceVehicle(1, 2, 40);
    }
    void DrawBoard() {
        for (int16_t y = 0; y < 6; ++y)
            for (int16_t x = 0; x < 8; ++x) {
                DrawBox(g, x, y);
                DrawBoxMark(g, x, y);
                if (Box(x, y).Cell == kMarsh) DrawMarsh(g, x, y, Box(x, y).BoxAttr & MarshBits);
            }
    }
    void PlaceVehicle(int16_t x, int16_t y, int16_t dot) {
        EraseSprites(g);
        g.veh.CurBoxX = x;
        g.veh.CurBoxY = y;
        g.veh.CurEntDir = 2;
        g.veh.CurPathId = kStraight;
        g.veh.CurRunDot = dot;
        int16_t n = 0;
        RunVehicleDot(g, n);
    }
    // The board drawn afresh from the records, with the vehicle where it is.
    Surface Redrawn() {
        const Surface now = g.pics.BasePic;
        const Surface save = g.pics.SavePic;
        g.pics.BasePic.Fill(kOpaque);
        DrawBoard();
        int16_t n = 0;
        RunVehicleDot(g, n);
        Surface fresh = g.pics.BasePic;
        g.pics.BasePic = now;
        g.pics.SavePic = save;
        return fresh;
    }
};

TEST_F(Sliding, FixedCellRefusesWithABeepOutsideDemos) {
    const Surface before = g.pics.BasePic;
    for (int16_t demo : {0, -1}) {
        g.st.DemoMode = demo;
        SlideBox(g, 3, 1);
        EXPECT_EQ(Box(3, 1).Cell, kFixed);
        EXPECT_EQ(Box(3, 2).Cell, 0);
        EXPECT_TRUE(g.pics.BasePic == before);
    }
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(Sliding, SlidBoxTakesItsRecordAndPictureAlong) {
    const BoxRec marsh = Box(3, 3);
    SlideBox(g, 3, 3);
    EXPECT_EQ(Box(3, 2), marsh) << "marsh state and all";
    EXPECT_EQ(Box(3, 3), BoxRec{});
    EXPECT_EQ(g.board.BlankX, 3);
    EXPECT_EQ(g.board.BlankY, 3);
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Click});
    EXPECT_TRUE(g.pics.BasePic == Redrawn());
    EXPECT_EQ(g.veh.CurBoxX, 1) << "the vehicle's box did not move";
    EXPECT_EQ(g.st.TimeOutCount, 25);
}

// The vehicle at the east edge of box (2, 2) reaches into the square of box
// (3, 2): it is lifted before the picture moves and drawn again after, so
// no part of it travels with a moved square.
TEST_F(Sliding, SpritesOverEitherSquareAreLiftedAndDrawnAgain) {
    PlaceVehicle(2, 2, 80);
    SlideBox(g, 3, 3);  // into the blank square under the vehicle's nose
    EXPECT_TRUE(g.pics.BasePic == Redrawn());
    SlideBox(g, 3, 2);  // out of the square under the vehicle's nose
    EXPECT_TRUE(g.pics.BasePic == Redrawn());
}

TEST_F(Sliding, VehicleMovesWithItsBoxAtTheSkillsTimePenalty) {
    PlaceVehicle(2, 2, 30);
    SlideBox(g, 2, 2);
    EXPECT_EQ(g.veh.CurBoxX, 3);
    EXPECT_EQ(g.veh.CurBoxY, 2);
    EXPECT_EQ(g.veh.VehiX, BoxLeft(3) + 30 - 10);
    EXPECT_EQ(g.st.TimeOutCount, 15);
    EXPECT_EQ(host.refreshes.back(), Picture::Next) << "TIME shown at once";
    EXPECT_TRUE(g.pics.BasePic == Redrawn());

    g.st.TimeOutCount = 4;
    SlideBox(g, 3, 2);  // back into the blank box at (2, 2)
    EXPECT_EQ(g.veh.CurBoxX, 2);
    EXPECT_EQ(g.st.TimeOutCount, 0) << "never below 0";
}

TEST_F(Sliding, RocksInTheSlidBoxGoAlongAndAFallingBombStops) {
    g.hz.RockMode = 1;
    g.hz.RockSts[2] = 1;
    g.hz.CurRock[2] = RockRec{3, 3, 0, kStraight, 40, 500, 500};  // sprite far away
    g.hz.RockSts[1] = 1;
    g.hz.CurRock[1] = RockRec{4, 4, 0, kStraight, 40, 500, 500};
    g.hz.BombGoOn = -1;
    g.hz.BombX = BoxLeft(3) + 70;
    g.hz.BombY = BoxTop(3) + 70;
    SlideBox(g, 3, 3);
    EXPECT_EQ(g.hz.CurRock[2].RockX, 3);
    EXPECT_EQ(g.hz.CurRock[2].RockY, 2);
    EXPECT_EQ(g.hz.CurRock[1].RockX, 4);
    EXPECT_EQ(g.hz.BombGoOn, 0);
}

TEST_F(Sliding, TurnedBoxRedrawsWithItsMarksAndTurnsTheVehicle) {
    PlaceVehicle(2, 2, 30);
    const int16_t entry = g.veh.CurEntDir;
    RotateBox(g, 2, 2);
    EXPECT_EQ(Box(2, 2).Rot, 2);
    EXPECT_EQ(g.veh.CurEntDir, (entry + 1) % 4);
    EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Click});
    EXPECT_TRUE(g.pics.BasePic == Redrawn());
    for (int turn = 0; turn < 3; ++turn) RotateBox(g, 2, 2);
    EXPECT_EQ(g.veh.CurEntDir, entry);
    EXPECT_EQ(Box(2, 2).Rot, 1);

    RotateBox(g, 3, 3);  // a marsh set east-west becomes north-south
    EXPECT_EQ(Box(3, 3).BoxAttr & MarshBits, 2);
    RotateBox(g, 3, 1);  // a fixed cell turns like any other
    EXPECT_EQ(Box(3, 1).Rot, 1);
    EXPECT_TRUE(g.pics.BasePic == Redrawn());
}

TEST_F(Sliding, InvalidCellIsFatal) {
    PutBox(3, 3, 250);
    EXPECT_THROW(SlideBox(g, 3, 3), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "セル番号エラー 250");
    EXPECT_THROW(RotateBox(g, 3, 3), ProgramExited);
}

}  // namespace
}  // namespace qarn::test
