// flow_speed_test.cpp: speed classes, the skill accessor and the three speed actions.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>

#include "game/engine/game.h"
#include "game/engine/speed.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

// A configuration column is no selector and a selector is no column: mixing
// the two up does not compile.
static_assert(!std::is_invocable_v<decltype(GetSpeedParam), Game&, SpeedColumn>);
// A raw int16_t is refused as well, so a bare number cannot stand in for a selector.
static_assert(!std::is_invocable_v<decltype(GetSpeedParam), Game&, int16_t>);
// A selector cannot be used as an index into a ParamLine row either.
static_assert(!std::is_convertible_v<SpeedSelector, ParamLine::size_type>);

// Gives the engine three speed classes and move limits of 30 to 90 ms, shared by the speed and
// action tests.
class Speed : public EngineFixture {
protected:
    // Each row's column 0 is the threshold and column 1 the divisor; the next three give vehicle
    // dots, plane dots and rock steps.
    Speed() {
        // Three classes by falling threshold: 100+ ms, 40+ ms, 20+ ms.
        cfg.SpeedParam[0] = {100, 2, 1, 2, 1, 0, 0, 0, 0, 0};
        cfg.SpeedParam[1] = {40, 2, 2, 4, 2, 0, 0, 0, 0, 0};
        cfg.SpeedParam[2] = {20, 1, 3, 6, 3, 0, 0, 0, 0, 0};
        cfg.SpeedParamLine = 3;
        // These limits bound acceleration and braking in the action cases.
        g.st.MinMoveTimer = 30;
        g.st.MaxMoveTimer = 90;
    }
    // Sets the interval and then recomputes the class, so CurSpeedIndex always matches the
    // interval under test.
    void SetInterval(int32_t ms) {
        g.st.MoveTimer_Interval = ms;
        SetSpeedIndex(g);
    }
};

// Rows are checked in order, and the first whose threshold is at or below the interval wins; 19
// and 0, below every threshold, fall back to class 0.
TEST_F(Speed, SpeedClassIsTheFirstRowWhoseThresholdTheIntervalReaches) {
    const struct {
        int32_t interval;
        int16_t index;
    } cases[] = {{250, 0}, {100, 0}, {99, 1}, {40, 1}, {39, 2}, {20, 2}, {19, 0}, {0, 0}};
    for (const auto& c : cases) {
        SetInterval(c.interval);
        EXPECT_EQ(cfg.CurSpeedIndex, c.index) << c.interval;
    }
}

TEST_F(Speed, MovePeriodIsTheIntervalOverTheDivisorRoundedDown) {
    // 95 lies in class 1 (40 up to 99), whose divisor 2 gives 95 / 2 = 47, rounded down.
    SetInterval(95);
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedMovePeriod), 47);
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedVehicleDots), 2);
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedPlaneDots), 4);
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedRockSteps), 2);
    SetInterval(0);  // a spurt below every threshold uses class 0
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedMovePeriod), 0);
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedVehicleDots), 1);
}

// With divisor 0 the move period comes out as the whole interval, 150.
TEST_F(Speed, ZeroDivisorOfAFaultyConfigurationDoesNotDivideByZero) {
    cfg.SpeedParam[0][SpeedDivisor] = 0;
    SetInterval(150);
    EXPECT_EQ(GetSpeedParam(g, SpeedSelector::SpeedMovePeriod), 150);
}

// Selectors 1, 5 and -1 name no class column; each is internal check 201, which writes a dump,
// hence three dumps.
TEST_F(Speed, SelectorOutsideTheClassColumnsIsInternalCheck201) {
    for (int16_t selector : {1, 5, -1}) {
        EXPECT_THROW(GetSpeedParam(g, static_cast<SpeedSelector>(selector)), ProgramExited);
        EXPECT_EQ(host.messages.back().text, "内部ロジックエラー 201");
    }
    EXPECT_EQ(shell.dumps.size(), 3u);
}

// OptSkill picks the SkillParam row; column 7 of row 2 holds the bonus seconds, 3.
TEST_F(Speed, SkillParamReadsTheRowOfTheSkillInUse) {
    cfg.SkillParam[2] = {70, 130, 1, 0, -1, 5, 20, 3, 0, 0};
    g.opt.OptSkill = 2;
    EXPECT_EQ(GetSkillParam(g, SkillFastPercent), 70);
    EXPECT_EQ(GetSkillParam(g, SkillBonusSeconds), 3);
}

struct ActionCase {
    const char* name;
    int32_t from;
    std::function<void(Game&)> action;
    int32_t to;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class SpeedAction : public Speed, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(SpeedAction, ActionStepsTheIntervalWithinTheGamesLimits) {
    SetInterval(GetParam().from);
    // MoveCount starts at 7 so the test can see the action reset it.
    g.st.MoveCount = 7;
    GetParam().action(g);
    EXPECT_EQ(g.st.MoveTimer_Interval, GetParam().to);
    // Recomputing the class must leave it unchanged, which shows the action already set it.
    const int16_t index = cfg.CurSpeedIndex;
    SetSpeedIndex(g);
    EXPECT_EQ(cfg.CurSpeedIndex, index);  // the class follows the new interval
    EXPECT_EQ(g.st.MoveCount, 0);         // and the video check starts afresh
}

// Accelerating takes 20 ms off down to 30, braking adds 20 up to 90; from a spurt's 0,
// accelerating gives 30 and braking gives 20.
INSTANTIATE_TEST_SUITE_P(
    Actions, SpeedAction,
    ::testing::Values(ActionCase{"Accelerate", 70, SpeedAccel, 50},
                      ActionCase{"AccelerateStopsAtTheFastest", 40, SpeedAccel, 30},
                      ActionCase{"AccelerateAtTheFastestStays", 30, SpeedAccel, 30},
                      ActionCase{"AccelerateDuringASpurtIsTheFastest", 0, SpeedAccel, 30},
                      ActionCase{"Brake", 50, SpeedBrake, 70},
                      ActionCase{"BrakeStopsAtTheSlowest", 80, SpeedBrake, 90},
                      ActionCase{"BrakeAtTheSlowestStays", 90, SpeedBrake, 90},
                      ActionCase{"BrakeDuringASpurtIsTwenty", 0, SpeedBrake, 20},
                      ActionCase{"Spurt", 70, SpeedSpurt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Speed, BrakeDoesNothingAtAllWhereTheSkillForbidsIt) {
    // Column 3 at 0 in every skill row leaves both the interval and MoveCount untouched.
    for (ParamLine& row : cfg.SkillParam) row[3] = 0;
    SetInterval(50);
    g.st.MoveCount = 7;
    SpeedBrake(g);
    EXPECT_EQ(g.st.MoveTimer_Interval, 50);
    EXPECT_EQ(g.st.MoveCount, 7);
}

}  // namespace
}  // namespace qarn::test
