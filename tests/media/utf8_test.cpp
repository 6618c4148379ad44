// utf8_test.cpp: the UTF-8 check that guards the help pages.
#include <gtest/gtest.h>

#include <string>

#include "help_pages.h"

namespace qarn::media {
namespace {

// Runs IsValidUtf8 over a table of byte strings, each with the verdict it must give, including the
// empty string.
TEST(IsValidUtf8, AcceptsWellFormedAndRejectsEveryKindOfMalformedText) {
    // One row: the raw bytes, the expected verdict, and a label printed when they disagree.
    struct Case {
        std::string text;
        bool valid;
        const char* what;
    };
    // The byte order mark row is split into two literals because abc are hex digits and would
    // otherwise extend the escape before them.
    const Case cases[] = {
        {"", true, "empty"},
        {"Qarn のあそびかた", true, "ASCII and Japanese"},
        {"\xEF\xBC\x8C", true, "full-width comma U+FF0C"},
        {"\xF0\x9F\x9A\x82", true, "four bytes, U+1F682"},
        {"\xEF\xBB\xBF" "abc", true, "byte order mark"},
        {"\x82\xA0", false, "Shift-JIS bytes"},
        {"\xE3\x81", false, "sequence cut short at the end"},
        {"\xE3\x41\x81", false, "continuation byte missing"},
        {"\xC0\xAF", false, "overlong slash"},
        {"\xE0\x80\xAF", false, "overlong three-byte form"},
        {"\xED\xA0\x80", false, "surrogate U+D800"},
        {"\xF4\x90\x80\x80", false, "above U+10FFFF"},
        {"\xF8\x88\x80\x80\x80", false, "five-byte lead"},
        {"\x80", false, "lone continuation byte"},
    };
    // EXPECT rather than ASSERT, so every wrong row is reported by its label.
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.what;
}

}  // namespace
}  // namespace qarn::media
