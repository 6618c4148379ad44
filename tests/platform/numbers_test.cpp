// numbers_test.cpp: rounding, clamping, leading numbers and uniform draws.
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace qarn {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Halves go to the even neighbour (2.5 gives 2, 13.5 gives 14), and the clamp comes after the
// rounding: 32767.5 would round to 32768, so it comes back as 32767. Values past the int16_t range
// and infinities clamp to its ends, and NaN gives 0.
TEST(Numbers, RoundI2RoundsHalvesToEvenAndClamps) {
    struct Case {
        double v;
        int16_t expected;
    };
    const Case cases[] = {
        {0.5, 0},        {1.5, 2},         {2.5, 2},          {-0.5, 0},
        {-1.5, -2},      {-2.5, -2},       {12.5, 12},        {13.5, 14},
        {2.7, 3},        {-2.7, -3},       {0.49999999999999994, 0},
        {-0.0, 0},       {5e-324, 0},      {32766.5, 32766},  {32767.4, 32767},
        {32767.5, 32767}, {1e10, 32767},   {-32767.5, -32768}, {-32768.5, -32768},
        {-1e10, -32768}, {kInf, 32767},    {-kInf, -32768},   {kNaN, 0},
    };
    // The streamed value names the failing input, since the cases carry no labels.
    for (const Case& c : cases) EXPECT_EQ(RoundI2(c.v), c.expected) << c.v;
}

// The same rule on int32_t: 2147483646.5 rounds to the even 2147483646, while 2147483647.5 would
// round to 2147483648 and is clamped to INT_MAX.
TEST(Numbers, RoundI4RoundsHalvesToEvenAndClamps) {
    struct Case {
        double v;
        int32_t expected;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-2.5, -2},
        {70000.5, 70000},
        {2147483645.5, 2147483646},
        {2147483646.5, 2147483646},
        {2147483647.5, INT_MAX},
        {1e300, INT_MAX},
        {-2147483647.5, -2147483648},
        {-2147483648.5, INT_MIN},
        {-1e300, INT_MIN},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {kNaN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundI4(c.v), c.expected) << c.v;
}

// Blanks and tabs are skipped even inside the number, so "1\t2 . 5" reads 12.5. D or d marks an
// exponent, as e does. Reading stops at the first character that cannot continue the number
// ("3.7.1" gives 3.7). An exponent with no digits is dropped ("1e+" gives 1), and a doubled sign
// reads as 0.
TEST(Numbers, LeadingNumberReadsLikeVal) {
    struct Case {
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"12.5", 12.5},     {" 7 ", 7},          {"abc", 0},         {"-3", -3},
        {"+3", 3},          {"1e3", 1000},       {"1E3", 1000},      {"1D3", 1000},
        {"1d-2", 0.01},     {"1 2", 12},         {"1\t2 . 5", 12.5}, {"-  4", -4},
        {"1 e 3", 1000},    {"12abc", 12},       {"3.7.1", 3.7},     {".5", 0.5},
        {"-.5", -0.5},      {"5.", 5},           {"1e", 1},          {"1e+", 1},
        {"1e-x", 1},        {"e5", 0},           {"--3", 0},         {"+-3", 0},
        {"", 0},            {"  ", 0},           {"1,5", 1},         {"0.000", 0},
        {"00012", 12},      {"0.05", 0.05},      {"0.1", 0.1},       {"4e-320", 4e-320},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.7976931348623157e308", DBL_MAX},
        // Beyond a double: the largest double of that sign, or 0.
        {"1.8e308", DBL_MAX},  {"-1e400", -DBL_MAX},  {"1e-400", 0},
        {"1e99999999999999999999999999", DBL_MAX},   {"0e99999999999", 0},
        {"1e-99999999999999999999999999", 0},
        {std::string(5000, '9'), DBL_MAX},
        {"0." + std::string(5000, '0') + "1", 0},
        {"1" + std::string(300, '0'), 1e300},
        {"0." + std::string(300, '0') + "1e305", 1e4},
        {std::string(400, '1') + "e-420", 1.111111111111111111111111111111e-21},
    };
    // Some texts are 5000 characters long, so only their first 40 go into the message.
    for (const Case& c : cases) {
        double v = LeadingNumber(c.text);
        EXPECT_EQ(v, c.expected) << c.text.substr(0, 40);
        // EXPECT_EQ cannot see a negative zero, because -0.0 == 0.0, so the sign bit is checked on
        // its own.
        EXPECT_FALSE(std::signbit(v) && v == 0) << "no negative zero from " << c.text;
    }
    // Both "-0" and "-1e-999", whose value underflows below the smallest double, must give +0.
    EXPECT_FALSE(std::signbit(LeadingNumber("-0")));
    EXPECT_FALSE(std::signbit(LeadingNumber("-1e-999")));
}

// The product is taken in float, then floored and kept between 0 and n-1 for positive n. With u =
// 0.99999994f and n = INT_MAX, INT_MAX becomes 2^31 as a float, and the product 2^31 - 128 gives
// 2147483520.
TEST(Numbers, UniformIntUsesSinglePrecisionAndStaysInRange) {
    struct Case {
        float u;
        int32_t n, expected;
    };
    // For negative n the floor stays within n .. 0: 0.1f * -5 is -0.5, which floors to -1.
    const Case cases[] = {
        {0.0f, 10, 0},
        {0.5f, 10, 5},
        {0.99999994f, 10, 9},
        // 0.7f is a little below 0.7, yet 0.7f * 10 rounds to 7 in single precision.
        {0.7f, 10, 7},
        {0.01f, 100, 1},
        {0.99999994f, INT_MAX, 2147483520},
        {1.0f, 10, 9},  // outside [0, 1): kept in range
        {2.0f, 10, 9},
        {-0.5f, 10, 0},
        {std::numeric_limits<float>::infinity(), 10, 9},
        {std::numeric_limits<float>::quiet_NaN(), 10, 0},
        // A chance of n <= 0 is the same floor, kept inside n .. 0.
        {0.5f, 0, 0},
        {0.99999994f, 0, 0},
        {0.0f, -5, 0},
        {0.1f, -5, -1},
        {0.5f, -5, -3},
        {0.99999994f, -5, -5},
        {0.01f, -1, -1},
        {0.5f, INT_MIN, -1073741824},
        {2.0f, -5, -5},  // outside [0, 1): kept in range
        {-0.5f, -5, 0},
        {std::numeric_limits<float>::quiet_NaN(), -5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UniformInt(c.u, c.n), c.expected) << c.u << " " << c.n;
}

// The remainder takes the dividend's sign, as the % operator does. INT_MIN % -1 would overflow in
// plain C++, yet here it must give 0, and a divisor of 0 must also give 0.
TEST(Numbers, ModSignedKeepsDividendSignWithoutOverflow) {
    EXPECT_EQ(ModSigned(7, 3), 1);
    EXPECT_EQ(ModSigned(-7, 3), -1);
    EXPECT_EQ(ModSigned(7, -3), 1);
    EXPECT_EQ(ModSigned(INT_MIN, -1), 0);
    // This pair stays in range, so the built-in % gives the expected value.
    EXPECT_EQ(ModSigned(INT_MIN, 9973), INT_MIN % 9973);
    EXPECT_EQ(ModSigned(5, 0), 0);
}

}  // namespace
}  // namespace qarn
