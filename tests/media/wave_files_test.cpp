// wave_files_test.cpp: the five wave files in the program folder are sound,
// short, audible, unclipped PCM files that start and end in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "sounds.h"
#include "wave_file.h"

namespace qarn::media {
namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U16At(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint32_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32At(const std::vector<uint8_t>& b, std::size_t at) {
    return U16At(b, at) | (U16At(b, at + 2) << 16);
}
std::string TagAt(const std::vector<uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

struct Wave {
    uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks the way a player does; any inconsistency in the sizes
// is a test failure, and the result is empty.
std::optional<Wave> ParseWave(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || TagAt(b, 0) != "RIFF" || TagAt(b, 8) != "WAVE") {
        ADD_FAILURE() << "no RIFF/WAVE header";
        return std::nullopt;
    }
    EXPECT_EQ(U32At(b, 4), b.size() - 8) << "RIFF size does not match the file size";
    Wave w;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string tag = TagAt(b, at);
        const uint32_t size = U32At(b, at + 4);
        const std::size_t body = at + 8;
        if (size > b.size() - body) {
            ADD_FAILURE() << "chunk " << tag << " runs past the end of the file";
            return std::nullopt;
        }
        if (tag == "fmt ") {
            EXPECT_GE(size, 16u);
            w.format = U16At(b, body);
            w.channels = U16At(b, body + 2);
            w.rate = U32At(b, body + 4);
            w.byteRate = U32At(b, body + 8);
            w.blockAlign = U16At(b, body + 12);
            w.bits = U16At(b, body + 14);
            haveFormat = true;
        } else if (tag == "data") {
            EXPECT_EQ(size % 2, 0u);
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<int16_t>(U16At(b, body + i)));
            }
            haveData = true;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    EXPECT_EQ(at, b.size()) << "trailing bytes after the last chunk";
    if (!haveFormat || !haveData) {
        ADD_FAILURE() << "missing fmt or data chunk";
        return std::nullopt;
    }
    return w;
}

class WaveFileTest : public testing::TestWithParam<SoundRecipe> {};

// The file parses as 16-bit mono PCM at 22050 Hz with consistent header
// fields, lasts under a second, is clearly audible, does not clip, and fades
// in and out so it does not pop.
TEST_P(WaveFileTest, IsShortAudibleUnclippedPcm) {
    const auto path = std::filesystem::path(QARN_PROGRAM_DIR) / GetParam().fileName;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const auto wave = ParseWave(ReadBytes(path));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1u);
    EXPECT_EQ(wave->channels, 1u);
    EXPECT_EQ(wave->rate, 22050u);
    EXPECT_EQ(wave->bits, 16u);
    EXPECT_EQ(wave->blockAlign, 2u);
    EXPECT_EQ(wave->byteRate, 44100u);

    const auto& s = wave->samples;
    ASSERT_FALSE(s.empty());
    EXPECT_LT(static_cast<double>(s.size()) / 22050.0, 1.0);

    int peak = 0;
    double energy = 0.0;
    for (int16_t v : s) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        energy += static_cast<double>(v) * v;
    }
    const double rms = std::sqrt(energy / static_cast<double>(s.size()));
    EXPECT_GT(peak, 16000) << "too quiet";
    EXPECT_GT(rms, 1500.0) << "too little energy to be heard";
    EXPECT_LT(peak, 32000) << "at or near full scale: clipping";

    // Start and end at (almost) silence: no click from a jump of the membrane.
    EXPECT_LE(std::abs(static_cast<int>(s.front())), 200);
    EXPECT_LE(std::abs(static_cast<int>(s.back())), 200);
}

// The build ran the tool in its own process; the files must be exactly what
// the recipes make now. This catches a clock-seeded noise source as well as a
// recipe written under the wrong file name.
TEST_P(WaveFileTest, FileHoldsExactlyWhatItsRecipeMakes) {
    const auto path = std::filesystem::path(QARN_PROGRAM_DIR) / GetParam().fileName;
    EXPECT_EQ(ReadBytes(path), EncodeWave(ToPcm16(GetParam().make()), kSampleRate));
}

INSTANTIATE_TEST_SUITE_P(FiveSounds, WaveFileTest, testing::ValuesIn(AllSounds().begin(), AllSounds().end()),
                         [](const testing::TestParamInfo<SoundRecipe>& info) {
                             std::string name = info.param.fileName;
                             return name.substr(0, name.find('.'));
                         });

// The game looks for exactly these five names, spelled this way (file names
// are case-sensitive on most systems).
TEST(WaveFileNames, AreTheFiveTheGamePlays) {
    std::vector<std::string> names;
    for (const SoundRecipe& s : AllSounds()) names.emplace_back(s.fileName);
    EXPECT_EQ(names, (std::vector<std::string>{"Click.wav", "Crash.wav", "Bomb.wav", "Splash.wav", "Goal.wav"}));
}

}  // namespace
}  // namespace qarn::media
