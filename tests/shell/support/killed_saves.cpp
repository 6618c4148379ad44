// killed_saves.cpp: a child that saves without end, killed with SIGKILL.
#include "support/killed_saves.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/replace_file.h"

namespace qarn::test {

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void KillWhileSaving(const std::filesystem::path& file, const std::function<void()>& saveNewThenOld,
                     const std::function<void()>& check, int trials) {
    const std::string oldBytes = Bytes(file);
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        // Each trial starts from the old file: a save that read the file
        // would otherwise build on what the last killed trial left.
        ASSERT_TRUE(ReplaceFile(file, oldBytes));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) saveNewThenOld();
        }
        // Once the child has begun to write, at a different moment each time.
        for (int wait = 0; wait < 5000 && Bytes(file) == oldBytes; ++wait) ::usleep(200);
        ::usleep(static_cast<useconds_t>(trial * 397 % 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        check();
    }
}

}  // namespace qarn::test
