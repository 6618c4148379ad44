// sound_bank.h: the game's five wave files, each loaded once and played
// asynchronously; the system's beep stands in for a file it cannot play.
#pragma once

#include <QSoundEffect>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/host.h"
#include "shared/ui/sound_output.h"

namespace qarn {

class SoundBank : public SoundOutput {
public:
    // beep sounds in place of a wave file that is missing or cannot be
    // decoded, as the system's default sound does, so that the game goes on.
    explicit SoundBank(std::function<void()> beep) : beep_(std::move(beep)) {}

    // -1 when the system has at least one audio output, else 0.
    static int16_t DeviceFlag();

    // Loads the files, in the order of enum Sound.
    void Load(const std::array<std::filesystem::path, 5>& files);
    // Stops the sound still playing and starts this one, or beeps when its
    // file cannot be played. False only when the bank was never loaded:
    // then nothing sounds at all.
    bool Play(Sound sound) override;
    // True while a file is still being decoded.
    bool Loading() const;

private:
    // A sound asked for while its file was decoding beeps if that fails.
    void LoadEnded(size_t i);

    std::function<void()> beep_;
    bool loaded_ = false;
    // Null where the file is missing or one the player would not load.
    std::array<std::unique_ptr<QSoundEffect>, 5> effects_;
    // The sound asked for last, while its file was still decoding.
    std::optional<size_t> waiting_;
};

}  // namespace qarn
