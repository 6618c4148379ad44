// sound_bank.h: the game's five wave files, each loaded once and played
// asynchronously.
#pragma once

#include <QSoundEffect>
#include <array>
#include <filesystem>
#include <memory>

#include "platform/host.h"
#include "shared/ui/sound_output.h"

namespace qarn {

class SoundBank : public SoundOutput {
public:
    // -1 when the system has at least one audio output, else 0.
    static int16_t DeviceFlag();

    // Loads the files, in the order of enum Sound.
    void Load(const std::array<std::filesystem::path, 5>& files);
    // Stops the sound still playing and starts this one. False when the
    // sound was never loaded or could not be read.
    bool Play(Sound sound) override;

private:
    std::array<std::unique_ptr<QSoundEffect>, 5> effects_;
};

}  // namespace qarn
