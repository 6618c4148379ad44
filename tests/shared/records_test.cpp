// records_test.cpp: record layouts, counts, the absent-record rule and the fatal file errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <random>

#include "../fakes/fake_host.h"
#include "in_child.h"
#include "other_user.h"
#include "shared/program_files.h"
#include "shared/records.h"
#include "temp_folder.h"

namespace qarn {
namespace {

using test::FakeHost;
using test::ProcessExited;
using test::TempFolder;

std::vector<uint8_t> Bytes(const auto& array) { return {array.begin(), array.end()}; }

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

CellRec MakeCell(const char* magic, int16_t id) {
    CellRec c;
    SetMagic(c.CellHdr, magic);
    c.CellId = id;
    c.Cellattr = AttrFixed | AttrGoal;
    c.PathType[2][1] = static_cast<int16_t>(100 + id);
    return c;
}

GameRec MakeGame(int16_t id) {
    GameRec g;
    SetMagic(g.GameHdr, "GaV2");
    g.GameId = id;
    g.Box[3][4] = BoxRec{static_cast<int16_t>(id), 2, BombBits};
    return g;
}

class RecordsTest : public ::testing::Test {
protected:
    TempFolder dir;
    FakeHost host;
    RecordFiles files{host, dir.path, "Qarn"};
};

TEST(RecordLayout, FieldsSitAtTheirOffsetsLittleEndian) {
    CellRec cell;
    SetMagic(cell.CellHdr, "CeV1");
    cell.CellId = 0x0102;
    cell.PathType[1][2] = -2;
    const auto c = EncodeCell(cell);
    EXPECT_EQ(std::string(c.begin(), c.begin() + 4), "CeV1");
    EXPECT_EQ(c[4], 0x02);
    EXPECT_EQ(c[5], 0x01);
    EXPECT_EQ(c[26], 0xFE);  // PathType(1, 2): 8 + 2 * (1 + 4 * 2)
    EXPECT_EQ(c[27], 0xFF);

    PathRec path;
    path.PathDir = -1;
    path.PathAux[9] = 0xAA;
    path.Dot[119] = DotRec{80, 40, 15, 7};
    const auto p = EncodePath(path);
    EXPECT_EQ(p[6], 0xFF);
    EXPECT_EQ(p[7], 0xFF);
    EXPECT_EQ(p[21], 0xAA);
    EXPECT_THAT(std::vector<uint8_t>(p.begin() + 498, p.end()), ::testing::ElementsAre(80, 40, 15, 7));

    GameRec game;
    game.Box[17][12] = BoxRec{0x1234, 3, static_cast<int32_t>(0x80402010)};
    game.Box[1][0] = BoxRec{9, 0, 0};
    const auto g = EncodeGame(game);
    EXPECT_THAT(std::vector<uint8_t>(g.begin() + 1870, g.begin() + 1878),
                ::testing::ElementsAre(0x34, 0x12, 3, 0, 0x10, 0x20, 0x40, 0x80));
    EXPECT_EQ(g[14], 9);  // Box(1, 0): the columns of row 0 come first
    EXPECT_EQ(std::string(g.begin() + 1878, g.end()), std::string(40, ' '));
}

TEST(RecordLayout, TitleIsShiftJisInTheFileAndUtf8InMemory) {
    GameRec game;
    game.GameTitle = "面A";
    const auto bytes = EncodeGame(game);
    // 面 is 0x96 0xCA in Shift-JIS; the rest of the 40 bytes is blank padding.
    std::string expected = "\x96\xCA" "A";
    expected.resize(40, ' ');
    EXPECT_EQ(std::string(bytes.begin() + 1878, bytes.end()), expected);

    GameRec back;
    DecodeGame(bytes.data(), back);
    EXPECT_EQ(back.GameTitle, "面A" + std::string(37, ' '));
}

// Every byte of a cell or path record survives decoding and encoding again,
// whatever it holds: nothing depends on the host's struct layout.
TEST(RecordLayout, ArbitraryCellAndPathBytesRoundTrip) {
    std::mt19937 rng(7);
    std::array<uint8_t, kCellRecLen> cellBytes;
    std::array<uint8_t, kPathRecLen> pathBytes;
    for (auto& b : cellBytes) b = static_cast<uint8_t>(rng());
    for (auto& b : pathBytes) b = static_cast<uint8_t>(rng());
    CellRec cell;
    PathRec path;
    DecodeCell(cellBytes.data(), cell);
    DecodePath(pathBytes.data(), path);
    EXPECT_EQ(EncodeCell(cell), cellBytes);
    EXPECT_EQ(EncodePath(path), pathBytes);
}

// Counts round length / record length to the nearest integer, halves to even.
TEST_F(RecordsTest, CountsRoundHalvesToEven) {
    const struct {
        size_t cellBytes, gameBytes;
        int16_t cells, games;
    } cases[] = {{140, 959, 4, 0}, {100, 2877, 2, 2}, {60, 1918 * 3 + 960, 2, 4}, {0, 0, 0, 0}, {79, 1918, 2, 1},
                 {40 * 40000, 0, INT16_MAX, 0}};  // more than a 16-bit count holds
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellBytes);
        dir.Write("CELL.DAT", std::vector<uint8_t>(c.cellBytes, 0));
        dir.Write("GAME.DAT", std::vector<uint8_t>(c.gameBytes, 0));
        files.OpenCellFile(0);
        files.OpenGameFile(0, "");
        EXPECT_EQ(files.CellRecCount, c.cells);
        EXPECT_EQ(files.GameRecCount, c.games);
        files.CloseCellFile();
        files.CloseGameFile();
    }
}

