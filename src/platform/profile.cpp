// profile.cpp: reading and writing Windows-style profile files line by line.
//
// A profile file is read whole, split into lines and each line classified
// once; reads look values up in that list, writes rebuild the file from it,
// changing one line (or adding one or two) and copying every other line's
// bytes unchanged.
#include "platform/profile.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/replace_file.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr size_t kNone = static_cast<size_t>(-1);

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

// The files are UTF-8, where every byte of a multibyte character is 0x80 or
// above, so folding ASCII letters alone never touches part of such a character.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        return v.substr(1, v.size() - 2);
    return v;
}

enum class LineKind { Blank, Comment, Header, Key, Other };

struct Line {
    std::string_view text;  // the line without its end
    std::string_view end;   // CRs and an LF, CRs alone, or empty on an unended last line
    LineKind kind = LineKind::Other;
    std::string_view name;   // section of a header, key of a key line (trimmed)
    std::string_view raw;    // value of a key line, trimmed, quotes kept
    std::string_view value;  // the same without its quotes
};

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

enum class LoadResult { Ok, Missing, Unreadable };

struct ProfileText {
    std::string bytes;  // the file after a UTF-8 byte-order mark, if it had one
    bool bom = false;
    std::vector<Line> lines;
};

// Where the line at the start of rest ends: after its first run of CRs and the
// LF that follows them, if one does. So LF, CR LF and a lone CR (as old Mac
// editors end lines) each end a line, and a last line may have no end.
size_t LineEnd(std::string_view rest, size_t& textEnd) {
    textEnd = rest.find_first_of("\r\n");
    if (textEnd == std::string_view::npos) return textEnd = rest.size();
    size_t next = textEnd;
    while (next < rest.size() && rest[next] == '\r') ++next;
    if (next < rest.size() && rest[next] == '\n') ++next;
    return next;
}

void SplitLines(ProfileText& p) {
    std::string_view rest = p.bytes;
    while (!rest.empty()) {
        size_t textEnd = 0;
        const size_t next = LineEnd(rest, textEnd);
        Line line;
        line.text = rest.substr(0, textEnd);
        line.end = rest.substr(textEnd, next - textEnd);
        Classify(line);
        p.lines.push_back(line);
        rest.remove_prefix(next);
    }
}

LoadResult Load(const fs::path& file, ProfileText& p) {
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) return LoadResult::Missing;
    if (ec || !fs::is_regular_file(st)) return LoadResult::Unreadable;
    std::ifstream in(file, std::ios::binary);
    if (!in) return LoadResult::Unreadable;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) return LoadResult::Unreadable;
    p.bytes = std::move(all).str();
    // A byte-order mark that an editor put in front would otherwise spoil the
    // first header; it is kept when the file is written back.
    if (std::string_view(p.bytes).starts_with(kUtf8Bom)) {
        p.bom = true;
        p.bytes.erase(0, kUtf8Bom.size());
    }
    SplitLines(p);
    return LoadResult::Ok;
}

// Lines [first, end) of a section; header is the index of its header line, or
// kNone for the unnamed section before the first header.
struct Span {
    size_t header = kNone;
    size_t first = 0;
    size_t end = 0;
};

size_t NextHeader(const std::vector<Line>& lines, size_t from) {
    while (from < lines.size() && lines[from].kind != LineKind::Header) ++from;
    return from;
}

// The first section of that name. The unnamed section always comes first, so
// a later "[]" header never wins over it.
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

// The value of a key as a read sees it, or nothing when key, section or file
// is absent.
std::optional<std::string> Lookup(std::string_view section, std::string_view key,
                                  const fs::path& file) {
    ProfileText p;
    if (Load(file, p) != LoadResult::Ok) return std::nullopt;
    std::optional<Span> span = FindSection(p.lines, Trim(section));
    if (!span) return std::nullopt;
    size_t at = FindKey(p.lines, *span, Trim(key));
    if (at == kNone) return std::nullopt;
    return std::string(p.lines[at].value);
}

size_t CopyCut(std::string_view text, std::string& out, size_t bufSize) {
    if (bufSize == 0) {
        out.clear();
        return 0;
    }
    out.assign(text.substr(0, bufSize - 1));
    return out.size();
}

