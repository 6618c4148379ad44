// videocheck.cpp: move-step statistics, the developer's speed figures in the
// caption, and the one warning per run about a slow machine.
#include "game/engine/videocheck.h"

#include <string>

#include "game/engine/game.h"
#include "game/engine/speed.h"
#include "platform/numbers.h"

namespace qarn {

void ResetMoveStats(Game& g) {
    g.st.LastMoveTick = static_cast<int32_t>(g.host.TickCount());
    g.st.MoveWorkSum = 0;
    g.st.MovePeriodSum = 0;
    g.st.MoveCount = 0;
}

void ValidatePCSpeed(Game& g) {
    const int32_t work = RoundI4(double(g.st.MoveWorkSum) / g.st.MoveCount);
    const int32_t period = RoundI4(double(g.st.MovePeriodSum) / (g.st.MoveCount - 1));
    const int16_t target = GetSpeedParam(g, SpeedSelector::SpeedMovePeriod);

    if (g.opt.OptDebug != 0) {
        g.st.CaptionInfo = " - (" + std::to_string(work) + " , " + std::to_string(period) +
                           ") - " + std::to_string(target);
        g.shell.SetCaption();
    }
    // While spurting (or braking out of a spurt) the steps are as fast as the
    // machine allows: nothing to warn about, and the figures keep adding up.
    if (g.st.MoveTimer_Interval < g.st.MinMoveTimer) return;

    if (work > target && g.st.PCWarned == 0 && g.opt.OptSkipPCValidate != -1) {
        // F1 in the box opens the help page that says what to do about it.
        g.host.HelpMessageBox("ビデオ性能が十分ではありません\r\n\n[Ｆ１]を押してヘルプを見てください",
                              MsgIcon::Exclamation, MsgButtons::Ok, "性能問題",
                              kHelpTopicSlowVideo);
        g.st.PCWarned = -1;
    }
    ResetMoveStats(g);
}

}  // namespace qarn
