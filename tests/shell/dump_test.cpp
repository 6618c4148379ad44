// dump_test.cpp: the variable dump's text, line by line, and its appending
// to "Dump.Log".
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

#include "game/engine/game.h"
#include "game/shell/dump.h"
#include "shared/in_child.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// A fixed stamp makes the title line exact instead of depending on the clock.
constexpr const char* kStamp = "2024/03/05 7:08";

// Section rules in the dump: 60 '*' opens a dump, 60 '/' closes it, 20 '-' separates sections, and
// 10 '-' separates catalogue entries.
std::string Rule(char c, int n) { return std::string(size_t(n), c); }

// Index of the first line equal to line, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    // Only the first match counts, so headers looked up here must appear once in the dump.
    return at == lines.end() ? -1 : int(at - lines.begin());
}

class DumpTest : public ShellFixture {
protected:
    DumpTest() { InitState(); }

    // The text is built from g and the fixture's file names sf, then split at CR LF; the default
    // title matches the one the menu item uses.
    std::vector<std::string> Dump(const std::string& title = "Dump Test") {
        return CrLfLines(DumpText(g, sf, title, kStamp));
    }
};

// The expected lines fix the number format: a space in place of a minus sign and one after the
// value ("CurStage =  5 ", "CurLevel = -1 "). Some fields print -1 as True and 0 as False, and
// PaleColor prints 0x202020 in decimal as 2105376.
TEST_F(DumpTest, TheStateLinesComeInTheirOrderWithTheirNumberFormat) {
    g.cfg.CfgFileName = "/games/QARN.CFG";
    g.opt.SoundDevice = -1;
    g.opt.OptSkill = 2;
    g.opt.OptDebug = -1;
    // The leading spaces are kept in the output, so the line reads "OptGameFile =   mine.qgm".
    g.opt.OptGameFile = "  mine.qgm";
    g.st.CurStage = 5;
    g.st.CurLevel = -1;
    g.panel.IconState = -1;
    g.panel.IconClickFlag = 0;
    g.st.GameMode = ModeRunning;
    g.st.MoveTimer_Enabled = -1;
    g.st.MoveTimer_Interval = 120;
    g.board.HookInCell = -1;
    g.hz.NightMode = 1;
    g.hz.LightLevel = 2;
    g.hz.LightX = 300;
    g.hz.PaleColor = 0x202020;
    g.veh.VehiAgl = 200;
    g.hz.PlaneMode = 2;
    g.hz.CurBombPoint = 12;
    g.hz.RockMode = 1;
    g.hz.RockSts[1] = 3;
    g.hz.CurRock[1].RollY = -4;

    const auto path = [](const std::filesystem::path& p) { return p.string(); };
    const std::vector<std::string> expected = {
        Rule('*', 60),
        "内部ロジックエラー 140 dump at 2024/03/05 7:08",
        Rule('-', 20),
        "IniFileName = " + path(sf.IniFileName),
        "CfgFileName = /games/QARN.CFG",
        "ScoFileName = " + path(sf.ScoFileName),
        "DbgFileName = " + path(sf.DbgFileName),
        "SoundDevice = True",
        "OptSkill =  2  OptDebug = -1 ",
        "OptSound = -1  OptArrow =  1 ",
        "OptSkipSoundError =  0 ",
        "OptSkipPCValidate =  0 ",
        "OptRhtClick =  1  OptDblClick =  3 ",
        "OptScreen =  0 ",
        "OptGameFile =   mine.qgm",
        Rule('-', 20),
        "CurStage =  5  CurLevel = -1 ",
        "PreStage =  0  PreLevel =  0 ",
        "PreScore =  0  PreClear =  0 ",
        "ScoreTotal =  0  ClearCount =  0 ",
        "IconState = -1  IconClickFlag = False",
        Rule('-', 20),
        "GameMode =  2  DemoMode =  0 ",
        "DemoWait =  0  DemoGameId =  0 ",
        "HookInCell = True GoalInCell = False",
        "MoveTimer_Interval =  120 ",
        "MoveTimer_Enabled = True",
        "LowMoveTimer =  0 ",
        "MinMoveTimer =  0 ",
        "MaxMoveTimer =  0 ",
        "TimeOutCount =  0 ",
        Rule('-', 20),
        "NightMode =  1  LightLevel =  2 ",
        "LightX =  300  LightY =  0 ",
        "PaleLevel =  0  PaleColor =  2105376 ",
        Rule('-', 20),
        "BlankX =  0  BlankY =  0 ",
        "VehiX =  0  VehiY =  0 ",
        "CurBoxX = -9  CurBoxY = -9 ",
        "CurEntDir = -1  CurPathId =  0 ",
        "CurRunDot =  0  VehiAgl =  200 ",
        "OpnClsDot =  0 ",
        Rule('-', 20),
        "PlaneMode =  2  FlyMiddle =  0 ",
        "CurFlyX =  0  CurFlyY =  0 ",
        "CurFlyDot =  0 ",
        "PlaneX =  0  PlaneY =  0 ",
        "TakeOffRate =  0 ",
        Rule('-', 20),
        "BombRate =  0  BombGoOn =  0 ",
        "CurBombPoint =  12 ",
        "BombX =  0  BombY =  0 ",
        Rule('-', 20),
        "RockMode =  1 ",
        "RockRate =  0  RockLimit =  0 ",
        "CurRock(0)",
        "  RockSts =  0  RockDir =  0 ",
        "  RockX =  0  RockY =  0 ",
        "  RockPid =  0  RockDot =  0 ",
        "  RollX =  0  RollY =  0 ",
        "CurRock(1)",
        "  RockSts =  3  RockDir =  0 ",
        "  RockX =  0  RockY =  0 ",
        "  RockPid =  0  RockDot =  0 ",
        "  RollX =  0  RollY = -4 ",
    };
    const std::vector<std::string> lines = Dump("内部ロジックエラー 140");
    // The dump goes on past these lines, with the configuration, the board and the catalogue, so
    // the check is "greater", with the closing rule as the last line.
    ASSERT_GT(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    EXPECT_EQ(lines.back(), Rule('/', 60));
}

// GameConfigLine 2 prints rows 00 and 01 only, so row 2 of nines is left out. SpeedParamLine 12
// prints only the table's 10 rows. ScreenSizeLine 0 prints no rows, and the section rule follows
// at once.
TEST_F(DumpTest, ConfigurationRowsAreTwoDigitIndexedAndLimitedToTheirLineCounts) {
    g.cfg.GameConfigLine = 2;
    g.cfg.GamePerStage = 4;
    g.cfg.GameConfig[0] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    g.cfg.GameConfig[2] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};  // beyond the count
    g.cfg.StageParamLine = 1;
    g.cfg.StageParam[0] = {150, 150, 0, 5, 0, 0, 0, 0, 0, 0};
    g.cfg.SpeedParamLine = 12;  // more than the table holds: the table's rows
    g.cfg.CurSpeedIndex = 3;
    g.cfg.DemoParam = {7, 4, 0, 100, 300, 60, 3, 30, 2, 0};
    g.cfg.ScreenSizeLine = 0;

    const std::vector<std::string> lines = Dump();
    const int first = IndexOf(lines, "GameConfigLine =  2  GamePerStage =  4 ");
    ASSERT_GE(first, 0);
    const std::vector<std::string> expected = {
        "GameConfigLine =  2  GamePerStage =  4 ",
        "GameConfig(00) =    1    0    0    0    0    0    0    0    0    0 ",
        "GameConfig(01) =    0    0    0    0    0    0    0    0    0    0 ",
        Rule('-', 20),
        "StageParamLine =  1 ",
        "StageParam(00) =  150  150    0    5    0    0    0    0    0    0 ",
        Rule('-', 20),
        "SkillParam(00) =    0    0    0    0    0    0    0    0    0    0 ",
        "SkillParam(01) =    0    0    0    0    0    0    0    0    0    0 ",
        "SkillParam(02) =    0    0    0    0    0    0    0    0    0    0 ",
        "SkillParam(03) =    0    0    0    0    0    0    0    0    0    0 ",
        Rule('-', 20),
        "SpeedParamLine =  12  CurSpeedIndex =  3 ",
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[first + i], expected[i]) << "line " << i;
    // Offsets from speed: rows 00 to 09 take +0 to +9, the rule +10, DemoParam +11. The screen
    // section and WorkGame follow after that.
    const int speed = first + int(expected.size());
    EXPECT_EQ(lines[speed], "SpeedParam(00) =    0    0    0    0    0    0    0    0    0    0 ");
    EXPECT_EQ(lines[speed + 9].substr(0, 17), "SpeedParam(09) = ");
    EXPECT_EQ(lines[speed + 10], Rule('-', 20));
    EXPECT_EQ(lines[speed + 11], "DemoParam =    7    4    0  100  300   60    3   30    2    0 ");
    EXPECT_EQ(lines[speed + 12], Rule('-', 20));
    EXPECT_EQ(lines[speed + 13], "ScreenSizeLine =  0 ");
    EXPECT_EQ(lines[speed + 14], Rule('-', 20));
    EXPECT_EQ(lines[speed + 15], "WorkGame");
}

