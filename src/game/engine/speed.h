// speed.h: the vehicle's speed: speed classes, skill settings and the three
// speed actions.
#pragma once

#include <cstdint>

#include "shared/config.h"

namespace qarn {

struct Game;

// CurSpeedIndex = the first SpeedParam row whose threshold MoveTimer_Interval
// reaches; row 0 when none does.
void SetSpeedIndex(Game& g);
// What GetSpeedParam reads: the move period, which no column holds, or one
// of the speed class's per-step columns (numbered as that column). A type of
// its own, so that a column cannot be passed for a selector by mistake, nor a
// selector used to index a row.
enum class SpeedSelector : int16_t {
    SpeedMovePeriod = 0,
    SpeedVehicleDots = qarn::SpeedVehicleDots,
    SpeedPlaneDots = qarn::SpeedPlaneDots,
    SpeedRockSteps = qarn::SpeedRockSteps,
};

// SpeedMovePeriod: floor(MoveTimer_Interval / SpeedDivisor) of the speed class
// in use; SpeedVehicleDots, SpeedPlaneDots, SpeedRockSteps: that column of the
// class. Any other selector is fatal check 201.
int16_t GetSpeedParam(Game& g, SpeedSelector selector);
// Column of the SkillParam row of the skill in use.
int16_t GetSkillParam(Game& g, int16_t column);

void SpeedAccel(Game& g);
void SpeedBrake(Game& g);
void SpeedSpurt(Game& g);

}  // namespace qarn
