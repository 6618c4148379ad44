// debug_hazards.cpp: the developer menu's plane and rock, forced at once.
#include "game/shell/debug_hazards.h"

#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/plane.h"
#include "game/engine/rocks.h"

namespace qarn {

namespace {

// A plane or rock needs a game in play: opening track, board or closing track.
bool VehicleInPlay(const Game& g) {
    return g.st.GameMode >= ModeOpening && g.st.GameMode <= ModeClosing;
}

}  // namespace

void DebugLaunchPlane(Game& g) {
    if (!VehicleInPlay(g)) return;
    PlaneTakeOff(g);
    RefreshBoard(g);
}

void DebugStartRock(Game& g) {
    if (!VehicleInPlay(g)) return;
    RockStart(g);
    RefreshBoard(g);
}

}  // namespace qarn
