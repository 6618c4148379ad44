// hazard_game_test.cpp: a whole game on virtual time with planes taking off
// every second they can and bombing every drop point they pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/plane.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

enum : int16_t { kFixedNS = 7, kFixedTurn = 8 };

class HazardGame : public FlowFixture {
protected:
    HazardGame() {
        AddCell(kFixedNS, kFixedNS, AttrFixed, {{}, {kStraight}, {}, {kStraight}});
        AddCell(kFixedTurn, kFixedTurn, AttrFixed, {{kCurveLeft}, {}, {kCurveLeft}, {kCurveLeft}});
        g.board.SaveNumCellDim = cat.NumCellDim;
        cfg.StageParam[0][StageTakeOffRate] = 1;  // a take-off on every tick without a plane
        cfg.StageParam[0][StageBombRate] = 1;  // a bomb on every drop point it may hit
    }
    // The route of RouteGame() in fixed cells: bombs fall all round it, and
    // an edge bomb beside it only closes sides its tracks do not use.
    static GameRec FixedRoute() {
        GameRec rec = RouteGame();
        for (int x = 0; x < 8; ++x) {
            rec.Box[x][0].Cell = kCellFixed;
            rec.Box[x][5].Cell = kCellFixed;
        }
        for (int y = 1; y <= 4; ++y) rec.Box[7][y].Cell = kFixedNS;
        rec.Box[7][0].Cell = kFixedTurn;
        rec.Box[7][5].Cell = kFixedTurn;
        return rec;
    }
    int SoundCount(Sound s) const {
        return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), s));
    }
};

// Planes fly over the board all game long, drawn where their state says on
// every pass of the loop; the vehicle reaches the goal unharmed and the game
// ends with the goal banner. Inner points are only ever marked on boxes that
// can be bombed.
TEST_F(HazardGame, PlanesBombAroundTheRouteAndTheGameEndsAtTheGoal) {
    StartSeriesOn(FixedRoute());
    ASSERT_EQ(g.hz.TakeOffRate, 1);
    ASSERT_EQ(g.hz.BombRate, 1);
    int flights = 0;
    int16_t lastMode = PlaneNone;
    int misdrawn = 0;
    auto player = [&] {
        if (g.hz.PlaneMode != PlaneNone && lastMode == PlaneNone) ++flights;
        lastMode = g.hz.PlaneMode;
        if (g.hz.PlaneMode == PlaneNone) return;
        const int x = g.hz.PlaneX + 20, y = g.hz.PlaneY + 20;
        const Surface& base = g.pics.BasePic;
        if (x < 0 || y < 0 || x >= base.Width() || y >= base.Height()) return;
        const uint32_t plane = Tag(Pic::Plane, 0, g.hz.PlaneMode == PlaneRight ? 0 : 1);
        if (base.Pixel(x, y) != plane) ++misdrawn;
    };
    ASSERT_TRUE(RunLoop(100000, [&] { return g.st.GameMode == ModeIdle; }, player));

    EXPECT_TRUE(BannerShown(0));
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(g.st.ClearCount, 1);
    EXPECT_EQ(SoundCount(Sound::Crash), 0);
    EXPECT_EQ(SoundCount(Sound::Goal), 1);
    EXPECT_GE(flights, 2);
    EXPECT_GT(SoundCount(Sound::Bomb), 0);
    EXPECT_EQ(misdrawn, 0);
    constexpr int32_t kEdgeMarks = 0xF << 18;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) {
            const BoxRec& box = g.board.WorkGame.Box[x][y];
            if (box.Cell == 0 || !(cat.CellDim[box.Cell].Cellattr & AttrFixed)) continue;
            EXPECT_EQ(box.BoxAttr & BombBits & ~kEdgeMarks, 0) << x << "," << y;
        }
}

}  // namespace
}  // namespace qarn::test
