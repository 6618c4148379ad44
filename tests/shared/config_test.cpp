// config_test.cpp: list lines, their checks and the loading order of "QARN.CFG".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "shared/config.h"
#include "temp_folder.h"

namespace qarn {
namespace {

using test::TempFolder;

// "v0,v1,...,check" with the check computed from the values.
std::string Line(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + ",";
    return text + std::to_string(CheckValue(std::accumulate(values.begin(), values.end(), 0)));
}

// The check value at the end of a line.
int CheckOf(const std::string& line) { return std::stoi(line.substr(line.rfind(',') + 1)); }

// A good configuration, key by key; tests change keys and write it out.
class CfgFile {
public:
    CfgFile() {
        keys = {{"Config00", Line({1, 0, 0, 0})},    {"Config01", Line({3, 1, 2, 0})},
                {"Config02", Line({2, 1, 4, 0})},    {"Param00", Line({100, 300, 40, 5, 30, 2})},
                {"Param01", Line({80, 280, 30, 4, 20, 3})},
                {"Speed00", Line({90, 2, 3, 4, 1})}, {"Speed01", Line({40, 1, 2, 3, 1})}};
        const int skills[4][8] = {{130, 180, 0, -1, -1, 10, 5, 10}, {110, 160, 2, -1, 0, 20, 4, 10},
                                  {100, 140, 4, 0, 0, 30, 3, 10}, {90, 120, 6, 0, 0, 40, 2, 10}};
        for (int i = 0; i < 4; ++i)
            keys["Skill0" + std::to_string(i)] = Line(std::vector<int>(skills[i], skills[i] + 8));
        keys["Demo"] = Line({5, 3, 2, 60, 200, 50, 6, 40, 2});
        keys["Screen00"] = Line({640, 480, 10, 7, 80, 70});
        keys["Screen01"] = Line({800, 600, 12, 9, 100, 100});
        keys["Shuffle"] = Line({30});
        Recheck();
    }
    // Sets "Check" right for the lines that will be read (all but `unread`).
    void Recheck(const std::vector<std::string>& unread = {}) {
        int sum = 0;
        for (const auto& [key, value] : keys)
            if (key != "Check" && std::find(unread.begin(), unread.end(), key) == unread.end())
                sum += CheckOf(value);
        rightCheck = CheckValue(sum);
        keys["Check"] = std::to_string(rightCheck);
    }
    std::string Text() const {
        std::string text = "; Qarn design\r\n[Config]\r\n";
        for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
        return text;
    }
    std::map<std::string, std::string> keys;
    int rightCheck = 0;
};

class ConfigTest : public ::testing::Test {
protected:
    int16_t Load() {
        dir.Write("QARN.CFG", cfg.Text());
        return config.LoadCfgFile(dir.path);
    }
    TempFolder dir;
    CfgFile cfg;
    Config config;
};

TEST(CheckValue, KeepsTheSignOfTheSumThenAddsTheOffset) {
    const struct {
        int32_t sum, check;
    } cases[] = {{0, kCheckOffset},
                 {kCheckModulus + 5, 5 + kCheckOffset},
                 {-1, kCheckOffset - 1},
                 {-kCheckModulus - 2, kCheckOffset - 2},
                 {INT32_MIN, INT32_MIN % kCheckModulus + kCheckOffset}};
    for (const auto& c : cases) EXPECT_EQ(CheckValue(c.sum), c.check) << c.sum;
}

TEST(ParseParamLine, ReadsNumbersAndChecksEntryN) {
    const int16_t good = static_cast<int16_t>(CheckValue(1 + 2 + 3));
    const std::string g = std::to_string(good);
    const struct {
        std::string text;
        int n;
        ParamLine row;
        bool ok;
    } cases[] = {
        {"1,2,3," + g, 3, {1, 2, 3, good}, true},
        {" 1 , 2,\t3 , " + g + " ", 3, {1, 2, 3, good}, true},
        {"1,2,3," + g, 2, {1, 2, 3, good}, false},
        {"1,2", 3, {1, 2}, false},  // missing values read as 0
        {"12.5,13.5,-2.5,0.5", 9, {12, 14, -2, 0}, false},
        {"x,7y,,", 9, {0, 7}, false},
        {"1,2,3,4,5,6,7,8,9,10,11,12", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"40000,-40000", 9, {32767, -32768}, false},
        {"", 0, {}, false},  // the offset is not 0, so an empty line fails
        {std::to_string(kCheckOffset), 0, {static_cast<int16_t>(kCheckOffset)}, true},
        {"1,2,3," + g, 10, {1, 2, 3, good}, false},
        {"1,2,3," + g, -1, {1, 2, 3, good}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ParamLine row;
        row.fill(99);
        EXPECT_EQ(ParseParamLine(c.text, row, c.n), c.ok);
        EXPECT_EQ(row, c.row);
    }
}

TEST_F(ConfigTest, GoodFileFillsEveryTable) {
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(config.CfgFileName, dir / "QARN.CFG");
    EXPECT_EQ(config.GameConfigLine, 3);
    EXPECT_EQ(config.StageParamLine, 2);
    EXPECT_EQ(config.SpeedParamLine, 2);
    EXPECT_EQ(config.ScreenSizeLine, 2);
    EXPECT_EQ(config.GamePerStage, 3);  // the largest of 1, 3, 2
    EXPECT_EQ(config.GameConfig[1], (ParamLine{3, 1, 2, 0, static_cast<int16_t>(CheckValue(6))}));
    EXPECT_EQ(config.StageParam[1][StageRockLimit], 3);
    EXPECT_EQ(config.SpeedParam[0][SpeedThreshold], 90);
    EXPECT_EQ(config.SkillParam[3][SkillFastPercent], 90);
    EXPECT_EQ(config.SkillParam[0][SkillBraking], -1);
    EXPECT_EQ(config.DemoParam[DemoRockLimit], 2);
    EXPECT_EQ(config.ScreenSize[1][ScreenNumBoxX], 12);
    EXPECT_EQ(config.ShuffleParam[ShuffleBaseCount], 30);
}

TEST_F(ConfigTest, ListEndsAtTheFirstAbsentRow) {
    cfg.keys.erase("Config02");
    cfg.keys["Config03"] = "9,9,9,9,9";  // never read, so its bad check does not count
    cfg.Recheck({"Config03"});
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(config.GameConfigLine, 2);
    EXPECT_EQ(config.GameConfig[3], ParamLine{});
    EXPECT_EQ(config.GamePerStage, 3);
}

// "EOL" is the default that stands for a missing key, so a key holding it
// (after trimming, quotes removed) ends its list too; other spellings do not.
TEST_F(ConfigTest, EolValueCountsAsAbsent) {
    const struct {
        const char* value;
        int16_t result;
    } cases[] = {{"EOL", 0}, {"  EOL  ", 0}, {"\" EOL \"", 0}, {"eol", 1001}, {"EOL,1", 1001}};
    const int16_t rows = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CfgFile file;
        file.keys["Config01"] = c.value;
        file.Recheck({"Config01", "Config02"});
        dir.Write("QARN.CFG", file.Text());
        EXPECT_EQ(config.LoadCfgFile(dir.path), c.result);
        if (c.result == 0) {
            EXPECT_EQ(config.GameConfigLine, rows);
        }
    }
}

// Only 199 bytes of a value are seen; a check value beyond them is lost.
TEST_F(ConfigTest, ValuesAreCutAt199Bytes) {
    const std::string values = "1,0,0,0,";
    const std::string check = std::to_string(CheckValue(1));
    for (size_t pad : {199 - values.size() - check.size(), 200 - values.size() - check.size()}) {
        SCOPED_TRACE(pad);
        cfg.keys["Config00"] = values + std::string(pad, ' ') + check;
        EXPECT_EQ(Load(), pad + values.size() + check.size() <= 199 ? 0 : 1000);
    }
}

TEST_F(ConfigTest, CheckIsReadAsANumberRoundedHalvesToEven) {
    const int c = cfg.rightCheck;
    // Both halves next to c round to c when c is even, and away from it when odd.
    const int16_t halves = c % 2 == 0 ? 0 : 909;
    const struct {
        std::string text;
        int16_t result;
    } cases[] = {{std::to_string(c) + ".4", 0}, {std::to_string(c - 1) + ".6", 0},
                 {std::to_string(c - 1) + ".5", halves}, {std::to_string(c) + ".5", halves},
                 {std::to_string(c + 1), 909}, {"abc", 909}, {"", 909}, {"EOL", 908}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        cfg.keys["Check"] = k.text;
        EXPECT_EQ(Load(), k.result);
    }
}

TEST_F(ConfigTest, WrongFileCheckFailsWithEveryTableFilled) {
    cfg.keys["Check"] = std::to_string(cfg.rightCheck + 1);
    EXPECT_EQ(Load(), 909);
    EXPECT_EQ(config.ScreenSizeLine, 2);
    EXPECT_EQ(config.ShuffleParam[ShuffleBaseCount], 30);
    EXPECT_EQ(config.DemoParam[DemoFirstGame], 5);
}

TEST(ConfigFile, MissingFileReadsAsNoKeys) {
    TempFolder dir;
    Config config;
    EXPECT_EQ(config.LoadCfgFile(dir.path), 901);
}

// Every failure code, each with the file otherwise good; the first failure in
// the order of examination wins.
TEST_F(ConfigTest, FailureCodesInTheirOrder) {
    const struct {
        std::vector<const char*> remove;
        std::vector<std::pair<const char*, std::string>> set;
        int16_t result;
    } cases[] = {
        {{"Config00", "Config01", "Config02"}, {}, 901},
        {{"Config00"}, {}, 901},  // the rows after a missing 00 are never read
        {{}, {{"Config00", ""}}, 1000},
        {{}, {{"Config02", "2,1,4,0,1"}}, 1002},
        {{"Param00", "Param01"}, {}, 902},
        {{}, {{"Param01", "80,280,30,4,20,3"}}, 2001},
        {{"Speed00"}, {}, 903},
        {{}, {{"Speed00", "90,2,3,4,1,0"}}, 3000},
        {{"Skill03"}, {}, 904},
        {{"Skill00"}, {}, 904},
        {{}, {{"Skill02", "0"}}, 4002},
        {{"Demo"}, {}, 905},
        {{}, {{"Demo", "5,3,2,60,200,50,6,40,3"}}, 906},
        {{"Screen00"}, {}, 907},
        {{}, {{"Screen01", "800,600"}}, 5001},
        {{"Shuffle"}, {}, 910},
        {{}, {{"Shuffle", "30,0"}}, 911},
        {{"Check"}, {}, 908},
        // Order: a stage failure is found before a later missing demo.
        {{"Demo"}, {{"Param00", "1"}}, 2000},
        {{"Check", "Shuffle"}, {{"Screen00", "1"}}, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        CfgFile file;
        for (const char* key : c.remove) file.keys.erase(key);
        for (const auto& [key, value] : c.set) file.keys[key] = value;
        dir.Write("QARN.CFG", file.Text());
        EXPECT_EQ(config.LoadCfgFile(dir.path), c.result);
    }
}

}  // namespace
}  // namespace qarn
