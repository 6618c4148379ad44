// board_tracks_test.cpp: the side-track tables and the move steps on the
// opening and closing tracks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/engine/board.h"
#include "game/engine/tracks.h"
#include "game/engine/vehicle.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

class SideTrack : public EngineFixture {
protected:
    SideTrack() {
        AddStandardPaths();
        AddCell(1, 2, 0, {{kStraight}, {}, {kStraight}, {}});  // east-west straight
        for (int16_t x = 0; x < 8; ++x)
            for (int16_t y = 0; y < 6; ++y) PutBox(x, y, 1);
        PutBox(7, 5, 0);
        g.st.GameMode = ModeOpening;
        ResetCurBox(g);
    }
    void SetDotsPerMove(int16_t n) { cfg.SpeedParam[0][SpeedVehicleDots] = n; }
    void ExpectDot(const TrackDot& d, int x, int y, int heading, int flag) {
        EXPECT_EQ(d.TrackX, x);
        EXPECT_EQ(d.TrackY, y);
        EXPECT_EQ(d.TrackAgl, heading);
        EXPECT_EQ(d.TrackFlag, flag);
    }
    // The vehicle drawn centred on track dot d with heading h.
    void ExpectVehicleAt(const TrackDot& d, int h) {
        EXPECT_EQ(g.veh.VehiX, d.TrackX - 10);
        EXPECT_EQ(g.veh.VehiY, d.TrackY - 10);
        EXPECT_EQ(g.veh.VehiAgl, h);
    }
};

TEST_F(SideTrack, AnchorDotsFollowTheLastRowInUse) {
    for (int16_t rows : {3, 6, 13}) {
        SetBoardSize(8, rows);
        const auto& open = g.trk.OpenTrack;
        const auto& close = g.trk.CloseTrack;
        const int tl = BoxTop(rows - 1);
        ExpectDot(open[0], 20, 130, 12, 3);
        ExpectDot(open[25], 20, 105, 12, 3);
        ExpectDot(open[26], 20, 104, 12, 0);
        ExpectDot(open[59], 20, 71, 12, 0);
        ExpectDot(open[60], 20, 70, 12, 0);
        ExpectDot(open[88], 40, 50, 0, 0);  // one pixel left of box (0, 0)'s middle row
        ExpectDot(close[0], 40, tl + 40, 8, 0);
        ExpectDot(close[28], 20, tl + 20, 12, 0);
        ExpectDot(close[29], 20, tl + 19, 12, 0);
        ExpectDot(close[62], 20, tl - 14, 12, 0);
        ExpectDot(close[63], 20, tl - 15, 12, 3);
        ExpectDot(close[88], 20, tl - 40, 12, 3);
    }
}

// Both tracks are unbroken: each dot lies at most one pixel from the last.
TEST_F(SideTrack, TracksRunPixelByPixel) {
    for (const auto* track : {&g.trk.OpenTrack, &g.trk.CloseTrack})
        for (size_t k = 1; k < track->size(); ++k) {
            EXPECT_LE(std::abs((*track)[k].TrackX - (*track)[k - 1].TrackX), 1) << k;
            EXPECT_LE(std::abs((*track)[k].TrackY - (*track)[k - 1].TrackY), 1) << k;
        }
    // The curve's headings turn from north to east by one step at a time.
    EXPECT_EQ(g.trk.OpenTrack[68].TrackAgl, 13);
    EXPECT_EQ(g.trk.OpenTrack[72].TrackAgl, 14);
    EXPECT_EQ(g.trk.OpenTrack[77].TrackAgl, 15);
}