TEST_F(RecordsTest, ReadPastTheCountIsMissingAndLeavesTheRecordUntouched) {
    dir.Write("CELL.DAT", Concat({Bytes(EncodeCell(MakeCell("CeV1", 1))), Bytes(EncodeCell(MakeCell("CeV1", 2)))}));
    files.OpenCellFile(0);
    CellRec rec = MakeCell("XXXX", 55);
    files.GetCellRec(3, rec);
    EXPECT_EQ(files.CellMissing, -1);
    EXPECT_EQ(rec.CellId, 55);
    EXPECT_TRUE(HasMagic(rec.CellHdr, "XXXX"));

    files.GetCellRec(2, rec);  // a good read clears the flag again
    EXPECT_EQ(files.CellMissing, 0);
    EXPECT_EQ(rec.CellId, 2);
    EXPECT_EQ(rec.PathType[2][1], 102);
}

TEST_F(RecordsTest, OtherMagicIsMissingButItsBytesAreRead) {
    for (const char* magic : {"cev1", "CEV1", "    ", "PaV1"}) {
        SCOPED_TRACE(magic);
        dir.Write("CELL.DAT", Bytes(EncodeCell(MakeCell(magic, 9))));
        files.OpenCellFile(0);
        CellRec rec;
        files.GetCellRec(1, rec);
        EXPECT_EQ(files.CellMissing, -1);
        EXPECT_TRUE(HasMagic(rec.CellHdr, magic));
        EXPECT_EQ(rec.CellId, 9);
        EXPECT_EQ(rec.PathType[2][1], 109);
        files.CloseCellFile();
    }
}

// The rounded count can take in a record the file holds only in part: what
// is there is read, the rest reads as zeros.
TEST_F(RecordsTest, PartlyStoredLastRecordReadsAsZerosPastTheEnd) {
    PathRec full;
    SetMagic(full.PathHdr, "PaV1");
    full.PathLen = 120;
    for (auto& d : full.Dot) d = DotRec{1, 2, 3, 4};
    auto bytes = Bytes(EncodePath(full));
    bytes.resize(kPathRecLen / 2 + 30);  // record 1 is more than half there: count 1
    dir.Write("PATH.DAT", bytes);
    files.OpenPathFile(0);
    ASSERT_EQ(files.PathRecCount, 1);

    PathRec rec = full;
    rec.Dot[119] = DotRec{9, 9, 9, 9};
    files.GetPathRec(1, rec);
    EXPECT_EQ(files.PathMissing, 0);
    EXPECT_EQ(rec.PathLen, 120);
    EXPECT_EQ(rec.Dot[0], (DotRec{1, 2, 3, 4}));
    EXPECT_EQ(rec.Dot[119], DotRec{});
}

