// game_file_rule.cpp: the test of a game file and its messages.
#include "shared/game_file_rule.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>

#include "platform/open_file.h"
#include "shared/records.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

// Looks through the records' headers for one with the game's: at most as
// many as the record access can reach, since only those can be played.
GameFileProblem FindAGame(std::FILE* f, uintmax_t records) {
    const uintmax_t reachable = std::min<uintmax_t>(records, INT16_MAX);
    std::array<char, 4> hdr{};
    for (uintmax_t n = 0; n < reachable; ++n) {
        if (std::fseek(f, static_cast<long>(n * kGameRecLen), SEEK_SET) != 0 ||
            std::fread(hdr.data(), 1, hdr.size(), f) != hdr.size())
            return GameFileProblem::Unreadable;
        if (HasMagic(hdr, kGameMagic)) return GameFileProblem::None;
    }
    return GameFileProblem::NoGame;
}

}  // namespace

GameFileProblem CheckGameFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st)) return GameFileProblem::Missing;
    if (!fs::is_regular_file(st)) return GameFileProblem::NotAFile;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return GameFileProblem::Unreadable;
    if (size % kGameRecLen != 0) return GameFileProblem::WrongSize;
    std::FILE* f = OpenFile(file, "rb");
    if (f == nullptr) return GameFileProblem::Unreadable;
    // Even an empty file is opened first: one that cannot be read says so.
    const GameFileProblem found = size == 0 ? GameFileProblem::Empty : FindAGame(f, size / kGameRecLen);
    std::fclose(f);
    return found;
}

std::string GameFileProblemText(GameFileProblem problem, const std::string& name) {
    const std::string notGameFile = name + "\r\nこれはゲームファイルではありません。";
    switch (problem) {
    case GameFileProblem::None:
        return {};
    case GameFileProblem::Missing:
        return name + "\r\nこのファイルが見つかりません。";
    case GameFileProblem::NotAFile:
        return notGameFile + "\r\n（通常のファイルではありません）";
    case GameFileProblem::Unreadable:
        return name + "\r\nこのファイルを読み込めません。";
    case GameFileProblem::WrongSize:
        return notGameFile + "\r\n（ファイルの大きさが " + std::to_string(kGameRecLen) +
               " バイトの倍数ではありません）";
    case GameFileProblem::Empty:
        return notGameFile + "\r\n（ファイルが空です）";
    case GameFileProblem::NoGame:
        return notGameFile + "\r\n（ゲームの記録がひとつもありません）";
    }
    return {};
}

}  // namespace qarn
