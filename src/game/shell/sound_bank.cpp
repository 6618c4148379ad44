// sound_bank.cpp: QSoundEffect per wave file, and the beep for a file that
// cannot be played.
#include "game/shell/sound_bank.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "game/shell/wave_check.h"
#include "shared/ui/qt_file_name.h"

namespace qarn {

int16_t SoundBank::DeviceFlag() { return QMediaDevices::audioOutputs().isEmpty() ? 0 : -1; }

void SoundBank::Load(const std::array<std::filesystem::path, 5>& files) {
    waiting_.reset();
    for (size_t i = 0; i < files.size(); ++i) {
        // The old effect is destroyed first, so a file that no longer passes the check leaves its
        // slot null and Play beeps for it.
        effects_[i].reset();
        const QString name = QtFileName(files[i]);
        if (!PlayableWave(files[i])) continue;
        effects_[i] = std::make_unique<QSoundEffect>();
        // The effect is also the connection's context, so the connection ends when the effect is
        // reset.
        QObject::connect(effects_[i].get(), &QSoundEffect::statusChanged, effects_[i].get(),
                         [this, i] { LoadEnded(i); });
        effects_[i]->setSource(QUrl::fromLocalFile(name));
    }
    loaded_ = true;
}

bool SoundBank::Play(Sound sound) {
    const size_t i = static_cast<size_t>(sound);
    if (!loaded_ || i >= effects_.size()) return false;
    QSoundEffect* effect = effects_[i].get();
    // Every other sound is stopped, so one sound plays at a time.
    for (auto& other : effects_)
        if (other && other.get() != effect && other->isPlaying()) other->stop();
    // A newer request replaces the one still waiting, which then never beeps late.
    waiting_.reset();
    if (effect == nullptr || effect->status() == QSoundEffect::Error) {
        beep_();
        return true;
    }
    // One still decoding starts as soon as it is ready, or beeps then.
    effect->stop();
    effect->play();
    // Only a sound still decoding is remembered; LoadEnded settles it when its status next
    // changes.
    if (effect->status() == QSoundEffect::Loading) waiting_ = i;
    return true;
}

bool SoundBank::Loading() const {
    for (const auto& effect : effects_)
        if (effect && effect->status() == QSoundEffect::Loading) return true;
    return false;
}

void SoundBank::LoadEnded(size_t i) {
    // A change on another slot, or one still loading, is ignored; with waiting_ at 2, the end of
    // slot 0's loading does nothing.
    if (waiting_ != i || effects_[i]->status() == QSoundEffect::Loading) return;
    waiting_.reset();
    if (effects_[i]->status() == QSoundEffect::Error) beep_();
}

}  // namespace qarn