TEST_F(RecordsTest, WritingPastTheEndRaisesTheCountOnly) {
    const auto path = (dir / "A.QGM").string();
    dir.Write("A.QGM", std::vector<uint8_t>(3 * kGameRecLen, 0));
    files.OpenGameFile(1, path);
    ASSERT_EQ(files.GameRecCount, 3);
    GameRec seven = MakeGame(7);
    seven.GameTitle = "上り線";
    files.PutGameRec(7, seven);
    EXPECT_EQ(files.GameRecCount, 7);
    files.PutGameRec(2, MakeGame(2));
    EXPECT_EQ(files.GameRecCount, 7);
    EXPECT_EQ(files.GameMissing, 0);

    GameRec back;
    files.GetGameRec(7, back);
    EXPECT_EQ(files.GameMissing, 0);
    EXPECT_EQ(back.GameId, 7);
    EXPECT_EQ(back.Box[3][4], (BoxRec{7, 2, BombBits}));
    EXPECT_EQ(back.GameTitle.substr(0, 9), "上り線");
    files.GetGameRec(5, back);  // the gap reads as zeros: no magic
    EXPECT_EQ(files.GameMissing, -1);
    files.CloseGameFile();
    EXPECT_EQ(std::filesystem::file_size(path), 7u * kGameRecLen);
}

