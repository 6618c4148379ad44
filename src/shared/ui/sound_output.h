// sound_output.h: the player behind the host's PlaySound.
#pragma once

#include "platform/host.h"

namespace qarn {

// A program that plays sounds supplies one to the Qt host; a host without
// one plays nothing and reports every sound as failed.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts the sound, cutting off the one still playing. False when it
    // could not be started.
    virtual bool Play(Sound sound) = 0;
};

}  // namespace qarn
