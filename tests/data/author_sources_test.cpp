// author_sources_test.cpp: the readable data sources: what they build and the mistakes they refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../shared/temp_folder.h"
#include "cell_source.h"
#include "config_source.h"
#include "game_source.h"
#include "path_source.h"
#include "shared/catalogues.h"
#include "shared/config.h"

namespace qarn {
namespace {

using author::AuthorError;
using author::ReadSourceText;

// The nineteen paths as plain straights, with one block replaced.
std::string Paths(const std::string& path1) {
    // Path 1 comes from the caller; paths 2 to 19 are the same straight from 80,40 to 0,40 with
    // dot 40 as middle, so a test changes path 1 alone and the parser still sees all nineteen.
    std::string text = path1;
    for (int n = 2; n <= 19; ++n) text += "path " + std::to_string(n) + " 2\n line 80 40 0 40\n mid dot 40\n";
    return text;
}

std::vector<PathRec> BuildPaths(const std::string& path1) { return author::ParsePaths(ReadSourceText(Paths(path1), "paths")); }

// An arc around 80,80 with radius 40, from 270 to 180 degrees, starts at 80,40 and ends at 40,80,
// which the expectations below check.
TEST(PathSource, BuildsDotsFlagsAndMiddleFromShapesAndMarks) {
    const auto paths = BuildPaths(
        "path 1 1\n arc 80 80 40 270 180\n mid at 52 52\n flag 6,8 dots 2 5\n flag 13 dot -1\n heading 3 at 80 40\n");
    const PathRec& p = paths[0];
    EXPECT_EQ(p.PathDir, 1);
    // The heading mark at 80,40 puts its 3 into dot 0.
    EXPECT_EQ(p.Dot[0], (DotRec{80, 40, 3, 0}));
    EXPECT_EQ(p.Dot[p.PathLen - 1].Xx, 40);
    EXPECT_EQ(p.Dot[p.PathLen - 1].Yy, 80);
    EXPECT_EQ(p.Dot[p.PathLen - 1].Angle, 4);  // heading south at the exit
    // Dot -1 names the last dot, so flag 13 lands at the exit.
    EXPECT_EQ(p.Dot[p.PathLen - 1].Flag, 13);
    // "flag 6,8 dots 2 5" repeats the list over dots 2 to 5, giving 6,8,6,8; dot 6 lies outside
    // the range and keeps 0.
    const int flags[] = {p.Dot[2].Flag, p.Dot[3].Flag, p.Dot[4].Flag, p.Dot[5].Flag, p.Dot[6].Flag};
    EXPECT_EQ(std::vector<int>(std::begin(flags), std::end(flags)), (std::vector<int>{6, 8, 6, 8, 0}));
    // The point 52,52 is about 39.6 from the centre, not exactly on the radius-40 arc, so the
    // middle is the nearest dot, within 1.
    EXPECT_NEAR(p.Dot[p.PathMid].Xx, 52, 1);
    EXPECT_EQ(std::string(p.PathHdr.begin(), p.PathHdr.end()), "PaV1");
}

// Path 1 runs path 2 backwards and path 3 copies its start, though path 2
// comes after both: the two directions of a curve cover the same pixels.
TEST(PathSource, CopiesAndReversesPathsGivenLater) {
    // Paths 1 and 3 refer to path 2 before the text defines it, so the references are resolved
    // only after every path is read.
    std::string text = "path 1 3\n reverse 2\n mid dot 3\npath 3 -1\n copy 2 0 9\n mid dot 3\n";
    text += "path 2 1\n arc 80 80 40 270 180\n mid dot 3\n";
    for (int n = 4; n <= 19; ++n) text += "path " + std::to_string(n) + " 2\n line 80 40 0 40\n mid dot 40\n";
    const auto paths = author::ParsePaths(ReadSourceText(text, "paths"));
    const PathRec& back = paths[0];
    const PathRec& curve = paths[1];
    ASSERT_EQ(back.PathLen, curve.PathLen);
    // The reversed curve ends where the original began, at 80,40, which after the turn into the
    // reversed path's frame is the top edge.
    EXPECT_EQ(back.Dot[back.PathLen - 1].Yy, 0);  // leaves north
    for (int i = 0; i < curve.PathLen; ++i) {
        // Entered from the south, the reversed curve lies on the original one.
        const DotRec d = RotateDot(back.Dot[i], 1);
        const DotRec& o = curve.Dot[curve.PathLen - 1 - i];
        EXPECT_EQ(std::make_pair(d.Xx, d.Yy), std::make_pair(o.Xx, o.Yy)) << i;
        // Sixteen headings make a full turn, so adding 8 gives the opposite one: the reversed path
        // runs each dot the other way.
        EXPECT_EQ(d.Angle, (o.Angle + 8) % 16) << i;
    }
    // "copy 2 0 9" takes dots 0 through 9 of path 2, ten dots.
    ASSERT_EQ(paths[2].PathLen, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(std::make_pair(paths[2].Dot[i].Xx, paths[2].Dot[i].Yy), std::make_pair(curve.Dot[i].Xx, curve.Dot[i].Yy));
}

// what names the case in a failure, build runs a parse that must throw, and message is a fragment
// the error text must contain.
struct BadSource {
    const char* what;
    std::function<void()> build;
    const char* message;
};

class RefusedSources : public ::testing::TestWithParam<BadSource> {};

TEST_P(RefusedSources, NameTheirMistake) {
    // A build that returns fails the case; an exception other than AuthorError escapes and fails
    // it too.
    try {
        GetParam().build();
        FAIL() << GetParam().what << ": accepted";
    } catch (const AuthorError& e) {
        // Only a fragment is matched, so the wording around it may change without breaking the
        // table.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Cell 1 comes from the caller; cells 2 to 50 each get four frames and the description "land".
std::string Cells(const std::string& cell1) {
    std::string text = cell1;
    for (int n = 2; n <= 50; ++n) text += "cell " + std::to_string(n) + " frames 4 \"land\"\n";
    return text;
}
void BuildCells(const std::string& cell1) { author::ParseCells(ReadSourceText(Cells(cell1), "cells")); }

// Each row is "row" and 18 words, 19 in all; row 3 starts with "." in place of "1.0".
std::string GameRows(int rows) {
    std::string text;
    for (int y = 0; y < rows; ++y) {
        text += "row";
        for (int x = 0; x < 18; ++x) text += x == 0 && y == 3 ? " ." : " 1.0";
        text += "\n";
    }
    return text;
}
void BuildGame(const std::string& text) { author::ParseGame(ReadSourceText(text, "game")); }
void BuildConfig(const std::string& text) { author::BuildConfigText(ReadSourceText(text, "config")); }

// Cases are named by index, since the what strings hold spaces that test names cannot.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSources,
    ::testing::Values(
        BadSource{"a path too short", [] { BuildPaths("path 1 2\n line 80 40 78 40\n mid dot 0\n"); }, "4 to 120 dots"},
        BadSource{"a path leaving the box", [] { BuildPaths("path 1 2\n line 80 40 90 40\n mid dot 0\n"); }, "outside the box"},
        BadSource{"pieces that do not join", [] { BuildPaths("path 1 2\n line 80 40 60 40\n line 50 40 0 40\n mid dot 0\n"); },
                  "does not start next to"},
        BadSource{"a mark at no dot", [] { BuildPaths("path 1 2\n line 80 40 0 40\n mid at 40 60\n"); }, "no dot of the path"},
        BadSource{"no middle", [] { BuildPaths("path 1 2\n line 80 40 0 40\n"); }, "no middle dot"},
        BadSource{"a path given twice", [] { BuildPaths("path 2 2\n line 80 40 0 40\n mid dot 1\n"); }, "given twice"},
        BadSource{"paths copying each other", [] { BuildPaths("path 1 2\n copy 1\n mid dot 1\n"); }, "copies"},
        BadSource{"a path missing",
                  [] { author::ParsePaths(ReadSourceText("path 1 2\n line 80 40 0 40\n mid dot 1\n", "paths")); },
                  "path 2 is missing"},
        BadSource{"a one-frame picture of a lone straight", [] { BuildCells("cell 1 frames 1 \"x\"\n E 1\n W 1\n"); },
                  "look the same"},
        BadSource{"a one-frame picture of a warp crossing with one axis bit",
                  [] { BuildCells("cell 1 frames 1 warp-ew \"x\"\n E 3\n S 3\n W 3\n N 3\n"); }, "look the same"},
        BadSource{"an unknown attribute", [] { BuildCells("cell 1 frames 4 sticky \"x\"\n"); }, "unknown attribute"},
        BadSource{"a cell without description", [] { BuildCells("cell 1 frames 4\n"); }, "description"},
        BadSource{"a path number out of range", [] { BuildCells("cell 1 frames 4 \"x\"\n E 20\n"); }, "outside 1..19"},
        BadSource{"a game with a row short", [] { BuildGame("game 1 \"t\"\n" + GameRows(12)); }, "13 rows"},
        BadSource{"a title too long for its field",
                  [] { BuildGame("game 1 \"あいうえおかきくけこさしすせそたちつてとな\"\n" + GameRows(13)); }, "40 bytes"},
        BadSource{"a box that is no box",
                  [] { BuildGame("game 1 \"t\"\n" + GameRows(12) + "row" + std::string(17 * 2, ' ') + " 1.0 7\n"); },
                  "expected 19 words"},
        BadSource{"a box without rotation",
                  [] {
                      std::string last = "row";
                      for (int x = 0; x < 17; ++x) last += " 1.0";
                      BuildGame("game 1 \"t\"\n" + GameRows(12) + last + " 7\n");
                  },
                  "'7' is no box"},
        BadSource{"a table row with a value missing", [] { BuildConfig("Config 1 0 0\n"); }, "expected 5"},
        BadSource{"an unknown table", [] { BuildConfig("Colour 1\n"); }, "unknown table"},
        BadSource{"three skills", [] { BuildConfig("Config 1 0 0 0\nParam 1 2 3 4 5 6\nSpeed 1 1 1 1 1\n"
                                                   "Skill 1 1 1 1 1 1 1 1\nSkill 1 1 1 1 1 1 1 1\nSkill 1 1 1 1 1 1 1 1\n"); },
                  "Skill needs 4 rows"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return "case" + std::to_string(info.index); });

// The written file carries each line's check and the file's, and the game's
// own loader takes it.
TEST(ConfigSource, WritesChecksTheLoaderAccepts) {
    // Four Skill rows are given, the count the three-skill case below is refused for missing.
    const std::string text = author::BuildConfigText(ReadSourceText(
        "Config 1 0 0 0\nConfig 2 1 2 0\nParam 150 150 0 5 0 0\nSpeed 40 2 2 2 2\n"
        "Skill 100 150 0 -1 -1 5 10 1\nSkill 100 150 0 -1 -1 5 10 1\nSkill 100 150 0 -1 -1 5 10 1\n"
        "Skill 100 150 0 -1 -1 5 10 1\nDemo 1 4 0 100 300 60 3 30 2\nScreen 800 600 8 6 100 100\nShuffle 40\n",
        "config"));
    // For the values 1,0,0,0 the written line carries the check CheckValue(1) and ends in CR LF.
    EXPECT_NE(text.find("Config00=1,0,0,0," + std::to_string(CheckValue(1)) + "\r\n"), std::string::npos);
    test::TempFolder dir;
    dir.Write("QARN.CFG", text);
    Config cfg;
    EXPECT_EQ(cfg.LoadCfgFile(dir.path), 0);
    EXPECT_EQ(cfg.GameConfigLine, 2);
    // Index 3 is the fourth Skill row, whose fourth value is -1.
    EXPECT_EQ(cfg.SkillParam[3][SkillBraking], -1);
}

// Record 2 has lost its magic and record 4 is cut short: a dump leaves them
// out, and keeps every box and the title of the others.
TEST(GameSource, DumpOfAGameFileKeepsEveryGameAndSkipsWhatIsNone) {
    // Three records are encoded with ids 41 to 43; record 2 gets the old magic and a fragment that
    // starts with the magic but is too short follows as record 4.
    GameRec g;
    SetMagic(g.GameHdr, "GaV2");
    g.GameTitle = "テスト";
    g.Box[17][12] = BoxRec{300, -1, static_cast<int32_t>(0x80000801u)};
    // An empty box with rotation 2 must come back from the dump text as it was, not as an empty
    // ".".
    g.Box[0][0] = BoxRec{0, 2, 0};  // an empty box with a rotation is no plain "."
    std::string bytes;
    for (int n = 1; n <= 3; ++n) {
        g.GameId = static_cast<int16_t>(40 + n);  // ids that disagree with the record numbers
        SetMagic(g.GameHdr, n == 2 ? "GaV1" : "GaV2");
        const auto rec = EncodeGame(g);
        bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    bytes += "GaV2 cut short";
    std::vector<int> skipped;
    const auto games = author::GamesOfFile(bytes, skipped);
    EXPECT_EQ(skipped, (std::vector<int>{2, 4}));
    ASSERT_EQ(games.size(), 2u);
    // The dump numbers each game by its record, so the third record comes out as 3, not its stored
    // id 43.
    EXPECT_EQ(games[1].GameId, 3);
    // Writing the game as text and reading it back must encode to the same bytes.
    const GameRec back = author::ParseGame(ReadSourceText(author::GameSourceText(games[1]), "dump"));
    EXPECT_EQ(EncodeGame(back), EncodeGame(games[1]));
    EXPECT_EQ(back.Box[17][12], (BoxRec{300, -1, static_cast<int32_t>(0x80000801u)}));
}

}  // namespace
}  // namespace qarn
