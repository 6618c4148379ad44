// quick_host.h: the real Qt host with the waiting taken out: pauses move a
// clock offset forward instead of sleeping, message boxes are recorded and
// answered OK, and the end of the process is thrown so a test sees it.
#pragma once

#include <string>
#include <vector>

#include "fakes/fake_host.h"
#include "shared/ui/qt_host.h"

namespace qarn::test {

class QuickHost : public QtHost {
public:
    uint32_t TickCount() override { return QtHost::TickCount() + skipped; }
    void Pause(uint32_t ms) override { skipped += ms; }
    MsgResult MessageBox(std::string_view text, MsgIcon, MsgButtons, std::string_view) override {
        messages.emplace_back(text);
        return MsgResult::Ok;
    }
    MsgResult HelpMessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                             std::string_view caption, int helpTopic) override {
        helpTopics.push_back(helpTopic);
        return MessageBox(text, icon, buttons, caption);
    }
    [[noreturn]] void EndProcess(int code) override { throw ProcessExited{code}; }

    uint32_t skipped = 0;
    std::vector<std::string> messages;
    std::vector<int> helpTopics;  // of the boxes bound to help, in order
};

}  // namespace qarn::test
