// speed.h: the vehicle's speed: speed classes, skill settings and the three
// speed actions.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// CurSpeedIndex = the first SpeedParam row whose threshold MoveTimer_Interval
// reaches; row 0 when none does.
void SetSpeedIndex(Game& g);
// Selector 0: the move period, floor(MoveTimer_Interval / divisor) of the
// speed class in use; 2, 3, 4: that column of the class (vehicle dots, plane
// dots, rock steps per move step). Any other selector is fatal check 201.
int16_t GetSpeedParam(Game& g, int16_t selector);
// Column of the SkillParam row of the skill in use.
int16_t GetSkillParam(Game& g, int16_t column);

void SpeedAccel(Game& g);
void SpeedBrake(Game& g);
void SpeedSpurt(Game& g);

}  // namespace qarn
