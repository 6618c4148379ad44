// profile_text.h: a profile file's bytes taken apart into classified lines.
//
// Reads look values up in the lines; writes rebuild the file from them,
// copying every line they do not change byte for byte. Used by the profile
// module and its cache only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarn::profile {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr size_t kNone = static_cast<size_t>(-1);

std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
std::string_view Trim(std::string_view s);
// Equal but for the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

enum class LineKind { Blank, Comment, Header, Key, Other };

struct Line {
    std::string_view text;  // the line without its end
    std::string_view end;   // CRs and an LF, CRs alone, or empty on an unended last line
    LineKind kind = LineKind::Other;
    std::string_view name;   // section of a header, key of a key line (trimmed)
    std::string_view raw;    // value of a key line, trimmed, quotes kept
    std::string_view value;  // the same without its quotes
};

// The lines point into bytes, so a ProfileText is never copied or moved once
// parsed; it is shared through a pointer instead.
struct ProfileText {
    std::string bytes;  // the file after a UTF-8 byte-order mark, if it had one
    bool bom = false;
    std::vector<Line> lines;
};

// Takes a file's bytes apart into p.
void Parse(std::string bytes, ProfileText& p);

// Lines [first, end) of a section; header is the index of its header line, or
// kNone for the unnamed section before the first header.
struct Span {
    size_t header = kNone;
    size_t first = 0;
    size_t end = 0;
};

// The first section of that name. The unnamed section always comes first, so
// a later "[]" header never wins over it.
std::optional<Span> FindSection(const std::vector<Line>& lines, std::string_view name);
// The line of the first key of that name in the section, or kNone.
size_t FindKey(const std::vector<Line>& lines, const Span& span, std::string_view key);

}  // namespace qarn::profile
