// start_up.h: a program's start-up, which never ends the program without a word.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace qarn {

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
