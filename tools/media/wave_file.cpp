// wave_file.cpp: the RIFF/WAVE byte layout.
#include "wave_file.h"

namespace qarn::media {

namespace {

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    // Only the four letters are written; the literal's terminating null is dropped.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(tag[k]));
}

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    // Low byte first, so 0x1234 is written as 34 12.
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int sampleRate) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<uint32_t>(sampleRate);

    std::vector<uint8_t> out;
    // The header is 44 bytes: 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data chunk
    // header.
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // 1000 samples give a dataSize of 2000, a value of 2036 here and a 2044-byte file.
    PutU32(out, 36 + dataSize);  // everything after this field
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, kChannels);
    PutU32(out, rate);
    // At 22050 Hz, mono and 16-bit, this gives 44100.
    PutU32(out, rate * kChannels * kBytesPerSample);  // bytes per second
    PutU16(out, kChannels * kBytesPerSample);         // block align
    PutU16(out, 16);                                  // bits per sample
    PutTag(out, "data");
    PutU32(out, dataSize);
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace qarn::media
