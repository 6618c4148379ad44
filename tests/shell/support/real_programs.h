// real_programs.h: the real executables of the build, started in a program
// folder of their own and killed at the end of the test if still running.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/shell_fixture.h"

namespace qarn::test {

// A folder named name inside dir holding the program files a running
// program needs: a link to the build's file where the file system allows
// one, a copy elsewhere. Never a symbolic link: the programs must find
// themselves in that folder.
std::filesystem::path ProgramFolderCopy(const TempFolder& dir, const std::string& name);

// A program started with the given arguments as a shell starts it: with
// the file-size signal at its default, whatever this test process did with
// it. Killed at the end if it still runs.
class Running {
public:
    explicit Running(const std::filesystem::path& program, std::vector<std::string> args = {});
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    pid_t Pid() const { return pid_; }
    bool Alive();
    // How it ended, for the failure message.
    std::string End() const;

private:
    pid_t pid_ = 0;
    int status_ = 0;
    bool ended_ = false;
};

// Waits while the program runs, until done() holds or the time is up.
void WaitWhileRunning(Running& program, std::chrono::milliseconds span,
                      const std::function<bool()>& done = [] { return false; });

}  // namespace qarn::test
