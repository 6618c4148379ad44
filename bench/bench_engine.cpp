// bench_engine.cpp: the cost of one move step of the engine on a full board.
//
// A demo game of the authored data (no scramble: the stored board is the
// vehicle's route) runs on an 18 x 13 board with the authored pictures. Each
// iteration is one MoveTick with the move clock due: erase the sprites, run
// the vehicle's dots, draw it, refresh. When the vehicle leaves the board the
// game is put back to a copy taken on its first step on the board (untimed).
// The same step is measured again with a plane and four rocks moving, and
// both by day and in a night game with the largest light; on the board it is
// dark (PaleLevel 0), so a night step transfers only the squares of the
// light and the sprites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/engine/data_loader.h"
#include "game/engine/game.h"
#include "game/engine/loop.h"
#include "game/engine/night.h"
#include "game/engine/plane.h"
#include "game/engine/rocks.h"
#include "game/engine/series.h"
#include "game/engine/sprites.h"
#include "game/engine/tracks.h"
#include "game/engine/vehicle.h"
#include "shared/ui/figure_loader.h"

namespace {

using namespace qarn;

class BenchHost : public Host {
public:
    uint32_t TickCount() override { return now; }
    void Pause(uint32_t ms) override { now += ms; }
    float Random() override { return std::uniform_real_distribution<float>(0, 1)(rng); }
    void Refresh(Picture) override {}
    void ShowPicture(Picture, bool) override {}
    void SetFocus(Picture) override {}
    void Beep() override {}
    bool PlaySound(Sound) override { return true; }
    MsgResult MessageBox(std::string_view text, MsgIcon, MsgButtons, std::string_view) override {
        std::fprintf(stderr, "message: %.*s\n", int(text.size()), text.data());
        return MsgResult::Ok;
    }
    [[noreturn]] void ExitProcess(int code) override { std::exit(code); }

    uint32_t now = 1;
    std::mt19937 rng{7};
};

class BenchShell : public ShellLink {
public:
    [[noreturn]] void ExitProgram(const std::string&) override { std::exit(1); }
    void SetCaption() override {}
    void SaveRestart() override {}
    void ShowScoreDialog() override {}
    void ReloadScores() override {}
    void ShowTitle() override {}
    void HideTitle() override {}
    void RestartGameTimer() override {}
    void StopGameTimer() override {}
    void DumpVariables(const std::string&) override {}
};

// The parts of the game a move step changes.
struct Snapshot {
    GameState st;
    BoardState board;
    VehicleState veh;
    HazardState hz;
    Pictures pics;
    int16_t speedIndex;
};

struct Bench {
    BenchHost host;
    BenchShell shell;
    Config cfg;
    Catalogues cat;
    Figure fig;
    RecordFiles files{host, QARN_PROGRAM_DIR, "Qarn"};
    Game g{host, shell, cfg, cat, files, fig};
    Snapshot start;  // the vehicle on its first step on the board
    Snapshot busy;   // the same with a plane and four rocks moving

    explicit Bench(bool night) {
        LoadEngineConfig(g);
        // The demo's night draw: 1 in 1 makes every demo a night game, 1 in
        // 32767 (with the fixed seed) a day game.
        cfg.DemoParam[DemoNightChance] = night ? 1 : 32767;
        cfg.DemoParam[DemoLightLevel] = 0;  // the largest light
        const std::string error = LoadFigure(fig);
        if (!error.empty()) Fail(error.c_str());
        files.OpenGameFile(0, "");
        g.opt.SoundDevice = 0;
        g.board.NumBoxX = 18;
        g.board.NumBoxY = 13;
        g.pics.BasePic = Surface(81 * 18 + 44, 81 * 13 + 20);
        g.pics.DarkPic = Surface(81 * 18 + 44, 81 * 13 + 20);
        g.pics.NextPic = Surface(83, 81 * 13 + 20);
        LoadEngineTables(g);
        StartDemoGame(g);
        if ((g.hz.NightMode != 0) != night) Fail("the demo is not the night or day game wanted");
        // Run the opening track; the first step on the board is the start.
        while (g.st.GameMode == ModeOpening) Step();
        if (g.st.GameMode != ModeRunning) Fail("the demo's vehicle did not reach the board");
        start = Take();
        Launch();
        busy = Take();
        Restore(start);
    }

    Snapshot Take() const { return {g.st, g.board, g.veh, g.hz, g.pics, cfg.CurSpeedIndex}; }