TEST_F(RecordsTest, EmptyNameOpensGameDatOfTheProgramFolder) {
    dir.Write("GAME.DAT", Bytes(EncodeGame(MakeGame(1))));
    files.OpenGameFile(0, "");
    EXPECT_EQ(files.GameRecCount, 1);
    GameRec rec;
    files.GetGameRec(1, rec);
    EXPECT_EQ(rec.GameId, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RecordsTest, OpeningForWritingCreatesAnEmptyFile) {
    const auto path = dir / "NEW.QGM";
    files.OpenGameFile(1, path.string());
    EXPECT_EQ(files.GameRecCount, 0);
    EXPECT_EQ(files.GameMissing, 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// Closes the descriptor under an open record file, so its next close fails.
void CloseDescriptorOf(const std::filesystem::path& file) {
    const auto fds = test::OpenDescriptorsOf(file);
    ASSERT_EQ(fds.size(), 1u) << file;
    ::close(fds[0]);
}

// Each failure shows its own text in a critical OK box captioned with the
// program's name, then ends the process with code 1 at once.
TEST_F(RecordsTest, EveryFileFailureShowsItsTextAndEnds) {
    const auto cell = Bytes(EncodeCell(MakeCell("CeV1", 1)));
    const auto path = Bytes(EncodePath(PathRec{}));
    const auto game = Bytes(EncodeGame(MakeGame(1)));
    const std::string qgm = (dir / "G.QGM").string();
    using Step = std::function<void(RecordFiles&)>;
    const struct {
        const char* text;
        Step step;
    } cases[] = {
        {"セルファイル オープンエラー", [](RecordFiles& f) { f.OpenCellFile(0); }},
        {"パスファイル オープンエラー", [](RecordFiles& f) { f.OpenPathFile(0); }},
        {"ゲームファイル オープンエラー", [](RecordFiles& f) { f.OpenGameFile(0, ""); }},
        {"ゲームファイル オープンエラー",
         [&](RecordFiles& f) { f.OpenGameFile(0, (dir / "NONE.QGM").string()); }},
        {"ゲームファイル オープンエラー",  // a folder named like the file is no file
         [&](RecordFiles& f) {
             std::filesystem::create_directory(dir / "GAME.DAT");
             f.OpenGameFile(0, "");
         }},
        {"セルファイル 読み込みエラー",
         [&](RecordFiles& f) { dir.Write("CELL.DAT", cell); f.OpenCellFile(0); CellRec r; f.GetCellRec(0, r); }},
        {"パスファイル 読み込みエラー",
         [&](RecordFiles& f) { dir.Write("PATH.DAT", path); f.OpenPathFile(0); PathRec r; f.GetPathRec(-1, r); }},
        {"ゲームファイル 読み込みエラー",
         [&](RecordFiles& f) { dir.Write("G.QGM", game); f.OpenGameFile(0, qgm); GameRec r; f.GetGameRec(0, r); }},
        {"セルファイル 書き込みエラー",  // opened for reading only
         [&](RecordFiles& f) { dir.Write("CELL.DAT", cell); f.OpenCellFile(0); f.PutCellRec(1, CellRec{}); }},
        {"パスファイル 書き込みエラー",
         [&](RecordFiles& f) { dir.Write("PATH.DAT", path); f.OpenPathFile(0); f.PutPathRec(2, PathRec{}); }},
        {"ゲームファイル 書き込みエラー",
         [&](RecordFiles& f) { dir.Write("G.QGM", game); f.OpenGameFile(0, qgm); f.PutGameRec(1, GameRec{}); }},
        {"ゲームファイル 書き込みエラー",
         [&](RecordFiles& f) { f.OpenGameFile(1, qgm); f.PutGameRec(0, GameRec{}); }},
        {"セルファイル クローズエラー",
         [&](RecordFiles& f) { dir.Write("CELL.DAT", cell); f.OpenCellFile(0); CloseDescriptorOf(dir / "CELL.DAT"); f.CloseCellFile(); }},
        {"パスファイル クローズエラー",
         [&](RecordFiles& f) { dir.Write("PATH.DAT", path); f.OpenPathFile(0); CloseDescriptorOf(dir / "PATH.DAT"); f.ClosePathFile(); }},
        {"ゲームファイル クローズエラー",
         [&](RecordFiles& f) { f.OpenGameFile(1, qgm); CloseDescriptorOf(qgm); f.CloseGameFile(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FakeHost fake;
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        RecordFiles f(fake, dir.path, "Qarn");
        try {
            c.step(f);
            ADD_FAILURE() << "the program went on";
        } catch (const ProcessExited& e) {
            EXPECT_EQ(e.code, 1);
        }
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.text);
        EXPECT_EQ(fake.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(fake.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(fake.messages[0].caption, "Qarn");
    }
}

// In a program folder that every user may write and that is sticky, a game
// file or a test run's file that another user planted there as a link is
// not read: the program ends as for any game file it cannot open. The
// user's own link there is read as the file it leads to.
TEST_F(RecordsTest, AGameFileLinkAnotherUserPlantedInASharedFolderIsNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links other users own";
    ASSERT_EQ(::chmod(dir.path.c_str(), test::kSharedStickyMode), 0);
    std::filesystem::create_directory(dir / "kept");
    dir.Write("kept/G.QGM", Bytes(EncodeGame(MakeGame(1))));
    const std::string cannotOpen = "exit 1 | Qarn: ゲームファイル オープンエラー (critical)";
    const std::string testRun = (dir / kTestFileName).string();
    const struct {
        const char* link;    // in the program folder
        std::string opened;  // the name the game opens it by
        uid_t linkOwner;
        std::string told;
    } cases[] = {
        {"GAME.DAT", "", test::kNobody, cannotOpen},
        {kTestFileName, testRun, test::kNobody, cannotOpen},
        {"GAME.DAT", "", 0, "games 1"},
        {kTestFileName, testRun, 0, "games 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.linkOwner == 0 ? " of the user's" : " planted"));
        ASSERT_TRUE(test::MakeLinkOf(dir / "kept" / "G.QGM", dir / c.link, c.linkOwner));
        FakeHost fake;
        RecordFiles f(fake, dir.path, "Qarn");
        std::string told;
        try {
            f.OpenGameFile(0, c.opened);
            told = "games " + std::to_string(f.GameRecCount);
        } catch (const ProcessExited& e) {
            told = "exit " + std::to_string(e.code);
        }
        for (const auto& m : fake.messages)
            told += " | " + m.caption + ": " + m.text + (m.icon == MsgIcon::Critical ? " (critical)" : "");
        EXPECT_EQ(told, c.told);
        std::filesystem::remove(dir / c.link);
    }
}

// A game file opened for writing through a link to nowhere is made as
// std::fopen makes it: the link's target where the target's folder is
// there; elsewhere it cannot be opened, as any file. Each case runs in a
// child that is ended if the open spins.
TEST_F(RecordsTest, ALinkToAMissingGameFileMakesItsTargetOrCannotBeOpened) {
    const struct {
        const char* target;
        std::string says;  // the message, or "" for none
    } cases[] = {{"made.QGM", ""}, {"missing/G.QGM", "ゲームファイル オープンエラー"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto link = dir / "link.QGM";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(dir / c.target, link);
        const auto told = test::InBoundedChild([&] {
            FakeHost fake;
            RecordFiles f(fake, dir.path, "Qarn");
            try {
                f.OpenGameFile(1, link.string());
                f.PutGameRec(1, MakeGame(3));
                f.CloseGameFile();
            } catch (const ProcessExited&) {
            }
            std::string texts;
            for (const auto& message : fake.messages) texts += message.text;
            return texts;
        });
        EXPECT_EQ(told, c.says);
        EXPECT_EQ(std::filesystem::exists(dir / c.target), c.says.empty());
    }
    EXPECT_EQ(std::filesystem::file_size(dir / "made.QGM"), kGameRecLen);
}

// A pipe or a device in a game file's place is no game file to write: the
// open fails at once, told as any file that cannot be opened, and the pipe
// stays as it was. Each open runs in a child that is ended if it waits.
TEST_F(RecordsTest, APipeOrDeviceOpenedForWritingCannotBeOpened) {
    ASSERT_EQ(::mkfifo((dir / "pipe.QGM").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", dir / "null.QGM");
    for (const char* name : {"pipe.QGM", "null.QGM"}) {
        SCOPED_TRACE(name);
        const auto told = test::InBoundedChild([&] {
            FakeHost fake;
            RecordFiles f(fake, dir.path, "Qarn");
            try {
                f.OpenGameFile(1, (dir / name).string());
            } catch (const ProcessExited&) {
            }
            std::string texts;
            for (const auto& message : fake.messages) texts += message.text;
            return texts;
        });
        EXPECT_EQ(told, std::string("ゲームファイル オープンエラー"));
    }
    EXPECT_EQ(std::filesystem::symlink_status(dir / "pipe.QGM").type(), std::filesystem::file_type::fifo);
}

// A full disk is reported when the record is written, not later. The disk
// is full here for the child that writes: no file may grow beyond a size
// smaller than one record.
TEST_F(RecordsTest, FullDiskIsAWriteError) {
    const auto told = test::InBoundedChild([&] {
        const rlimit small{kGameRecLen / 2, kGameRecLen / 2};
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no limit");
        files.OpenGameFile(1, (dir / "full.QGM").string());
        try {
            files.PutGameRec(1, MakeGame(1));
        } catch (const ProcessExited&) {
        }
        std::string texts;
        for (const auto& message : host.messages) texts += message.text;
        return texts;
    });
    EXPECT_EQ(told, std::string("ゲームファイル 書き込みエラー"));
}

TEST(RecordHelpers, ExitSideAndCellPictureName) {
    PathRec p;
    const struct {
        int16_t side, dir, exit;
    } exits[] = {{0, 0, 0}, {3, 1, 0}, {1, -1, 0}, {0, -1, 3}, {2, 2, 0}, {3, 3, 2}};
    for (const auto& e : exits) {
        p.PathDir = e.dir;
        EXPECT_EQ(ExitSideOf(e.side, p), e.exit) << e.side << " " << e.dir;
    }
    EXPECT_EQ(CellBmpName(3), "Cell03.bmp");
    EXPECT_EQ(CellBmpName(42), "Cell42.bmp");
    EXPECT_EQ(CellBmpName(123), "Cell123.bmp");
}

}  // namespace
}  // namespace qarn
