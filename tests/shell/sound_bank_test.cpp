// sound_bank_test.cpp: a wave file that is missing or cannot be decoded beeps
// in its sound's place and the play succeeds, so the game goes on; a good one
// plays without a beep; a bank never loaded plays nothing and says so.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/shell/sound_bank.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Where a decoder that never settles must fail the test rather than hang it;
// far beyond what decoding a short file takes on a busy machine.
constexpr int kDecodeBoundMs = 30000;
// The audio-format field of a canonical wave file ("RIFF" header, then "fmt ").
constexpr size_t kFormatTagAt = 20;
constexpr uint8_t kMpegLayer3 = 0x55;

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
};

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
    ASSERT_TRUE(QTest::qWaitFor([&bank] { return !bank.Loading(); }, kDecodeBoundMs))
        << "the file never finished loading";
    EXPECT_EQ(beeps, perPlay);

    EXPECT_TRUE(bank.Play(Sound::Crash));
    EXPECT_EQ(beeps, 2 * perPlay);
}

INSTANTIATE_TEST_SUITE_P(Files, SoundBankFile, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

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
