// size_menu_test.cpp: the window-size menu's rules: captions, greying for a
// small screen, the mark, and the switch of size in its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/layout.h"
#include "game/engine/tracks.h"
#include "game/shell/settings.h"
#include "game/shell/size_menu.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// Five size rows are installed before InitState so that every test starts with the same menu of
// choices.
class SizeMenuTest : public ShellFixture {
protected:
    SizeMenuTest() {
        // Each row gives the screen width and height it needs, followed by the board's box count
        // across and down, as the captions test reads them.
        const ParamLine rows[] = {{800, 600, 8, 6}, {1024, 768, 10, 8}, {1280, 800, 14, 8},
                                  {1600, 900, 18, 9}, {1920, 1080, 18, 11}};
        for (size_t i = 0; i < std::size(rows); ++i) cfg.ScreenSize[i] = rows[i];
        // Only this many rows are offered by the menu, so the count must match the rows filled in
        // above.
        cfg.ScreenSizeLine = 5;
        InitState();
    }

    // Reduces the menu to its enabled flags, in row order, so a whole screen case can be compared
    // at once.
    std::vector<bool> Enabled(int32_t w, int32_t h) {
        std::vector<bool> on;
        for (const SizeItem& item : SizeMenuItems(g, w, h)) on.push_back(item.enabled);
        return on;
    }
};

TEST_F(SizeMenuTest, CaptionsShowTheScreenNeededAndTheBoard) {
    const std::vector<SizeItem> items = SizeMenuItems(g, 1920, 1080);
    const char* captions[] = {"800 × 600  ( 8 × 6 )", "1024 × 768  ( 10 × 8 )",
                              "1280 × 800  ( 14 × 8 )", "1600 × 900  ( 18 × 9 )",
                              "1920 × 1080  ( 18 × 11 )"};
    // The caption reads the needed screen as width × height, then the board's boxes in
    // parentheses, e.g. row {1024, 768, 10, 8} gives "1024 × 768  ( 10 × 8 )".
    ASSERT_EQ(items.size(), std::size(captions));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].caption, captions[i]);
}

TEST_F(SizeMenuTest, SizesThatDoNotFitTheScreenAreGreyed) {
    struct Case {
        int32_t w, h;
        std::vector<bool> enabled;
    };
    // A row stays enabled only while the screen meets both its width and its height, so a
    // shortfall of one pixel on either side greys it.
    const Case cases[] = {
        {1920, 1080, {true, true, true, true, true}},
        {1920, 1079, {true, true, true, true, false}},  // one pixel short in height
        {1919, 1200, {true, true, true, true, false}},  // one pixel short in width
        {1280, 1024, {true, true, true, false, false}},
        {1024, 768, {true, true, false, false, false}},
        {800, 600, {true, false, false, false, false}},
        {640, 480, {false, false, false, false, false}},  // not even the smallest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(Enabled(c.w, c.h), c.enabled);
    }
}

TEST_F(SizeMenuTest, TheSizeInUseIsMarkedAndEveryConfiguredRowHasAnItem) {
    // Index 3 needs 1600 × 900, so it is greyed on an 800 × 600 screen.
    g.opt.OptScreen = 3;
    std::vector<bool> marks;
    for (const SizeItem& item : SizeMenuItems(g, 800, 600)) marks.push_back(item.checked);
    // The mark holds even where the screen greys the item out.
    EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true, false}));

    // The item count follows the configured row count and not the size of the fixed table.
    cfg.ScreenSizeLine = 2;
    EXPECT_EQ(SizeMenuItems(g, 1920, 1080).size(), 2u);
    cfg.ScreenSizeLine = 7;
    // Row 6 is filled only after the count is raised, and the menu picks it up on the next call.
    cfg.ScreenSize[6] = {2560, 1440, 18, 13};
    const std::vector<SizeItem> seven = SizeMenuItems(g, 1920, 1080);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven[6].caption, "2560 × 1440  ( 18 × 13 )");
    EXPECT_FALSE(seven[6].enabled);
}

TEST_F(SizeMenuTest, ASwitchStoresTheChoiceAndLaysOutTheBoardAnew) {
    g.opt.OptScreen = 0;
    ApplyScreenSize(g, 1920, 1080);
    BuildTracks(g);
    const SideTracks before = g.trk;
    g.st.PreStage = 3;
    g.st.PreLevel = 2;
    host.refreshes.clear();

    std::vector<std::string> order;
    // The callback stands in for the layout pass, and the lambda records that it ran exactly once.
    MenuSize(g, sf, 1, [&] {
        // The choice and the dropped restart point are stored before the layout.
        EXPECT_NE(dir.ReadText("Qarn.INI").find("Screen=1\r\n"), std::string::npos);
        EXPECT_EQ(shell.Count("SaveRestart"), 1);
        order.push_back("layout");
        ApplyScreenSize(g, 1920, 1080);
    });
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(g.opt.OptScreen, 1);
    EXPECT_EQ(g.st.PreStage, 0);
    EXPECT_EQ(g.st.PreLevel, 0);
    // Choice 1 selects row {1024, 768, 10, 8}, so the board becomes 10 × 8 boxes.
    EXPECT_EQ(g.board.NumBoxX, 10);
    EXPECT_EQ(g.board.NumBoxY, 8);
    EXPECT_EQ(g.pics.BasePic.Width(), BoardPicWidth(10));
    EXPECT_EQ(g.pics.BasePic.Height(), BoardPicHeight(8));
    // The opening track stays at row 0; the closing track follows the bottom
    // row, two rows further down.
    for (size_t k = 0; k < before.CloseTrack.size(); ++k) {
        EXPECT_EQ(g.trk.OpenTrack[k].TrackY, before.OpenTrack[k].TrackY) << k;
        // The board grows from 6 rows to 8, so the closing track moves down two rows at 81 per
        // row, while its X stays unchanged.
        EXPECT_EQ(g.trk.CloseTrack[k].TrackY, before.CloseTrack[k].TrackY + 2 * 81) << k;
        EXPECT_EQ(g.trk.CloseTrack[k].TrackX, before.CloseTrack[k].TrackX) << k;
    }
    ASSERT_FALSE(host.refreshes.empty());
    // The final refresh must redraw the base picture, so that the new layout is shown.
    EXPECT_EQ(host.refreshes.back(), Picture::Base);
    const std::string ini = dir.ReadText("Qarn.INI");
    // Rewriting the INI for the new size must keep the other saved options.
    for (const char* key : {"Sound=", "Arrow=", "Skill=", "RhtClick=", "DblClick=", "Game="})
        EXPECT_NE(ini.find(key), std::string::npos) << key;
}

TEST_F(SizeMenuTest, TheCurrentSizeAgainStillDropsTheRestartPoint) {
    g.opt.OptScreen = 2;
    g.st.PreStage = 4;
    int layouts = 0;
    // Choosing size 2 while it is already in use still runs the layout once and clears the restart
    // point.
    MenuSize(g, sf, 2, [&] { ++layouts; ApplyScreenSize(g, 1920, 1080); });
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(g.st.PreStage, 0);
    EXPECT_EQ(shell.Count("SaveRestart"), 1);
    EXPECT_EQ(g.board.NumBoxX, 14);
}

}  // namespace
}  // namespace qarn::test
