// host.h: the outside world as the engine and the data module see it.
//
// Time, randomness, screen refreshes, sounds, message boxes and the end of the
// process all go through one Host, so a test can drive a whole game with a
// fake clock and a seeded generator. The Qt shell provides the real one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qarn {

// Help topics the programs open by number. The contents is the start of the
// help page; numbered topics are anchors in it.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpTopicVersion = 100;    // the version box's help button
inline constexpr int kHelpTopicSlowVideo = 101;  // F1 in the slow-video warning

enum class Sound { Click, Crash, Bomb, Splash, Goal };

// The game's on-screen pictures (the editor adds its own later).
enum class Picture { Base, Dark, Next, Title };

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// Values of the Windows message-box answers, kept for the dump and the tests.
enum class MsgResult { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

// Drawing-object calls that can fail; the programs report each one's failure
// with an error code of its own.
enum class GdiCall { CreateSolidBrush, SelectObject, DeleteObject, CreatePen };

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds since some start, 32-bit and wrapping like GetTickCount.
    virtual uint32_t TickCount() = 0;
    // Blocking pause; nothing else runs meanwhile.
    virtual void Pause(uint32_t ms) = 0;
    // Uniform single-precision draw in [0, 1).
    virtual float Random() = 0;

    // Shows the current contents of a picture's bitmap on screen at once.
    virtual void Refresh(Picture pic) = 0;
    virtual void ShowPicture(Picture pic, bool visible) = 0;
    virtual void SetFocus(Picture pic) = 0;

    virtual void Beep() = 0;
    // Starts a sound asynchronously, cutting off the one still playing.
    // Returns false when the sound could not be started.
    virtual bool PlaySound(Sound sound) = 0;

    virtual MsgResult MessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                                 std::string_view caption) = 0;
    // A message box bound to a topic of the program's help: F1 pressed in the
    // box opens that topic. A host without help shows the plain box.
    virtual MsgResult HelpMessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                                     std::string_view caption, int helpTopic) {
        return MessageBox(text, icon, buttons, caption);
    }

    // Ends the process at once. Never returns.
    [[noreturn]] virtual void ExitProcess(int code) = 0;

    // Lets a test make a drawing-object call fail; the real host never does.
    virtual bool GdiFails(GdiCall) { return false; }
};

}  // namespace qarn
