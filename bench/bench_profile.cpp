// bench_profile.cpp: the start-up's reads of settings and scores from a large
// profile file (keys at its end, behind ten megabytes of other sections), and
// one option changed in such a file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "game/engine/game.h"
#include "game/shell/settings.h"
#include "platform/profile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFillerLines = 200000;  // of about 50 bytes each

// A folder of the benchmark's own, removed at its end.
const fs::path& BenchFolder() {
    static const fs::path folder = [] {
        const fs::path dir = fs::temp_directory_path() / ("qarn-bench-profile-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Made before the handler is registered, so it outlives the handler.
        static const fs::path removed = dir;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(removed, ec);
        });
        return dir;
    }();
    return folder;
}

// The settings file of a player who keeps much else in it: ten megabytes of
// other sections before the game's own.
void WriteLargeFile(const fs::path& f) {
    std::ofstream out(f, std::ios::binary);
    for (int i = 0; i < kFillerLines; ++i) {
        if (i % 1000 == 0) out << "[Filler" << i / 1000 << "]\r\n";
        out << "Key" << i << "=a value of some forty bytes, as users leave\r\n";
    }
    out << "[Setup]\r\nSound=-1\r\nArrow=1\r\nSkill=2\r\nGame=/home/user/ゲーム/MY.QGM\r\n";
    out << "[Score]\r\n";
    for (int n = 1; n <= 10; ++n) out << "Score" << n << "=" << n * 100 << "\r\nGamer" << n << "=P\r\n";
}

const fs::path& LargeFile() {
    static const fs::path file = [] {
        const fs::path f = BenchFolder() / "Qarn.INI";
        WriteLargeFile(f);
        // As at a real start-up the file was written long before: a file
        // changed only just now is checked against its bytes at each read.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        return f;
    }();
    return file;
}

// About the number of keys the game reads at start-up.
void BM_StartupReads(benchmark::State& state) {
    const fs::path& file = LargeFile();
    std::string out;
    for (auto _ : state) {
        for (const char* key : {"Sound", "Arrow", "Skill", "RhtClick", "DblClick", "SkipSoundError",
                                "SkipPCValidate", "Restart", "Screen"})
            benchmark::DoNotOptimize(qarn::GetPrivateProfileInt("Setup", key, 0, file));
        qarn::GetPrivateProfileString("Setup", "Game", "", out, qarn::kWholeValue, file);
        for (int n = 1; n <= 10; ++n) {
            const std::string row = std::to_string(n);
            benchmark::DoNotOptimize(qarn::GetPrivateProfileInt("Score", "Score" + row, 0, file));
            benchmark::DoNotOptimize(qarn::GetPrivateProfileInt("Score", "Clear" + row, 0, file));
            qarn::GetPrivateProfileString("Score", "Gamer" + row, "", out, 200, file);
        }
    }
}
BENCHMARK(BM_StartupReads)->Unit(benchmark::kMillisecond);

// One option changed from its menu: the skill, back and forth, so each save
// has one key to write. The other keys are written as they are.
void BM_OneOptionChange(benchmark::State& state) {
    qarn::ShellFiles files;
    files.IniFileName = BenchFolder() / "Options.INI";
    files.DbgFileName = BenchFolder() / "Options.DBG";  // none: a player's game
    WriteLargeFile(files.IniFileName);
    qarn::Options opt;
    opt.OptSkill = 2;
    opt.OptGameFile = "/home/user/ゲーム/MY.QGM";
    qarn::SaveOptions(opt, files);  // every other key as the game writes it
    for (auto _ : state) {
        opt.OptSkill = opt.OptSkill == 1 ? 2 : 1;
        qarn::SaveOptions(opt, files);
    }
}
BENCHMARK(BM_OneOptionChange)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
