// speed.cpp: speed classes, skill settings and the speed actions.
#include "game/engine/speed.h"

#include <algorithm>
#include <cmath>

#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/videocheck.h"

namespace qarn {

namespace {

constexpr int32_t kSpeedStep = 20;  // ms per accelerate or brake

const ParamLine& SpeedRow(const Game& g) {
    // CurSpeedIndex is only ever set by SetSpeedIndex, but it is a plain
    // shared field: never index outside the table with it.
    const int i = std::clamp<int>(g.cfg.CurSpeedIndex, 0, int(g.cfg.SpeedParam.size()) - 1);
    return g.cfg.SpeedParam[i];
}

void SpeedChanged(Game& g) {
    SetSpeedIndex(g);
    ResetMoveStats(g);
}

}  // namespace

void SetSpeedIndex(Game& g) {
    g.cfg.CurSpeedIndex = 0;
    for (int16_t i = 0; i < g.cfg.SpeedParamLine; ++i) {
        if (g.st.MoveTimer_Interval >= g.cfg.SpeedParam[i][SpeedThreshold]) {
            g.cfg.CurSpeedIndex = i;
            return;
        }
    }
}

int16_t GetSpeedParam(Game& g, SpeedSelector selector) {
    const ParamLine& row = SpeedRow(g);
    switch (selector) {
        case SpeedSelector::SpeedMovePeriod: {
            // A divisor of 0 (or below) only comes from a faulty configuration;
            // it is taken as 1 rather than dividing by zero.
            const int32_t divisor = std::max<int32_t>(row[SpeedDivisor], 1);
            const double period = std::floor(double(g.st.MoveTimer_Interval) / divisor);
            return static_cast<int16_t>(std::clamp(period, -32768.0, 32767.0));
        }
        case SpeedSelector::SpeedVehicleDots:
            return row[SpeedVehicleDots];
        case SpeedSelector::SpeedPlaneDots:
            return row[SpeedPlaneDots];
        case SpeedSelector::SpeedRockSteps:
            return row[SpeedRockSteps];
        default:
            FatalError(g, FatalLogic, 201);
            return 0;
    }
}

int16_t GetSkillParam(Game& g, int16_t column) {
    // OptSkill is range-checked when the options load; the clamp keeps a
    // hand-set value from reading outside the table all the same.
    const int k = std::clamp<int32_t>(g.opt.OptSkill, 0, int(g.cfg.SkillParam.size()) - 1);
    if (column < 0 || column >= int16_t(g.cfg.SkillParam[k].size())) return 0;
    return g.cfg.SkillParam[k][column];
}

void SpeedAccel(Game& g) {
    g.st.MoveTimer_Interval -= kSpeedStep;
    if (g.st.MoveTimer_Interval < g.st.MinMoveTimer) g.st.MoveTimer_Interval = g.st.MinMoveTimer;
    SpeedChanged(g);
}

void SpeedBrake(Game& g) {
    if (GetSkillParam(g, SkillBraking) == 0) return;
    g.st.MoveTimer_Interval += kSpeedStep;
    if (g.st.MoveTimer_Interval > g.st.MaxMoveTimer) g.st.MoveTimer_Interval = g.st.MaxMoveTimer;
    SpeedChanged(g);
}

void SpeedSpurt(Game& g) {
    g.st.MoveTimer_Interval = 0;
    SpeedChanged(g);
}

}  // namespace qarn
