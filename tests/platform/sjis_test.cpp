// sjis_test.cpp: Shift-JIS record texts to UTF-8 and back.
#include "platform/sjis.h"

#include <gtest/gtest.h>

namespace qarn {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

TEST(Sjis, JapaneseTitleSurvivesTheRoundTrip) {
    const std::string title = "新しいゲーム　第１面 ABC ｶﾅ ～\\";
    const std::string sjis = Utf8ToSjis(title, 40);
    ASSERT_EQ(sjis.size(), 40u);
    EXPECT_EQ(sjis.substr(0, 4), "\x90\x56\x82\xb5");  // 新し
    EXPECT_EQ(SjisToUtf8(sjis), title + std::string(40 - 31, ' '));
}

TEST(Sjis, PadsAndCutsAtWholeCharacters) {
    struct Case {
        std::string_view utf8;
        size_t width;
        std::string_view sjis;
    };
    const Case cases[] = {
        {"abc", 6, "abc   "},
        {"", 3, "   "},
        {"abcdef", 3, "abc"},
        {"あい", 4, "\x82\xa0\x82\xa2"},       // exact fit
        {"aあい", 4, "a\x82\xa0 "},            // い would be cut in half: a blank instead
        {"あ", 1, " "},
        {"あ", 0, ""},
        {"ｱｲ", 1, "\xb1"},                     // half-width kana are single bytes
        {"x😀y", 4, "x?y "},                    // no Shift-JIS form
        {"\xff" "a", 3, "?a "},                 // not UTF-8
        {"\xe3\x81" "a", 4, "??a "},            // cut-off sequence
        {"\xed\xa0\x80", 2, "? "},              // a surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToSjis(c.utf8, c.width), c.sjis) << c.utf8 << " / " << c.width;
}

TEST(Sjis, BadBytesBecomeReplacementAndConversionGoesOn) {
    struct Case {
        std::string_view sjis;
        std::string utf8;
    };
    const Case cases[] = {
        {"  \x82\xa0  ", "  あ  "},                          // padding kept
        {"\x81\x20x", std::string(kFffd) + " x"},           // bad trail byte: the blank stays
        {"\x85\x40x", std::string(kFffd) + "x"},            // unmapped pair: one character
        {"a\x80" "b\xa0" "c", "a" + std::string(kFffd) + "b" + std::string(kFffd) + "c"},
        {"\xff\xff", std::string(kFffd) + std::string(kFffd)},
        {"ab\x82", "ab" + std::string(kFffd)},              // lead byte at the end
        {std::string_view("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8);
}

// Every one- and two-byte input converts to one or two characters: no byte
// pair is lost, doubled or stuck.
TEST(Sjis, EveryBytePairConverts) {
    auto characters = [](const std::string& s) {
        size_t n = 0;
        for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    };
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        ASSERT_EQ(characters(SjisToUtf8(one)), 1u) << a;
        for (int b = 0; b < 256; ++b) {
            const size_t n = characters(SjisToUtf8(one + static_cast<char>(b)));
            ASSERT_TRUE(n == 1 || n == 2) << a << " " << b;
        }
    }
}

}  // namespace
}  // namespace qarn
