// restart_test.cpp: the restart point's entry: written with fillers and a
// check, read back only when it is intact.
#include <gtest/gtest.h>

#include <set>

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
