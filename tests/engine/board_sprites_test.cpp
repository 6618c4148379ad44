// board_sprites_test.cpp: sprites drawn over saved backgrounds and erased in
// the reverse order, so the board comes back pixel for pixel.
#include <gtest/gtest.h>

#include "game/engine/board.h"
#include "game/engine/sprites.h"
#include "game/engine/tracks.h"
#include "game/engine/vehicle.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

class Sprites : public EngineFixture {
protected:
    Sprites() {
        AddStandardPaths();
        for (int16_t n = 1; n <= 4; ++n) AddCell(n, static_cast<int16_t>(n + 1), 0, {{kStraight}});
        for (int16_t x = 0; x < 8; ++x)
            for (int16_t y = 0; y < 6; ++y) {
                PutBox(x, y, static_cast<int16_t>(1 + (x + y) % 4), static_cast<int16_t>(x % 4));
                DrawBox(g, x, y);
            }
    }
    // The rock and plane modules draw by the same protocol: save, mask, picture.
    void DrawRockAt(int i, int16_t x, int16_t y) {
        g.hz.RockMode = 1;
        g.hz.RockSts[i] = 1;
        g.hz.CurRock[i].RollX = x;
        g.hz.CurRock[i].RollY = y;
        BitBlt(g.pics.RSavePic[i], 0, 0, 21, 21, &g.pics.BasePic, x, y, SRCCOPY);
        DrawMasked(g.pics.BasePic, x, y, 21, 21, g.fig.RmskPic, 0, 0, g.fig.RockPic, 0, 0);
    }
    void DrawPlaneAt(int16_t x, int16_t y) {
        g.hz.PlaneMode = 1;
        g.hz.PlaneX = x;
        g.hz.PlaneY = y;
        BitBlt(g.pics.FsavePic, 0, 0, 41, 41, &g.pics.BasePic, x, y, SRCCOPY);
        DrawMasked(g.pics.BasePic, x, y, 41, 41, g.fig.PmaskPic, 0, 0, g.fig.PlanePic, 0, 0);
    }
};

TEST_F(Sprites, VehicleIsDrawnOverItsSavedBackgroundAndErasedAgain) {
    const Surface board = g.pics.BasePic;
    DrawVehicle(g, 100, 50, 5);
    EXPECT_EQ(g.veh.VehiX, 100);
    EXPECT_EQ(g.veh.VehiY, 50);
    EXPECT_EQ(g.veh.VehiAgl, 5);
    EXPECT_EQ(BasePixel(110, 60), Tag(Pic::Vehi, 0, 5));
    EXPECT_EQ(BasePixel(100, 50), board.Pixel(100, 50)) << "transparent outside its shape";
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == board);
}

// Two overlapping rocks and the vehicle under the plane: erasing in reverse
// order brings the board back exactly, and drawing them again in the step's
// order gives the same picture as before.
TEST_F(Sprites, OverlappingSpritesRestoreTheBoardExactly) {
    const Surface board = g.pics.BasePic;
    auto drawAll = [&] {
        DrawVehicle(g, 120, 60, 3);
        DrawRockAt(0, 126, 64);
        DrawRockAt(2, 132, 70);
        DrawPlaneAt(110, 50);
    };
    drawAll();
    const Surface drawn = g.pics.BasePic;
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == board);
    drawAll();
    EXPECT_TRUE(g.pics.BasePic == drawn);
}

TEST_F(Sprites, RedrawingTheVehicleWhereItStandsChangesNothing) {
    g.st.GameMode = ModeRunning;
    g.veh.CurBoxX = 3;
    g.veh.CurBoxY = 2;
    g.veh.CurEntDir = 1;
    g.veh.CurPathId = kStraight;
    g.veh.CurRunDot = 33;
    int16_t n = 0;
    RunVehicleDot(g, n);
    const Surface before = g.pics.BasePic;
    EraseSprites(g);
    RunVehicleDot(g, n);
    EXPECT_TRUE(g.pics.BasePic == before);
}

// In the tunnel mouth the cover lies over the vehicle; erasing the vehicle
// puts back the board under it, cover included.
TEST_F(Sprites, VehicleInTheTunnelIsErasedBackToTheCover) {
    DrawTunnelCover(g, 1);
    const Surface board = g.pics.BasePic;
    g.st.GameMode = ModeOpening;
    g.veh.OpnClsDot = 7;
    MoveOpening(g);  // to dot 8, (20, 122): the vehicle's nose shows above the cover
    EXPECT_EQ(BasePixel(20, 126), Tag(Pic::Warp, 0, 6));
    EXPECT_FALSE(g.pics.BasePic == board) << "the vehicle shows beside the cover";
    EraseSprites(g);
    EXPECT_TRUE(g.pics.BasePic == board);
}

}  // namespace
}  // namespace qarn::test
