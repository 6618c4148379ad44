// qt_host.h: the Host of the real program: the monotonic clock, blocking
// pauses, the seeded generator, the window's pictures, sounds and message
// boxes, and the end of the process.
#pragma once

#include <QElapsedTimer>
#include <random>

#include "game/shell/sound_bank.h"
#include "platform/host.h"

namespace qarn {

class GameWindow;

class QtHost : public Host {
public:
    QtHost();

    // The window whose pictures Refresh, ShowPicture and SetFocus reach, and
    // which owns the message boxes. Until then those calls do nothing.
    void AttachWindow(GameWindow* window) { window_ = window; }
    SoundBank& Sounds() { return sounds_; }
    // Seeds the generator; the start-up seeds it from the clock.
    void Seed(uint32_t seed) { rng_.seed(seed); }

    uint32_t TickCount() override;
    void Pause(uint32_t ms) override;
    float Random() override;
    void Refresh(Picture pic) override;
    void ShowPicture(Picture pic, bool visible) override;
    void SetFocus(Picture pic) override;
    void Beep() override;
    bool PlaySound(Sound sound) override;
    MsgResult MessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                         std::string_view caption) override;
    [[noreturn]] void ExitProcess(int code) override;

private:
    QElapsedTimer clock_;
    std::mt19937 rng_;
    SoundBank sounds_;
    GameWindow* window_ = nullptr;
};

}  // namespace qarn
