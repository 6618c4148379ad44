// restart.cpp: the restart point's entry, written with fillers and a check
// and read back only when the check holds.
#include "game/shell/restart.h"

#include <cmath>

#include "game/engine/game.h"
#include "game/shell/settings.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace qarn {

namespace {

// Whether every number of the first six pieces fits a 16-bit integer once
// rounded: the line parser clamps, and a clamped value must not pass.
bool AllFitI2(std::string_view text) {
    for (int i = 0; i < 6 && !text.empty(); ++i) {
        const auto comma = text.find(',');
        const double v = std::nearbyint(LeadingNumber(text.substr(0, comma)));
        if (!(v >= INT16_MIN && v <= INT16_MAX)) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

bool RestartStorable(int32_t stage, int32_t level) {
    if (stage < 0 || level < 0) return false;
    const int64_t highestSum = int64_t(stage) + level + 2 * int64_t(kRestartOffset) + 3 * int64_t(kFillerHigh);
    return highestSum <= INT16_MAX;
}

void ClearRestart(Game& g) {
    g.st.PreStage = 0;
    g.st.PreLevel = 0;
    g.st.PreScore = 0;
    g.st.PreClear = 0;
}

std::string RestartEntry(int32_t preStage, int32_t preLevel, Host& host) {
    const bool exact = RestartStorable(preStage, preLevel);
    int32_t v[6];
    v[0] = (exact ? preStage : 0) + kRestartOffset;
    v[1] = (exact ? preLevel : 0) + kRestartOffset;
    for (int i = 2; i < 5; ++i)
        v[i] = kFillerLow + UniformInt(host.Random(), kFillerHigh - kFillerLow + 1);
    v[5] = CheckValue(v[0] + v[1] + v[2] + v[3] + v[4]);
    std::string text = std::to_string(v[0]);
    for (int i = 1; i < 6; ++i) text += "," + std::to_string(v[i]);
    return text;
}

bool ParseRestart(std::string_view text, int32_t& stage, int32_t& level) {
    text = TrimBlanks(text);
    if (text == "EOL") return false;
    ParamLine row{};
    if (!ParseParamLine(text, row, 5) || !AllFitI2(text)) return false;
    const int32_t s = row[0] - kRestartOffset;
    const int32_t l = row[1] - kRestartOffset;
    // Only a hand-made entry can hold such a point with a good check; a
    // negative stage or level would start a series before its first game.
    if (!RestartStorable(s, l)) return false;
    stage = s;
    level = l;
    return true;
}

void SaveRestart(Game& g, const std::filesystem::path& ini) {
    WritePrivateProfileString("Setup", "Restart", RestartEntry(g.st.PreStage, g.st.PreLevel, g.host),
                              ini);
}

void LoadRestart(Game& g, const std::filesystem::path& ini) {
    ParseRestart(ReadProfileText("Setup", "Restart", "EOL", ini), g.st.PreStage, g.st.PreLevel);
}

}  // namespace qarn
