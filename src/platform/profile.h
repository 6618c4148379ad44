// profile.h: Windows-style profile files ("[Section]" and "key=value" lines).
//
// Settings, scores and the configuration are profile files that users edit by
// hand, so reading and writing behave as the Windows functions do: names
// compare without regard to ASCII case, blanks are trimmed, one matching pair
// of quotes around a value is removed, and a write touches only its own line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace qarn {

namespace profile {
struct ProfileText;
}

// A buffer size that cuts no value.
constexpr size_t kWholeValue = SIZE_MAX;

// Reads a value into out, cut to at most bufSize - 1 bytes, and returns its
// length. An absent key (or file, or section) gives def with its trailing
// blanks removed, cut the same way. bufSize 0 gives "" and 0.
size_t GetPrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view def, std::string& out, size_t bufSize,
                               const std::filesystem::path& file);

// Reads an integer: optional sign and the leading decimal digits of the value
// (blanks inside its quotes skipped), wrapping at 32 bits; an absent key or
// empty value gives def.
int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t def,
                             const std::filesystem::path& file);

// One reading of a profile file: every value read through it comes from the
// same save of the file, whatever other programs write meanwhile, and the
// reading never waits for them: each save renames a whole file into place,
// so the one read of it sees one save. A missing file, or one that cannot be
// read, gives every default.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::filesystem::path& file);
    ~ProfileSnapshot();
    ProfileSnapshot(const ProfileSnapshot&) = delete;
    ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

    // As GetPrivateProfileString and GetPrivateProfileInt, from this reading.
    size_t GetString(std::string_view section, std::string_view key, std::string_view def,
                     std::string& out, size_t bufSize) const;
    int32_t GetInt(std::string_view section, std::string_view key, int32_t def) const;

    // True when the file is there but could not be read (a folder, a file
    // without read permission): its reads give every default, as for a
    // missing file, yet it holds something that a write must not take for
    // nothing.
    bool Unreadable() const { return unreadable_; }

private:
    std::shared_ptr<const profile::ProfileText> text_;  // null when missing or unreadable
    bool unreadable_ = false;
};

// Writes key=value into the section, replacing the key's line in place or
// adding it at the end of its section, creating section and file when absent.
// Every other line is kept; lines end in CR LF. A key that already holds the
// value leaves the file untouched. The file is replaced by writing beside it
// and renaming, so a failed write never loses it.
// Returns false when the file could not be written (a read-only file too,
// as on Windows).
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& file);

// The text as a value that a write takes: each character that a write
// refuses in a value (a line break, NUL) becomes a blank, the rest stays.
std::string WritableValue(std::string_view text);

// A key and the value to write to it.
struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};

// Writes several keys of one section as WritePrivateProfileString writes each,
// in their order, but in one replacement of the file: the file then holds
// either none of the new values or all of them, even when the program is
// killed in between. An entry that cannot be written keeps its key's old
// value while the others are written; false then, as when the file could
// not be written at all. why, when given, then says why: the system's
// reason, FolderBusyError, or invalid_argument for an entry that cannot be
// written.
bool WritePrivateProfileKeys(std::string_view section, std::span<const ProfileEntry> entries,
                             const std::filesystem::path& file, std::error_code* why = nullptr);

}  // namespace qarn
