// start_up_signals_test.cpp: the real programs, started as a shell starts
// them, ignore the file-size signal, so a write beyond the file-size limit
// fails with its error and is told instead of killing the program.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>

#include "support/real_programs.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether the process ignores the signal, as the system reports it (the
// "SigIgn" mask of /proc: bit n - 1 for signal n).
bool Ignores(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string field = "SigIgn:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, field.size(), field) != 0) continue;
        const unsigned long long mask = std::stoull(line.substr(field.size()), nullptr, 16);
        return (mask >> (signal - 1) & 1) != 0;
    }
    return false;
}

TEST(StartUpSignals, BothProgramsIgnoreTheFileSizeSignal) {
    TempFolder dir;
    const fs::path folder = ProgramFolderCopy(dir, "Qarn");
    for (const char* name : {"Qarn", "QarnEdit"}) {
        SCOPED_TRACE(name);
        Running program(folder / name);
        WaitWhileRunning(program, 20s, [&] { return Ignores(program.Pid(), SIGXFSZ); });
        EXPECT_TRUE(Ignores(program.Pid(), SIGXFSZ));
        EXPECT_TRUE(program.Alive()) << program.End();
    }
}

}  // namespace
}  // namespace qarn::test
