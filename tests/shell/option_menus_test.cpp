// option_menus_test.cpp: the Setup and right-click menus' rules: which items
// carry a mark, what choosing one sets, and that every option is written at
// once and reads back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/engine/game.h"
#include "game/shell/option_menus.h"
#include "game/shell/settings.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// Looks a name up in both menus. On a miss the test is failed and the first Setup item is
// returned, so the caller still gets a reference.
const OptionItem& ItemNamed(const std::string& name) {
    for (auto items : {SetupItems(), RhtClickItems()})
        for (const OptionItem& item : items)
            if (name == item.name) return item;
    ADD_FAILURE() << "no item " << name;
    return SetupItems()[0];
}

// The names of the marked items of both menus.
std::set<std::string> Marked(const Options& opt) {
    // Marks from both menus go into one set, so each case compares all marks at once.
    std::set<std::string> names;
    for (auto items : {SetupItems(), RhtClickItems()})
        for (const OptionItem& item : items)
            if (OptionMarked(opt, item)) names.insert(item.name);
    return names;
}

class OptionMenusTest : public ShellFixture {
protected:
    // A one-row configuration is enough to load options; LoadOptions fills g.opt before any test
    // changes it.
    OptionMenusTest() {
        dir.Write("QARN.CFG", ConfigText({{800, 600, 8, 6}}));
        InitState();
        LoadOptions(g, sf);
    }

    // Sets only the four options the menus mark; skill, screen and game file keep their loaded
    // values.
    void Set(int32_t sound, int32_t arrow, int32_t rht, int32_t dbl) {
        g.opt.OptSound = sound;
        g.opt.OptArrow = arrow;
        g.opt.OptRhtClick = rht;
        g.opt.OptDblClick = dbl;
    }
};

TEST_F(OptionMenusTest, TheItemsAndTheirGroups) {
    // Captions in menu order: sound, the arrow pair, then four right-click and four double-click
    // items, eleven in all.
    const char* setup[] = {"サウンド",
                           "矢印キーの方向にセルを移動",
                           "矢印キーと逆方向にセルを移動",
                           "右クリックを無視",
                           "右クリックで加速",
                           "右クリックで減速",
                           "右クリックでスパート",
                           "ダブルクリックを無視",
                           "ダブルクリックで加速",
                           "ダブルクリックで減速",
                           "ダブルクリックでスパート"};
    ASSERT_EQ(SetupItems().size(), std::size(setup));
    for (size_t i = 0; i < std::size(setup); ++i) EXPECT_STREQ(SetupItems()[i].caption, setup[i]);
    const char* rht[] = {"回転", "右飛行（対角）", "左飛行（対角）", "右飛行（境界）", "左飛行（境界）"};
    ASSERT_EQ(RhtClickItems().size(), std::size(rht));
    for (size_t i = 0; i < std::size(rht); ++i) EXPECT_STREQ(RhtClickItems()[i].caption, rht[i]);

    // Separators after the sound item, the arrow pair and the right-click
    // four; none in the developer's menu.
    for (size_t i = 0; i < SetupItems().size(); ++i)
        EXPECT_EQ(SeparatorBefore(SetupItems(), i), i == 1 || i == 3 || i == 7) << i;
    // The developer's five items form one group, so no index gets a separator.
    for (size_t i = 0; i < RhtClickItems().size(); ++i)
        EXPECT_FALSE(SeparatorBefore(RhtClickItems(), i)) << i;
}

TEST_F(OptionMenusTest, MarksFollowTheOptions) {
    struct Case {
        int32_t sound, arrow, rht, dbl;
        std::set<std::string> marked;
    };
    // Sound is marked for any nonzero value, 5 included, and arrow 1 and 2 mark forward and back.
    // Right click 0 to 3 marks Ignore, Accel, Brake and Spurt, 4 marks Rotate, and 5 to 8 mark
    // Flight0 to Flight3. Double click 0 to 3 marks Ignore to Spurt.
    const Case cases[] = {
        {-1, 1, 1, 3, {"MenuSound", "MenuArrowMoveFwd", "MenuRhtClickAccel", "MenuDblClickSpurt"}},
        {5, 2, 0, 0, {"MenuSound", "MenuArrowMoveBck", "MenuRhtClickIgnore", "MenuDblClickIgnore"}},
        {0, 1, 2, 1, {"MenuArrowMoveFwd", "MenuRhtClickBrake", "MenuDblClickAccel"}},
        {0, 2, 3, 2, {"MenuArrowMoveBck", "MenuRhtClickSpurt", "MenuDblClickBrake"}},
        // Developer values mark only the right-click menu's items.
        {-1, 1, 4, 3, {"MenuSound", "MenuArrowMoveFwd", "MenuRhtClickRotate", "MenuDblClickSpurt"}},
        {0, 1, 5, 3, {"MenuArrowMoveFwd", "MenuRhtClickFlight0", "MenuDblClickSpurt"}},
        {0, 1, 8, 3, {"MenuArrowMoveFwd", "MenuRhtClickFlight3", "MenuDblClickSpurt"}},
        // Hand-edited values outside every item mark none of their group.
        {0, 0, 9, 9, {}},
        {0, 3, -1, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound << " " << c.arrow << " " << c.rht << " " << c.dbl);
        Set(c.sound, c.arrow, c.rht, c.dbl);
        EXPECT_EQ(Marked(g.opt), c.marked);
    }
}

