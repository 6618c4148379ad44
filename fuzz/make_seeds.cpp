// make_seeds.cpp: the fuzz targets' seed inputs, made from the data files the build has just written.
//
// Usage: make_seeds PROGRAM_FOLDER SEED_FOLDER. Each target gets a folder of
// its own under SEED_FOLDER, laid out as that target reads its input, so the
// fuzzer starts from files the programs really read.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "shared/records.h"

namespace {

namespace fs = std::filesystem;

// The games taken into a seed: enough for moving between games, small enough
// to keep every run of a target quick.
constexpr size_t kSeedGames = 2;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

fs::path FreshFolder(const fs::path& seeds, const char* target) {
    const fs::path folder = seeds / target;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The whole records of a catalogue that its 16-bit length field can give.
std::string Catalogue(const std::string& bytes, size_t recLen) {
    const size_t fits = std::min<size_t>(bytes.size(), UINT16_MAX);
    return bytes.substr(0, fits - fits % recLen);
}

std::string LittleEndian16(size_t n) {
    return {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
}

// fuzz_profile reads each name as text ended by a backslash and one more byte.
std::string ProfileText(const std::string& text) { return text + "\\;"; }

// The bytes fuzz_profile takes from the end of its input: which of the
// file's names, whether to take one, and the buffer size (high byte last).
std::string ProfileTail(uint8_t pick, bool nameFromFile, uint8_t bufSize) {
    return {static_cast<char>(pick), static_cast<char>(nameFromFile), static_cast<char>(bufSize), '\0'};
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds PROGRAM_FOLDER SEED_FOLDER\n");
        return 2;
    }
    const fs::path program = argv[1], seeds = argv[2];
    const std::string config = Read(program / "QARN.CFG");
    const std::string cells = Catalogue(Read(program / "CELL.DAT"), qarn::kCellRecLen);
    const std::string paths = Catalogue(Read(program / "PATH.DAT"), qarn::kPathRecLen);
    const std::string games = Read(program / "GAME.DAT").substr(0, kSeedGames * qarn::kGameRecLen);

    Write(FreshFolder(seeds, "fuzz_config") / "QARN.CFG", config);

    // The configuration is a profile file too. Input: section, key and value
    // to write, the file, the tail: a short read of the named key, and a
    // whole read of one of the file's own keys.
    const fs::path profile = FreshFolder(seeds, "fuzz_profile");
    const std::string named = ProfileText("Config") + ProfileText("Config00") + ProfileText("9,9");
    Write(profile / "named-key", named + config + ProfileTail(0, false, 1));
    Write(profile / "file-key", named + config + ProfileTail(3, true, 200));

    // Input: a mode byte, the two catalogues' lengths, the catalogues, the games.
    const fs::path records = FreshFolder(seeds, "fuzz_records");
    const std::string lengths = LittleEndian16(cells.size()) + LittleEndian16(paths.size());
    for (int mode = 0; mode < 8; ++mode)
        Write(records / ("mode-" + std::to_string(mode)),
              static_cast<char>(mode) + lengths + cells + paths + games);

    // Input: a byte of moves, one bit each, then the file opened: each move on its own.
    const fs::path editor = FreshFolder(seeds, "fuzz_editor_open");
    Write(editor / "none", '\0' + games);
    for (int bit = 0; bit < 8; ++bit)
        Write(editor / ("move-" + std::to_string(bit)), static_cast<char>(1 << bit) + games);
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "make_seeds: %s\n", e.what());
    return 1;
}
