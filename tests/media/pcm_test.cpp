// pcm_test.cpp: the last steps before the bytes: levels, fades, PCM conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "synth.h"

namespace qarn::media {
namespace {

// Out-of-range and broken values must saturate, never wrap round to the
// opposite sign (which would be a loud crack in the middle of a sound).
TEST(ToPcm16, RoundsAndSaturates) {
    struct Case {
        float in;
        int16_t out;
    };
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 32767},  {-1.0f, -32767},
        {1.5f, 32767},      {-7.0f, -32767}, {0.5f, 16384},  // 16383.5 rounds to even
        {std::numeric_limits<float>::infinity(), 32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToPcm16({c.in}).front(), c.out) << "input " << c.in;
    }
}

// Silence has no peak to scale to; it must stay silence, not become NaN.
TEST(Normalise, LeavesSilenceSilentAndScalesToThePeak) {
    Samples silent(100, 0.0f);
    Normalise(silent, 0.9f);
    for (float v : silent) EXPECT_EQ(v, 0.0f);

    Samples s = {0.1f, -0.4f, 0.2f};
    Normalise(s, 0.8f);
    EXPECT_FLOAT_EQ(s[1], -0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.2f);
}

// Fades longer than the sound must stay inside it and still end at zero.
TEST(FadeEdges, EndsAtZeroEvenWhenLongerThanTheSound) {
    Samples s(10, 1.0f);
    FadeEdges(s, 1.0, 1.0);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    Samples empty;
    FadeEdges(empty, 0.1, 0.1);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace qarn::media
