// game_menu.cpp: enabling of the Game menu and the work of its items.
#include "game/shell/game_menu.h"

#include "game/engine/counters.h"
#include "game/engine/game.h"
#include "game/engine/series.h"
#include "game/shell/restart.h"
#include "game/shell/settings.h"
#include "platform/folder_lock.h"

namespace qarn {

bool PlayerGameRuns(const Game& g) { return g.st.GameMode != ModeIdle && g.st.DemoMode == 0; }

GameMenuState GameMenuStates(const Game& g, bool testMode) {
    GameMenuState s;
    const bool playing = PlayerGameRuns(g);
    s.start = !playing;
    s.stop = playing;
    s.restart = !playing && !testMode && (g.st.PreStage != 0 || g.st.PreLevel != 0);
    s.open = !playing && !testMode;
    for (int i = 0; i < 4; ++i) {
        s.skillChecked[i] = i == g.opt.OptSkill;
        s.skillEnabled[i] = !playing || i == g.opt.OptSkill;
    }
    return s;
}

void MenuStart(Game& g) {
    g.st.CurStage = 0;
    g.st.CurLevel = -1;
    g.st.ScoreTotal = 0;
    g.st.ClearCount = 0;
    g.st.GameRequest = RequestNextGame;
}

void MenuStop(Game& g) {
    if (!PlayerGameRuns(g)) return;
    ShowMessage(g, BannerStop);
    StopGame(g);
}

void MenuRestart(Game& g) {
    // The next game advances the level by one, so the series begins with the
    // very game at which the last one stopped.
    g.st.CurStage = g.st.PreStage;
    g.st.CurLevel = g.st.PreLevel - 1;
    g.st.ScoreTotal = 0;
    g.st.ClearCount = 0;
    g.st.GameRequest = RequestNextGame;
}

void MenuSkill(Game& g, const ShellFiles& files, int skill) {
    if (PlayerGameRuns(g)) return;
    const ActionWait oneWait;  // for the options and the restart point together
    g.opt.OptSkill = skill;
    SaveOptions(g.opt, files);
    ClearRestart(g);
    g.shell.SaveRestart();
}

void MenuScore(Game& g) {
    WhileSuspended(g, [&g] {
        g.st.NewScore = 0;
        g.st.NewClear = 0;
        g.shell.ShowScoreDialog();
    });
}

void WhileSuspended(Game& g, const std::function<void()>& showDialog) {
    const int16_t saved = g.st.GameMode;
    g.st.GameMode = ModeSuspended;
    showDialog();
    g.st.GameMode = saved;
}

std::string CaptionText(const GameState& st) {
    std::string caption = "Qarn  ";
    if (!st.GameFileTitle.empty()) caption += "(" + st.GameFileTitle + ")  ";
    return caption + st.CaptionInfo;
}

}  // namespace qarn
