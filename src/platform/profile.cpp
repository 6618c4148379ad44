// profile.cpp: reading and writing Windows-style profile files line by line.
//
// A profile file is read whole, split into lines and each line classified
// once; reads look values up in that list, writes rebuild the file from it,
// changing one line (or adding one or two) and copying every other line's
// bytes unchanged.
#include "platform/profile.h"

#include <memory>
#include <optional>

#include "platform/profile_cache.h"
#include "platform/replace_file.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;
using namespace profile;

// The value of a key in a file's text, or nothing when key or section is
// absent.
std::optional<std::string_view> Lookup(const ProfileText& p, std::string_view section,
                                       std::string_view key) {
    std::optional<Span> span = FindSection(p.lines, Trim(section));
    if (!span) return std::nullopt;
    size_t at = FindKey(p.lines, *span, Trim(key));
    if (at == kNone) return std::nullopt;
    return p.lines[at].value;
}

size_t CopyCut(std::string_view text, std::string& out, size_t bufSize) {
    if (bufSize == 0) {
        out.clear();
        return 0;
    }
    out.assign(text.substr(0, bufSize - 1));
    return out.size();
}

// What no name or value may hold: it would end the line or the text.
constexpr std::string_view kLineBreaks("\r\n\0", 3);

// Texts that a write refuses, because the line it wrote would not read back
// as the same key: a line break or NUL anywhere, and a key that is empty,
// holds "=", would read as a comment or a header, or starts with the bytes of
// a byte-order mark (at the top of the file they would be taken for one).
bool Writable(std::string_view section, std::string_view key, std::string_view value) {
    auto breaks = [](std::string_view s) { return s.find_first_of(kLineBreaks) != s.npos; };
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

// Where part (a line's text or end) starts in the file's bytes.
size_t Offset(const ProfileText& p, std::string_view part) {
    return static_cast<size_t>(part.data() - p.bytes.data());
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

    // The bytes before cut are kept, then the new text, then those from
    // resume on: two copies, not one per line, as every write copies the
    // whole file.
    size_t cut = 0;
    size_t resume = 0;
    if (replace != kNone) {
        const Line& line = p.lines[replace];
        cut = Offset(p, line.text);
        resume = Offset(p, line.end) + line.end.size();
        added = KeyLine(line.name, value);  // keeps the key's spelling in the file
    } else if (insertAfter != kNone) {
        const Line& line = p.lines[insertAfter];
        cut = resume = Offset(p, line.end) + line.end.size();
        if (line.end.empty()) added.insert(0, "\r\n");
    }
    const std::string_view bytes = p.bytes;
    std::string out;
    out.reserve(kUtf8Bom.size() + cut + added.size() + (bytes.size() - resume));
    if (p.bom) out += kUtf8Bom;
    out += bytes.substr(0, cut);
    out += added;
    out += bytes.substr(resume);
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

std::string WritableValue(std::string_view text) {
    std::string value(text);
    for (size_t at = value.find_first_of(kLineBreaks); at != value.npos; at = value.find_first_of(kLineBreaks, at))
        value[at] = ' ';
    return value;
}

ProfileSnapshot::ProfileSnapshot(const fs::path& file) {
    std::shared_ptr<const ProfileText> p;
    const LoadResult loaded = LoadProfile(file, Check::Stamp, p);
    if (loaded == LoadResult::Ok) text_ = std::move(p);
    unreadable_ = loaded == LoadResult::Unreadable;
}

ProfileSnapshot::~ProfileSnapshot() = default;

size_t ProfileSnapshot::GetString(std::string_view section, std::string_view key, std::string_view def,
                                  std::string& out, size_t bufSize) const {
    const std::optional<std::string_view> value = text_ ? Lookup(*text_, section, key) : std::nullopt;
    return CopyCut(value ? *value : TrimRight(def), out, bufSize);
}

int32_t ProfileSnapshot::GetInt(std::string_view section, std::string_view key, int32_t def) const {
    const std::optional<std::string_view> value = text_ ? Lookup(*text_, section, key) : std::nullopt;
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

size_t GetPrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view def, std::string& out, size_t bufSize,
                               const fs::path& file) {
    return ProfileSnapshot(file).GetString(section, key, def, out, bufSize);
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             const fs::path& file) {
    return ProfileSnapshot(file).GetInt(section, key, def);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const fs::path& file) {
    const ProfileEntry entry{key, value};
    return WritePrivateProfileKeys(section, std::span(&entry, 1), file);
}

bool WritePrivateProfileKeys(std::string_view section, std::span<const ProfileEntry> entries,
                             const fs::path& file, std::error_code* why) {
    auto fail = [why](std::error_code reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    section = Trim(section);
    // No other writer may write between this read and the write below, or
    // the replacement would drop its change; a file whose folder cannot be
    // locked is not written either.
    const ReplaceLock lock(file);
    if (lock.Error()) return fail(lock.Error());
    // A missing file is written as an empty one would be; one that cannot be
    // read is not written, as that would lose what it holds.
    std::shared_ptr<const ProfileText> p = std::make_shared<const ProfileText>();
    std::error_code unreadable;
    if (LoadProfile(file, Check::Bytes, p, &unreadable) == LoadResult::Unreadable) return fail(unreadable);
    // Each key changes the text the next one sees, so a key given twice ends
    // with its last value, as it would after separate writes. An entry that
    // cannot be written keeps the key's old value; the others are written
    // all the same. A rebuilt text is taken apart only when another key
    // follows it, so a write of one key parses the file once, not twice.
    bool allWritable = true;
    bool changed = false;
    std::optional<std::string> rebuilt;
    for (const ProfileEntry& e : entries) {
        const std::string_view key = Trim(e.key);
        if (!Writable(section, key, e.value)) {
            allWritable = false;
            continue;
        }
        if (rebuilt) {
            auto next = std::make_shared<ProfileText>();
            Parse(std::move(*rebuilt), *next);
            p = std::move(next);
            rebuilt.reset();
        }
        if (Unchanged(*p, section, key, e.value)) continue;
        rebuilt = Rebuild(*p, section, key, e.value);
        changed = true;
    }
    const std::error_code refused = std::make_error_code(std::errc::invalid_argument);
    if (!changed) return allWritable || fail(refused);
    std::error_code notWritten;
    const bool written = ReplaceFile(
        file, rebuilt ? std::move(*rebuilt) : (p->bom ? std::string(kUtf8Bom) : std::string()) + p->bytes,
        &notWritten);
    ForgetProfile(file);
    if (!written) return fail(notWritten ? notWritten : std::make_error_code(std::errc::io_error));
    return allWritable || fail(refused);
}

}  // namespace qarn
