// plane.cpp: take-off and launch, the flight dot by dot, and the plane sprite.
#include "game/engine/plane.h"

#include "game/engine/board.h"
#include "game/engine/bombs.h"
#include "game/engine/game.h"
#include "game/engine/speed.h"
#include "game/engine/sprites.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

constexpr int kPlaneSize = 41;
constexpr int16_t kPlaneHalf = 20;  // the centre lies 20 pixels in from the top-left
constexpr int16_t kLastDot = kFlightDots - 1;
constexpr int16_t kColumnChangeDot = 40;  // a mid-edge flight crosses a side edge here

int16_t Draw(Game& g, int16_t n) { return static_cast<int16_t>(UniformInt(g.host.Random(), n)); }

// The plane's centre, sideways from the left of its box at dot d.
int16_t CentreX(const HazardState& hz, int16_t d) {
    const bool right = hz.PlaneMode == PlaneRight;
    if (hz.FlyMiddle == FlyCorner) return right ? d : kLastDot - d;
    // Half a box aside: the centre crosses the side edges at dot 40.
    return right ? (d + kColumnChangeDot + 1) % kFlightDots
                 : (kLastDot + kColumnChangeDot - d) % kFlightDots;
}

void StartFlight(Game& g) {
    g.hz.CurFlyDot = 0;
    g.hz.BombGoOn = 0;
    SetPlanePos(g);
    DrawPlane(g);
}

// One column sideways; past one box beyond the far edge the flight is over.
void NextColumn(Game& g) {
    HazardState& hz = g.hz;
    if (hz.PlaneMode == PlaneRight) {
        if (++hz.CurFlyX > g.board.NumBoxX) hz.PlaneMode = PlaneNone;
    } else {
        if (--hz.CurFlyX < -1) hz.PlaneMode = PlaneNone;
    }
}

void NextRow(Game& g) {
    if (++g.hz.CurFlyY > g.board.NumBoxY) g.hz.PlaneMode = PlaneNone;
}

}  // namespace

void PlaneTakeOff(Game& g) {
    HazardState& hz = g.hz;
    if (hz.PlaneMode != PlaneNone) return;
    hz.PlaneMode = Draw(g, 2) == 0 ? PlaneRight : PlaneLeft;
    hz.FlyMiddle = Draw(g, 2) == 0 ? FlyCorner : FlyMidEdge;
    // Lanes over the upper-left half of the board for a right flight, the
    // upper-right half for a left one: b rows down the side, a columns along
    // the top, each lane equally likely.
    const int16_t a = static_cast<int16_t>(g.board.NumBoxX / 2 + 1);
    const int16_t b = static_cast<int16_t>(g.board.NumBoxY / 2 + 1);
    const int16_t c = Draw(g, static_cast<int16_t>(a + b));
    const bool right = hz.PlaneMode == PlaneRight;
    if (c < b) {
        hz.CurFlyY = static_cast<int16_t>(c - 1);
        hz.CurFlyX = right ? int16_t(-1) : g.board.NumBoxX;
    } else {
        hz.CurFlyY = -1;
        hz.CurFlyX = static_cast<int16_t>(right ? c - b : g.board.NumBoxX - 1 - (c - b));
    }
    StartFlight(g);
}

void PlaneLaunchAt(Game& g, int16_t x, int16_t y, int16_t mode, int16_t middle) {
    g.hz.PlaneMode = mode;
    g.hz.CurFlyX = x;
    g.hz.CurFlyY = y;
    g.hz.FlyMiddle = middle;
    StartFlight(g);
}

void MovePlane(Game& g) {
    int16_t n = GetSpeedParam(g, SpeedSelector::SpeedPlaneDots);
    while (n > 0) {
        ++g.hz.CurFlyDot;
        StepPlaneDot(g);
        if (g.st.GameMode == ModeIdle) return;  // a bomb wrecked the vehicle
        --n;
        if (g.hz.PlaneMode == PlaneNone) return;
    }
    SetPlanePos(g);
}

void StepPlaneDot(Game& g) {
    HazardState& hz = g.hz;
    if (hz.FlyMiddle == FlyCorner) {
        if (hz.CurFlyDot > kLastDot) {
            hz.CurFlyDot = 0;
            NextColumn(g);
            NextRow(g);
        }
    } else if (hz.CurFlyDot == kColumnChangeDot) {
        NextColumn(g);
    } else if (hz.CurFlyDot > kLastDot) {
        hz.CurFlyDot = 0;
        NextRow(g);
    }
    // A finished flight's last picture was wiped by EraseSprites; it is not
    // drawn again.
    if (hz.PlaneMode == PlaneNone) return;
    FlightDotEvent(g);
}

void SetPlanePos(Game& g) {
    HazardState& hz = g.hz;
    const int16_t d = hz.CurFlyDot;
    hz.PlaneX = static_cast<int16_t>(BoxLeft(hz.CurFlyX) + CentreX(hz, d) - kPlaneHalf);
    hz.PlaneY = static_cast<int16_t>(BoxTop(hz.CurFlyY) + d - kPlaneHalf);
}

void DrawPlane(Game& g) {
    const int frame = g.hz.PlaneMode == PlaneRight ? 0 : 1;
    const int16_t x = g.hz.PlaneX, y = g.hz.PlaneY;
    BitBlt(g.pics.FsavePic, 0, 0, kPlaneSize, kPlaneSize, &g.pics.BasePic, x, y, SRCCOPY);
    DrawMasked(g.pics.BasePic, x, y, kPlaneSize, kPlaneSize, g.fig.PmaskPic, kPlaneSize * frame, 0,
               g.fig.PlanePic, kPlaneSize * frame, 0);
}

}  // namespace qarn
