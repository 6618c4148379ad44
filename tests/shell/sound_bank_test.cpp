// sound_bank_test.cpp: a wave file that is missing or cannot be played beeps
// in its sound's place and the play succeeds, so the game goes on; one the
// player loads plays without a beep; a bank never loaded plays nothing and
// says so.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "game/shell/sound_bank.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Where a decoder that never settles must fail the test rather than hang it;
// far beyond what decoding a short file takes on a busy machine, which is
// milliseconds.
constexpr int kDecodeBoundMs = 10000;
// The build's wave files are canonical: the "RIFF" header, a 16-byte "fmt "
// chunk, then the "data" chunk's header and the samples.
constexpr size_t kDataChunkAt = 36;
constexpr size_t kSamplesAt = 44;
// Fields of that header.
constexpr size_t kFormatTagAt = 20;
constexpr size_t kChannelsAt = 22;
constexpr size_t kSampleRateAt = 24;
constexpr size_t kByteRateAt = 28;
constexpr size_t kBlockAlignAt = 32;
constexpr size_t kBitsPerSampleAt = 34;
constexpr size_t kDataSizeAt = 40;
constexpr size_t kShortField = 2;
constexpr size_t kLongField = 4;
constexpr uint32_t kBitsPerByte = 8;
constexpr uint8_t kMpegLayer3 = 0x55;
constexpr uint32_t kLargestChunkSize = 0xFFFFFFFF;
// Sample bytes that are whole samples of 1, 2, 3 or 4 bytes in one channel
// or two: the cases add a byte or two to them.
constexpr size_t kWholeSampleBytes = 1200;

void PutLittle(Bytes& b, size_t at, uint32_t value, size_t width) {
    for (size_t k = 0; k < width; ++k) b.at(at + k) = static_cast<uint8_t>(value >> (8 * k));
}

uint32_t GetLittle(const Bytes& b, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t k = 0; k < width; ++k) value |= static_cast<uint32_t>(b.at(at + k)) << (8 * k);
    return value;
}

struct Layout {
    uint32_t channels = 1;
    uint32_t bits = 16;
};

// The good file's first sample bytes, told to be in layout (with the fields
// that follow from it to match).
Bytes Samples(const Bytes& good, size_t bytes, Layout layout = {}) {
    Bytes b(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(kSamplesAt + bytes));
    const uint32_t blockAlign = layout.channels * layout.bits / kBitsPerByte;
    PutLittle(b, kChannelsAt, layout.channels, kShortField);
    PutLittle(b, kByteRateAt, GetLittle(good, kSampleRateAt, kLongField) * blockAlign, kLongField);
    PutLittle(b, kBlockAlignAt, blockAlign, kShortField);
    PutLittle(b, kBitsPerSampleAt, layout.bits, kShortField);
    PutLittle(b, kDataSizeAt, static_cast<uint32_t>(bytes), kLongField);
    return b;
}

// A chunk holding body whose size field says size (the body's own size
// unless given); no pad byte is added.
Bytes Chunk(std::string_view id, const Bytes& body, std::optional<uint32_t> size = std::nullopt) {
    Bytes b(id.begin(), id.end());
    b.resize(b.size() + kLongField);
    PutLittle(b, id.size(), size.value_or(static_cast<uint32_t>(body.size())), kLongField);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// The pad byte that would bring an odd-sized chunk to an even size.
Bytes WithPadByte(Bytes chunk) {
    chunk.push_back(0);
    return chunk;
}

// The file with chunk put between its "fmt " and "data" chunks.
Bytes BeforeData(Bytes file, const Bytes& chunk) {
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(kDataChunkAt), chunk.begin(), chunk.end());
    return file;
}

// The file with its data chunk's size field 0.
Bytes DataSizeZero(Bytes file) {
    PutLittle(file, kDataSizeAt, 0, kLongField);
    return file;
}

struct FileCase {
    const char* name;
    // The file made from the build's good crash sound; none: the file is missing.
    std::optional<Bytes> (*make)(const Bytes& good);
    bool beeps;
};

