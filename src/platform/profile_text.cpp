// profile_text.cpp: splitting a profile file into lines and classifying each once.
#include "platform/profile_text.h"

namespace qarn::profile {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The files are UTF-8, where every byte of a multibyte character is 0x80 or
// above, so folding ASCII letters alone never touches part of such a character.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

namespace {

void Classify(Line& line) {
    std::string_view t = TrimLeft(line.text);
    if (TrimRight(t).empty()) {
        line.kind = LineKind::Blank;
    } else if (t.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (size_t close = t.rfind(']'); t.front() == '[' && close != std::string_view::npos) {
        line.kind = LineKind::Header;
        line.name = Trim(t.substr(1, close - 1));
    } else if (size_t eq = t.find('='); eq != std::string_view::npos) {
        line.kind = LineKind::Key;
        line.name = TrimRight(t.substr(0, eq));
        line.raw = Trim(t.substr(eq + 1));
        line.value = Unquote(line.raw);
    }
}

// Where the line at the start of rest ends: after its first run of CRs and the
// LF that follows them, if one does. So LF, CR LF and a lone CR (as old Mac
// editors end lines) each end a line, and a last line may have no end.
size_t LineEnd(std::string_view rest, size_t& textEnd) {
    // A plain scan: find_first_of looks each byte up in the set of two with
    // a call of its own, and every write scans the whole file.
    const char* const bytes = rest.data();
    const size_t size = rest.size();
    textEnd = 0;
    while (textEnd < size && bytes[textEnd] != '\r' && bytes[textEnd] != '\n') ++textEnd;
    if (textEnd == size) return textEnd;
    size_t next = textEnd;
    while (next < rest.size() && rest[next] == '\r') ++next;
    if (next < rest.size() && rest[next] == '\n') ++next;
    return next;
}

size_t CountLines(std::string_view rest) {
    size_t count = 0;
    for (size_t textEnd = 0; !rest.empty(); ++count) rest.remove_prefix(LineEnd(rest, textEnd));
    return count;
}

void SplitLines(ProfileText& p) {
    // Every write takes the whole file apart, so a file of thousands of lines
    // would otherwise grow the list step by step, copying it and touching
    // fresh memory each time; counting the lines first costs one more plain
    // pass over the bytes, far less.
    p.lines.reserve(CountLines(p.bytes));
    std::string_view rest = p.bytes;
    while (!rest.empty()) {
        size_t textEnd = 0;
        const size_t next = LineEnd(rest, textEnd);
        Line& line = p.lines.emplace_back();
        line.text = rest.substr(0, textEnd);
        line.end = rest.substr(textEnd, next - textEnd);
        Classify(line);
        rest.remove_prefix(next);
    }
}

size_t NextHeader(const std::vector<Line>& lines, size_t from) {
    while (from < lines.size() && lines[from].kind != LineKind::Header) ++from;
    return from;
}

}  // namespace

// Takes the file's bytes apart; a byte-order mark that an editor put in front
// would otherwise spoil the first header, so it is set aside and written back.
void Parse(std::string bytes, ProfileText& p) {
    p.bytes = std::move(bytes);
    p.bom = std::string_view(p.bytes).starts_with(kUtf8Bom);
    if (p.bom) p.bytes.erase(0, kUtf8Bom.size());
    p.lines.clear();
    SplitLines(p);
}

std::optional<Span> FindSection(const std::vector<Line>& lines, std::string_view name) {
    if (name.empty()) return Span{kNone, 0, NextHeader(lines, 0)};
    for (size_t i = NextHeader(lines, 0); i < lines.size(); i = NextHeader(lines, i + 1))
        if (SameName(lines[i].name, name)) return Span{i, i + 1, NextHeader(lines, i + 1)};
    return std::nullopt;
}

size_t FindKey(const std::vector<Line>& lines, const Span& span, std::string_view key) {
    for (size_t i = span.first; i < span.end; ++i)
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, key)) return i;
    return kNone;
}

}  // namespace qarn::profile
