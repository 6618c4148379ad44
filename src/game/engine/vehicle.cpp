// vehicle.cpp: the vehicle's dots, box changes, warp, start cell and the
// move step on the board.
#include "game/engine/vehicle.h"

#include <algorithm>
#include <array>

#include "game/engine/board.h"
#include "game/engine/crash.h"
#include "game/engine/crumbling.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/night_fade.h"
#include "game/engine/randompath.h"
#include "game/engine/series.h"
#include "game/engine/speed.h"
#include "game/engine/sprites.h"
#include "game/engine/tracks.h"
#include "platform/numbers.h"
#include "shared/dot_flags.h"
#include "shared/path_roles.h"

namespace qarn {

namespace {

// Dots in use of a path: PathLen kept to the record's 120 dots.
int DotsOf(const PathRec& p) { return std::clamp<int>(p.PathLen, 0, kMaxDots); }

// The vehicle's box. Off the record's boxes there is no cell to read, which
// the callers report like an invalid cell.
int16_t CurCell(Game& g) {
    const BoxRec* box = BoardBox(g, g.veh.CurBoxX, g.veh.CurBoxY);
    return box ? box->Cell : 0;
}

// The sprite place and heading of the vehicle's current dot, turned into the
// box's orientation. False (after the fatal report) when there is none.
bool VehicleDot(Game& g, int16_t& x, int16_t& y, uint8_t& heading, uint8_t& flag) {
    const VehicleState& v = g.veh;
    const PathRec& p = g.cat.PathDim[v.CurPathId];
    // CurRunDot must lie in 0..DotsOf-1; anything else is reported against the path.
    if (v.CurRunDot < 0 || v.CurRunDot >= DotsOf(p)) {
        FatalError(g, FatalPath, v.CurPathId);  // a path record that cannot hold the dot
        return false;
    }
    // The path's template dot is turned to the entry side; subtracting 10 turns the dot's centre
    // into the top-left corner of the 21 x 21 sprite, so dot (10, 10) draws at the box's own
    // corner.
    const DotRec d = RotateDot(p.Dot[v.CurRunDot], v.CurEntDir);
    x = static_cast<int16_t>(BoxLeft(v.CurBoxX) + d.Xx - 10);
    y = static_cast<int16_t>(BoxTop(v.CurBoxY) + d.Yy - 10);
    heading = d.Angle;
    flag = d.Flag;
    return true;
}

int16_t RunTrackDot(Game& g, int16_t n) {
    // n counts the dots still to run in this step; only the last one is drawn.
    if (n != 0) return RunGoOn;
    if (g.st.GameMode == ModeOpening) {
        const TrackDot& d = OpeningDot(g);
        // A negative counter means backing towards the start tunnel, so the heading is turned half
        // round: 12 becomes 4.
        const uint8_t heading = g.veh.OpnClsDot >= 0 ? d.TrackAgl : (d.TrackAgl + 8) % 16;
        DrawVehicle(g, d.TrackX - 10, d.TrackY - 10, heading);
    } else {
        const TrackDot& d = ClosingDot(g);
        DrawVehicle(g, d.TrackX - 10, d.TrackY - 10, d.TrackAgl);
    }
    return RunGoOn;
}

// The marsh dots: 4 checks, 6 and 8 draw crossing frames, 7 switches the state.
// Returns true when the marsh is set against the vehicle.
bool MarshDot(Game& g, uint8_t flag, uint8_t heading, int16_t n) {
    VehicleState& v = g.veh;
    BoxRec& box = g.board.WorkGame.Box[v.CurBoxX][v.CurBoxY];
    // The marsh state lives in the box's BoxAttr bits, so each box keeps its own setting for the
    // rest of the game.
    const int32_t s = box.BoxAttr & MarshBits;
    const bool oneWay = s == MarshEastWest || s == MarshNorthSouth;
    switch (flag) {
        case DotMarshCheck:
            return MarshBlocks(s, v.CurEntDir);
        case DotMarshOneWay:
            if (oneWay) DrawMarsh(g, v.CurBoxX, v.CurBoxY, 3);
            return false;
        case DotMarshSwitch:
            // Only an open or one-way marsh switches, and the new state is both drawn and written
            // back into BoxAttr.
            if (s == MarshOpen || oneWay) {
                const int32_t t = MarshAfterSwitch(s, heading);
                DrawMarsh(g, v.CurBoxX, v.CurBoxY, t);
                box.BoxAttr = (box.BoxAttr & ~MarshBits) | t;
            }
            return false;
        case DotMarshOpen:
            // Drawn only on the step's last dot; heading % 4 + 4 picks one of the frames 4..7.
            if (s == MarshOpen && n == 0) DrawMarsh(g, v.CurBoxX, v.CurBoxY, heading % 4 + 4);
            return false;
        default:
            return false;
    }
}

}  // namespace

int16_t RunVehicleDot(Game& g, int16_t& n) {
    // The tracks have no box or cell, so none of the checks below apply there.
    if (g.st.GameMode == ModeOpening || g.st.GameMode == ModeClosing) return RunTrackDot(g, n);
    VehicleState& v = g.veh;
    const int16_t c = CurCell(g);
    if (!g.cat.IsCellValid(c)) {
        FatalError(g, FatalCell, c);
        return RunGoOn;
    }
    const int16_t p = v.CurPathId;
    if (!g.cat.IsPathValid(p)) {
        FatalError(g, FatalPath, p);
        return RunGoOn;
    }
    // Past the path's last dot the vehicle leaves by the current path's exit into the neighbouring
    // box.
    if (v.CurRunDot >= g.cat.PathDim[p].PathLen) return EnterNextBox(g, p);
    int16_t x = 0, y = 0;
    uint8_t h = 0, flag = 0;
    // False means a fatal report was already made.
    if (!VehicleDot(g, x, y, h, flag)) return RunGoOn;
    switch (flag) {
        case DotCrash:
        case DotCrashVehicle:
            // Returned before any drawing; the caller decides what the crash does.
            return RunCrashDot;
        case DotWarp:
            // The warp may move the vehicle to another box and path; n is passed on so it draws
            // only on the step's last dot, and the mark is drawn over the vehicle.
            WarpVehicle(g, n);
            if (n == 0) DrawBoxMark(g, v.CurBoxX, v.CurBoxY);
            return RunGoOn;
        case DotMarshCheck:
        case DotMarshOneWay:
        case DotMarshSwitch:
        case DotMarshOpen:
            if (MarshDot(g, flag, h, n)) return RunCrashDot;
            break;
        case DotCollapse:
            // After starting the fall the dot is still drawn below like any other.
            MakeFall(g);
            break;
        case DotGoal:
            // MoveRunning returns at once on RunGoal, without drawing the flying sprites or
            // refreshing.
            StageClear(g);
            return RunGoal;
        default:
            break;
    }
    // Intermediate dots advance the state only; drawing just the last one per step saves work.
    if (n != 0) return RunGoOn;
    DrawVehicle(g, x, y, h);
    if (flag == DotHidden || flag == DotHiddenCentre) DrawBoxMark(g, v.CurBoxX, v.CurBoxY);
    return RunGoOn;
}

int16_t EnterNextBox(Game& g, int16_t path) {
    VehicleState& v = g.veh;
    // Exit sides 0 and 2 step along x (+1, -1), sides 1 and 3 along y (+1, -1).
    const int16_t e = GetExitDir(g, v.CurEntDir, path);
    switch (e) {
        case 0:
            // The coordinate keeps its out-of-range value, such as -1, which MoveRunning reads to
            // tell the tunnel exits apart.
            if (++v.CurBoxX > g.board.NumBoxX - 1) return RunOffBoard;
            break;
        case 1:
            if (++v.CurBoxY > g.board.NumBoxY - 1) return RunOffBoard;
            break;
        case 2:
            if (--v.CurBoxX < 0) return RunOffBoard;
            break;
        case 3:
            if (--v.CurBoxY < 0) return RunOffBoard;
            break;
        default:  // a path without exit was run to its end
            FatalError(g, FatalLogic, 130);
            return RunGoOn;
    }
    // A board wider or higher than the record (a faulty size) has no box there.
    const BoxRec* box = BoardBox(g, v.CurBoxX, v.CurBoxY);
    if (!box) return RunOffBoard;
    if (box->Cell == 0) return RunBlankBox;
    if (!g.cat.IsCellValid(box->Cell)) {
        FatalError(g, FatalCell, box->Cell);
        return RunGoOn;
    }
    // The vehicle enters by the side opposite its exit: leaving by side 0 enters by side 2.
    v.CurEntDir = static_cast<int16_t>((e + 2) % 4);
    // RelativeSide turns the absolute entry side into the cell's own unrotated side before the
    // cell's table is read.
    const auto& offered = g.cat.CellDim[box->Cell].PathType[RelativeSide(v.CurEntDir, box->Rot)];
    std::array<int16_t, 4> alts{};
    int count = 0;
    // Zero entries are empty slots; up to four paths may start from one side.
    for (int16_t p : offered) {
        if (p == 0) continue;
        if (!g.cat.IsPathValid(p)) {
            FatalError(g, FatalPath, p);
            return RunGoOn;
        }
        alts[count++] = p;
    }
    if (count == 0) return RunNoPath;
    // With two alternatives each is chosen uniformly by the host's random number, so which path is
    // taken can differ from run to run.
    v.CurPathId = alts[UniformInt(g.host.Random(), count)];
    v.CurRunDot = 0;
    return RunEntered;
}

int16_t GetExitDir(Game& g, int16_t entry, int16_t path) {
    // An out-of-range path returns -1, which EnterNextBox reports as fatal check 130.
    if (path < 0 || path > kPathDimMax) return -1;  // no record to read
    return ExitSide(entry, g.cat.PathDim[path].PathDir);
}

void WarpVehicle(Game& g, int16_t n) {
    VehicleState& v = g.veh;
    const PathPlace place = FindRandomPath(g, AttrWarp, PathWarp);
    // -9 marks that no warp cell was found.
    if (place.PlaceX == -9) {
        ++v.CurRunDot;  // no warp cell: pass the warp dot
        return;
    }
    v.CurBoxX = place.PlaceX;
    v.CurBoxY = place.PlaceY;
    const BoxRec& box = g.board.WorkGame.Box[v.CurBoxX][v.CurBoxY];
    if (!g.cat.IsCellValid(box.Cell)) return FatalError(g, FatalCell, box.Cell);
    // PlaceSide is relative to the cell; adding the box's rotation gives the absolute entry side,
    // so side 1 with Rot 3 gives 0.
    v.CurEntDir = static_cast<int16_t>((place.PlaceSide + box.Rot) % 4);
    if (g.cat.CellDim[box.Cell].PathType[place.PlaceSide][place.PlaceAlt] != PathWarp)
        return FatalError(g, FatalLogic, 102);
    v.CurPathId = PathWarp;
    // The vehicle reappears at the warp path's middle dot, not at its start.
    v.CurRunDot = g.cat.PathDim[PathWarp].PathMid;
    if (n != 0) return;
    int16_t x = 0, y = 0;
    uint8_t h = 0, flag = 0;
    if (VehicleDot(g, x, y, h, flag)) DrawVehicle(g, x, y, h);
}

void FindHookBox(Game& g) {
    struct Place {
        int16_t x, y;
    };
    // Sized for the largest board, so the count cannot outrun the array however many hook cells
    // there are.
    std::array<Place, kBoardCols * kBoardRows> found{};
    int count = 0;
    for (int16_t x = 0; x < g.board.NumBoxX && x < kBoardCols; ++x)
        for (int16_t y = 0; y < g.board.NumBoxY && y < kBoardRows; ++y) {
            const int16_t c = g.board.WorkGame.Box[x][y].Cell;
            if (c == 0) continue;
            if (!g.cat.IsCellValid(c)) return FatalError(g, FatalCell, c);
            // Every hook box is collected so that one can be picked at random below.
            if (g.cat.CellDim[c].Cellattr & AttrHook) found[count++] = {x, y};
        }
    if (count == 0) return FatalError(g, FatalLogic, 211);
    const Place hook = found[UniformInt(g.host.Random(), count)];
    const BoxRec& box = g.board.WorkGame.Box[hook.x][hook.y];
    // The start path must be the first alternative on the cell's side 0.
    if (g.cat.CellDim[box.Cell].PathType[0][0] != PathStart) return FatalError(g, FatalLogic, 212);
    if (!g.cat.IsPathValid(PathStart)) return FatalError(g, FatalLogic, 213);
    VehicleState& v = g.veh;
    v.CurBoxX = hook.x;
    v.CurBoxY = hook.y;
    // Relative side 0 plus the rotation is the box's rotation itself (the same sum as in
    // WarpVehicle).
    v.CurEntDir = box.Rot;
    v.CurPathId = PathStart;
    v.CurRunDot = g.cat.PathDim[PathStart].PathMid;
}

void ResetCurBox(Game& g) {
    // -9 places the vehicle off every box while it runs on a side track.
    g.veh.CurBoxX = -9;
    g.veh.CurBoxY = -9;
    g.veh.CurEntDir = -1;
    g.veh.CurPathId = 0;
    g.veh.CurRunDot = 0;
}

void MoveRunning(Game& g) {
    if (!BeginMoveStep(g)) return;
    VehicleState& v = g.veh;
    int16_t n = GetSpeedParam(g, SpeedSelector::SpeedVehicleDots);
    while (n > 0) {
        --n;
        ++v.CurRunDot;
        const int16_t r = RunVehicleDot(g, n);
        if (r == RunEntered) {
            // A new box was entered; its path starts with dot 0, which is run within the same dot
            // count.
            RunVehicleDot(g, n);  // dot 0 of the new path; its result is not looked at
        } else if (r == RunOffBoard) {
            int16_t last = 0;
            // Leaving westwards from the bottom-left box, when the goal is not in a cell, leads
            // onto the closing track instead of a crash.
            if (v.CurBoxX == -1 && v.CurBoxY == g.board.NumBoxY - 1 && !g.board.GoalInCell) {
                g.st.GameMode = ModeClosing;  // into the goal tunnel
                ResetCurBox(g);
                v.OpnClsDot = 0;
                RunVehicleDot(g, last);
                // The dots left in this step are dropped.
                break;
            }
            if (v.CurBoxX == -1 && v.CurBoxY == 0 && !g.board.HookInCell) {
                g.st.GameMode = ModeOpening;  // back into the start tunnel
                ResetCurBox(g);
                // -88 reads OpenTrack[88], the dot next to box (0, 0), and counts back towards the
                // tunnel.
                v.OpnClsDot = -88;
                RunVehicleDot(g, last);
                break;
            }
            CrashVehicle(g);
        } else if (r == RunGoal) {
            return;
        } else if (r != RunGoOn) {
            // A crash dot, a blank box or a side with no path all crash the vehicle.
            CrashVehicle(g);
        }
        // A crash may have ended the game, and then nothing more may be drawn.
        if (g.st.GameMode == ModeIdle) return;
    }
    // The rocks and plane are drawn after the vehicle, then the night fade, and the refresh comes
    // last.
    DrawFlyingSprites(g);
    FadeOnBoard(g);
    RefreshBoard(g);
}

}  // namespace qarn
