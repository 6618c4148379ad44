// game_file_rule_test.cpp: which files are game files, and what the others are told.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include <sys/stat.h>

#include "other_user.h"
#include "shared/game_file_rule.h"
#include "shared/records.h"
#include "temp_folder.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr const char* kDenied = "アクセスが拒否されました（Permission denied）";

GameRec Game(int16_t id, const char* magic = "GaV2") {
    GameRec g;
    SetMagic(g.GameHdr, magic);
    g.GameId = id;
    g.Box[2][3] = BoxRec{5, 1, 0};
    return g;
}

std::string FileOf(const std::vector<GameRec>& games) {
    std::string bytes;
    for (const GameRec& g : games) {
        const auto rec = EncodeGame(g);
        bytes.append(rec.begin(), rec.end());
    }
    return bytes;
}

TEST(GameFileRule, OnlyWholeRecordsWithAGameMakeAGameFile) {
    struct Case {
        const char* name;
        std::string bytes;
        GameFileProblem expected;
    };
    const std::string oneGame = FileOf({Game(1)});
    const Case cases[] = {
        {"empty", "", GameFileProblem::Empty},
        {"short text", "hello", GameFileProblem::WrongSize},
        {"one byte short", oneGame.substr(0, kGameRecLen - 1), GameFileProblem::WrongSize},
        {"a game and a half", oneGame + oneGame.substr(0, kGameRecLen / 2), GameFileProblem::WrongSize},
        {"garbage of two records' size", std::string(2 * kGameRecLen, 'x'), GameFileProblem::NoGame},
        {"zeros of one record's size", std::string(kGameRecLen, '\0'), GameFileProblem::NoGame},
        {"the header in other letters", FileOf({Game(1, "gav2")}), GameFileProblem::NoGame},
        {"another record file's header", FileOf({Game(1, "CeV1"), Game(2, "PaV1")}), GameFileProblem::NoGame},
        {"one game", oneGame, GameFileProblem::None},
        {"many games", FileOf({Game(1), Game(2), Game(3), Game(4), Game(5)}), GameFileProblem::None},
        // The number field is not the record's number: the programs go by the record.
        {"a game numbered otherwise", FileOf({Game(-7)}), GameFileProblem::None},
        // Absent games inside a file are the record access's business.
        {"a first record without the header", FileOf({Game(1, "    "), Game(2)}), GameFileProblem::None},
        {"a last record without the header", FileOf({Game(1), Game(2, "GaV1")}), GameFileProblem::None},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("g.QGM", c.bytes);
        EXPECT_EQ(CheckGameFile(dir / "g.QGM").problem, c.expected);
    }
}

// A folder, a pipe or a device is refused without being opened (a pipe
// would wait for a writer), and the user is told why. The test holds both
// ends of the pipe open ("r+": on Linux an open that never waits), so that
// a check that opened it would not wait but go on and fail.
TEST(GameFileRule, WhatIsNoPlainFileIsNoGameFileAndSaysSo) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "folder.QGM");
    ASSERT_EQ(::mkfifo((dir / "pipe.QGM").c_str(), 0600), 0);
    std::FILE* const pipesEnds = std::fopen((dir / "pipe.QGM").c_str(), "r+b");
    ASSERT_NE(pipesEnds, nullptr);
    for (const std::filesystem::path& file : {dir / "folder.QGM", dir / "pipe.QGM", std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(CheckGameFile(file).problem, GameFileProblem::NotAFile);
        EXPECT_EQ(GameFileProblemText(CheckGameFile(file), file.string()),
                  file.string() + "\r\nこれはゲームファイルではありません。\r\n（通常のファイルではありません）");
    }
    std::fclose(pipesEnds);
}

// Only a file that is not there is missing: nothing at the path, or a file
// where a folder of the path should be. Behind a folder the user may not
// enter the file may well be there: it cannot be read, and the user is told
// why.
TEST(GameFileRule, OnlyAFileThatIsNotThereIsMissing) {
    TempFolder dir;
    dir.Write("plain.txt", "x");
    fs::create_directory(dir / "locked");
    dir.Write("locked/g.QGM", FileOf({Game(1)}));
    fs::permissions(dir / "locked", fs::perms::none);
    const struct {
        const char* what;
        fs::path file;
        std::string says;  // after the name's line
    } cases[] = {
        {"nothing there", dir / "gone.QGM", "このファイルが見つかりません。"},
        {"a file for a folder", dir / "plain.txt" / "g.QGM", "このファイルが見つかりません。"},
        {"behind a folder the user may not enter", dir / "locked" / "g.QGM",
         std::string("このファイルを読み込めません。\r\n") + kDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto text = test::AsOtherUser([&] { return GameFileProblemText(CheckGameFile(c.file), c.file.string()); });
        EXPECT_EQ(text, c.file.string() + "\r\n" + c.says);
    }
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

// A file the system lists as a plain one, empty, that no user may read,
// root included (on Linux a write-only kernel setting): even an empty file is
// opened before it passes, so it is told as unreadable.
TEST(GameFileRule, AFileNoOneMayReadIsUnreadable) {
    const std::filesystem::path writeOnly = "/proc/sys/vm/drop_caches";
    if (!std::filesystem::is_regular_file(writeOnly) || std::ifstream(writeOnly).good())
        GTEST_SKIP() << "no file here that no one may read";
    EXPECT_EQ(CheckGameFile(writeOnly).problem, GameFileProblem::Unreadable);
    EXPECT_EQ(GameFileProblemText(CheckGameFile(writeOnly), writeOnly.string()),
              writeOnly.string() + "\r\nこのファイルを読み込めません。\r\n" + kDenied);
}

}  // namespace
}  // namespace qarn