    // A plane over the upper left corner and four rocks on tracks far from
    // the vehicle, drawn as the move step draws them. Bombs are made rare, so
    // that the steps measure flying and rolling rather than damage.
    void Launch() {
        EraseSprites(g);
        g.hz.BombRate = INT16_MAX;
        PlaneLaunchAt(g, 0, 0, PlaneRight, FlyCorner);
        EraseSprites(g);
        int16_t slot = 0;
        for (int16_t y = g.board.NumBoxY - 1; y >= 0 && slot < kRockSlots; y -= 3)
            for (int16_t x = g.board.NumBoxX - 1; x >= 0 && slot < kRockSlots; x -= 4)
                if (PlaceRock(slot, x, y)) ++slot;
        if (slot < kRockSlots) Fail("no room for four rocks");
        int16_t n = 0;
        RunVehicleDot(g, n);
        DrawFlyingSprites(g);
        RefreshBoard(g);  // at night this lights the view again
    }

    // A rock on the middle of the first path the box's cell offers.
    bool PlaceRock(int16_t slot, int16_t x, int16_t y) {
        const BoxRec& box = g.board.WorkGame.Box[x][y];
        if (box.Cell == 0 || (x == g.veh.CurBoxX && y == g.veh.CurBoxY)) return false;
        for (int16_t side = 0; side < 4; ++side)
            for (int16_t p : cat.CellDim[box.Cell].PathType[side]) {
                if (p == 0 || cat.PathDim[p].PathDir == -1) continue;
                RockRec& r = g.hz.CurRock[slot];
                r = {x, y, static_cast<int16_t>((side + box.Rot) % 4), p, cat.PathDim[p].PathMid, 0, 0};
                g.hz.RockSts[slot] = RockRolling;
                g.hz.RockMode += 1;
                SetRollPos(g, slot);
                return true;
            }
        return false;
    }

    bool AllMoving() const {
        for (int16_t s : g.hz.RockSts)
            if (s != RockRolling) return false;
        return g.hz.PlaneMode != 0;
    }

    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "bench_engine: %s\n", what);
        std::exit(1);
    }

    // One move step, the clock due.
    void Step() {
        host.now += 1000;
        MoveTick(g);
    }

    void Restore(const Snapshot& s) {
        g.st = s.st;
        g.board = s.board;
        g.veh = s.veh;
        g.hz = s.hz;
        g.pics = s.pics;
        cfg.CurSpeedIndex = s.speedIndex;
        host.now = static_cast<uint32_t>(g.st.LastMoveTick);
    }
};

// The game is put back (untimed) when the vehicle leaves the board, and with
// hazards also when the plane's flight ends or a rock stops rolling.
void BM_MoveStep(benchmark::State& state, bool night, bool hazards) {
    static Bench day(false);
    static Bench dark(true);
    Bench& bench = night ? dark : day;
    const Snapshot& from = hazards ? bench.busy : bench.start;
    bench.Restore(from);
    int64_t restores = 0;
    for (auto _ : state) {
        if (bench.g.st.GameMode != ModeRunning || (hazards && !bench.AllMoving())) {
            bench.Restore(from);
            ++restores;
        }
        bench.host.now += 1000;
        const auto t0 = std::chrono::steady_clock::now();
        MoveTick(bench.g);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["restores"] = double(restores);
}
// Steps are timed one by one; the median and the worst repetition count.
void StepStatistics(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ComputeStatistics("max", [](const std::vector<double>& v) {
            return *std::max_element(v.begin(), v.end());
        });
}
BENCHMARK_CAPTURE(BM_MoveStep, Day, false, false)->Apply(StepStatistics);
BENCHMARK_CAPTURE(BM_MoveStep, DayPlaneAndRocks, false, true)->Apply(StepStatistics);
BENCHMARK_CAPTURE(BM_MoveStep, NightLight0, true, false)->Apply(StepStatistics);
BENCHMARK_CAPTURE(BM_MoveStep, NightLight0PlaneAndRocks, true, true)->Apply(StepStatistics);

// The whole night view darkened at half brightness, next to a plain copy of
// the same bytes.
Bench& NightBoard() {
    static Bench bench(true);
    bench.g.hz.PaleLevel = 8;
    return bench;
}

void BM_DarkenBoard(benchmark::State& state) {
    Bench& bench = NightBoard();
    for (auto _ : state) {
        DarkenBoard(bench.g);
        benchmark::ClobberMemory();
    }
    const Surface& dark = bench.g.pics.DarkPic;
    state.SetBytesProcessed(int64_t(state.iterations()) * dark.Stride() * dark.Height());
}
BENCHMARK(BM_DarkenBoard)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void BM_BoardMemcpy(benchmark::State& state) {
    Bench& bench = NightBoard();
    Surface& dark = bench.g.pics.DarkPic;
    const size_t bytes = size_t(dark.Stride()) * size_t(dark.Height());
    for (auto _ : state) {
        std::memcpy(dark.Bits(), bench.g.pics.BasePic.Bits(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_BoardMemcpy)->Unit(benchmark::kMicrosecond)->Repetitions(9);

}  // namespace

BENCHMARK_MAIN();
