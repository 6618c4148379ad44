// bench_engine.cpp: the cost of one move step of the engine on a full board,
// by day and at night, and of darkening the whole night view.
//
// A demo game of the authored data (no scramble: the stored board is the
// vehicle's route) runs on an 18 x 13 board with the authored pictures. Each
// iteration is one MoveTick with the move clock due: erase the sprites, run
// the vehicle's dots, draw it, refresh. When the vehicle leaves the board the
// game is put back to a copy taken on its first step on the board (untimed).
// The night game uses the largest light; on the board it is dark (PaleLevel
// 0), so a step transfers only the squares of the light and the sprites.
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
#include "game/engine/series.h"
#include "game/engine/tracks.h"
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
    Snapshot start;

    explicit Bench(bool night) {
        LoadEngineConfig(g);
        // The demo's night draw: 1 in 1 makes every demo a night game, 1 in
        // 32767 (with the fixed seed) a day game.
        cfg.DemoParam[1] = night ? 1 : 32767;
        cfg.DemoParam[2] = 0;  // the largest light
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
        start = {g.st, g.board, g.veh, g.hz, g.pics, cfg.CurSpeedIndex};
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

    void Restore() {
        g.st = start.st;
        g.board = start.board;
        g.veh = start.veh;
        g.hz = start.hz;
        g.pics = start.pics;
        cfg.CurSpeedIndex = start.speedIndex;
        host.now = static_cast<uint32_t>(g.st.LastMoveTick);
    }
};

void BM_MoveStep(benchmark::State& state, bool night) {
    static Bench day(false);
    static Bench dark(true);
    Bench& bench = night ? dark : day;
    bench.Restore();
    int64_t restores = 0;
    for (auto _ : state) {
        if (bench.g.st.GameMode != ModeRunning) {
            bench.Restore();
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
BENCHMARK_CAPTURE(BM_MoveStep, Day, false)->Apply(StepStatistics);
BENCHMARK_CAPTURE(BM_MoveStep, NightLight0, true)->Apply(StepStatistics);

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
