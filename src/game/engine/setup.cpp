// setup.cpp: StartGame, the set-up of a game, in the order the player sees it.
#include "game/engine/setup.h"

#include "game/engine/board.h"
#include "game/engine/counters.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/scramble.h"
#include "game/engine/series.h"
#include "game/engine/speed.h"
#include "game/engine/vehicle.h"
#include "game/engine/videocheck.h"

namespace qarn {

namespace {

constexpr COLORREF kDayFill = 0x00000000;
constexpr COLORREF kNightFill = 0x00202020;

bool IsDemo(const Game& g) { return g.st.DemoMode != 0; }

void StopHazards(Game& g) {
    g.st.GameMode = ModeIdle;
    g.hz.PlaneMode = 0;
    g.hz.BombGoOn = 0;
    g.hz.RockMode = 0;
    g.st.MoveTimer_Enabled = 0;
    g.hz.RockSts.fill(0);
}

// Reads the game record; false when the series (or demo) cannot go on.
bool ReadGame(Game& g, const GameParam& p) {
    g.files.GetGameRec(p.GameId, g.board.WorkGame);
    if (g.files.GameMissing == 0) return true;
    if (!IsDemo(g)) {
        ShowMessage(g, BannerFinish);
        StopGame(g);
        return false;
    }
    // Demos run through the file and wrap to its first game.
    g.st.DemoGameId = 1;
    g.files.GetGameRec(1, g.board.WorkGame);
    if (g.files.GameMissing == 0) return true;
    StopGame(g);
    return false;
}

void TakeOverParam(Game& g, const GameParam& p) {
    g.hz.NightMode = p.NightMode;
    g.hz.LightLevel = p.LightLevel;
    g.st.MoveTimer_Interval = p.Interval;
    g.st.MinMoveTimer = p.MinInterval;
    g.st.MaxMoveTimer = p.MaxInterval;
    SetSpeedIndex(g);
    g.st.TimeOutCount = p.TimeOut;
    g.hz.TakeOffRate = p.TakeOffRate;
    g.hz.BombRate = p.BombRate;
    g.hz.RockRate = p.RockRate;
    g.hz.RockLimit = p.RockLimit;
}

void DrawPanel(Game& g) {
    BitBlt(g.pics.NextPic, 1, BoxTop(2), 81, 81, &g.fig.IconPic, 0, 0, SRCCOPY);
    g.panel.IconState = -1;
    g.panel.IconClickFlag = 0;
    for (int16_t row = 0; row < 4; ++row) DrawCounterLabel(g, row);
    DrawCounter(g, 2, IsDemo(g) ? 0 : g.st.CurStage);
    DrawCounter(g, 3, IsDemo(g) ? 0 : g.st.CurLevel);
    ShowTimeScore(g);
}

// Draws the board box by box, noting start and goal cells.
void DrawBoard(Game& g) {
    g.board.HookInCell = 0;
    g.board.GoalInCell = 0;
    for (int16_t y = 0; y < g.board.NumBoxY; ++y) {
        for (int16_t x = 0; x < g.board.NumBoxX; ++x) {
            DrawBox(g, x, y);
            SetMarshState(g, x, y, 0);
            DrawBoxMark(g, x, y);
            const int16_t cell = g.board.WorkGame.Box[x][y].Cell;
            if (cell != 0 && g.cat.IsCellValid(cell)) {
                const int16_t attr = g.cat.CellDim[cell].Cellattr;
                if (attr & AttrHook) g.board.HookInCell = -1;
                if (attr & AttrGoal) g.board.GoalInCell = -1;
            }
            g.host.Refresh(Picture::Base);
        }
    }
}

void DrawSidePanel(Game& g) {
    Surface& base = g.pics.BasePic;
    const int16_t rows = g.board.NumBoxY;
    const bool hook = g.board.HookInCell != 0;
    const bool goal = g.board.GoalInCell != 0;
    BitBlt(base, 0, BoxTop(0), 41, 162, &g.fig.SidePic[hook ? 2 : 0], 0, 0, SRCCOPY);
    BitBlt(base, 0, BoxTop(rows - 2), 41, 162, &g.fig.SidePic[goal ? 2 : 1], 0, 0, SRCCOPY);
    if (!hook) DrawTunnelCover(g, 1);
    if (!goal) DrawTunnelCover(g, 3);
    for (int16_t i = 2; i <= rows - 3; ++i)
        BitBlt(base, 0, BoxTop(i), 41, 81, &g.fig.SidePic[3], 0, 0, SRCCOPY);
    g.host.Refresh(Picture::Base);
}

void DrawDemoMarks(Game& g) {
    const int16_t nx = g.board.NumBoxX;
    const int16_t ny = g.board.NumBoxY;
    DrawDemoMark(g, nx / 2, ny / 2);
    DrawDemoMark(g, 0, 0);
    DrawDemoMark(g, 0, ny - 1);
    DrawDemoMark(g, nx - 1, 0);
    DrawDemoMark(g, nx - 1, ny - 1);
}

// Puts the vehicle at its start: on a start cell, or at the first dot of
// the opening track under the tunnel cover.
void PlaceVehicle(Game& g) {
    int16_t none = 0;
    if (g.board.HookInCell != 0) {
        RunVehicleDot(g, none);
        g.st.GameMode = ModeRunning;
        return;
    }
    g.st.GameMode = ModeOpening;
    g.veh.OpnClsDot = 0;
    RunVehicleDot(g, none);
    DrawTunnelCover(g, 1);
    ResetCurBox(g);
}

}  // namespace

void StartGame(Game& g, const GameParam& p) {
    g.shell.HideTitle();
    StopHazards(g);
    if (!ReadGame(g, p)) return;
    TakeOverParam(g, p);
    g.st.CaptionInfo.clear();
    g.shell.SetCaption();
    DrawPanel(g);

    // The previous game's cell copies are dropped.
    g.cat.NumCellDim = g.board.SaveNumCellDim;
    g.board.NextNumCellDim = 101;

    g.host.ShowPicture(Picture::Base, true);
    g.host.ShowPicture(Picture::Dark, false);
    Surface& base = g.pics.BasePic;
    FillRect(g, base, 0, 0, base.Width(), base.Height(), g.hz.NightMode ? kNightFill : kDayFill);
    if (!IsDemo(g)) {
        g.host.Refresh(Picture::Base);
        g.host.Pause(500);
    }
    g.host.Pause(100);
    DrawBoard(g);
    DrawSidePanel(g);
    if (IsDemo(g)) DrawDemoMarks(g);
    g.host.Pause(100);

    if (g.board.HookInCell != 0) {
        FindHookBox(g);
    } else {
        g.veh.CurBoxX = 0;
        g.veh.CurBoxY = 0;
    }
    if (!IsDemo(g)) ScrambleBoard(g, p.ShuffleCount);
    ResetMoveStats(g);
    PlaceVehicle(g);

    // The board was built in view; a night game now shows it through the
    // night view, at full brightness until the first step fades it.
    const bool night = g.hz.NightMode != 0;
    if (night) ShowNightView(g);
    RefreshBoard(g);
    if (!IsDemo(g)) g.host.SetFocus(night ? Picture::Dark : Picture::Base);
    g.st.MoveTimer_Enabled = -1;
    g.shell.RestartGameTimer();
}

}  // namespace qarn
