// restart_test.cpp: the restart point's entry: written with fillers and a
// check, read back only when it is intact.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "game/engine/game.h"
#include "game/shell/restart.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// A comma list of the values followed by their check.
std::string WithCheck(std::initializer_list<int32_t> values) {
    std::string text;
    int32_t sum = 0;
    for (int32_t v : values) {
        text += std::to_string(v) + ",";
        sum += v;
    }
    return text + std::to_string(CheckValue(sum));
}

TEST(RestartEntry, ReadsBackTheStageAndLevelItWasMadeFor) {
    FakeHost host(7);
    const std::pair<int32_t, int32_t> points[] = {{0, 0}, {2, 3}, {9, 19}, {150, 0}};
    for (auto [stage, level] : points) {
        const std::string entry = RestartEntry(stage, level, host);
        SCOPED_TRACE(entry);
        int32_t s = -1, l = -1;
        ASSERT_TRUE(ParseRestart(entry, s, l));
        EXPECT_EQ(s, stage);
        EXPECT_EQ(l, level);
    }
}

// Every stage a game file can reach reads back as itself: with five games
// to a stage, a 16-bit game number ends in stage (32767 - 1) / 5. The
// fillers drawn at their highest keep the five values' sum inside 16 bits.
TEST(RestartEntry, EveryStageAGameFileReachesReadsBackAsItself) {
    constexpr int32_t kGamesPerStage = 5;
    constexpr int32_t kHighestStage = (INT16_MAX - 1) / kGamesPerStage;
    const std::pair<int32_t, int32_t> points[] = {
        {0, 1}, {999, 4}, {1000, 0}, {1500, 2}, {kHighestStage, 4}, {kHighestStage, 0},
    };
    for (auto [stage, level] : points) {
        FakeHost host(9);
        host.scriptedRandom = {0.999999f, 0.999999f, 0.999999f};
        const std::string entry = RestartEntry(stage, level, host);
        SCOPED_TRACE(entry);
        EXPECT_EQ(entry.substr(0, entry.find(',')), std::to_string(stage + kRestartOffset));
        int32_t sum = 0;
        for (std::string_view rest = entry; !rest.empty();) {
            const size_t comma = rest.find(',');
            if (comma == std::string_view::npos) break;  // the check value
            sum += std::stoi(std::string(rest.substr(0, comma)));
            rest.remove_prefix(comma + 1);
        }
        EXPECT_LE(sum, INT16_MAX);
        int32_t s = -1, l = -1;
        ASSERT_TRUE(ParseRestart(entry, s, l));
        EXPECT_EQ(s, stage);
        EXPECT_EQ(l, level);
    }
}

// A point the entry cannot hold exactly is stored as no restart point, never
// as another stage; so is reading an entry that holds one.
TEST(RestartEntry, APointBeyondTheEntryIsStoredAsNone) {
    const std::pair<int32_t, int32_t> points[] = {{32000, 0}, {INT32_MAX, 3}, {5, 30000}};
    for (auto [stage, level] : points) {
        SCOPED_TRACE(std::to_string(stage) + "," + std::to_string(level));
        FakeHost host(9);
        EXPECT_FALSE(RestartStorable(stage, level));
        const std::string entry = RestartEntry(stage, level, host);
        int32_t s = -1, l = -1;
        ASSERT_TRUE(ParseRestart(entry, s, l)) << entry;
        EXPECT_EQ(s, 0);
        EXPECT_EQ(l, 0);
    }
    // Made by hand with a good check: 31000 is within 16 bits, but a sum
    // with fillers at their highest would not be.
    const int32_t a = kRestartOffset;
    int32_t s = 77, l = 77;
    EXPECT_FALSE(ParseRestart(WithCheck({31000, a, 100, 100, 100}), s, l));
    EXPECT_EQ(s, 77);
}

TEST(RestartEntry, HoldsSixPlainNumbersWithFillersInRangeAndTheCheckLast) {
    FakeHost host(3);
    host.scriptedRandom = {0.0f, 0.999999f, 0.5f};
    const std::string entry = RestartEntry(2, 3, host);
    const int32_t fillers[3] = {kFillerLow, kFillerHigh,
                                kFillerLow + (kFillerHigh - kFillerLow + 1) / 2};
    const int32_t v0 = 2 + kRestartOffset;
    const int32_t v1 = 3 + kRestartOffset;
    EXPECT_EQ(entry, WithCheck({v0, v1, fillers[0], fillers[1], fillers[2]}));
}

