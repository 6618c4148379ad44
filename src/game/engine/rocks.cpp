// rocks.cpp: rock start, roll, path choice, collisions and drawing.
#include "game/engine/rocks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/engine/board.h"
#include "game/engine/crash.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/randompath.h"
#include "game/engine/sounds.h"
#include "game/engine/speed.h"
#include "game/engine/sprites.h"
#include "game/engine/vehicle.h"
#include "platform/numbers.h"
#include "shared/collapse.h"
#include "shared/dot_flags.h"

namespace qarn {

namespace {

constexpr int kRockSize = 21;         // sprite and save square
constexpr int16_t kSpriteCentre = 10;  // from a dot to its sprite's top-left

// Squared distances between sprite corners, both sprites 21 x 21, compared
// strictly. A rock wrecks the vehicle nearer than sqrt(190), about 13.8
// pixels (floor(10^2 * 1.9)): 13 across and 4 along hits, 13 and 5 misses.
constexpr int32_t kVehicleHitDist2 = 190;
// A rolling rock bursts on another rolling rock nearer than sqrt(170), about
// 13.04 pixels (floor(10^2 * 1.7)): 13 apart on one axis hits, 13 and 1 not.
constexpr int32_t kRockHitDist2 = 170;

// Internal checks of the rocks, reported as logic errors.
enum : int16_t {
    CheckNotRockPath = 104,  // the rock place found is not path 13
    CheckSkipPastEnd = 140,  // a run of skipped dots reaches the end of the path
    CheckNoExit = 141,       // a rock ran to the end of a path without exit
    CheckBadExit = 142,      // an exit side outside 0..3
    CheckNoFreeSlot = 160,   // RockMode below 4 but every slot taken
};

int32_t Dist2(int ax, int ay, int bx, int by) {
    const int32_t dx = ax - bx;
    const int32_t dy = ay - by;
    return dx * dx + dy * dy;
}

void BurstRock(Game& g, int16_t i) {
    g.hz.RockSts[i] = RockBurst;
    PlayCrashSound(g);
}

void FreeSlot(Game& g, int16_t i) {
    g.hz.RockSts[i] = RockFree;
    g.hz.RockMode -= 1;
}

// The rock's path record, or nullptr after the fatal report.
const PathRec* RockPath(Game& g, int16_t pid) {
    if (g.cat.IsPathValid(pid)) return &g.cat.PathDim[pid];
    FatalError(g, FatalPath, pid);
    return nullptr;
}

// Dot `dot` of valid path pid, or nullptr after the fatal report when the
// record cannot hold it (a path file whose length or middle lies beyond its
// dots).
const DotRec* PathDot(Game& g, int16_t pid, int dot) {
    const PathRec& p = g.cat.PathDim[pid];
    if (dot >= 0 && dot < std::min<int>(p.PathLen, kMaxDots)) return &p.Dot[dot];
    FatalError(g, FatalPath, pid);
    return nullptr;
}

// Acts on the flag of the dot the rock has just reached. False after a
// fatal report.
bool RockDotFlag(Game& g, int16_t i, const PathRec& p) {
    RockRec& r = g.hz.CurRock[i];
    const DotRec* d = PathDot(g, r.RockPid, r.RockDot);
    if (!d) return false;
    uint8_t flag = d->Flag;
    if (flag == DotCrash || flag == DotHidden) {
        BurstRock(g, i);
    } else if (flag == DotRockGone) {
        FreeSlot(g, i);
    } else if (IsRockSkipFlag(flag)) {
        // The rock runs over every flagged dot that follows, whatever its
        // flag, onto the first plain one.
        while (flag != DotPlain) {
            if (++r.RockDot >= p.PathLen) {
                FatalError(g, FatalLogic, CheckSkipPastEnd);
                return false;
            }
            if (!(d = PathDot(g, r.RockPid, r.RockDot))) return false;
            flag = d->Flag;
        }
    }
    return true;
}

// The rock that has just moved, against the vehicle and the other rolling
// rocks. Crashing rocks are no obstacle; the rock met rolls on.
void RockCollisions(Game& g, int16_t i) {
    const RockRec& r = g.hz.CurRock[i];
    if (Dist2(g.veh.VehiX, g.veh.VehiY, r.RollX, r.RollY) < kVehicleHitDist2) {
        CrashVehicle(g);
        return;
    }
    for (int16_t j = 0; j < kRockSlots; ++j) {
        if (j == i || g.hz.RockSts[j] != RockRolling) continue;
        const RockRec& o = g.hz.CurRock[j];
        if (Dist2(o.RollX, o.RollY, r.RollX, r.RollY) < kRockHitDist2) {
            BurstRock(g, i);
            return;
        }
    }
}

// The side of box (x, y) towards the vehicle's box along the axis of the
// greater distance, the horizontal one on a tie; -1 in the vehicle's box.
// On a side track the vehicle's box is (-9, -9): the rocks head north-west.
int16_t ExitTowardsVehicle(const Game& g, int x, int y) {
    const int dx = g.veh.CurBoxX - x;
    const int dy = g.veh.CurBoxY - y;
    if (std::abs(dx) < std::abs(dy)) return dy < 0 ? 3 : 1;
    if (dx < 0) return 2;
    if (dx > 0) return 0;
    return -1;
}

void AdvanceBurst(Game& g, int16_t i) {
    if (++g.hz.RockSts[i] > RockBurstLast) FreeSlot(g, i);
}

// Fills slot i with a rock on place, path 13 in the middle. False after a
// fatal report.
bool PlaceRock(Game& g, int16_t i, const PathPlace& place) {
    RockRec& r = g.hz.CurRock[i];
    r.RockX = place.PlaceX;
    r.RockY = place.PlaceY;
    const BoxRec& box = g.board.WorkGame.Box[r.RockX][r.RockY];
    if (!g.cat.IsCellValid(box.Cell)) {
        FatalError(g, FatalCell, box.Cell);
        return false;
    }
    r.RockDir = static_cast<int16_t>((place.PlaceSide + box.Rot) % 4);
    const int16_t p = g.cat.CellDim[box.Cell].PathType[place.PlaceSide][place.PlaceAlt];
    if (p != PathRock) {
        FatalError(g, FatalLogic, CheckNotRockPath);
        return false;
    }
    if (!RockPath(g, p)) return false;
    r.RockPid = p;
    r.RockDot = g.cat.PathDim[p].PathMid;
    return true;
}

}  // namespace

void RockStart(Game& g) {
    HazardState& hz = g.hz;
    if (hz.RockMode >= kRockSlots) return;
    const auto free = std::find(hz.RockSts.begin(), hz.RockSts.end(), RockFree);
    if (free == hz.RockSts.end()) return FatalError(g, FatalLogic, CheckNoFreeSlot);
    const auto i = static_cast<int16_t>(free - hz.RockSts.begin());
    const PathPlace place = FindRandomPath(g, AttrRock, PathRock);
    if (place.PlaceX == -9) return;
    EraseSprites(g);
    hz.RockMode += 1;
    hz.RockSts[i] = RockRolling;
    if (!PlaceRock(g, i, place)) return;
    SetRollPos(g, i);
    int16_t last = 0;
    RunVehicleDot(g, last);
    DrawRocks(g);
    DrawPlaneIfFlying(g);
}

void MoveRocks(Game& g) {
    const int16_t steps = GetSpeedParam(g, SpeedSelector::SpeedRockSteps);
    for (int pass = 0; pass < steps; ++pass)
        for (int16_t i = 0; i < kRockSlots; ++i) {
            const int16_t sts = g.hz.RockSts[i];
            if (sts == RockRolling)
                StepRock(g, i);
            else if (sts >= RockBurst && sts <= RockBurstLast && pass == 0)
                AdvanceBurst(g, i);  // one crash frame per move step
            if (g.st.GameMode == ModeIdle) return;  // a rock wrecked the vehicle
        }
}

void StepRock(Game& g, int16_t i) {
    RockRec& r = g.hz.CurRock[i];
    r.RockDot += 1;
    const PathRec* p = RockPath(g, r.RockPid);
    if (!p) return;
    if (r.RockDot >= p->PathLen)
        RockNextBox(g, i);
    else if (!RockDotFlag(g, i, *p))
        return;
    // A rock that burst stays where it was placed last; one gone is not drawn.
    if (g.hz.RockSts[i] != RockRolling) return;
    SetRollPos(g, i);
    RockCollisions(g, i);
}

void RockNextBox(Game& g, int16_t i) {
    RockRec& r = g.hz.CurRock[i];
    if (g.cat.PathDim[r.RockPid].PathDir == -1) return FatalError(g, FatalLogic, CheckNoExit);
    const int16_t e = GetExitDir(g, r.RockDir, r.RockPid);
    int16_t x = r.RockX;
    int16_t y = r.RockY;
    switch (e) {
        case 0: ++x; break;
        case 1: ++y; break;
        case 2: --x; break;
        case 3: --y; break;
        default: return FatalError(g, FatalLogic, CheckBadExit);
    }
    const bool onBoard = x >= 0 && x < g.board.NumBoxX && y >= 0 && y < g.board.NumBoxY;
    const BoxRec* next = onBoard ? BoardBox(g, x, y) : nullptr;
    if (!next || next->Cell == 0) return RockDeadEnd(g, i, e);
    const auto s = static_cast<int16_t>((e + 2) % 4);
    const int16_t p = ChooseRockPath(g, x, y, s);
    if (p == 0) return RockDeadEnd(g, i, e);
    r.RockX = x;
    r.RockY = y;
    r.RockDir = s;
    r.RockPid = p;
    r.RockDot = 0;  // its flag is not read: flags count from dot 1 on
}

int16_t ChooseRockPath(Game& g, int16_t x, int16_t y, int16_t s) {
    const BoxRec& box = g.board.WorkGame.Box[x][y];
    if (!g.cat.IsCellValid(box.Cell)) {
        FatalError(g, FatalCell, box.Cell);
        return 0;
    }
    const int16_t want = ExitTowardsVehicle(g, x, y);
    std::array<int16_t, 4> offered{};
    int count = 0;
    for (int16_t p : g.cat.CellDim[box.Cell].PathType[RelativeSide(s, box.Rot)]) {
        if (p == 0) continue;
        if (!RockPath(g, p)) return 0;
        offered[count++] = p;
        // A dead-end twin has no exit, so it is only ever drawn at random.
        if (want >= 0 && GetExitDir(g, s, p) == want) return p;
    }
    if (count == 0) return 0;
    return offered[UniformInt(g.host.Random(), count)];
}

void RockDeadEnd(Game& g, int16_t i, int16_t e) {
    RockRec& r = g.hz.CurRock[i];
    const int16_t p = ChooseRockPath(g, r.RockX, r.RockY, e);
    if (p == 0) return BurstRock(g, i);
    r.RockDir = e;
    r.RockPid = p;
    r.RockDot = 0;
}

void SetRollPos(Game& g, int16_t i) {
    RockRec& r = g.hz.CurRock[i];
    const PathRec* p = RockPath(g, r.RockPid);
    if (!p) return;
    // A rock that burst with no way on and none back has run one dot past
    // its path: a slide or turn of its box keeps it on the last dot, where it
    // was placed last.
    const DotRec* d = PathDot(g, r.RockPid, std::min<int>(r.RockDot, p->PathLen - 1));
    if (!d) return;
    const DotRec t = RotateDot(*d, r.RockDir);
    r.RollX = static_cast<int16_t>(BoxLeft(r.RockX) + t.Xx - kSpriteCentre);
    r.RollY = static_cast<int16_t>(BoxTop(r.RockY) + t.Yy - kSpriteCentre);
}

void DrawRock(Game& g, int16_t i) {
    const RockRec& r = g.hz.CurRock[i];
    const int16_t sts = g.hz.RockSts[i];
    const int frame = sts == RockRolling ? r.RockDot % 2 : sts;
    BitBlt(g.pics.RSavePic[i], 0, 0, kRockSize, kRockSize, &g.pics.BasePic, r.RollX, r.RollY,
           SRCCOPY);
    DrawMasked(g.pics.BasePic, r.RollX, r.RollY, kRockSize, kRockSize, g.fig.RmskPic,
               kRockSize * frame, 0, g.fig.RockPic, kRockSize * frame, 0);
}

void DrawRocks(Game& g) {
    for (int16_t i = 0; i < kRockSlots; ++i)
        if (g.hz.RockSts[i] != RockFree) DrawRock(g, i);
}

}  // namespace qarn
