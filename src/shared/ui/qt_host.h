// qt_host.h: the Host of the real programs: the monotonic clock, blocking
// pauses, the seeded generator, the window's pictures, sounds and message
// boxes, and the end of the process.
#pragma once

#include <QElapsedTimer>
#include <random>

#include "platform/host.h"

class QWidget;

namespace qarn {

class HelpLink;
class HostWindow;
class SoundOutput;

class QtHost : public Host {
public:
    QtHost();

    // The window whose pictures Refresh, ShowPicture and SetFocus reach, and
    // which owns the message boxes. Until then those calls do nothing and the
    // boxes have no owner.
    void AttachWindow(HostWindow* window) { window_ = window; }
    // The player of the sounds; without one every sound fails.
    void AttachSounds(SoundOutput* sounds) { sounds_ = sounds; }
    // The help that F1 opens in a box bound to a topic; without one F1 does
    // nothing.
    void AttachHelp(HelpLink* help) { help_ = help; }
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
    MsgResult HelpMessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                             std::string_view caption, int helpTopic) override;
    // Every end of the program comes here: the window lets go of what it
    // holds, then the process ends.
    [[noreturn]] void ExitProcess(int code) final;

protected:
    // The end of the process itself, which a test replaces.
    [[noreturn]] virtual void EndProcess(int code);

private:
    QWidget* WidgetOf(Picture pic) const;
    // helpTopic < 0: a box without help.
    MsgResult RunBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                     std::string_view caption, int helpTopic);

    QElapsedTimer clock_;
    std::mt19937 rng_;
    HostWindow* window_ = nullptr;
    SoundOutput* sounds_ = nullptr;
    HelpLink* help_ = nullptr;
};

}  // namespace qarn
