// game.cpp: the move step of the main loop, the idle state and the requests.
#include <algorithm>

#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/series.h"
#include "game/engine/speed.h"
#include "game/engine/tracks.h"
#include "game/engine/vehicle.h"
#include "game/engine/videocheck.h"

namespace qarn {

namespace {

// The period the loop waits for between move steps.
int32_t MovePeriod(Game& g) {
    return std::max<int32_t>(GetSpeedParam(g, SpeedSelector::SpeedMovePeriod), kMinMovePeriod);
}

// Milliseconds since the last move step. The tick count wraps at 32 bits;
// the difference is taken as a signed value, so a clock that went backwards
// (or a wrap past 2^31) gives a negative time that the sums leave out.
int32_t SinceLastMove(Game& g, uint32_t now) {
    return static_cast<int32_t>(now - static_cast<uint32_t>(g.st.LastMoveTick));
}

// Adds to a statistics sum without overflowing it.
void AddSaturated(int32_t& sum, int32_t v) {
    sum = static_cast<int32_t>(std::min<int64_t>(int64_t(sum) + v, INT32_MAX));
}

void CountMeasuredStep(Game& g, int32_t work) {
    if (work < 0) return;
    // A spurt keeps the statistics running (no reset below MinMoveTimer);
    // rather than let the 16-bit count overflow, start them afresh.
    if (g.st.MoveCount == INT16_MAX) {
        g.st.MoveWorkSum = 0;
        g.st.MovePeriodSum = 0;
        g.st.MoveCount = 0;
    }
    AddSaturated(g.st.MoveWorkSum, work);
    g.st.MoveCount += 1;
}

}  // namespace

void MoveTick(Game& g) {
    const uint32_t now = g.host.TickCount();
    const int32_t elapsed = SinceLastMove(g, now);
    if (elapsed < MovePeriod(g)) return;
    g.st.LastMoveTick = static_cast<int32_t>(now);
    if (g.st.MoveCount > 1 && elapsed >= 0) AddSaturated(g.st.MovePeriodSum, elapsed);

    switch (g.st.GameMode) {
        case ModeOpening: MoveOpening(g); break;
        case ModeClosing: MoveClosing(g); break;
        case ModeRunning: MoveRunning(g); break;
        default: return;
    }
    // Only steps that leave the vehicle on the board are measured: the side
    // tracks cost little, and a step that ended the game paused for banners.
    const uint32_t after = g.host.TickCount();
    if (g.st.GameMode != ModeRunning) return;
    CountMeasuredStep(g, static_cast<int32_t>(after - now));
    if (g.st.MoveCount >= 50) ValidatePCSpeed(g);
}

void EnterIdle(Game& g) {
    g.st.GameMode = ModeIdle;
    g.st.MoveTimer_Enabled = 0;
    g.st.DemoMode = 0;
    g.st.DemoWait = 5;
    g.shell.RestartGameTimer();
}

void ServeRequest(Game& g) {
    if (g.st.GameRequest == RequestNextGame) {
        StartNextGame(g);
        g.st.GameRequest = RequestNone;
    } else if (g.st.GameRequest == RequestDemo) {
        StartDemoGame(g);
        g.st.GameRequest = RequestNone;
    }
}

void RunLoopPass(Game& g) {
    if (g.st.MoveTimer_Enabled != 0) MoveTick(g);
    ServeRequest(g);
}

int32_t MsUntilNextMove(Game& g) {
    if (g.st.GameRequest != RequestNone) return 0;
    if (g.st.MoveTimer_Enabled == 0) return -1;
    const int32_t elapsed = SinceLastMove(g, g.host.TickCount());
    // A negative time (a gap of 2^31 ms or more) makes the wait longer than
    // 32 bits hold: take it in 64 bits and keep it in range.
    const int64_t wait = int64_t(MovePeriod(g)) - elapsed;
    return static_cast<int32_t>(std::clamp<int64_t>(wait, 0, INT32_MAX));
}

}  // namespace qarn
