// program_folder_bytes_test.cpp: both programs in a program folder whose
// name holds a byte that is not UTF-8: the real executables start there and
// keep running, and the game's start-up finds its help page there.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "game/shell/program.h"
#include "shared/ui/help_window.h"
#include "support/quick_host.h"
#include "support/shell_fixture.h"

extern char** environ;

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kBuildFolder = QARN_PROGRAM_DIR;
// 0xFF never occurs in UTF-8.
const std::string kOddFolderName = "Qarn\xFF";

// The program files a running program needs beside it.
constexpr const char* kProgramFiles[] = {"Qarn",      "QarnEdit",   "CELL.DAT",  "PATH.DAT",
                                         "GAME.DAT",  "QARN.CFG",   "Qarn.html", "QarnEdit.html",
                                         "Bomb.wav",  "Click.wav",  "Crash.wav", "Goal.wav",
                                         "Splash.wav"};

// A folder of its own for the programs: a link to the build's file where
// the file system allows one, a copy elsewhere. Never a symbolic link: the
// programs must find themselves in the odd folder.
fs::path OddProgramFolder(const TempFolder& dir) {
    const fs::path folder = dir.Path() / kOddFolderName;
    fs::create_directory(folder);
    for (const char* name : kProgramFiles) {
        std::error_code ec;
        fs::create_hard_link(kBuildFolder / name, folder / name, ec);
        if (ec) fs::copy_file(kBuildFolder / name, folder / name);
    }
    return folder;
}

// A program started with the given arguments, killed at the end of the test
// if it still runs.
class Running {
public:
    explicit Running(const fs::path& program, std::vector<std::string> args = {}) {
        args.insert(args.begin(), program.native());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    }
    ~Running() {
        if (!Alive()) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    bool Alive() {
        if (pid_ <= 0 || ended_) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
        return !ended_;
    }
    // How it ended, for the failure message.
    std::string End() const {
        if (pid_ <= 0) return "not started";
        if (WIFSIGNALED(status_)) return "ended by signal " + std::to_string(WTERMSIG(status_));
        return "ended with code " + std::to_string(WEXITSTATUS(status_));
    }

private:
    pid_t pid_ = 0;
    int status_ = 0;
    bool ended_ = false;
};

// Waits while the program runs, until done() holds or the time is up.
void WaitWhileRunning(Running& program, std::chrono::milliseconds span,
                      const std::function<bool()>& done = [] { return false; }) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (program.Alive() && !done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
}

TEST(ProgramFolderBytes, TheRealProgramsStartAndKeepRunning) {
    TempFolder dir;
    const fs::path folder = OddProgramFolder(dir);

    // The game's start-up shows nothing at all: it has to keep running.
    Running game(folder / "Qarn");
    WaitWhileRunning(game, 5s);
    EXPECT_TRUE(game.Alive()) << game.End();

    // The editor's start-up ends by making its working copy, before the
    // window shows; a false "already running" box would stop it short.
    const fs::path workingCopy = folder / "$$WORK$$.QG$";
    Running editor(folder / "QarnEdit");
    WaitWhileRunning(editor, 20s, [&] { return fs::exists(workingCopy); });
    EXPECT_TRUE(fs::exists(workingCopy));
    EXPECT_TRUE(editor.Alive()) << editor.End();
}

TEST(ProgramFolderBytes, TheEditorOpensAFileNamedThereOnItsCommandLine) {
    TempFolder dir;
    const fs::path folder = OddProgramFolder(dir);
    const fs::path workingCopy = folder / "$$WORK$$.QG$";
    const auto gameFileSize = fs::file_size(folder / "GAME.DAT");
    // The name reaches the editor as the system's bytes; taken as text it
    // would name no file, and the editor would start untitled.
    Running editor(folder / "QarnEdit", {(folder / "GAME.DAT").native()});
    std::error_code ec;
    WaitWhileRunning(editor, 20s, [&] { return fs::file_size(workingCopy, ec) == gameFileSize; });
    EXPECT_EQ(fs::file_size(workingCopy, ec), gameFileSize);
    EXPECT_TRUE(editor.Alive()) << editor.End();
}

TEST(ProgramFolderBytes, TheGameStartsThereAndOpensItsHelpPage) {
    EnsureQtApp();
    TempFolder dir;
    const fs::path folder = OddProgramFolder(dir);
    QuickHost host;
    GameProgram program(host, folder, "Qarn", {});
    program.StartUp();
    ASSERT_NE(program.Help(), nullptr);
    program.Help()->ShowHelp(kHelpContents);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(program.Help()->isVisible());
    EXPECT_FALSE(program.Help()->Browser().toPlainText().isEmpty());
}

}  // namespace
}  // namespace qarn::test
