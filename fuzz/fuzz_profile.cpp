// fuzz_profile.cpp: libFuzzer target for reading and writing profile files.
//
// The input gives a section, key, value and buffer size, then the file's
// bytes. Every read of names the caller picked and of names found in the file
// must stay in bounds; a write must succeed exactly when its texts can be
// written, read back as written, and leave every other key's value alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAbsent = "\x01" "absent";

struct Name {
    std::string section, key;
};

// Every write is flushed to disk, which sets the pace of the run unless the
// temporary folder is on tmpfs (scripts/fuzz.sh points TMPDIR there).
const fs::path& ProfileFile() {
    static const qarn::fuzz::TempFolder folder("profile");
    static const fs::path file = folder.Path() / "fuzz.INI";
    return file;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(std::string s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return s.substr(i);
}

std::string Fold(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool SameName(const Name& a, const Name& b) {
    return Fold(Trim(a.section)) == Fold(Trim(b.section)) &&
           Fold(Trim(a.key)) == Fold(Trim(b.key));
}

// What a read gives back for a written value: trimmed, one matching pair of
// quotes removed.
std::string AsRead(const std::string& value) {
    std::string v = Trim(value);
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
        v = v.substr(1, v.size() - 2);
    return v;
}

bool CanWrite(const Name& n, const std::string& value) {
    auto breaks = [](const std::string& s) {
        return s.find_first_of(std::string("\r\n\0", 3)) != s.npos;
    };
    if (breaks(n.section) || breaks(n.key) || breaks(value)) return false;
    std::string key = Trim(n.key);
    return !key.empty() && key.find('=') == key.npos && key[0] != ';' && key[0] != '[' &&
           key.rfind("\xEF\xBB\xBF", 0) != 0;
}

// Section and key names as the file holds them, so reads and writes hit real keys.
std::vector<Name> NamesInFile(const std::string& bytes) {
    std::vector<Name> names;
    std::string section;
    std::istringstream lines(bytes);
    for (std::string line; names.size() < 16 && std::getline(lines, line);) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trim(line);
        size_t close = line.rfind(']');
        if (!line.empty() && line[0] == '[' && close != line.npos)
            section = line.substr(1, close - 1);
        else if (size_t eq = line.find('='); eq != line.npos)
            names.push_back({section, line.substr(0, eq)});
    }
    return names;
}

std::string ReadFull(const Name& n, const fs::path& file) {
    std::string out;
    qarn::GetPrivateProfileString(n.section, n.key, kAbsent, out, SIZE_MAX, file);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Name name{in.ConsumeRandomLengthString(24), in.ConsumeRandomLengthString(24)};
    const std::string value = in.ConsumeRandomLengthString(64);
    const size_t bufSize = in.ConsumeIntegralInRange<size_t>(0, 260);
    const bool nameFromFile = in.ConsumeBool();
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    const std::string content = in.ConsumeRemainingBytesAsString();

    const fs::path& file = ProfileFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << content;
    }
    std::vector<Name> probes = NamesInFile(content);
    if (nameFromFile && !probes.empty()) name = probes[pick % probes.size()];
    probes.push_back(name);

    std::vector<std::string> before;
    for (const Name& p : probes) {
        std::string out;
        // The default loses its trailing blanks, so it too cuts to a prefix of the full read.
        const std::string def = std::string(kAbsent) + " \t ";
        size_t n = qarn::GetPrivateProfileString(p.section, p.key, def, out, bufSize, file);
        if (n != out.size() || (bufSize == 0 ? n != 0 : n > bufSize - 1)) std::abort();
        before.push_back(ReadFull(p, file));
        if (before.back().compare(0, n, out) != 0) std::abort();  // the cut is a prefix
        (void)qarn::GetPrivateProfileInt(p.section, p.key, 7, file);
    }

    const bool written = qarn::WritePrivateProfileString(name.section, name.key, value, file);
    if (written != CanWrite(name, value)) std::abort();
    if (!written) {
        if (Bytes(file) != content) std::abort();
        return 0;
    }
    if (ReadFull(name, file) != AsRead(value)) std::abort();
    for (size_t i = 0; i < probes.size(); ++i)
        if (!SameName(probes[i], name) && ReadFull(probes[i], file) != before[i]) std::abort();
    return 0;
}
