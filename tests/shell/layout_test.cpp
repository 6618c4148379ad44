// layout_test.cpp: the window size that fits the screen, and the pictures
// sized and cleared for it.
#include <gtest/gtest.h>

#include "game/engine/game.h"
#include "game/engine/layout.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

// Three rows of width, height, boxes across and boxes down; ScreenSizeLine counts the rows in use.
class LayoutTest : public ShellFixture {
protected:
    LayoutTest() {
        const ParamLine rows[] = {{800, 600, 8, 6}, {1024, 768, 10, 8}, {1280, 1024, 14, 11}};
        for (int i = 0; i < 3; ++i) cfg.ScreenSize[i] = rows[i];
        cfg.ScreenSizeLine = 3;
    }
};

// FittingScreenRow starts at the chosen row and steps down until both width and height fit. For
// example, row 2 on 1279x1024 fails the 1280 width, so row 1 (1024x768) is taken.
TEST_F(LayoutTest, StepsDownToARowThatFitsTheScreen) {
    struct Case {
        int16_t chosen;
        int32_t w, h;
        int16_t row;
    };
    const Case cases[] = {
        {2, 1920, 1080, 2}, {2, 1280, 1024, 2}, {2, 1279, 1024, 1}, {2, 1280, 1023, 1},
        {2, 800, 600, 0},   {1, 1920, 1200, 1}, {2, 640, 480, 0},   // nothing fits: row 0
        {0, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << " on " << c.w << "x" << c.h);
        g.opt.OptScreen = c.chosen;
        EXPECT_EQ(FittingScreenRow(g, c.w, c.h), c.row);
    }
}

TEST_F(LayoutTest, SizesAndClearsThePicturesAndShowsTheTitle) {
    g.opt.OptScreen = 2;
    g.pics.BasePic = Surface(10, 10, 0xFFFFFFFFu);
    g.hz.NightMode = -1;
    // Row 2 needs 1280x1024, so on a 1024x768 screen the size drops to row 1 and the board becomes
    // 10 by 8 boxes.
    ApplyScreenSize(g, 1024, 768);
    // Lowered in memory only: the settings are not written here.
    EXPECT_EQ(g.opt.OptScreen, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "Qarn.INI"));
    EXPECT_EQ(g.board.NumBoxX, 10);
    EXPECT_EQ(g.board.NumBoxY, 8);
    // Each box adds 81 pixels to a fixed margin: 81*10+44 = 854 wide and 81*8+20 = 668 high.
    EXPECT_EQ(g.pics.BasePic.Width(), 81 * 10 + 44);
    EXPECT_EQ(g.pics.BasePic.Height(), 81 * 8 + 20);
    EXPECT_EQ(g.pics.DarkPic.Width(), g.pics.BasePic.Width());
    EXPECT_EQ(g.pics.NextPic.Width(), 83);
    EXPECT_EQ(g.pics.NextPic.Height(), g.pics.BasePic.Height());
    // The white fill is gone: the resized picture is cleared to opaque.
    EXPECT_EQ(g.pics.BasePic, Surface(854, 668, kOpaque));
    EXPECT_EQ(g.hz.NightMode, 0);
    EXPECT_EQ(shell.Count("ShowTitle"), 1);
    // Only the Next picture is refreshed, and the Dark one is hidden.
    EXPECT_EQ(host.refreshes, std::vector<Picture>{Picture::Next});
    const std::pair<Picture, bool> darkHidden{Picture::Dark, false};
    EXPECT_NE(std::find(host.shown.begin(), host.shown.end(), darkHidden), host.shown.end());
}

// 8 by 6 boxes give a 692x506 board. Adding the panel and frame allowances gives a 783x552 outer
// window, which is within the 800x600 row.
TEST_F(LayoutTest, TheDesignExampleOfEightBySix) {
    ApplyScreenSize(g, 800, 600);
    EXPECT_EQ(g.pics.BasePic.Width(), 692);
    EXPECT_EQ(g.pics.BasePic.Height(), 506);
    EXPECT_EQ(g.pics.BasePic.Width() + kPanelWidth + kFrameAllowanceX, 783);
    EXPECT_EQ(g.pics.BasePic.Height() + kFrameAllowanceY, 552);
}

// A brush failure shows exactly one message and ends the program by throwing ProgramExited.
TEST_F(LayoutTest, AFailingBrushIsFatal) {
    host.failingGdi = {GdiCall::CreateSolidBrush};
    EXPECT_THROW(ApplyScreenSize(g, 800, 600), ProgramExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "CreateSolidBrush エラー ");
}

}  // namespace
}  // namespace qarn::test