// Texts that a write refuses, because the line it wrote would not read back
// as the same key: a line break or NUL anywhere, and a key that is empty,
// holds "=", would read as a comment or a header, or starts with the bytes of
// a byte-order mark (at the top of the file they would be taken for one).
bool Writable(std::string_view section, std::string_view key, std::string_view value) {
    auto breaks = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
    };
    if (breaks(section) || breaks(key) || breaks(value)) return false;
    return !key.empty() && key.find('=') == key.npos && key.front() != ';' &&
           key.front() != '[' && !key.starts_with(kUtf8Bom);
}

std::string KeyLine(std::string_view key, std::string_view value) {
    std::string s(key);
    s += '=';
    s += value;
    s += "\r\n";
    return s;
}

std::string HeaderLine(std::string_view section) {
    return "[" + std::string(section) + "]\r\n";
}

// The new file: the old lines, with the key's line replaced or a line (and a
// header) added. An unended last line that gets a line after it gets a CR LF.
std::string Rebuild(const ProfileText& p, std::string_view section, std::string_view key,
                    std::string_view value) {
    std::optional<Span> span = FindSection(p.lines, section);
    size_t replace = span ? FindKey(p.lines, *span, key) : kNone;
    size_t insertAfter = kNone;  // kNone: before line 0 (unnamed section) or at the end
    std::string added;
    if (span && replace == kNone) {
        // After the last non-blank line of the section, so blank lines that
        // part it from the next header stay between them.
        insertAfter = span->header;
        for (size_t i = span->first; i < span->end; ++i)
            if (p.lines[i].kind != LineKind::Blank) insertAfter = i;
        added = KeyLine(key, value);
    } else if (!span) {
        insertAfter = p.lines.empty() ? kNone : p.lines.size() - 1;
        added = HeaderLine(section) + KeyLine(key, value);
    }

    std::string out = p.bom ? std::string(kUtf8Bom) : std::string();
    if (span && replace == kNone && insertAfter == kNone) out += added;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        const Line& line = p.lines[i];
        if (i == replace) {
            out += KeyLine(line.name, value);  // keeps the key's spelling in the file
            continue;
        }
        out += line.text;
        out += line.end;
        if (i == insertAfter) {
            if (line.end.empty()) out += "\r\n";
            out += added;
        }
    }
    if (!span && p.lines.empty()) out += added;
    return out;
}

// True when the key already holds exactly this value (its blanks around it
// aside, quotes counted), as the Windows function checks before it writes: the
// file is then left as it is, bytes and modification time.
bool Unchanged(const ProfileText& p, std::string_view section, std::string_view key,
               std::string_view value) {
    std::optional<Span> span = FindSection(p.lines, section);
    size_t at = span ? FindKey(p.lines, *span, key) : kNone;
    return at != kNone && p.lines[at].raw == value;
}

}  // namespace

size_t GetPrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view def, std::string& out, size_t bufSize,
                               const fs::path& file) {
    std::optional<std::string> value = Lookup(section, key, file);
    return CopyCut(value ? std::string_view(*value) : TrimRight(def), out, bufSize);
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             const fs::path& file) {
    std::optional<std::string> value = Lookup(section, key, file);
    if (!value || value->empty()) return def;
    // Blanks inside quotes are skipped as well: " 5 " reads as 5.
    std::string_view v = Trim(*value);
    // Negative values are read as negative: the Windows documentation says a
    // negative value reads as 0, but the function itself returns it, and the
    // settings rely on it (-1 stands for true).
    bool negative = v.front() == '-';
    if (negative || v.front() == '+') v.remove_prefix(1);
    // Unsigned arithmetic wraps at 32 bits, as the Windows function does.
    uint32_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') break;
        n = n * 10u + static_cast<uint32_t>(c - '0');
    }
    if (negative) n = 0u - n;
    return static_cast<int32_t>(n);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const fs::path& file) {
    section = Trim(section);
    key = Trim(key);
    if (!Writable(section, key, value)) return false;
    ProfileText p;
    switch (Load(file, p)) {
    case LoadResult::Unreadable:
        return false;  // writing would lose what we could not read
    case LoadResult::Missing:
        return ReplaceFile(file, (section.empty() ? std::string() : HeaderLine(section)) +
                                     KeyLine(key, value));
    case LoadResult::Ok:
        break;
    }
    if (Unchanged(p, section, key, value)) return true;
    return ReplaceFile(file, Rebuild(p, section, key, value));
}

}  // namespace qarn
