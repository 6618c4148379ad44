// config.cpp: reading "QARN.CFG" into the game's tables and checking its values.
#include "shared/config.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/progdir.h"

namespace qarn {

int32_t CheckValue(int32_t sum) { return ModSigned(sum, kCheckModulus) + kCheckOffset; }

namespace {

constexpr size_t kValueBuffer = 200;  // so at most 199 bytes of a value are seen

std::string_view TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// The value of a key of section "Config", or nothing when the key is absent.
// A value that is exactly "EOL" reads as absent too: it is the default that
// stands for a missing key.
std::optional<std::string> ReadKey(const std::filesystem::path& file, const std::string& key) {
    std::string value;
    const size_t len = GetPrivateProfileString("Config", key, "EOL", value, kValueBuffer, file);
    value.resize(std::min(len, value.size()));
    std::string trimmed(TrimBlanks(value));
    if (trimmed == "EOL") return std::nullopt;
    return trimmed;
}

// "Config" and row 3 make "Config03".
std::string RowKey(const char* stem, int row) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", row);
    return std::string(stem) + digits;
}

// Reads the rows of a numbered list until the first absent key. Each good row
// adds its check value (entry n) to sum. Returns 0, or failBase + row when a
// row's check fails; rows counts the rows read.
template <size_t Rows>
int16_t ReadList(const std::filesystem::path& file, const char* stem, int n, int failBase,
                 std::array<ParamLine, Rows>& table, int16_t& rows, int32_t& sum,
                 int16_t* gamePerStage = nullptr) {
    rows = 0;
    for (int i = 0; i < static_cast<int>(Rows); ++i) {
        const auto text = ReadKey(file, RowKey(stem, i));
        if (!text) break;
        if (!ParseParamLine(*text, table[i], n)) return static_cast<int16_t>(failBase + i);
        sum += table[i][n];
        rows = static_cast<int16_t>(i + 1);
        const int16_t place = table[i][LevelGamePlace];
        if (gamePerStage && place > *gamePerStage) *gamePerStage = place;
    }
    return 0;
}

}  // namespace

bool ParseParamLine(std::string_view text, ParamLine& row, int n) {
    row.fill(0);
    for (size_t i = 0; i < row.size() && !text.empty(); ++i) {
        const auto comma = text.find(',');
        row[i] = RoundI2(LeadingNumber(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (n < 0 || n >= static_cast<int>(row.size())) return false;
    int32_t sum = 0;  // at most ten 16-bit values: no overflow
    for (int i = 0; i < n; ++i) sum += row[i];
    return row[n] == CheckValue(sum);
}

// Examines the file in a fixed order and stops at the first failure; the
// tables keep what was filled before it.
int16_t Config::LoadCfgFile(const std::filesystem::path& programFolder) {
    CfgFileName = InFolder(programFolder, "QARN.CFG");
    const auto& file = CfgFileName;
    GamePerStage = 0;
    GameConfig = {};
    StageParam = {};
    SpeedParam = {};
    SkillParam = {};
    DemoParam = {};
    ScreenSize = {};
    ShuffleParam = {};
    GameConfigLine = StageParamLine = SpeedParamLine = ScreenSizeLine = 0;
    int32_t sum = 0;  // at most 56 lines of 16-bit check values: no overflow

    if (int16_t r = ReadList(file, "Config", LevelValues, 1000, GameConfig, GameConfigLine, sum,
                             &GamePerStage))
        return r;
    if (GameConfigLine == 0) return 901;
    if (int16_t r = ReadList(file, "Param", StageValues, 2000, StageParam, StageParamLine, sum))
        return r;
    if (StageParamLine == 0) return 902;
    if (int16_t r = ReadList(file, "Speed", SpeedValues, 3000, SpeedParam, SpeedParamLine, sum))
        return r;
    if (SpeedParamLine == 0) return 903;

    for (int i = 0; i < static_cast<int>(SkillParam.size()); ++i) {
        const auto text = ReadKey(file, RowKey("Skill", i));
        if (!text) return 904;
        if (!ParseParamLine(*text, SkillParam[i], SkillValues))
            return static_cast<int16_t>(4000 + i);
        sum += SkillParam[i][SkillValues];
    }

    const auto demo = ReadKey(file, "Demo");
    if (!demo) return 905;
    if (!ParseParamLine(*demo, DemoParam, DemoValues)) return 906;
    sum += DemoParam[DemoValues];

    if (int16_t r = ReadList(file, "Screen", ScreenValues, 5000, ScreenSize, ScreenSizeLine, sum))
        return r;
    if (ScreenSizeLine == 0) return 907;

    const auto shuffle = ReadKey(file, "Shuffle");
    if (!shuffle) return 910;
    if (!ParseParamLine(*shuffle, ShuffleParam, ShuffleValues)) return 911;
    sum += ShuffleParam[ShuffleValues];

    const auto check = ReadKey(file, "Check");
    if (!check) return 908;
    return RoundI4(LeadingNumber(*check)) == CheckValue(sum) ? 0 : 909;
}

}  // namespace qarn
