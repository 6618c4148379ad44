// vehicle.h: the vehicle's run on the board: dot by dot along the paths,
// from box to box, with the dot flags (crash, warp, marsh, goal, hidden dots),
// the start on a hook cell and the hand-over to the side tracks.
#pragma once

#include <cstdint>

#include "shared/sides.h"  // the sides these functions take and return

namespace qarn {

struct Game;

// Paths with a role of their own: the warp path, the start path of a hook
// cell and the goal path.
enum : int16_t { kWarpPath = 3, kHookPath = 17, kGoalPath = 18 };

// Results of RunVehicleDot and EnterNextBox.
enum : int16_t {
    RunGoOn = 0,
    RunEntered = 1,   // on dot 0 of a new path in the next box
    RunOffBoard = 2,
    RunBlankBox = 3,
    RunNoPath = 4,    // the next box offers no path from the entry side
    RunCrashDot = 5,  // a crash dot, or a marsh set against the vehicle
    RunGoal = 6,      // StageClear has run
};

// Runs the vehicle's current dot; n is the number of dots still to run in
// this move after this one: the vehicle is drawn only when n is 0. With n = 0
// it is also the redraw of the vehicle where it stands (the dot's flag acts
// again). On a side track (GameMode 1 and 3) it only draws.
int16_t RunVehicleDot(Game& g, int16_t& n);
// Leaves the vehicle's box along path and enters the neighbour on a path
// drawn at random among those its cell offers for the entry side.
int16_t EnterNextBox(Game& g, int16_t path);
// (entry + PathDir) mod 4, or -1 for a path without exit.
int16_t GetExitDir(Game& g, int16_t entry, int16_t path);
// The warp dot: the vehicle moves to the middle of path 3 of a random warp
// cell, or passes the dot when there is none.
void WarpVehicle(Game& g, int16_t n);
// Puts the vehicle on the middle of path 17 of a random start (hook) cell.
void FindHookBox(Game& g);
// The vehicle on no box (side tracks).
void ResetCurBox(Game& g);
// One move step in GameMode 2.
void MoveRunning(Game& g);

}  // namespace qarn