TEST_F(OptionMenusTest, ChoosingAnItemSetsItsOption) {
    struct Case {
        const char* item;
        int32_t sound, arrow, rht, dbl;  // after the choice, from -1, 1, 4, 3
    };
    // Only the chosen item's group moves: MenuRhtClickFlight2 sets right click to 7,
    // MenuDblClickBrake sets double click to 2, and the other three options keep their start.
    const Case cases[] = {
        {"MenuSound", 0, 1, 4, 3},
        {"MenuArrowMoveBck", -1, 2, 4, 3},
        {"MenuArrowMoveFwd", -1, 1, 4, 3},
        // A player's right click replaces the developer's action.
        {"MenuRhtClickIgnore", -1, 1, 0, 3},
        {"MenuRhtClickSpurt", -1, 1, 3, 3},
        {"MenuDblClickIgnore", -1, 1, 4, 0},
        {"MenuDblClickBrake", -1, 1, 4, 2},
        {"MenuRhtClickRotate", -1, 1, 4, 3},
        {"MenuRhtClickFlight0", -1, 1, 5, 3},
        {"MenuRhtClickFlight1", -1, 1, 6, 3},
        {"MenuRhtClickFlight2", -1, 1, 7, 3},
        {"MenuRhtClickFlight3", -1, 1, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Reset before each choice, so every case starts from the same options and none carries
        // over.
        Set(-1, 1, 4, 3);
        ChooseOption(g, sf, ItemNamed(c.item));
        EXPECT_EQ(g.opt.OptSound, c.sound);
        EXPECT_EQ(g.opt.OptArrow, c.arrow);
        EXPECT_EQ(g.opt.OptRhtClick, c.rht);
        EXPECT_EQ(g.opt.OptDblClick, c.dbl);
        // The chosen item carries the mark, but the sound item just turned sound off.
        EXPECT_EQ(Marked(g.opt).count(c.item), c.sound == 0 ? 0u : 1u);
    }
}

TEST_F(OptionMenusTest, TheSoundItemTurnsAnyOnValueOffAndOffToMinusOne) {
    const OptionItem& sound = ItemNamed("MenuSound");
    g.opt.OptSound = 5;  // hand-edited: on
    // The sound item is a toggle, not a restore: 5 goes to 0, and 0 then goes to -1, never back to
    // 5.
    ChooseOption(g, sf, sound);
    EXPECT_EQ(g.opt.OptSound, 0);
    EXPECT_FALSE(OptionMarked(g.opt, sound));
    ChooseOption(g, sf, sound);
    EXPECT_EQ(g.opt.OptSound, -1);
    EXPECT_TRUE(OptionMarked(g.opt, sound));
}

TEST_F(OptionMenusTest, EveryChoiceWritesEveryOptionAtOnce) {
    // Options no menu shows are set first, to check that a menu choice writes them too.
    g.opt.OptSkill = 2;
    g.opt.OptScreen = 0;
    g.opt.OptGameFile = "/games/mine.QGM";
    ChooseOption(g, sf, ItemNamed("MenuArrowMoveBck"));
    const std::string ini = dir.ReadText("Qarn.INI");
    // Each key is looked for with its CRLF ending, so a longer value such as Sound=-10 would not
    // match.
    for (const char* line : {"Sound=-1\r\n", "Arrow=2\r\n", "Skill=2\r\n", "RhtClick=1\r\n",
                             "DblClick=3\r\n", "Screen=0\r\n", "Game=/games/mine.QGM\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(sf.DbgFileName)) << "a choice created the developer file";

    ChooseOption(g, sf, ItemNamed("MenuSound"));
    ChooseOption(g, sf, ItemNamed("MenuDblClickAccel"));
    // Sound toggled from -1 to 0 and double-click Accel is 1. The arrow choice from the first save
    // survives the two later ones.
    const Options back = OptionsLoadedFrom(sf.IniFileName, ConfigText({{800, 600, 8, 6}}));
    EXPECT_EQ(back.OptSound, 0);
    EXPECT_EQ(back.OptArrow, 2);
    EXPECT_EQ(back.OptDblClick, 1);
    EXPECT_EQ(back.OptSkill, 2);
    EXPECT_EQ(back.OptGameFile, "/games/mine.QGM");
}

TEST_F(OptionMenusTest, ADeveloperActionLastsOnlyInDeveloperMode) {
    // With Debug=-1 the developer file lets right-click values above 3 load.
    dir.Write("Qarn.DBG", "[Debug]\r\nDebug=-1\r\n");
    LoadOptions(g, sf);
    ChooseOption(g, sf, ItemNamed("MenuRhtClickFlight2"));
    // The value 7 is still there after the reload below, while the developer file's text comes
    // back unchanged.
    EXPECT_EQ(dir.ReadText("Qarn.DBG"), "[Debug]\r\nDebug=-1\r\n");  // rewritten as read
    LoadOptions(g, sf);
    EXPECT_EQ(g.opt.OptRhtClick, 7);

    // Without the developer file, 7 is out of range and loads as 0, which is the Ignore item.
    std::filesystem::remove(sf.DbgFileName);
    LoadOptions(g, sf);
    EXPECT_EQ(g.opt.OptRhtClick, 0);
    EXPECT_TRUE(Marked(g.opt).count("MenuRhtClickIgnore"));
}

}  // namespace
}  // namespace qarn::test
