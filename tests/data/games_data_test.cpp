// games_data_test.cpp: the built "QARN.CFG" and "GAME.DAT": the game's tables and every game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "built_data.h"
#include "editor/model/validate.h"
#include "game_checks.h"
#include "game_source.h"
#include "route.h"
#include "shared/game_file_rule.h"

namespace qarn {
namespace {

using test::BuiltData;
using test::ProgramDir;

struct BuiltGames {
    Config cfg;
    int16_t cfgResult = -1;
    std::vector<GameRec> games;
    int16_t recordCount = 0;

    BuiltGames() {
        cfgResult = cfg.LoadCfgFile(ProgramDir());
        test::FakeHost host;
        RecordFiles files{host, ProgramDir(), "Qarn"};
        files.OpenGameFile(0, "");
        recordCount = files.GameRecCount;
        for (int16_t n = 1; n <= files.GameRecCount; ++n) {
            GameRec g;
            files.GetGameRec(n, g);
            if (!files.GameMissing) games.push_back(g);
        }
        files.CloseGameFile();
    }
    static const BuiltGames& Get() {
        static const BuiltGames built;
        return built;
    }
};

const Config& Cfg() { return BuiltGames::Get().cfg; }

// The window around a board: side panel, frame, caption and menu included.
int WindowWidth(int cols) { return 81 * cols + 44 + 91; }
int WindowHeight(int rows) { return 81 * rows + 20 + 46; }
constexpr int kTaskBar = 48;  // a task bar at its usual height

TEST(ConfigFile, LoadsWithEveryCheckValueRight) {
    EXPECT_EQ(BuiltGames::Get().cfgResult, 0);
    EXPECT_EQ(Cfg().GameConfigLine, 5);
    EXPECT_EQ(Cfg().GamePerStage, 5);
    EXPECT_EQ(Cfg().StageParamLine, 10);
    EXPECT_GE(Cfg().ShuffleParam[0], 1);
}

// Every stage and level names a game the file holds, and together they name
// every game of the file once.
TEST(ConfigFile, StagesAndLevelsCoverTheGameFileWithoutGaps) {
    const int games = static_cast<int>(BuiltGames::Get().games.size());
    std::vector<int> named;
    for (int stage = 0; stage * Cfg().GamePerStage < games; ++stage)
        for (int level = 0; level < Cfg().GameConfigLine; ++level)
            named.push_back(stage * Cfg().GamePerStage + Cfg().GameConfig[level][0]);
    std::sort(named.begin(), named.end());
    std::vector<int> all(games);
    for (int i = 0; i < games; ++i) all[i] = i + 1;
    EXPECT_EQ(named, all);
    EXPECT_GE(Cfg().DemoParam[0], 1);
    EXPECT_LE(Cfg().DemoParam[0], games);
}

TEST(ConfigFile, SpeedClassesKeepTheirPeriodsAtTenMillisecondsOrMore) {
    const auto& speed = Cfg().SpeedParam;
    const int rows = Cfg().SpeedParamLine;
    ASSERT_GE(rows, 2);
    EXPECT_EQ(speed[rows - 1][0], 0);  // the spurt has a class of its own
    for (int i = 0; i + 1 < rows; ++i) {
        EXPECT_GT(speed[i][0], speed[i + 1][0]);
        EXPECT_GE(speed[i][0] / speed[i][1], 10) << "class " << i;
        // Dots per interval stay the same from class to class: no jump in speed.
        EXPECT_EQ(speed[i][1] * speed[i][2], speed[0][1] * speed[0][2]) << "class " << i;
    }
}

// The intervals every skill gets at every stage, worked out as the game does.
TEST(ConfigFile, EverySkillAndStageGetsIntervalsOfTenMillisecondsOrMore) {
    int low = INT32_MAX;
    for (int s = 0; s < Cfg().StageParamLine; ++s) low = std::min<int>(low, Cfg().StageParam[s][0]);
    for (int k = 0; k < 4; ++k) {
        const auto& skill = Cfg().SkillParam[k];
        EXPECT_GE(skill[7], 1);
        for (int s = 0; s < Cfg().StageParamLine; ++s) {
            const float base = Cfg().StageParam[s][0];
            const long start = std::lrint(base * (skill[0] / 100.0f));
            const long fastest = std::lrint(low * static_cast<double>(skill[0] / 100.0f));
            const long slowest = std::lrint(base * (skill[1] / 100.0f));
            EXPECT_GE(fastest, 10);
            EXPECT_LE(fastest, start);
            EXPECT_LE(start, slowest);
        }
    }
}

TEST(ConfigFile, SkillsDifferClearlyAndStagesGrowHarder) {
    const auto& skill = Cfg().SkillParam;
    for (int k = 0; k + 1 < 4; ++k) {
        EXPECT_GT(skill[k][0], skill[k + 1][0]);  // starts faster
        EXPECT_GT(skill[k][1], skill[k + 1][1]);  // brakes less far
        EXPECT_LT(skill[k][5], skill[k + 1][5]);  // pays more for sliding its own box
        EXPECT_LT(skill[k][6], skill[k + 1][6]);  // earns more per second left
    }
    const auto& stage = Cfg().StageParam;
    for (int s = 0; s + 1 < Cfg().StageParamLine; ++s) {
        EXPECT_GE(stage[s][0], stage[s + 1][0]);  // faster
        EXPECT_LE(stage[s][1], stage[s + 1][1]);  // more time for longer routes
        for (int col : {2, 4}) {  // planes and rocks come sooner once they come
            if (stage[s][col] != 0) {
                EXPECT_GE(stage[s][col], stage[s + 1][col]) << s;
            }
        }
        EXPECT_LE(stage[s][5], stage[s + 1][5]);
    }
    EXPECT_LE(stage[Cfg().StageParamLine - 1][5], 4);  // four rock slots
}

// The game steps down from the chosen size to the first that the screen holds.
std::pair<int, int> BoardFor(int screenW, int screenH) {
    int row = Cfg().ScreenSizeLine - 1;
    while (row > 0 && (Cfg().ScreenSize[row][0] > screenW || Cfg().ScreenSize[row][1] > screenH)) --row;
    return {Cfg().ScreenSize[row][2], Cfg().ScreenSize[row][3]};
}

TEST(ConfigFile, EveryScreenGetsTheLargestBoardThatFitsBesideATaskBar) {
    ASSERT_GE(Cfg().ScreenSizeLine, 1);
    ASSERT_LE(Cfg().ScreenSizeLine, 5);  // the window-size menu has five items
    for (int i = 0; i < Cfg().ScreenSizeLine; ++i) {
        const auto& row = Cfg().ScreenSize[i];
        EXPECT_LE(row[2], kBoardCols);
        EXPECT_LE(row[3], kBoardRows);
        EXPECT_LE(WindowWidth(row[2]), row[0]) << i;
        EXPECT_LE(WindowHeight(row[3]) + kTaskBar, row[1]) << i;
    }
    EXPECT_EQ(BoardFor(1920, 1080), std::make_pair(18, 11));
    EXPECT_GT(WindowHeight(12) + kTaskBar, 1080);  // twelve rows would not fit
    EXPECT_EQ(BoardFor(800, 600), std::make_pair(8, 6));
    EXPECT_EQ(BoardFor(1366, 768), std::make_pair(10, 8));
}

TEST(GameFile, HoldsNumberedTitledGames) {
    const auto& built = BuiltGames::Get();
    EXPECT_GE(built.games.size(), 40u);
    EXPECT_EQ(built.recordCount, static_cast<int16_t>(built.games.size()));  // no absent record
    for (size_t i = 0; i < built.games.size(); ++i) {
        EXPECT_EQ(built.games[i].GameId, static_cast<int>(i) + 1);
        EXPECT_NE(built.games[i].GameTitle.find_first_not_of(' '), std::string::npos) << i + 1;
    }
}

// The default file passes the rule that both programs apply to a file a
// user names, so it can be chosen by name as well.
TEST(GameFile, PassesTheGameFileRule) {
    EXPECT_EQ(CheckGameFile(ProgramDir() / "GAME.DAT").problem, GameFileProblem::None);
}

TEST(GameFile, EveryGamePassesTheEditorsCheckForEverySize) {
    for (const GameRec& g : BuiltGames::Get().games) {
        int invalid = 0;
        EXPECT_EQ(CheckGame({g, BuiltData::Get().cat, Cfg(), [&](int16_t) { ++invalid; }}), "") << g.GameId;
        EXPECT_EQ(invalid, 0) << g.GameId;
    }
}

TEST(GameFile, EveryGameHasARouteThroughTheSmallestRegion) {
    const auto [cols, rows] = author::SmallestRegion(Cfg());
    EXPECT_EQ(std::make_pair(cols, rows), std::make_pair(8, 6));
    for (const GameRec& g : BuiltGames::Get().games) {
        const auto route = author::FollowRoute(g, BuiltData::Get().cat, cols, rows);
        EXPECT_TRUE(route.found) << "game " << g.GameId << ": " << route.problem;
    }
}

// A game dumped to its source form reads back to the same bytes.
TEST(GameFile, EveryGameSurvivesItsSourceForm) {
    for (const GameRec& g : BuiltGames::Get().games) {
        const std::string text = author::GameSourceText(g);
        const GameRec back = author::ParseGame(author::ReadSourceText(text, "dump"));
        EXPECT_EQ(EncodeGame(back), EncodeGame(g)) << g.GameId;
    }
}

}  // namespace
}  // namespace qarn
