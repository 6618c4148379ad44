// clock.cpp: the one-second clock: demo countdown, time limit, hazard draws.
#include "game/engine/clock.h"

#include "game/engine/counters.h"
#include "game/engine/demo.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/plane.h"
#include "game/engine/rocks.h"
#include "game/engine/series.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

constexpr int32_t kDemoTime = 300;

bool GameRuns(const Game& g) {
    return g.st.GameMode == ModeOpening || g.st.GameMode == ModeRunning ||
           g.st.GameMode == ModeClosing;
}

void IdleTick(Game& g) {
    g.st.DemoWait -= 1;
    if (g.st.DemoWait == 0) g.st.GameRequest = RequestDemo;
}

// One draw of 0 .. rate-1; true on 0.
bool DrawHits(Game& g, int16_t rate) { return UniformInt(g.host.Random(), rate) == 0; }

void HazardDraws(Game& g) {
    // The draw is made on every tick, whether a plane flies or not.
    if (g.hz.TakeOffRate != 0 && DrawHits(g, g.hz.TakeOffRate)) {
        PlaneTakeOff(g);  // nothing while a plane flies
        RefreshBoard(g);
    }
    if (g.hz.RockRate != 0 && g.hz.RockMode < g.hz.RockLimit && DrawHits(g, g.hz.RockRate)) {
        RockStart(g);
        RefreshBoard(g);
    }
}

}  // namespace

void GameTimerTick(Game& g) {
    if (g.st.GameMode == ModeIdle) {
        IdleTick(g);
        return;
    }
    if (!GameRuns(g)) return;  // a modal dialog is open

    g.st.TimeOutCount -= 1;
    ShowTimeScore(g);
    if (g.st.DemoMode != 0) {
        // A demo never runs out of time; it ends by a crash or the goal.
        if (g.st.TimeOutCount <= 0) {
            g.st.TimeOutCount = kDemoTime;
            ShowTimeScore(g);
        }
        if (g.st.GameMode == ModeRunning) DemoAutoMove(g);
    } else if (g.st.TimeOutCount <= 0) {
        ShowMessage(g, BannerTimeUp);
        StopGame(g);
        return;
    }
    if (!GameRuns(g)) return;  // the demo's slide ended the game
    HazardDraws(g);
}

}  // namespace qarn
