// wave_check.cpp: the player's reading of a wave file, followed step by step.
//
// QSoundEffect never reports an error for a file whose samples it waits on
// for ever: it stays Loading, and destroying one stuck there hangs. So before
// a file is handed to it, this check reads the file as the player (Qt 6.4)
// reads it, and passes only one it would read to the end. Where the player
// departs from the format it is mirrored, not corrected: it skips a chunk by
// its size alone, with no pad byte after an odd size; it takes a data size of
// 0 to mean the rest of the file after a canonical header; and it reads its
// samples in whole units, waiting for ever for the rest of one.
#include "game/shell/wave_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

#include "platform/file_kind.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

// The file's header: "RIFF", a size the player ignores, "WAVE".
constexpr uint64_t kWaveIdAt = 8;
constexpr uint64_t kFirstChunkAt = 12;
constexpr std::string_view kRiffId = "RIFF";
constexpr std::string_view kWaveId = "WAVE";
// A chunk's header: its id, then its body's size.
constexpr size_t kIdSize = 4;
constexpr size_t kChunkSizeAt = 4;
constexpr uint64_t kChunkHeaderSize = 8;
constexpr std::string_view kFormatId = "fmt ";
constexpr std::string_view kDataId = "data";
// The header of a canonical file, which the player takes a data chunk of
// size 0 to follow.
constexpr uint64_t kCanonicalHeaderSize = 44;

// The "fmt " chunk's fields the player reads, at their offsets in its body.
constexpr size_t kFormatTagAt = 0;
constexpr size_t kChannelsAt = 2;
constexpr size_t kSampleRateAt = 4;
constexpr size_t kBitsPerSampleAt = 14;
constexpr size_t kFormatSize = 16;
constexpr size_t kShortField = 2;
constexpr size_t kLongField = 4;
// The tags it plays: 0 (no format named), which it takes as PCM, and PCM.
constexpr std::array<uint32_t, 2> kFormatTags = {0, 1};
constexpr std::array<uint32_t, 4> kSampleBits = {8, 16, 24, 32};

// 24-bit samples are read as 16-bit ones: two bytes come out of every three.
constexpr uint32_t kPackedBits = 24;
constexpr uint32_t kUnpackedBits = 16;
constexpr uint64_t kPackedBytesIn = 3;
constexpr uint64_t kPackedBytesOut = 2;
constexpr uint32_t kBitsPerByte = 8;

uint32_t Little(std::span<const uint8_t> bytes) {
    uint32_t value = 0;
    for (size_t k = 0; k < bytes.size(); ++k) value |= static_cast<uint32_t>(bytes[k]) << (kBitsPerByte * k);
    return value;
}

std::string_view Id(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), kIdSize};
}

template <size_t N>
bool OneOf(const std::array<uint32_t, N>& values, uint32_t v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Reads at given offsets, never past the end the file had when it was checked.
class WaveReader {
public:
    WaveReader(const fs::path& file, uint64_t size) : in_(file, std::ios::binary), size_(size) {}

    // False unless all of out lies in the file and could be read.
    bool Read(uint64_t at, std::span<uint8_t> out) {
        if (!in_ || at > size_ || out.size() > size_ - at) return false;
        in_.seekg(static_cast<std::streamoff>(at));
        in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(in_);
    }

private:
    std::ifstream in_;
    uint64_t size_;
};

struct Chunk {
    uint64_t bodyAt;
    uint32_t size;
};

// The first chunk named id from at on. Sizes are 32-bit and offsets 64-bit,
// so no size field, however large, wraps an offset around.
std::optional<Chunk> FindChunk(WaveReader& reader, uint64_t at, std::string_view id) {
    std::array<uint8_t, kChunkHeaderSize> header;
    while (reader.Read(at, header)) {
        const uint32_t size = Little(std::span(header).subspan(kChunkSizeAt, kLongField));
        if (Id(header) == id) return Chunk{at + kChunkHeaderSize, size};
        at += kChunkHeaderSize + size;  // and no pad byte, as the player skips none
    }
    return std::nullopt;
}

// Whether the player's reads of size data bytes of bits-bit samples end on
// a whole sample (of one channel: it never asks for whole frames).
bool WholeSamples(uint64_t size, uint32_t bits) {
    if (bits == kPackedBits) {
        size = size * kPackedBytesOut / kPackedBytesIn;
        bits = kUnpackedBits;
    }
    return size % (bits / kBitsPerByte) == 0;
}

}  // namespace

bool PlayableWave(const fs::path& file) {
    // The type before any opening: a named pipe opened to be read would hold
    // the game up until something wrote to it. Links are followed as the
    // player follows them.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || FileKindError(st.st_mode)) return false;
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    WaveReader reader(file, size);

    std::array<uint8_t, kFirstChunkAt> head;
    if (!reader.Read(0, head) || Id(head) != kRiffId || Id(std::span(head).subspan(kWaveIdAt)) != kWaveId)
        return false;

    // The first format chunk, which must lie whole in the file; what it holds
    // past the fields read is passed over.
    const std::optional<Chunk> format = FindChunk(reader, kFirstChunkAt, kFormatId);
    std::array<uint8_t, kFormatSize> fields;
    if (!format || format->size < kFormatSize || format->size > size - format->bodyAt ||
        !reader.Read(format->bodyAt, fields))
        return false;
    const auto field = [&fields](size_t at, size_t width) { return Little(std::span(fields).subspan(at, width)); };
    const uint32_t bits = field(kBitsPerSampleAt, kShortField);
    if (!OneOf(kFormatTags, field(kFormatTagAt, kShortField)) || field(kChannelsAt, kShortField) == 0 ||
        field(kSampleRateAt, kLongField) == 0 || !OneOf(kSampleBits, bits))
        return false;

    // The first data chunk after it. Its body starts at the canonical header's
    // end at the earliest, as a format chunk is never shorter than the fields.
    const std::optional<Chunk> data = FindChunk(reader, format->bodyAt + format->size, kDataId);
    if (!data) return false;
    const uint64_t dataSize = data->size != 0 ? data->size : size - kCanonicalHeaderSize;
    return dataSize <= size - data->bodyAt && WholeSamples(dataSize, bits);
}

}  // namespace qarn
