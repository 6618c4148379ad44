// sound_bank.cpp: QSoundEffect per wave file.
#include "game/shell/sound_bank.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "shared/ui/qt_file_name.h"

namespace qarn {

int16_t SoundBank::DeviceFlag() { return QMediaDevices::audioOutputs().isEmpty() ? 0 : -1; }

void SoundBank::Load(const std::array<std::filesystem::path, 5>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        effects_[i] = std::make_unique<QSoundEffect>();
        effects_[i]->setSource(QUrl::fromLocalFile(QtFileName(files[i])));
    }
}

bool SoundBank::Play(Sound sound) {
    const size_t i = static_cast<size_t>(sound);
    if (i >= effects_.size() || !effects_[i]) return false;
    QSoundEffect& effect = *effects_[i];
    // A file that is missing or unreadable ends up in the error state; one
    // still loading starts as soon as it is ready.
    if (effect.status() == QSoundEffect::Error) return false;
    for (auto& other : effects_)
        if (other && other.get() != &effect && other->isPlaying()) other->stop();
    effect.stop();
    effect.play();
    return true;
}

}  // namespace qarn
