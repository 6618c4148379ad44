// start_up.h: a program's start-up, which never ends the program without a word.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace qarn {

// The first step of both programs' start-up: a write beyond the file-size
// limit the user's shell set (ulimit -f) fails with EFBIG, and the program
// tells the user the file is too large, instead of being killed by the
// signal the system sends with the failure.
void IgnoreFileSizeSignal();

// Runs the start-up. An exception out of it (a system call failing in a way
// no check foresaw) is shown to the user with its reason, and the program
// ends as after any start-up failure, instead of vanishing.
template <class StartUp>
void GuardStartUp(Host& host, std::string_view caption, StartUp&& startUp) {
    try {
        startUp();
    } catch (const std::exception& e) {
        host.MessageBox(std::string("起動できません。\r\n") + e.what(), MsgIcon::Critical, MsgButtons::Ok, caption);
        host.ExitProcess(1);
    }
}

}  // namespace qarn
