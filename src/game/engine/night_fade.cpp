// night_fade.cpp: the fade schedule of the night view.
#include "game/engine/night_fade.h"

#include <cstdlib>

#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/vehicle.h"
#include "game/engine/videocheck.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

constexpr int16_t kFullLevel = 16;
// The 89 dots of a side track span the 16 steps of brightness: 89 / 16.
constexpr float kDotsPerLevel = 5.5625f;

// Sets PaleLevel, computed in single precision and rounded halves to even,
// and darkens the view when it changed; true on a change.
bool SetPaleLevel(Game& g, float level) {
    const int16_t rounded = RoundI2(level);
    if (rounded == g.hz.PaleLevel) return false;
    g.hz.PaleLevel = rounded;
    DarkenBoard(g);
    return true;
}

// The dot's share of the 16 levels over `dots` dots; none for a path whose
// length or middle leaves nothing to divide by.
bool PathLevel(float dot, int16_t dots, float& level) {
    const float perLevel = static_cast<float>(dots) / static_cast<float>(kFullLevel);
    if (!(perLevel > 0.0f)) return false;
    level = dot / perLevel;
    return true;
}

}  // namespace

void FadeOnOpeningTrack(Game& g) {
    if (g.hz.NightMode == 0) return;
    // Negative dots: the vehicle backs into the tunnel, brightening the board.
    const float dot = static_cast<float>(std::abs(g.veh.OpnClsDot));
    SetPaleLevel(g, static_cast<float>(kFullLevel) - dot / kDotsPerLevel);
}

void FadeOnClosingTrack(Game& g) {
    if (g.hz.NightMode == 0) return;
    SetPaleLevel(g, static_cast<float>(g.veh.OpnClsDot) / kDotsPerLevel);
}

void FadeOnBoard(Game& g) {
    if (g.hz.NightMode == 0) return;
    const int16_t id = g.veh.CurPathId;
    if (id != kHookPath && id != kGoalPath) return;
    const PathRec& path = g.cat.PathDim[id];
    const int16_t c = g.veh.CurRunDot;
    float level = 0.0f;
    bool fades = false;
    if (id == kHookPath) {
        // Dark towards both ends of the start path, full at its middle.
        const int e = c < path.PathMid ? c : path.PathLen - c;
        fades = PathLevel(static_cast<float>(e), path.PathMid, level);
    } else {
        fades = PathLevel(static_cast<float>(c), path.PathLen, level);
    }
    if (fades && SetPaleLevel(g, level)) ResetMoveStats(g);
}

void ShowFullBrightness(Game& g) {
    if (g.hz.NightMode == 0) return;
    g.hz.PaleLevel = kFullLevel;
    DarkenBoard(g);
}

}  // namespace qarn
