// flow_fixture.cpp: series configuration, route boards and the virtual main loop.
#include "flow_fixture.h"

#include <algorithm>

#include "game/engine/board.h"
#include "game/engine/clock.h"
#include "game/engine/loop.h"

namespace qarn::test {

FlowFixture::FlowFixture() {
    AddStandardPaths();
    AddCell(kCellEW, kCellEW, 0, {{kStraight}, {}, {kStraight}, {}});
    AddCell(kCellNS, kCellNS, 0, {{}, {kStraight}, {}, {kStraight}});
    AddCell(kCellTurn, kCellTurn, 0, {{kCurveLeft}, {}, {kCurveLeft}, {kCurveLeft}});
    AddCell(kCellFixed, kCellFixed, AttrFixed, {{kStraight}, {}, {kStraight}, {}});
    AddCell(kCellBack, kCellBack, 0, {{}, {kCurveRight}, {kStraight}, {}});
    AddCell(kCellDead, kCellDead, 0, {{}, {}, {kDeadEnd}, {}});
    // What the start-up keeps of the catalogue for the reset at each game.
    g.board.SaveNumCellDim = cat.NumCellDim;

    // Two levels a stage, one stage row (20 ms, 100 s), one window size of
    // 8 x 6 boxes at 100 %, no scramble beyond its single step.
    cfg.GameConfig[0] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    cfg.GameConfig[1] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    cfg.GameConfigLine = 2;
    cfg.GamePerStage = 2;
    cfg.StageParam[0] = {20, 100, 0, 0, 0, 0, 0, 0, 0, 0};
    cfg.StageParamLine = 1;
    cfg.ScreenSize[0] = {640, 480, 8, 6, 100, 100, 0, 0, 0, 0};
    cfg.ScreenSizeLine = 1;
    cfg.ShuffleBase = 0;
    cfg.DemoParam = {1, 2, 0, 20, 300, 0, 0, 0, 0, 0};
    g.st.LowMoveTimer = 20;
    g.st.DemoGameId = 0;
}

GameRec FlowFixture::RouteGame() {
    GameRec rec;
    SetMagic(rec.GameHdr, "GaV2");
    auto put = [&](int x, int y, int16_t cell) { rec.Box[x][y] = BoxRec{cell, 0, 0}; };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) put(x, y, kCellEW);
    for (int y = 1; y <= 4; ++y) put(7, y, kCellNS);
    put(7, 0, kCellTurn);
    put(7, 5, kCellTurn);
    put(3, 1, 0);
    put(3, 2, kCellFixed);
    return rec;
}

void FlowFixture::WriteGames(const std::vector<GameRec>& games) {
    files.OpenGameFile(1, "");
    for (size_t i = 0; i < games.size(); ++i) {
        GameRec rec = games[i];
        rec.GameId = static_cast<int16_t>(i + 1);
        files.PutGameRec(static_cast<int16_t>(i + 1), rec);
    }
}

void FlowFixture::RequestSeries() {
    g.st.CurStage = 0;
    g.st.CurLevel = -1;
    g.st.ScoreTotal = 0;
    g.st.ClearCount = 0;
    g.st.GameRequest = RequestNextGame;
}

void FlowFixture::StartSeriesOn(const GameRec& board) {
    WriteGames({board});
    RequestSeries();
    ServeRequest(g);
}

bool FlowFixture::RunLoop(uint32_t ms, const std::function<bool()>& until,
                          const std::function<void()>& player) {
    const uint32_t end = host.now + ms;
    while (host.now < end) {
        if (until()) return true;
        if (player) player();
        // RunLoopPass, with a look between the move step and the request it
        // may have raised (the goal), which the pass serves at once.
        if (g.st.MoveTimer_Enabled != 0) MoveTick(g);
        if (until()) return true;
        ServeRequest(g);
        // A restart of the one-second clock puts its next tick a full second
        // after the routine that restarted it.
        const int restarts = shell.Count("RestartGameTimer");
        if (restarts != timerRestarts_) {
            timerRestarts_ = restarts;
            nextTick_ = host.now + 1000;
        }
        if (until()) return true;
        if (host.now >= nextTick_) {
            nextTick_ += 1000;
            ++gameTimerTicks;
            GameTimerTick(g);
            continue;
        }
        const int32_t wait = MsUntilNextMove(g);
        if (wait == 0) continue;
        const uint32_t toTick = nextTick_ - host.now;
        host.now += wait < 0 ? toTick : std::min<uint32_t>(uint32_t(wait), toTick);
    }
    return until();
}

bool FlowFixture::RunUntilInBox(int16_t x, int16_t y, uint32_t ms) {
    return RunLoop(ms, [&] {
        return g.st.GameMode == ModeRunning && g.veh.CurBoxX == x && g.veh.CurBoxY == y;
    });
}

bool FlowFixture::BannerShown(int n) const {
    const int x = (BoxLeft(g.board.NumBoxX) + BoxLeft(0)) / 2;
    const int y = g.pics.BasePic.Height() / 2;
    return g.pics.BasePic.Pixel(x, y) == Tag(Pic::MsgText, n, 0);
}

}  // namespace qarn::test
