// bombs.cpp: the drop and the frames of a bomb, the damage it does to its box
// and the neighbour, the vehicle's fate, the break maps and the turn of marks.
#include "game/engine/bombs.h"

#include "game/engine/board.h"
#include "game/engine/crash.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/plane.h"
#include "game/engine/sounds.h"
#include "game/engine/sprites.h"
#include "game/engine/twins.h"
#include "game/engine/vehicle.h"
#include "platform/numbers.h"
#include "shared/collapse.h"

namespace qarn {

namespace {

constexpr int kBombSize = 31;
constexpr int kBombHalf = 15;  // the picture is centred on its point
constexpr int16_t kSides = 4;
// An edge bomb wrecks a vehicle that came in through that edge fewer than
// this many dots ago; one leaving through it with more than this many dots
// to run goes on along its dead-end twin instead of crashing at once.
constexpr int16_t kEdgeDots = 5;
// What a centre bomb takes from a cell; rock, hook and goal cells stay so.
constexpr int16_t kCentreAttrs = AttrMarsh | AttrWarpEW | AttrWarpNS | AttrFallEW | AttrFallNS;

// Paths whose role the break maps know beside those of collapse.h.
enum : int16_t { kCurveB = 4, kCurveA = 5, kStartPath = 17, kGoalPath = 18 };
// Every path that runs through the centre of its box.
constexpr int16_t kCentrePaths[] = {1, 2, 3, 6, 7, 8, 9, PathFallStraight, kStartPath, kGoalPath};

// The box across each side: 0 east, 1 south, 2 west, 3 north.
constexpr int16_t kSideDx[kSides] = {1, 0, -1, 0};
constexpr int16_t kSideDy[kSides] = {0, 1, 0, -1};

bool IsEdgePoint(int16_t p) { return p < BombInnerCorner; }
bool IsInnerCorner(int16_t p) { return p >= BombInnerCorner && p < BombBoxCorner; }
int16_t Facing(int16_t side) { return static_cast<int16_t>((side + 2) % kSides); }

bool OnBoard(const Game& g, int x, int y) {
    return x >= 0 && x <= g.board.NumBoxX - 1 && y >= 0 && y <= g.board.NumBoxY - 1;
}

// The flight table's point of a row for the kind of flight under way.
int16_t PointOf(const HazardState& hz, const BombDotRec& row) {
    const bool middle = hz.FlyMiddle != FlyCorner;
    if (hz.PlaneMode == PlaneRight) return middle ? row.PointRB : row.PointRD;
    return middle ? row.PointLB : row.PointLD;
}

// The cell of a box a bomb may hit: on the board, not blank, not fixed.
const BoxRec* BombableBox(Game& g, int16_t x, int16_t y) {
    if (!OnBoard(g, x, y)) return nullptr;
    const BoxRec* box = BoardBox(g, x, y);
    if (!box || box->Cell == 0) return nullptr;
    if (!g.cat.IsCellValid(box->Cell)) {
        FatalError(g, FatalCell, box->Cell);
        return nullptr;
    }
    if (g.cat.CellDim[box->Cell].Cellattr & AttrFixed) return nullptr;
    return box;
}

// The neighbour across side p of the bombed box is marked and closed on its
// facing side, fixed or not. False when there is no such box or no cell copy
// is left for it.
bool CloseNeighbourSide(Game& g, int16_t x, int16_t y, int16_t p) {
    const int16_t nx = static_cast<int16_t>(x + kSideDx[p]);
    const int16_t ny = static_cast<int16_t>(y + kSideDy[p]);
    if (!OnBoard(g, nx, ny)) return false;
    const BoxRec* box = BoardBox(g, nx, ny);
    if (!box || box->Cell == 0) return false;
    const int16_t s = Facing(p);
    if (CloneBoxCell(g, nx, ny, g.tab.BombMask[s]) == 0) return false;
    CloseCellSide(g, nx, ny, s);
    return true;
}

// Inner corner p lies between the absolute sides k and k + 1: the clockwise
// curves entering through k and the counter-clockwise ones entering through
// k + 1 pass it.
void BreakCorner(Game& g, int16_t c, int16_t rot, int16_t p) {
    const int16_t k = static_cast<int16_t>(p - BombInnerCorner);
    auto& table = g.cat.CellDim[c].PathType;
    for (int16_t& n : table[RelativeSide(k, rot)]) n = BreakCornerA(n);
    for (int16_t& n : table[RelativeSide(k + 1, rot)]) n = BreakCornerB(n);
}

void BreakCentre(Game& g, int16_t c) {
    CellRec& cell = g.cat.CellDim[c];
    cell.Cellattr = static_cast<int16_t>(cell.Cellattr & ~kCentreAttrs);
    for (auto& side : cell.PathType)
        for (int16_t& n : side) n = BreakCenterPath(n);
}

// The quarter of its path the vehicle is in: 0 first, 1 and 2 the middle
// half, 3 (or 4 on the last dots of an odd length) after it. A path shorter
// than four dots, which the catalogue never holds, counts each dot as a
// quarter rather than dividing by zero.
int16_t VehicleQuarter(const Game& g) {
    const int16_t len = g.cat.PathDim[g.veh.CurPathId].PathLen;
    const int quarter = len / 4 > 0 ? len / 4 : 1;
    return static_cast<int16_t>(g.veh.CurRunDot / quarter);
}

// A corner or centre break under the vehicle, m being its path once broken:
// before the break it switches to the broken path and meets its crash
// further on; on it, it crashes; past it, it runs on unharmed.
void BreakUnderVehicle(Game& g, int16_t m) {
    const int16_t q = VehicleQuarter(g);
    if (q == 0)
        g.veh.CurPathId = m;
    else if (q <= 2 && m != g.veh.CurPathId)
        CrashVehicle(g);
}

void EdgeUnderVehicle(Game& g, int16_t p) {
    VehicleState& v = g.veh;
    if (p == v.CurEntDir && v.CurRunDot < kEdgeDots) {
        CrashVehicle(g);
        // A path that turns back out through its entry side must not crash
        // the vehicle a second time.
        return;
    }
    if (GetExitDir(g, v.CurEntDir, v.CurPathId) != p) return;
    if (g.cat.PathDim[v.CurPathId].PathLen - v.CurRunDot > kEdgeDots)
        v.CurPathId = DeadEndPath(g, v.CurPathId);
    else
        CrashVehicle(g);
}

// Keeps `len` pixels from `pos` inside the box's 0..80, moving the source
// start `src` along with a cut at the front.
void ClipToBox(int& pos, int& len, int& src) {
    if (pos < 0) {
        src -= pos;
        len += pos;
        pos = 0;
    }
    if (pos + len > kBoxPixels) len = kBoxPixels - pos;
}

// The crater of point p drawn inside box (x, y) only.
void DrawCraterInBox(Game& g, int16_t x, int16_t y, int16_t p) {
    const PointRec& at = g.tab.BombOffset[p];
    int left = at.PointX - kBombHalf, top = at.PointY - kBombHalf;
    int w = kBombSize, h = kBombSize;
    int sx = kBombSize * BombCraterFrame, sy = 0;
    ClipToBox(left, w, sx);
    ClipToBox(top, h, sy);
    DrawMasked(g.pics.BasePic, BoxLeft(x) + left, BoxTop(y) + top, w, h, g.fig.BmskPic, sx, sy,
               g.fig.BombPic, sx, sy);
}

// A point after a quarter turn clockwise: each group of four goes round,
// the centre stays.
int16_t TurnedBombPoint(int16_t p) {
    if (p == BombCentre) return p;
    const int16_t first = IsEdgePoint(p)     ? BombEdge
                          : IsInnerCorner(p) ? BombInnerCorner
                                             : BombBoxCorner;
    return static_cast<int16_t>(first + (p - first + 1) % kSides);
}

}  // namespace

void FlightDotEvent(Game& g) {
    HazardState& hz = g.hz;
    const int16_t x = hz.CurFlyX, y = hz.CurFlyY, d = hz.CurFlyDot;
    const BoxRec* box = BombableBox(g, x, y);
    if (!box) return;
    const BombDotRec& row = g.tab.BombDots[d];
    if (row.EventFlag != -1) return;
    const int16_t p = PointOf(hz, row);
    if (row.DropFlag != 0) {
        if (box->BoxAttr & g.tab.BombMask[p]) return;  // never the same point twice
        if (UniformInt(g.host.Random(), hz.BombRate) != 0) return;
        BombBox(g, d, p);
        hz.CurBombPoint = p;
        hz.BombGoOn = row.GoOnAfter;
    } else if (hz.BombGoOn != 0) {
        DrawBomb(g, x, y, row.BombFrame, p);
        hz.BombGoOn = row.GoOnAfter;
    }
}

void BombBox(Game& g, int16_t d, int16_t p) {
    const int16_t x = g.hz.CurFlyX, y = g.hz.CurFlyY;
    // With every cell copy of this game taken the bomb still falls, but the
    // box keeps its paths, and so does a vehicle in it.
    const int16_t c = CloneBoxCell(g, x, y, g.tab.BombMask[p]);
    PlayBombSound(g);
    DrawBomb(g, x, y, g.tab.BombDots[d].BombFrame, p);
    const int16_t rot = g.board.WorkGame.Box[x][y].Rot;
    bool neighbourHit = false;
    if (c != 0) {
        if (IsEdgePoint(p))
            CloseCellSide(g, x, y, p);
        else if (IsInnerCorner(p))
            BreakCorner(g, c, rot, p);
        else if (p == BombCentre)
            BreakCentre(g, c);
    }
    if (IsEdgePoint(p)) neighbourHit = CloseNeighbourSide(g, x, y, p);

    if (g.st.GameMode != ModeRunning) return;
    const VehicleState& v = g.veh;
    if (c != 0 && v.CurBoxX == x && v.CurBoxY == y) BombVehicleBox(g, p);
    if (neighbourHit && v.CurBoxX == x + kSideDx[p] && v.CurBoxY == y + kSideDy[p])
        BombVehicleBox(g, Facing(p));
}

void BombVehicleBox(Game& g, int16_t p) {
    const VehicleState& v = g.veh;
    if (IsEdgePoint(p)) {
        EdgeUnderVehicle(g, p);
    } else if (IsInnerCorner(p)) {
        const int16_t k = static_cast<int16_t>(p - BombInnerCorner);
        if (v.CurEntDir == k)
            BreakUnderVehicle(g, BreakCornerA(v.CurPathId));
        else if (v.CurEntDir == (k + 1) % kSides)
            BreakUnderVehicle(g, BreakCornerB(v.CurPathId));
    } else if (p == BombCentre) {
        BreakUnderVehicle(g, BreakCenterPath(v.CurPathId));
    }
}

void DrawBomb(Game& g, int16_t x, int16_t y, int16_t f, int16_t p) {
    const PointRec& at = g.tab.BombOffset[p];
    const int16_t bx = static_cast<int16_t>(BoxLeft(x) + at.PointX - kBombHalf);
    const int16_t by = static_cast<int16_t>(BoxTop(y) + at.PointY - kBombHalf);
    DrawMasked(g.pics.BasePic, bx, by, kBombSize, kBombSize, g.fig.BmskPic, kBombSize * f, 0,
               g.fig.BombPic, kBombSize * f, 0);
    g.hz.BombX = bx;
    g.hz.BombY = by;
}

void RotateBombMarks(Game& g, int16_t x, int16_t y) {
    BoxRec& box = g.board.WorkGame.Box[x][y];
    const int32_t old = box.BoxAttr;
    int32_t now = old & ~BombBits;
    for (int16_t p = 0; p < kBombPoints; ++p) {
        if ((old & g.tab.BombMask[p]) == 0) continue;
        const int16_t turned = TurnedBombPoint(p);
        now |= g.tab.BombMask[turned];
        DrawCraterInBox(g, x, y, turned);
    }
    box.BoxAttr = now;
}

int16_t BreakCornerA(int16_t n) {
    const int16_t m = PathBase(n);
    return m == kCurveA || m == PathFallCurveA ? int16_t(PathBrokenCurveA) : n;
}

int16_t BreakCornerB(int16_t n) {
    const int16_t m = PathBase(n);
    return m == kCurveB || m == PathFallCurveB ? int16_t(PathBrokenCurveB) : n;
}

int16_t BreakCenterPath(int16_t n) {
    const int16_t m = PathBase(n);
    for (int16_t whole : kCentrePaths)
        if (m == whole) return PathBrokenCentre;
    return n;
}

}  // namespace qarn