TEST(RestartEntry, TwoWritesDifferButMeanTheSame) {
    FakeHost host(11);
    std::set<std::string> entries;
    for (int i = 0; i < 5; ++i) {
        const std::string entry = RestartEntry(4, 1, host);
        entries.insert(entry);
        int32_t s = 0, l = 0;
        ASSERT_TRUE(ParseRestart(entry, s, l));
        EXPECT_EQ(s, 4);
        EXPECT_EQ(l, 1);
    }
    EXPECT_GT(entries.size(), 1u);
}

TEST(RestartEntry, BrokenEntriesLeaveNoRestartPoint) {
    FakeHost host(5);
    const std::string good = RestartEntry(2, 3, host);
    std::string tampered = good;
    tampered[3] = tampered[3] == '9' ? '8' : static_cast<char>(tampered[3] + 1);  // stage 2 -> other
    const int32_t a = kRestartOffset;
    const std::string cases[] = {
        "EOL",
        "  EOL ",
        "",
        "0,0,0,0,0,0",
        tampered,
        good.substr(0, good.rfind(',')),  // the check value missing
        good + "1",                       // the check value changed
        // A value beyond 16 bits whose clamped value would pass the check.
        "40000," + std::to_string(a + 3) + ",500,600,700," +
            std::to_string(CheckValue(32767 + a + 3 + 500 + 600 + 700)),
        // Negative stage with a good check: only made by hand.
        WithCheck({-998, a + 3, 500, 600, 700}),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        int32_t s = 77, l = 77;
        EXPECT_FALSE(ParseRestart(text, s, l));
        EXPECT_EQ(s, 77);
        EXPECT_EQ(l, 77);
    }
}

TEST(RestartEntry, BlanksAroundTheEntryDoNotMatter) {
    FakeHost host(5);
    int32_t s = 0, l = 0;
    EXPECT_TRUE(ParseRestart("  " + RestartEntry(6, 2, host) + " ", s, l));
    EXPECT_EQ(s, 6);
    EXPECT_EQ(l, 2);
}

class RestartFileTest : public ShellFixture {
protected:
    RestartFileTest() { InitState(); }
};

TEST_F(RestartFileTest, AStoppedSeriesComesBackAfterARestart) {
    g.st.PreStage = 2;
    g.st.PreLevel = 3;
    SaveRestart(g, sf.IniFileName);
    ClearRestart(g);
    LoadRestart(g, sf.IniFileName);
    EXPECT_EQ(g.st.PreStage, 2);
    EXPECT_EQ(g.st.PreLevel, 3);
    EXPECT_EQ(g.st.PreScore, 0);
}

// A stop at a far stage replaces the file's older point with itself, and
// one beyond the entry replaces it with none.
TEST_F(RestartFileTest, AFarStopReplacesTheStoredPoint) {
    const struct {
        int32_t stage, level, readStage, readLevel;
    } cases[] = {{1000, 2, 1000, 2}, {6553, 4, 6553, 4}, {32000, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        g.st.PreStage = 3;
        g.st.PreLevel = 1;
        SaveRestart(g, sf.IniFileName);
        g.st.PreStage = c.stage;
        g.st.PreLevel = c.level;
        SaveRestart(g, sf.IniFileName);
        ClearRestart(g);
        LoadRestart(g, sf.IniFileName);
        EXPECT_EQ(g.st.PreStage, c.readStage);
        EXPECT_EQ(g.st.PreLevel, c.readLevel);
    }
}

TEST_F(RestartFileTest, AHandEditedEntryIsIgnored) {
    g.st.PreStage = 2;
    g.st.PreLevel = 3;
    SaveRestart(g, sf.IniFileName);
    std::string ini = dir.ReadText("Qarn.INI");
    ini.replace(ini.find("Restart=1002"), 12, "Restart=1005");
    dir.Write("Qarn.INI", ini);
    ClearRestart(g);
    LoadRestart(g, sf.IniFileName);
    EXPECT_EQ(g.st.PreStage, 0);
    EXPECT_EQ(g.st.PreLevel, 0);
}

}  // namespace
}  // namespace qarn::test
