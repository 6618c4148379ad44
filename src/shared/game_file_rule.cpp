// game_file_rule.cpp: the test of a game file and its messages.
#include "shared/game_file_rule.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <sys/stat.h>

#include "platform/absent_path.h"
#include "platform/open_file.h"
#include "platform/system_error.h"
#include "platform/system_reason.h"
#include "shared/records.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

GameFileCheck Found(GameFileProblem problem) { return {problem, {}}; }
GameFileCheck Unreadable(const std::error_code& why) { return {GameFileProblem::Unreadable, why}; }

// Looks through the records' headers for one with the game's: at most as
// many as the record access can reach, since only those can be played.
GameFileCheck FindAGame(std::FILE* f, uintmax_t records) {
    const uintmax_t reachable = std::min<uintmax_t>(records, INT16_MAX);
    std::array<char, 4> hdr{};
    for (uintmax_t n = 0; n < reachable; ++n) {
        errno = 0;  // a read cut short without a system error sets none
        if (std::fseek(f, static_cast<long>(n * kGameRecLen), SEEK_SET) != 0 ||
            std::fread(hdr.data(), 1, hdr.size(), f) != hdr.size())
            return Unreadable(LastError());
        if (HasMagic(hdr, kGameMagic)) return Found(GameFileProblem::None);
    }
    return Found(GameFileProblem::NoGame);
}

}  // namespace

GameFileCheck CheckGameFile(const fs::path& file) {
    // Even an empty file is opened first: one that cannot be read says so.
    std::error_code why;
    std::FILE* f = OpenForReading(file, &why);
    // A folder on the way that the user may not enter hides whether the file
    // is there: that is no missing file, but one that cannot be read.
    if (f == nullptr && SaysAbsent(why)) return Found(GameFileProblem::Missing);
    if (f == nullptr && (why == NotARegularFileError() || why == std::errc::is_a_directory))
        return Found(GameFileProblem::NotAFile);
    if (f == nullptr) return Unreadable(why);
    struct stat st {};
    const GameFileCheck found = ::fstat(fileno(f), &st) != 0           ? Unreadable(LastError())
                                : st.st_size % kGameRecLen != 0        ? Found(GameFileProblem::WrongSize)
                                : st.st_size == 0                      ? Found(GameFileProblem::Empty)
                                                                       : FindAGame(f, st.st_size / kGameRecLen);
    std::fclose(f);
    return found;
}

std::string GameFileProblemText(const GameFileCheck& found, const std::string& name) {
    const std::string notGameFile = name + "\r\nこれはゲームファイルではありません。";
    switch (found.problem) {
    case GameFileProblem::None:
        return {};
    case GameFileProblem::Missing:
        return name + "\r\nこのファイルが見つかりません。";
    case GameFileProblem::NotAFile:
        return notGameFile + "\r\n（通常のファイルではありません）";
    case GameFileProblem::Unreadable:
        return name + "\r\nこのファイルを読み込めません。\r\n" + SystemReasonText(found.why);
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
