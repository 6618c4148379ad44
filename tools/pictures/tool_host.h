// tool_host.h: the host of the picture tool: messages go to the error
// stream and the end of the process is a plain exit with a failure code.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host.h"

namespace qarn::pictures {

class ToolHost : public Host {
public:
    uint32_t TickCount() override { return 0; }
    void Pause(uint32_t) override {}
    float Random() override { return 0.0f; }
    void Refresh(Picture) override {}
    void ShowPicture(Picture, bool) override {}
    void SetFocus(Picture) override {}
    void Beep() override {}
    bool PlaySound(Sound) override { return false; }
    MsgResult MessageBox(std::string_view text, MsgIcon, MsgButtons, std::string_view caption) override {
        std::fprintf(stderr, "%s: %s\n", std::string(caption).c_str(), std::string(text).c_str());
        return MsgResult::Ok;
    }
    [[noreturn]] void ExitProcess(int code) override { std::exit(code == 0 ? 1 : code); }
};

}  // namespace qarn::pictures
