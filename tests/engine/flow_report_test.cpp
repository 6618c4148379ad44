// flow_report_test.cpp: the fatal error report and the gate of the sounds.
#include <gtest/gtest.h>

#include <string>

#include "game/engine/fatal.h"
#include "game/engine/sounds.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

// One row of the text table: the code and value passed to FatalText and the exact text it must
// return.
struct TextCase {
    int16_t code;
    int16_t value;
    const char* text;
};

class FatalTexts : public ::testing::TestWithParam<TextCase> {};

// Codes 1, 2, 9, 21 and 31 append their value, a negative one too (21 with -909); codes 11 to 14
// and the fallback text drop it but keep the trailing space. Codes 0 and 10 both get the fallback,
// so 10, though it lies between 9 and 11, has no text of its own.
TEST_P(FatalTexts, EachCodeHasItsTextAndShowsItsValueWhereItHasOne) {
    EXPECT_EQ(FatalText(GetParam().code, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FatalTexts,
    ::testing::Values(TextCase{1, 7, "パス番号エラー 7"}, TextCase{2, 301, "セル番号エラー 301"},
                      TextCase{9, 201, "内部ロジックエラー 201"},
                      TextCase{11, 5, "CreateSolidBrush エラー "},
                      TextCase{12, 99, "SelectObject エラー "},
                      TextCase{13, 0, "DeleteObject エラー "}, TextCase{14, 0, "CreatePen エラー "},
                      TextCase{21, -909, "構成ファイルエラー -909"},
                      TextCase{31, 4, "サウンドエラー 4"}, TextCase{0, 3, "予期しないエラー "},
                      TextCase{10, 3, "予期しないエラー "}));

// The fixture records message boxes in host and exit and dump calls in shell; a fatal report ends
// by throwing ProgramExited, so every call that should end the program sits in EXPECT_THROW.
class FatalReport : public EngineFixture {};

TEST_F(FatalReport, ShowsACriticalBoxThenEndsThroughTheExitRoutine) {
    EXPECT_THROW(FatalError(g, 2, 301), ProgramExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "セル番号エラー 301");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
    // The exit routine is called once, with an empty string.
    EXPECT_EQ(shell.exits, std::vector<std::string>{""});
    EXPECT_TRUE(shell.dumps.empty());  // only internal checks write the dump
}

TEST_F(FatalReport, InternalCheckWritesTheDumpUnderItsMessageBeforeTheExit) {
    // Code 9 writes a dump whose text equals the message, and ExitProgram is the last shell call,
    // so the dump comes first.
    EXPECT_THROW(FatalError(g, 9, 130), ProgramExited);
    EXPECT_EQ(shell.dumps, std::vector<std::string>{"内部ロジックエラー 130"});
    EXPECT_EQ(shell.calls.back(), "ExitProgram");
}

TEST_F(FatalReport, SoundErrorIsSkippedOnlyWhenTheOptionIsSet) {
    g.opt.OptSkipSoundError = 1;
    // Not wrapped in EXPECT_THROW: with the option set, a sound error returns normally, with no
    // box and no exit.
    FatalError(g, 31, 5);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(shell.exits.empty());
    // The option covers sounds only.
    EXPECT_THROW(FatalError(g, 12, 0), ProgramExited);
    // Clearing the option makes the same call fatal again, its value shown in the text.
    g.opt.OptSkipSoundError = 0;
    EXPECT_THROW(FatalError(g, 31, 5), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "サウンドエラー 5");
}

// One gate row: the OptSound, DemoMode and SoundDevice values, and whether a play is attempted.
struct GateCase {
    int32_t sound;
    int16_t demo;
    int16_t device;
    bool plays;
};

class SoundGate : public EngineFixture, public ::testing::WithParamInterface<GateCase> {};

// OptSound AND NOT DemoMode AND SoundDevice, bitwise: any non-zero option is on.
TEST_P(SoundGate, PlaysOnlyWhenWantedOutsideDemosWithADevice) {
    g.opt.OptSound = GetParam().sound;
    g.st.DemoMode = GetParam().demo;
    g.opt.SoundDevice = GetParam().device;
    // A row that should play therefore throws and records Sound::Crash; a row that should not
    // returns normally and records nothing.
    host.soundWorks = false;  // a play that is attempted is fatal here
    if (GetParam().plays) {
        EXPECT_THROW(PlayCrashSound(g), ProgramExited);
        EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::Crash});
    } else {
        PlayCrashSound(g);
        EXPECT_TRUE(host.sounds.empty());
    }
}

// OptSound -1 and 1 both play; OptSound 0, DemoMode -1 or device 0 each block the play.
INSTANTIATE_TEST_SUITE_P(Flags, SoundGate,
                         ::testing::Values(GateCase{-1, 0, -1, true}, GateCase{1, 0, -1, true},
                                           GateCase{0, 0, -1, false}, GateCase{-1, -1, -1, false},
                                           GateCase{-1, 0, 0, false}));

// Each play function reports its own sound number, 1 to 5, in the message.
TEST_F(FatalReport, EachSoundReportsItsOwnNumberWhenItFails) {
    using Play = void (*)(Game&);
    const struct {
        Play play;
        Sound sound;
        const char* text;
    } cases[] = {{PlayCrashSound, Sound::Crash, "サウンドエラー 1"},
                 {PlayBombSound, Sound::Bomb, "サウンドエラー 2"},
                 {PlaySplashSound, Sound::Splash, "サウンドエラー 3"},
                 {PlayClickSound, Sound::Click, "サウンドエラー 4"},
                 {PlayGoalSound, Sound::Goal, "サウンドエラー 5"}};
    // Every play fails, yet host.sounds still records each attempt before the report.
    host.soundWorks = false;
    for (const auto& c : cases) {
        EXPECT_THROW(c.play(g), ProgramExited);
        EXPECT_EQ(host.sounds.back(), c.sound);
        EXPECT_EQ(host.messages.back().text, c.text);
    }
    // Skipped, the game goes on as if the sound had played.
    g.opt.OptSkipSoundError = -1;
    // The fifth failure, now skipped, adds no message, so the count stays at the five from the
    // loop.
    PlayGoalSound(g);
    EXPECT_EQ(host.messages.size(), 5u);
}

}  // namespace
}  // namespace qarn::test
