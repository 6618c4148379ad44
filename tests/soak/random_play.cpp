// random_play.cpp: the long random-play run. Plays the authored series with
// random slides, speed keys, stages, levels, skills and window sizes, demos
// included, on virtual time, for a number of move steps; any fatal report or
// sanitizer finding ends it with a failure.
//
//   random_play [steps=1000000] [seed=1]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../engine/support/random_player.h"
#include "game/engine/data_loader.h"
#include "game/engine/loop.h"
#include "shared/ui/figure_loader.h"

using namespace qarn;

// Runs the long random-play soak on the fake host and fake shell, with the step count and seed
// taken from the arguments. It builds the game and links the shell back to it, loads the engine
// configuration and the figure, opens game file 0, sets SoundDevice and OptSkipPCValidate to -1,
// takes screen row 0, loads the tables and enters idle before the random player drives it. A
// figure load error returns 2, an engine exit caught as ProgramExited or ProcessExited returns 1
// with where play stopped, and a full run prints the totals and returns 0.
int main(int argc, char** argv) {
    // std::atoll gives 0 for text that is no number, so an argument such as "abc" runs zero steps.
    const int64_t steps = argc > 1 ? std::atoll(argv[1]) : 1000000;
    // The cast wraps, so "-1" becomes 4294967295; the one seed feeds both the host and the player.
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::atoll(argv[2])) : 1;

    test::FakeHost host(seed);
    test::FakeShell shell;
    Config cfg;
    Catalogues cat;
    Figure fig;
    RecordFiles files(host, QARN_PROGRAM_DIR, "Qarn");
    Game g(host, shell, cfg, cat, files, fig);
    // Set after g exists, since g is built with the shell passed in.
    shell.game = &g;
    test::RandomPlayer player(g, host, seed);
    const auto t0 = std::chrono::steady_clock::now();
    try {
        LoadEngineConfig(g);
        if (const std::string error = LoadFigure(fig); !error.empty()) {
            std::fprintf(stderr, "random_play: %s\n", error.c_str());
            return 2;
        }
        files.OpenGameFile(0, "");
        g.opt.SoundDevice = -1;
        g.opt.OptSkipPCValidate = -1;
        player.UseScreenRow(0);
        LoadEngineTables(g);
        EnterIdle(g);
        player.PlaySteps(steps);
    } catch (const test::ProgramExited&) {
        // With no message recorded, the report shows empty parentheses.
        const std::string text = host.messages.empty() ? "" : host.messages.back().text;
        std::fprintf(stderr, "random_play: the program ended (%s) at %s after %lld steps\n",
                     text.c_str(), player.Where().c_str(),
                     static_cast<long long>(player.Stats().steps));
        return 1;
    } catch (const test::ProcessExited&) {
        std::fprintf(stderr, "random_play: the process ended at %s\n", player.Where().c_str());
        return 1;
    }
    // t0 was taken before loading, so the seconds include loading.
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const test::PlayStats& s = player.Stats();
    std::printf(
        "random_play: seed %u, %lld move steps in %.1f s\n"
        "  games %lld (demos %lld), goals %lld, slides %lld\n"
        "  planes %lld, bombs %lld, rocks %lld, collapses %lld\n",
        seed, static_cast<long long>(s.steps), secs, static_cast<long long>(s.games),
        static_cast<long long>(s.demos), static_cast<long long>(s.goals),
        static_cast<long long>(s.slides), static_cast<long long>(s.planes),
        static_cast<long long>(s.bombs), static_cast<long long>(s.rocks),
        static_cast<long long>(s.collapses));
    return 0;
}
