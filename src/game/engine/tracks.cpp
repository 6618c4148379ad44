// tracks.cpp: building the side tracks and the move steps on them.
#include "game/engine/tracks.h"

#include <cstdlib>

#include "game/engine/board.h"
#include "game/engine/crash.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/night_fade.h"
#include "game/engine/series.h"
#include "game/engine/speed.h"
#include "game/engine/sprites.h"
#include "game/engine/vehicle.h"

namespace qarn {

namespace {

// 60 straight dots plus the 29 curve dots 0..28.
constexpr int kTrackDots = 89;

TrackDot Dot(int x, int y, int heading, int flag) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint8_t>(heading),
            static_cast<uint8_t>(flag)};
}

// Counters outside 0..88 never occur; they are kept to the table all the same.
int TrackIndex(int k) { return k < 0 ? 0 : k < kTrackDots ? k : kTrackDots - 1; }

}  // namespace

const TrackDot& OpeningDot(const Game& g) {
    // A negative counter such as -88, set when the vehicle backs off the board into the start
    // tunnel, reads OpenTrack[88] and then moves towards index 0 as it is incremented.
    return g.trk.OpenTrack[TrackIndex(std::abs(static_cast<int>(g.veh.OpnClsDot)))];
}

const TrackDot& ClosingDot(const Game& g) {
    return g.trk.CloseTrack[TrackIndex(g.veh.OpnClsDot)];
}

void SetCurveDot(Game& g, int16_t i, int16_t x, int16_t y, uint8_t heading, uint8_t flag) {
    g.trk.CurveDots[i] = {x, y, heading, flag};
}

void BuildCurveDots(Game& g) {
    for (int16_t j = 0; j <= 28; ++j) {
        // Worked through: j 0..8 gives x 20, y 0..8 (straight south); j 9..20 gives x 19..8 while
        // y goes 9..20 (diagonal); j 21..28 gives y 20, x 7..0 (west); headings step from 4 to 8.
        const int16_t x = j <= 8 ? 20 : static_cast<int16_t>(28 - j);
        const int16_t y = j <= 20 ? j : 20;
        const uint8_t heading = j <= 7 ? 4 : j <= 11 ? 5 : j <= 16 ? 6 : j <= 20 ? 7 : 8;
        SetCurveDot(g, j, x, y, heading, 0);
    }
}

void BuildTracks(Game& g) {
    BuildCurveDots(g);
    const int t0 = BoxTop(0);
    const int tl = BoxTop(g.board.NumBoxY - 1);
    const auto& c = g.trk.CurveDots;
    for (int k = 0; k < kTrackDots; ++k) {
        if (k < 60) {
            // Dots 0..59 climb column x 20 from t0+120 to t0+61 with heading 12, and the first 26
            // carry flag 3 for the tunnel cover; from k 60 the curve is mirrored and turned half
            // round, so c[0] (20, 0) lands at (20, t0+60), just above the last straight dot.
            g.trk.OpenTrack[k] = Dot(20, t0 + 120 - k, 12, k <= 25 ? 3 : 0);
        } else {
            const TrackDot& d = c[k - 60];
            g.trk.OpenTrack[k] = Dot(40 - d.TrackX, t0 + 60 - d.TrackY, (d.TrackAgl + 8) % 16,
                                     d.TrackFlag);
        }
    }
    for (int k = 0; k < kTrackDots; ++k) {
        if (k < 29) {
            const TrackDot& d = c[k];
            // The curve is transposed and turned a quarter: c[0] (20, 0, heading 4) becomes (40,
            // tl+40, heading 8) and c[28] (0, 20, 8) becomes (20, tl+20, 12); the straight part
            // then climbs from tl+19, and its last 26 dots (i 34..59) carry the tunnel flag.
            g.trk.CloseTrack[k] = Dot(40 - d.TrackY, tl + 20 + d.TrackX, (d.TrackAgl + 4) % 16,
                                      d.TrackFlag);
        } else {
            const int i = k - 29;
            g.trk.CloseTrack[k] = Dot(20, tl + 19 - i, 12, i >= 34 ? 3 : 0);
        }
    }
}

void MoveOpening(Game& g) {
    if (!BeginMoveStep(g)) return;
    int16_t n = GetSpeedParam(g, SpeedSelector::SpeedVehicleDots);
    while (n > 0) {
        --n;
        ++g.veh.OpnClsDot;
        // Counters 0..88 are dots on the track; reaching 89 means the track is used up.
        if (g.veh.OpnClsDot < kTrackDots) {
            RunVehicleDot(g, n);
            // Only the last dot of the step (n reaches 0) is drawn, so the tunnel cover goes over
            // that drawing.
            if (n == 0 && OpeningDot(g).TrackFlag == 3) DrawTunnelCover(g, g.st.GameMode);
        } else {
            // Out of the tunnel into box (0, 0): leave a virtual box in
            // column -1 westwards-entered along the straight path 1.
            g.veh.CurBoxX = -1;
            g.veh.CurBoxY = 0;
            g.veh.CurEntDir = 2;
            g.veh.CurPathId = 0;
            g.veh.CurRunDot = 0;
            g.st.GameMode = ModeRunning;
            // Only a result of 1 lets the vehicle continue into box (0, 0); any other result
            // crashes it.
            if (EnterNextBox(g, 1) == 1) {
                int16_t last = 0;
                // Runs dot 0 of the chosen path with a count of 0, so that dot is drawn.
                RunVehicleDot(g, last);
                break;  // dots of this move not yet run are dropped
            }
            CrashVehicle(g);
        }
        // A crash or any of the dot handlers may have ended the game; nothing more may be drawn
        // then.
        if (g.st.GameMode == ModeIdle) return;
    }
    // Flying sprites go over the vehicle, the night fade follows, and the refresh shows the
    // finished picture.
    DrawFlyingSprites(g);
    FadeOnOpeningTrack(g);
    RefreshBoard(g);
}

void MoveClosing(Game& g) {
    if (!BeginMoveStep(g)) return;
    int16_t n = GetSpeedParam(g, SpeedSelector::SpeedVehicleDots);
    while (n > 0) {
        --n;
        ++g.veh.OpnClsDot;
        if (g.veh.OpnClsDot >= kTrackDots) {
            // The stage is finished: no sprites are drawn and no refresh is made in this step.
            StageClear(g);
            return;
        }
        RunVehicleDot(g, n);
        if (n == 0 && ClosingDot(g).TrackFlag == 3)
            DrawTunnelCover(g, g.st.GameMode);
        if (g.st.GameMode == ModeIdle) return;
    }
    DrawFlyingSprites(g);
    FadeOnClosingTrack(g);
    RefreshBoard(g);
}

}  // namespace qarn