// Each field is four wide, right-aligned and followed by a space, so ten fields make 50
// characters. A value wider than four, such as -1000, is written whole and pushes the following
// fields to the right.
TEST_F(DumpTest, ARowPicturesTenRightAlignedFields) {
    struct Case {
        const char* what;
        ParamLine row;
        std::string text;
    };
    const Case cases[] = {
        {"zeros", {}, "   0    0    0    0    0    0    0    0    0    0 "},
        {"minus ones", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         "  -1   -1   -1   -1   -1   -1   -1   -1   -1   -1 "},
        {"widths 1 to 4", {5, 42, 150, 1000, -99, -999, 0, 7, 9999, 12},
         "   5   42  150 1000  -99 -999    0    7 9999   12 "},
        // Five characters do not fit the field: the value is written whole.
        {"too wide", {-1000, 32767, -32768, 0, 0, 0, 0, 0, 0, 1},
         "-1000 32767 -32768    0    0    0    0    0    0    1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatParamRow(c.row), c.text);
    }
    EXPECT_EQ(FormatParamRow({}).size(), 50u);
}

TEST_F(DumpTest, TheBoardListsEveryBoxColumnByColumn) {
    g.board.WorkGame.GameId = 7;
    // Box values are printed in decimal, so BoxAttr 0x1000 shows as 4096.
    g.board.WorkGame.Box[17][12] = {5, 3, 0x1000};
    g.board.WorkGame.Box[1][0] = {-2, 0, -1};
    const std::vector<std::string> lines = Dump();
    const int work = IndexOf(lines, "WorkGame");
    ASSERT_GE(work, 0);
    EXPECT_EQ(lines[work + 1], "  GameHdr =      GameId =  7 ");
    EXPECT_EQ(lines[work + 2], "  GameTitle = " + std::string(40, ' '));
    // The second index runs 0 to 12 inside each value of the first, giving 13 lines per first
    // index. Box(1,0) is at +13, and Box(17,12) at 17 × 13 + 12 = 233. The 234 box lines are
    // followed by the rule.
    EXPECT_EQ(lines[work + 3], "  Box(0,0) = Cell =  0  Rot =  0  BoxAttr =  0 ");
    EXPECT_EQ(lines[work + 3 + 12], "  Box(0,12) = Cell =  0  Rot =  0  BoxAttr =  0 ");
    EXPECT_EQ(lines[work + 3 + 13], "  Box(1,0) = Cell = -2  Rot =  0  BoxAttr = -1 ");
    EXPECT_EQ(lines[work + 3 + 233], "  Box(17,12) = Cell =  5  Rot =  3  BoxAttr =  4096 ");
    EXPECT_EQ(lines[work + 3 + 234], Rule('-', 20));
    EXPECT_EQ(lines[work + 3 + 235], "SaveNumCellDim =  0 ");
    EXPECT_EQ(lines[work + 3 + 236], "NextNumCellDim =  101 ");
}

class DumpCatalogueTest : public DumpTest {
protected:
    // Writes an entry into the fixture's catalogue cat: a header, an id and an attribute value.
    void AddCell(int n, const char* magic, int16_t id, int16_t attr) {
        SetMagic(cat.CellDim[n].CellHdr, magic);
        cat.CellDim[n].CellId = id;
        cat.CellDim[n].Cellattr = attr;
    }
    void AddPath(int n, int16_t len) {
        PathRec& p = cat.PathDim[n];
        SetMagic(p.PathHdr, "PaV1");
        p.PathId = int16_t(n);
        p.PathDir = -1;
        p.PathLen = len;
        p.PathMid = 40;
        // Each dot k holds Xx = k and Yy = k + 1, so a printed dot line shows which index it came
        // from.
        for (int k = 0; k < kMaxDots; ++k) p.Dot[k] = {uint8_t(k), uint8_t(k + 1), 2, 0};
    }
    // The lines of entry header `hdr` up to the next entry separator.
    std::vector<std::string> Entry(const std::vector<std::string>& lines, const std::string& hdr) {
        // at must be at least 1, because the line before the header has to be the 10-dash
        // separator.
        const int at = IndexOf(lines, hdr);
        EXPECT_GE(at, 1) << hdr;
        if (at < 1) return {};
        EXPECT_EQ(lines[at - 1], Rule('-', 10));
        std::vector<std::string> entry;
        // Collects the lines after the header up to the next separator or the end of the dump; an
        // entry that prints no fields gives an empty vector.
        for (size_t i = size_t(at) + 1; i < lines.size() && lines[i] != Rule('-', 10); ++i)
            entry.push_back(lines[i]);
        return entry;
    }
};

// A cell prints its fields only when its index is below NumCellDim and its header is set. Entry 1
// has both. Entry 2 is in range but has a blank header. Entry 3 has a header but is out of range.
// The path table is unset, so its rows print as zeros.
TEST_F(DumpCatalogueTest, OnlyValidCellsShowTheirFields) {
    AddCell(1, "CeV1", 7, AttrHook);
    cat.CellDim[1].PathType[0] = {1, 0, 0, 0};
    cat.CellDim[1].PathType[1] = {2, 13, 0, 0};
    cat.CellDim[1].PathType[3] = {4, 0, 0, 19};
    AddCell(3, "CeV1", 9, 0);  // beyond NumCellDim: not valid
    cat.NumCellDim = 2;        // entry 2 keeps its blank header
    const std::vector<std::string> lines = Dump();
    EXPECT_EQ(Entry(lines, "CellDim(1)  CellHdr = CeV1"),
              (std::vector<std::string>{"  CellId =  7  Cellattr =  128 ",
                                        "  PathType(*,*) = 1 0 0 0 / 2 13 0 0 / 0 0 0 0 / 4 0 0 19 / "}));
    EXPECT_TRUE(Entry(lines, "CellDim(2)  CellHdr =     ").empty());
    EXPECT_TRUE(Entry(lines, "CellDim(3)  CellHdr = CeV1").empty());
    EXPECT_TRUE(Entry(lines, "CellDim(300)  CellHdr =     ").empty());
    // The path entries follow the last cell entry, CellDim(300).
    EXPECT_GE(IndexOf(lines, "PathDim(1)  PathHdr =     "), IndexOf(lines, "CellDim(300)  CellHdr =     "));
}

// A path prints its first dot and, where its length is above 1, its last one. Length 0 prints
// none, 1 prints Dot(00), and 2 prints 00 and 01. Both 120 and 500 print Dot(119), the last dot
// the array holds.
TEST_F(DumpCatalogueTest, AValidPathShowsItsFirstAndLastDot) {
    AddPath(1, 1);
    AddPath(2, 120);
    AddPath(3, 0);
    AddPath(4, 2);
    AddPath(5, 500);  // a damaged length: the dots the array holds
    cat.NumPathDim = 5;
    const std::vector<std::string> lines = Dump();
    const std::string dot0 = "  Dot(00) = Xx =  0  Yy =  1  Angle =  2  Flag =  0 ";
    const std::string dot119 = "  Dot(119) = Xx =  119  Yy =  120  Angle =  2  Flag =  0 ";
    struct Case {
        const char* hdr;
        std::vector<std::string> entry;
    };
    const Case cases[] = {
        {"PathDim(1)  PathHdr = PaV1",
         {"  PathId =  1  PathDir = -1 ", "  PathLen =  1  PathMid =  40 ", dot0}},
        {"PathDim(2)  PathHdr = PaV1",
         {"  PathId =  2  PathDir = -1 ", "  PathLen =  120  PathMid =  40 ", dot0, dot119}},
        {"PathDim(3)  PathHdr = PaV1",
         {"  PathId =  3  PathDir = -1 ", "  PathLen =  0  PathMid =  40 "}},
        {"PathDim(4)  PathHdr = PaV1",
         {"  PathId =  4  PathDir = -1 ", "  PathLen =  2  PathMid =  40 ", dot0,
          "  Dot(01) = Xx =  1  Yy =  2  Angle =  2  Flag =  0 "}},
        {"PathDim(5)  PathHdr = PaV1",
         {"  PathId =  5  PathDir = -1 ", "  PathLen =  500  PathMid =  40 ", dot0, dot119}},
        {"PathDim(6)  PathHdr =     ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hdr);
        EXPECT_EQ(Entry(lines, c.hdr), c.entry);
    }
    // The last path entry runs up to the closing line.
    const int last = IndexOf(lines, "PathDim(38)  PathHdr =     ");
    ASSERT_GE(last, 0);
    EXPECT_EQ(size_t(last) + 2, lines.size());
}

TEST_F(DumpTest, AppendingKeepsEveryEarlierDump) {
    dir.Write("Dump.Log", "earlier\r\n");
    const std::string first = DumpText(g, sf, "first", kStamp);
    // Changing the mode makes the two dumps differ, so the check on the whole file also proves
    // their order.
    g.st.GameMode = ModeOpening;
    const std::string second = DumpText(g, sf, "second", kStamp);
    ASSERT_NE(first, second);
    AppendDump(dir / "Dump.Log", first);
    AppendDump(dir / "Dump.Log", second);
    // AppendDump writes its text exactly as given after the content already there, with nothing
    // added between.
    EXPECT_EQ(dir.ReadText("Dump.Log"), "earlier\r\n" + first + second);
    const std::vector<std::string> lines = CrLfLines(dir.ReadText("Dump.Log"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Rule('*', 60)), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Rule('/', 60)), 2);
}

TEST_F(DumpTest, AFileThatCannotBeOpenedIsLeftAlone) {
    // A folder in the file's place, and a file in a folder that does not exist.
    std::filesystem::create_directory(dir / "Dump.Log");
    // Neither a folder in the file's place nor a missing parent folder makes AppendDump throw. The
    // checks below show it also creates nothing and leaves the folder alone.
    EXPECT_NO_THROW(AppendDump(dir / "Dump.Log", "text\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Dump.Log"));
    EXPECT_NO_THROW(AppendDump(dir / "missing" / "Dump.Log", "text\r\n"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// A dump file that is a link to nowhere is taken as std::fopen takes it:
// the dump goes to the link's target where the target's folder is there,
// and is left out where it is not. Each append runs in a child that is
// ended if it spins.
TEST_F(DumpTest, ALinkToAMissingFileGetsTheDumpWhereTheTargetsFolderIsThere) {
    namespace fs = std::filesystem;
    const struct {
        const char* target;
        bool written;
    } cases[] = {{"elsewhere.log", true}, {"missing/Dump.Log", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        fs::remove(dir / "Dump.Log");
        fs::create_symlink(dir / c.target, dir / "Dump.Log");
        // "ended" comes back only when the lambda runs to its end in the child, so any other
        // result means the append did not finish.
        const auto ended = InBoundedChild([&] {
            AppendDump(dir / "Dump.Log", "text\r\n");
            return std::string("ended");
        });
        EXPECT_EQ(ended, std::string("ended"));
        // ReadText gives an empty string for a file that does not exist, which is the expectation
        // for a target that was not written.
        EXPECT_EQ(dir.ReadText(c.target), c.written ? "text\r\n" : "");
        // The link itself must stay a link; it is not replaced by a regular file.
        EXPECT_TRUE(fs::is_symlink(dir / "Dump.Log"));
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A pipe in the dump file's place would hold the game until some program
// read it: the dump is left out at once, and the pipe stays as it was.
TEST_F(DumpTest, APipeInTheDumpsPlaceIsLeftAsItIs) {
    namespace fs = std::filesystem;
    // A named pipe with no reader would hold a writer that opens it, and that is the case this
    // test uses.
    ASSERT_EQ(::mkfifo((dir / "Dump.Log").c_str(), 0600), 0);
    const auto ended = InBoundedChild([&] {
        AppendDump(dir / "Dump.Log", "text\r\n");
        return std::string("ended");
    });
    EXPECT_EQ(ended, std::string("ended")) << "the append waited for a reader of the pipe";
    // symlink_status reports the entry itself, so a fifo here shows that the pipe was neither
    // replaced nor removed.
    EXPECT_EQ(fs::symlink_status(dir / "Dump.Log").type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace qarn::test