const FileCase kFileCases[] = {
    {"Missing", [](const Bytes&) -> std::optional<Bytes> { return std::nullopt; }, true},
    {"FewGarbageBytes", [](const Bytes&) -> std::optional<Bytes> { return Bytes{'n', 'o', 'i', 's', 'e'}; },
     true},
    {"CutInItsSamples",
     [](const Bytes& good) -> std::optional<Bytes> {
         return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
     },
     true},
    {"WholeButInAFormatNoPlayerDecodes",
     [](const Bytes& good) -> std::optional<Bytes> {
         Bytes b = good;
         b.at(kFormatTagAt) = kMpegLayer3;
         return b;
     },
     true},
    {"Good", [](const Bytes& good) -> std::optional<Bytes> { return good; }, false},
    // The player reads whole samples (not whole frames) and waits for ever
    // for the rest of one; 24-bit samples it reads as 16-bit ones, two bytes
    // for every three.
    {"SixteenBitDataOfAnOddByteCount",
     [](const Bytes& good) -> std::optional<Bytes> { return Samples(good, kWholeSampleBytes + 1); }, true},
    {"EightBitDataOfAnOddByteCount",
     [](const Bytes& good) -> std::optional<Bytes> { return Samples(good, kWholeSampleBytes + 1, {.bits = 8}); },
     false},
    {"StereoDataEndingHalfwayThroughAFrame",
     [](const Bytes& good) -> std::optional<Bytes> {
         return Samples(good, kWholeSampleBytes + 2, {.channels = 2});
     },
     false},
    {"ThirtyTwoBitDataEndingHalfwayThroughASample",
     [](const Bytes& good) -> std::optional<Bytes> { return Samples(good, kWholeSampleBytes + 2, {.bits = 32}); },
     true},
    {"TwentyFourBitDataReadAsAnOddCount",
     [](const Bytes& good) -> std::optional<Bytes> { return Samples(good, kWholeSampleBytes + 2, {.bits = 24}); },
     true},
    {"TwentyFourBitDataReadAsAnEvenCount",
     [](const Bytes& good) -> std::optional<Bytes> { return Samples(good, kWholeSampleBytes + 1, {.bits = 24}); },
     false},
    // The player skips a chunk by its size alone, never by a pad byte.
    {"OddChunkBeforeTheDataWithoutItsPadByte",
     [](const Bytes& good) -> std::optional<Bytes> { return BeforeData(good, Chunk("LIST", {'a', 'b', 'c'})); },
     false},
    {"OddChunkBeforeTheDataWithItsPadByte",
     [](const Bytes& good) -> std::optional<Bytes> {
         return BeforeData(good, WithPadByte(Chunk("LIST", {'a', 'b', 'c'})));
     },
     true},
    {"ChunkBeforeTheDataOfTheLargestSize",
     [](const Bytes& good) -> std::optional<Bytes> {
         return BeforeData(good, Chunk("LIST", {}, kLargestChunkSize));
     },
     true},
    // A data size of 0 stands for the rest of the file after a canonical
    // header, wherever the samples start.
    {"DataSizeZero", [](const Bytes& good) -> std::optional<Bytes> { return DataSizeZero(good); }, false},
    {"DataSizeZeroAfterAnotherChunk",
     [](const Bytes& good) -> std::optional<Bytes> {
         return BeforeData(DataSizeZero(good), Chunk("LIST", {'a', 'b', 'c', 'd'}));
     },
     true},
};

// Waits, at most the bound, until no file of bank is decoding. One still
// decoding then never ends: Qt's sample cache keeps its loader at it, and
// every QSoundEffect this process destroys afterwards, in this test or a
// later one, waits for that loader without a bound. So the test fails here
// and the process ends with the failure, instead of hanging the run.
void WaitUntilLoaded(const SoundBank& bank) {
    if (QTest::qWaitFor([&bank] { return !bank.Loading(); }, kDecodeBoundMs)) return;
    ADD_FAILURE() << "a file never finished loading; no sound of this process can be let go any more";
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

class SoundBankFile : public ::testing::TestWithParam<FileCase> {
protected:
    SoundBankFile() { EnsureQtApp(); }
};

// Played at once, while the file may still be decoding, and again once it is
// decoded: either way the play succeeds, with one beep for a file that cannot
// be played and none for a good one.
TEST_P(SoundBankFile, BeepsForAFileItCannotPlayAndTheGameGoesOn) {
    TempFolder dir;
    CopyProgramData(dir, {"Crash.wav"});
    const Bytes good = dir.Read("Crash.wav");
    std::filesystem::remove(dir / "Crash.wav");
    if (const auto bytes = GetParam().make(good)) dir.Write("Crash.wav", *bytes);
    std::array<std::filesystem::path, 5> files;
    files.fill(dir / "Crash.wav");

    int beeps = 0;
    SoundBank bank([&beeps] { ++beeps; });
    bank.Load(files);
    const int perPlay = GetParam().beeps ? 1 : 0;

    EXPECT_TRUE(bank.Play(Sound::Crash));
    WaitUntilLoaded(bank);
    EXPECT_EQ(beeps, perPlay);

    EXPECT_TRUE(bank.Play(Sound::Crash));
    EXPECT_EQ(beeps, 2 * perPlay);
}

INSTANTIATE_TEST_SUITE_P(Files, SoundBankFile, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// A named pipe is never handed on: opened to be read, it would hold up its
// reader until something wrote to it.
TEST(SoundBankNamedPipe, BeepsWithoutOpeningIt) {
    EnsureQtApp();
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "Crash.wav").c_str(), 0600), 0);
    std::array<std::filesystem::path, 5> files;
    files.fill(dir / "Crash.wav");

    int beeps = 0;
    SoundBank bank([&beeps] { ++beeps; });
    bank.Load(files);
    EXPECT_TRUE(bank.Play(Sound::Crash));
    EXPECT_EQ(beeps, 1);
    WaitUntilLoaded(bank);
}

// A bank never loaded has nothing to sound (the program loads none without a
// sound device, and then asks for none): the one failure it reports.
TEST(SoundBankUnloaded, PlaysNothingAndSaysSo) {
    EnsureQtApp();
    int beeps = 0;
    SoundBank bank([&beeps] { ++beeps; });
    EXPECT_FALSE(bank.Play(Sound::Goal));
    EXPECT_EQ(beeps, 0);
}

}  // namespace
}  // namespace qarn::test
