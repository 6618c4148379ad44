// numbers.cpp: rounding conversions, the leading number of a text, uniform draws.
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qarn {
namespace {

// Halves to even without relying on the floating-point rounding mode. The
// caller has already clamped v to a range where floor is exact.
double RoundHalfEven(double v) {
    double lower = std::floor(v);
    double frac = v - lower;
    if (frac > 0.5) return lower + 1.0;
    if (frac < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

template <typename Int>
Int RoundClamped(double v) {
    constexpr double lo = std::numeric_limits<Int>::min();
    constexpr double hi = std::numeric_limits<Int>::max();
    if (std::isnan(v)) return 0;
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= hi) return std::numeric_limits<Int>::max();
    // Strictly inside the range, so the rounded value is too.
    return static_cast<Int>(RoundHalfEven(v));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a text as Val() does, skipping blanks and tabs wherever they are.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}
    char Peek() {
        while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    void Take() { ++i_; }
    bool TakeIf(char a, char b = '\0') {
        char c = Peek();
        if (c == '\0' || (c != a && c != b)) return false;
        Take();
        return true;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

// A decimal exponent far beyond any double but far from overflowing int64,
// even after the position of the point in a very long digit string is added.
constexpr int64_t kExponentCap = 1'000'000'000'000LL;

}  // namespace

int16_t RoundI2(double v) { return RoundClamped<int16_t>(v); }
int32_t RoundI4(double v) { return RoundClamped<int32_t>(v); }

double LeadingNumber(std::string_view text) {
    Reader r(text);
    bool negative = false;
    if (r.Peek() == '-' || r.Peek() == '+') {
        negative = r.Peek() == '-';
        r.Take();
    }
    // The significant digits without leading zeros, and the decimal exponent
    // of the first of them.
    std::string digits;
    int64_t pointExp = -1;  // exponent of the first significant digit
    bool seenPoint = false;
    for (;;) {
        char c = r.Peek();
        if (IsDigit(c)) {
            if (!digits.empty() || c != '0') digits += c;
            if (!seenPoint && !digits.empty()) ++pointExp;
            if (seenPoint && digits.empty()) --pointExp;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        r.Take();
    }
    int64_t exponent = 0;
    if (r.TakeIf('E', 'e') || r.TakeIf('D', 'd')) {
        bool expNegative = false;
        if (r.Peek() == '-' || r.Peek() == '+') {
            expNegative = r.Peek() == '-';
            r.Take();
        }
        for (char c = r.Peek(); IsDigit(c); c = r.Peek()) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
            r.Take();
        }
        if (expNegative) exponent = -exponent;
    }
    if (digits.empty()) return 0.0;

    // Magnitudes beyond a double are settled here; from_chars gets the rest.
    int64_t magnitude = pointExp + exponent;
    double value = 0.0;
    if (magnitude > std::numeric_limits<double>::max_exponent10) {
        value = std::numeric_limits<double>::max();
    } else if (magnitude >= std::numeric_limits<double>::min_exponent10 - 20) {
        std::string normal = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                             std::to_string(magnitude);
        auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
        (void)end;
        if (ec == std::errc::result_out_of_range)
            value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative && value != 0.0 ? -value : value;
}

int32_t UniformInt(float u, int32_t n) {
    // The product in single precision, as the game's draws are made: in double
    // some draws would come out one lower (0.7f * 10 is 7 in single, 6.99.. in double).
    const float r = std::floor(u * static_cast<float>(n));
    if (std::isnan(r)) return 0;
    // A draw of [0, 1) keeps the floor between 0 and n; the rounding of the
    // product, and a source that strays outside [0, 1), are kept there too.
    const double low = n > 0 ? 0.0 : static_cast<double>(n);
    const double high = n > 0 ? static_cast<double>(n) - 1.0 : 0.0;
    return static_cast<int32_t>(std::clamp(static_cast<double>(r), low, high));
}

}  // namespace qarn