TEST_F(SideTrack, VehicleEntersBoxZeroAtDot89AndDropsTheRestOfTheMove) {
    SetDotsPerMove(3);
    g.veh.OpnClsDot = 87;
    MoveOpening(g);
    EXPECT_EQ(g.st.GameMode, ModeRunning);
    EXPECT_EQ(g.veh.CurBoxX, 0);
    EXPECT_EQ(g.veh.CurBoxY, 0);
    EXPECT_EQ(g.veh.CurEntDir, 2);
    EXPECT_EQ(g.veh.CurPathId, kStraight);
    EXPECT_EQ(g.veh.CurRunDot, 0);
    // Dot 0 of a straight entered from the west: the west edge, heading east.
    EXPECT_EQ(g.veh.VehiX, BoxLeft(0) + 0 - 10);
    EXPECT_EQ(g.veh.VehiY, BoxTop(0) + 40 - 10);
    EXPECT_EQ(g.veh.VehiAgl, 0);
    EXPECT_EQ(host.refreshes.back(), Picture::Base);
}

TEST_F(SideTrack, VehicleCrashesWhenBoxZeroIsBlankOrOffersNoWestEntry) {
    AddCell(2, 2, 0, {{}, {kStraight}, {}, {kStraight}});  // north-south only
    for (int16_t cell : {0, 2}) {
        PutBox(0, 0, cell);
        g.st.GameMode = ModeOpening;
        g.veh.OpnClsDot = 88;
        MoveOpening(g);
        EXPECT_EQ(g.st.GameMode, ModeIdle) << cell;
        ASSERT_FALSE(host.sounds.empty());
        EXPECT_EQ(host.sounds.back(), Sound::Crash);
        host.sounds.clear();
    }
}

TEST_F(SideTrack, TunnelCoverHidesTheVehicleOnTunnelDotsOnly) {
    g.veh.OpnClsDot = 4;
    MoveOpening(g);  // to dot 5, in the tunnel mouth
    EXPECT_EQ(BasePixel(20, 125), Tag(Pic::Warp, 0, 6));
    g.veh.OpnClsDot = 29;
    MoveOpening(g);  // to dot 30, in the open
    EXPECT_EQ(BasePixel(20, 100), Tag(Pic::Vehi, 0, 12));
}

TEST_F(SideTrack, BackingOutRunsDownTheOpeningTrackWithReversedHeading) {
    g.veh.OpnClsDot = -89;
    MoveOpening(g);
    ExpectVehicleAt(g.trk.OpenTrack[88], 8);
    SetDotsPerMove(2);
    g.veh.OpnClsDot = -29;
    g.pics.BasePic.SetPixel(11, 119, 0xFFFFFF);
    MoveOpening(g);  // ends at -27, out of the tunnel mouth
    EXPECT_EQ(BasePixel(11, 119), 0xFFFFFFFFu);
    MoveOpening(g);  // ends at -25: heading south, the cover drawn again
    ExpectVehicleAt(g.trk.OpenTrack[25], 4);
    EXPECT_EQ(BasePixel(11, 119), Tag(Pic::Warp, 0, 6));
    g.veh.OpnClsDot = -2;
    MoveOpening(g);  // through dot 0 in the tunnel and up again
    ExpectVehicleAt(g.trk.OpenTrack[0], 12);
}

TEST_F(SideTrack, ClosingTrackRunsIntoTheGoalTunnelAndClearsTheStage) {
    g.st.GameMode = ModeClosing;
    g.st.TimeOutCount = 0;
    g.veh.OpnClsDot = 9;
    MoveClosing(g);
    ExpectVehicleAt(g.trk.CloseTrack[10], 9);
    const int coverTop = BoxTop(5) - 51;
    g.pics.BasePic.SetPixel(11, coverTop + 1, 0xFFFFFF);
    g.veh.OpnClsDot = 61;
    MoveClosing(g);
    EXPECT_EQ(BasePixel(11, coverTop + 1), 0xFFFFFFFFu);
    g.veh.OpnClsDot = 70;
    MoveClosing(g);
    EXPECT_EQ(BasePixel(11, coverTop + 1), Tag(Pic::Warp, 0, 8));

    SetDotsPerMove(3);
    g.veh.OpnClsDot = 87;
    MoveClosing(g);
    EXPECT_EQ(g.veh.OpnClsDot, 89);
    ExpectVehicleAt(g.trk.CloseTrack[71], 12);  // dot 88 was not drawn
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(host.sounds.back(), Sound::Goal);
}

}  // namespace
}  // namespace qarn::test
