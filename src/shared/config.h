// config.h: the game's tables and settings from "QARN.CFG" and the checked list lines.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace qarn {

using ParamLine = std::array<int16_t, 10>;

// Check of a list line, of the whole file and of the restart point:
// (sum mod kCheckModulus, sign of the sum kept) + kCheckOffset.
constexpr int32_t kCheckModulus = 9973;
constexpr int32_t kCheckOffset = 4111;
int32_t CheckValue(int32_t sum);

// Fills row from a comma list and tells whether entry n holds the check of
// entries 0..n-1.
bool ParseParamLine(std::string_view text, ParamLine& row, int n);

// The columns of each table's rows, named by what they hold. A row of a
// table has ...Values data values; its check value follows in that column.

// GameConfig, one row per level of a stage. Column 3 is read by nothing.
enum LevelColumn : int16_t {
    LevelGamePlace = 0,   // the game's place in its stage: game CurStage x GamePerStage + this
    LevelNightMode = 1,   // a night game when non-zero
    LevelLightLevel = 2,  // LightLevel of a night game, at most the skill's
    LevelValues = 4,
};

// StageParam, one row per stage.
enum StageColumn : int16_t {
    StageBaseInterval = 0,  // ms; the smallest over the rows is LowMoveTimer
    StageTimeLimit = 1,     // s, before the window size's percentage
    StageTakeOffRate = 2,
    StageBombRate = 3,
    StageRockRate = 4,
    StageRockLimit = 5,
    StageValues = 6,
};

// SpeedParam, one row per speed class, by falling threshold.
enum SpeedColumn : int16_t {
    SpeedThreshold = 0,    // the row applies while MoveTimer_Interval is at least this
    SpeedDivisor = 1,      // a move step every MoveTimer_Interval / this ms
    SpeedVehicleDots = 2,  // per move step
    SpeedPlaneDots = 3,    // per move step
    SpeedRockSteps = 4,    // per move step
    SpeedValues = 5,
};

// SkillParam, one row per skill (OptSkill).
enum SkillColumn : int16_t {
    SkillFastPercent = 0,   // of the stage's base interval to start at; of LowMoveTimer: fastest
    SkillSlowPercent = 1,   // of the stage's base interval as the slowest
    SkillLightLevel = 2,    // the highest LightLevel
    SkillBraking = 3,       // braking allowed when non-zero
    SkillSlideOwnBox = 4,   // the vehicle's own box may be slid when non-zero
    SkillSlidePenalty = 5,  // seconds off the time left for sliding the vehicle's own box
    SkillBonusPoints = 6,   // time-bonus points per step of SkillBonusSeconds
    SkillBonusSeconds = 7,  // seconds of remaining time per time-bonus step
    SkillValues = 8,
};

// DemoParam.
enum DemoColumn : int16_t {
    DemoFirstGame = 0,    // game number of the first demo
    DemoNightChance = 1,  // a night demo with chance 1 in this
    DemoLightLevel = 2,
    DemoInterval = 3,     // starting, fastest and slowest move interval alike
    DemoTimeLimit = 4,    // s
    DemoTakeOffRate = 5,
    DemoBombRate = 6,
    DemoRockRate = 7,
    DemoRockLimit = 8,
    DemoValues = 9,
};

// ScreenSize, one row per window size (OptScreen).
enum ScreenColumn : int16_t {
    ScreenWidth = 0,           // screen pixels the size needs
    ScreenHeight = 1,          // screen pixels the size needs
    ScreenNumBoxX = 2,         // board columns
    ScreenNumBoxY = 3,         // board rows
    ScreenTimePercent = 4,     // of the stage's time limit
    ScreenShufflePercent = 5,  // of the base scramble count
    ScreenValues = 6,
};

// ShuffleParam.
enum ShuffleColumn : int16_t {
    ShuffleBaseCount = 0,  // scramble moves of a game, before the window size's percentage
    ShuffleValues = 1,
};

struct Config {
    std::filesystem::path CfgFileName;
    std::array<ParamLine, 20> GameConfig{};
    int16_t GameConfigLine = 0;
    std::array<ParamLine, 10> StageParam{};
    int16_t StageParamLine = 0;
    std::array<ParamLine, 10> SpeedParam{};
    int16_t SpeedParamLine = 0;
    std::array<ParamLine, 4> SkillParam{};
    ParamLine DemoParam{};
    std::array<ParamLine, 10> ScreenSize{};
    int16_t ScreenSizeLine = 0;
    ParamLine ShuffleParam{};
    int16_t GamePerStage = 0;
    int16_t CurSpeedIndex = 0;
    int16_t ShuffleBase = 0;

    // Reads programFolder/"QARN.CFG"; 0 when good, else the first failure code.
    int16_t LoadCfgFile(const std::filesystem::path& programFolder);
};

}  // namespace qarn
