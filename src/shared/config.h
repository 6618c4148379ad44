// config.h: the game design from "QARN.CFG" and the checked list lines.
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
