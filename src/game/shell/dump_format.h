// dump_format.h: the dump's writing convention: how numbers, flags, indexes,
// labelled fields and separator lines are written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qarn::dumpfmt {

// Separator lines: the dump's first and last, and the one between sections.
struct Rule {
    char ch;
    int width;
};
inline constexpr Rule kOpeningRule{'*', 60};
inline constexpr Rule kClosingRule{'/', 60};
inline constexpr Rule kShortRule{'-', 20};
inline constexpr Rule kEntryRule{'-', 10};

// A number: a blank (or a minus sign when negative), the digits, a blank.
std::string Num(int64_t v);
// A flag: "True" for any non-zero value, else "False".
std::string Bool(int64_t v);
// An index of at least two digits: 00, 01, ... 119.
std::string TwoDigits(int v);

// One line of text, ended by CR LF.
void Line(std::string& out, std::string_view text);
void Separator(std::string& out, Rule rule);

struct Field {
    std::string_view label;
    std::string value;  // already written as a number, flag or text
};
// indent, then "label = value" for each field, the fields joined by a blank:
// "CurStage =  2  CurLevel = -1 ".
void Fields(std::string& out, std::string_view indent, std::initializer_list<Field> fields);

}  // namespace qarn::dumpfmt
