// numbers.h: the number conversions the game's rules rely on.
//
// Every real-to-integer conversion rounds halves to even and clamps to the
// target width, so no input, however wild, is undefined behaviour.
#pragma once

#include <cstdint>
#include <string_view>

namespace qarn {

// Nearest 16-bit integer, halves to even, clamped to -32768..32767 (NaN gives 0).
int16_t RoundI2(double v);
// Nearest 32-bit integer, halves to even, clamped to the 32-bit range (NaN gives 0).
int32_t RoundI4(double v);

// The decimal number at the start of a text, like the classic Val(): blanks
// and tabs anywhere are skipped, an optional sign, digits, a decimal point and
// an exponent (E or D) are read, and reading stops at the first other
// character. "12.5" -> 12.5, " 7 " -> 7, "abc" -> 0, "1 2" -> 12.
double LeadingNumber(std::string_view text);

// A uniform integer 0 .. n-1 from a single-precision draw u in [0, 1):
// floor(u * n) computed in single precision, kept inside 0 .. n-1. For
// n <= 0 the same floor applies and is kept inside n .. 0: n = 0 gives 0, a
// negative n mostly a negative number, so a chance of "1 in n" set to a
// negative n by hand comes out 0 only for the smallest draws.
int32_t UniformInt(float u, int32_t n);

// Mod that keeps the sign of the dividend. The two cases where % is undefined
// give 0: b == 0 and the one overflowing quotient, INT32_MIN by -1.
constexpr int32_t ModSigned(int32_t a, int32_t b) { return (b == 0 || b == -1) ? 0 : a % b; }

}  // namespace qarn
