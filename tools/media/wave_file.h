// wave_file.h: RIFF/WAVE encoding of 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qarn::media {

// A complete "RIFF....WAVE" file: a 16-byte PCM "fmt " chunk and one "data"
// chunk, all fields little-endian whatever the host's byte order.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int sampleRate);

}  // namespace qarn::media
