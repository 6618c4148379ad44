// sound_bank.cpp: QSoundEffect per wave file, and the beep for a file that
// cannot be played.
#include "game/shell/sound_bank.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>
#include <QtEndian>

#include "shared/ui/qt_file_name.h"

namespace qarn {

namespace {

constexpr qint64 kRiffHeaderSize = 12;
constexpr qint64 kChunkHeaderSize = 8;

// QSoundEffect waits forever for the rest of a file cut short before the end
// of its samples, without ever reporting an error, and a named pipe would
// block its loader. So only a regular file whose chunks are whole, with its
// format ahead of its samples, is handed to it; what the chunks hold is left
// to its decoder, which reports what it cannot decode.
bool IsWholeWaveFile(const QString& name) {
    if (!QFileInfo(name).isFile()) return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const QByteArray head = file.read(kRiffHeaderSize);
    if (head.size() < kRiffHeaderSize || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    for (qint64 at = kRiffHeaderSize; at + kChunkHeaderSize <= size;) {
        if (!file.seek(at)) return false;
        const QByteArray chunk = file.read(kChunkHeaderSize);
        if (chunk.size() < kChunkHeaderSize) return false;
        const qint64 body = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (body > size - at - kChunkHeaderSize) return false;
        if (chunk.startsWith("data")) return format;
        format = format || chunk.startsWith("fmt ");
        at += kChunkHeaderSize + body + (body & 1);  // chunks are padded to even sizes
    }
    return false;
}

}  // namespace

int16_t SoundBank::DeviceFlag() { return QMediaDevices::audioOutputs().isEmpty() ? 0 : -1; }

void SoundBank::Load(const std::array<std::filesystem::path, 5>& files) {
    waiting_.reset();
    for (size_t i = 0; i < files.size(); ++i) {
        effects_[i].reset();
        const QString name = QtFileName(files[i]);
        if (!IsWholeWaveFile(name)) continue;
        effects_[i] = std::make_unique<QSoundEffect>();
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
    for (auto& other : effects_)
        if (other && other.get() != effect && other->isPlaying()) other->stop();
    waiting_.reset();
    if (effect == nullptr || effect->status() == QSoundEffect::Error) {
        beep_();
        return true;
    }
    // One still decoding starts as soon as it is ready, or beeps then.
    effect->stop();
    effect->play();
    if (effect->status() == QSoundEffect::Loading) waiting_ = i;
    return true;
}

bool SoundBank::Loading() const {
    for (const auto& effect : effects_)
        if (effect && effect->status() == QSoundEffect::Loading) return true;
    return false;
}

void SoundBank::LoadEnded(size_t i) {
    if (waiting_ != i || effects_[i]->status() == QSoundEffect::Loading) return;
    waiting_.reset();
    if (effects_[i]->status() == QSoundEffect::Error) beep_();
}

}  // namespace qarn
