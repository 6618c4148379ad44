// fake_host.h: a host for tests: virtual time, seeded randomness, and a record
// of every refresh, sound and message box.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/host.h"

namespace qarn::test {

// Thrown by FakeHost::ExitProcess so a test can see the program end.
struct ProcessExited {
    int code;
};

class FakeHost : public Host {
public:
    // The default seed makes unscripted draws repeat from run to run.
    explicit FakeHost(uint32_t seed = 1) : rng_(seed) {}

    uint32_t TickCount() override { return now; }
    // Returns at once: virtual time moves only here or when a test sets now.
    void Pause(uint32_t ms) override {
        now += ms;
        pauses.push_back(ms);
    }
    float Random() override {
        // Scripted values are returned as given, with no range check. Once the queue is empty, the
        // generator yields values in [0, 1). For scriptedRandom {0.25}, the first call gives 0.25
        // and the second comes from rng_. RockFixture::DrawsUsed counts on the queue shrinking.
        if (!scriptedRandom.empty()) {
            float u = scriptedRandom.front();
            scriptedRandom.pop_front();
            return u;
        }
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
    }

    void Refresh(Picture pic) override { refreshes.push_back(pic); }
    void ShowPicture(Picture pic, bool visible) override { shown.push_back({pic, visible}); }
    void SetFocus(Picture pic) override { focus.push_back(pic); }
    void Beep() override { ++beeps; }
    bool PlaySound(Sound s) override {
        sounds.push_back(s);
        return soundWorks;
    }

    struct Message {
        std::string text;
        MsgIcon icon;
        MsgButtons buttons;
        std::string caption;
        int helpTopic = 0;  // 0: a box without help
    };
    MsgResult MessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                         std::string_view caption) override {
        // Recorded before whileShown runs, so the callback already finds this box in messages.
        messages.push_back({std::string(text), icon, buttons, std::string(caption)});
        if (whileShown) whileShown();
        if (!answers.empty()) {
            MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        // With no queued answer, YesNo and YesNoCancel boxes answer Yes, and every other kind
        // answers Ok.
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                   : MsgResult::Ok;
    }

    MsgResult HelpMessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                             std::string_view caption, int helpTopic) override {
        // whileShown runs inside this call, before helpTopic is stamped on the record, so it still
        // sees 0 there.
        const MsgResult answer = MessageBox(text, icon, buttons, caption);
        messages.back().helpTopic = helpTopic;
        return answer;
    }

    // Throwing keeps the test process alive and meets noreturn; a test catches ProcessExited to
    // read the code.
    [[noreturn]] void ExitProcess(int code) override { throw ProcessExited{code}; }

    bool GdiFails(GdiCall call) override {
        // A call listed more than once fails the same as one listed once.
        for (GdiCall c : failingGdi)
            if (c == call) return true;
        return false;
    }

    uint32_t now = 0;
    std::deque<float> scriptedRandom;  // used first, then the seeded generator
    std::vector<uint32_t> pauses;
    std::vector<Picture> refreshes;
    std::vector<std::pair<Picture, bool>> shown;
    std::vector<Picture> focus;
    int beeps = 0;
    bool soundWorks = true;
    std::vector<Sound> sounds;
    std::vector<Message> messages;
    std::deque<MsgResult> answers;
    std::function<void()> whileShown;  // runs while a message box is open, before its answer
    std::vector<GdiCall> failingGdi;

private:
    std::mt19937 rng_;
};

}  // namespace qarn::test
