// real_programs.cpp: starting, watching and ending the build's executables.
#include "support/real_programs.h"

#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

// Handed to posix_spawn below, so each started program gets this test process's environment.
extern char** environ;

namespace qarn::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kBuildFolder = QARN_PROGRAM_DIR;

// Every file is linked or copied into each program folder: both executables, their data, their
// help pages and the wave files.
constexpr const char* kProgramFiles[] = {"Qarn",      "QarnEdit",   "CELL.DAT",  "PATH.DAT",
                                         "GAME.DAT",  "QARN.CFG",   "Qarn.html", "QarnEdit.html",
                                         "Bomb.wav",  "Click.wav",  "Crash.wav", "Goal.wav",
                                         "Splash.wav"};

}  // namespace

fs::path ProgramFolderCopy(const TempFolder& dir, const std::string& name) {
    const fs::path folder = dir.path / name;
    fs::create_directory(folder);
    for (const char* file : kProgramFiles) {
        std::error_code ec;
        // A hard link that fails, for instance across file systems, falls back to a copy;
        // copy_file throws if that fails too, or if the file is already there.
        fs::create_hard_link(kBuildFolder / file, folder / file, ec);
        if (ec) fs::copy_file(kBuildFolder / file, folder / file);
    }
    return folder;
}

Running::Running(const fs::path& program, std::vector<std::string> args) {
    // The program's own path becomes argv[0]; argv points into the strings of args, which stay
    // alive until the spawn returns.
    args.insert(args.begin(), program.native());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // An ignored signal stays ignored across exec: the program must set
    // the file-size signal itself, not inherit it from this test.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // The default set above takes effect only with this flag.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    // On failure pid_ stays 0, so Alive is false, End reports "not started" and the destructor
    // does nothing.
    if (::posix_spawn(&pid_, argv[0], nullptr, &attr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawnattr_destroy(&attr);
}

Running::~Running() {
    if (!Alive()) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool Running::Alive() {
    if (pid_ <= 0 || ended_) return false;
    // WNOHANG checks without blocking; once the child is reaped, ended_ keeps later calls from
    // waiting on a pid that is no longer its own.
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
}

std::string Running::End() const {
    if (pid_ <= 0) return "not started";
    if (!ended_) return "still running";
    // It reads the status the last call to Alive left, so a program that ended but was not seen
    // ending by Alive still reads "still running".
    if (WIFSIGNALED(status_)) return "ended by signal " + std::to_string(WTERMSIG(status_));
    return "ended with code " + std::to_string(WEXITSTATUS(status_));
}

void WaitWhileRunning(Running& program, std::chrono::milliseconds span, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + span;
    // It returns on the program's end, on done or on timeout, without saying which; callers check
    // again afterwards.
    while (program.Alive() && !done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
}

}  // namespace qarn::test
