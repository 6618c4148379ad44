// flow_input_test.cpp: presses on the board and the panel, the speed buttons,
// double clicks, keys, and the demo's own click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "game/engine/board.h"
#include "game/engine/demo.h"
#include "game/engine/game.h"
#include "game/engine/input.h"
#include "game/engine/loop.h"
#include "game/engine/series.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

// A player's game on the route board, vehicle on the opening track, the
// blank box at (3, 1) with the fixed cell (3, 2) below it.
class Input : public FlowFixture {
protected:
    Input() {
        g.opt.OptRhtClick = 2;  // brake
        g.opt.OptDblClick = 1;  // accelerate
        StartSeriesOn(RouteGame());
        g.st.MoveTimer_Interval = 40;
        g.st.MaxMoveTimer = 100;
    }
    std::pair<int, int> Blank() const { return {g.board.BlankX, g.board.BlankY}; }
    void PressBox(int16_t button, int x, int y) {
        BoardPress(g, button, BoxLeft(x) + 40, BoxTop(y) + 40);
    }
    // Panel press on speed button k (0 spurt, 1 accelerate, 2 brake).
    void PressButton(int k) { PanelPress(g, ButtonLeft, 40, 172 + 27 * k + 13); }
};

struct ClickCase {
    int x, y;
    bool slides;
    int beeps;
};

class ClickRule : public Input, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRule, OnlyANeighbourOfTheBlankBoxSlides) {
    const ClickCase& c = GetParam();
    PressBox(ButtonLeft, c.x, c.y);
    const std::pair<int, int> blank = c.slides ? std::pair{c.x, c.y} : std::pair{3, 1};
    EXPECT_EQ(Blank(), blank);
    EXPECT_EQ(host.beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClickRule,
                         ::testing::Values(ClickCase{2, 1, true, 0}, ClickCase{4, 1, true, 0},
                                           ClickCase{3, 0, true, 0},
                                           ClickCase{3, 2, false, 1},  // fixed: refused
                                           ClickCase{3, 1, false, 0},  // the blank itself
                                           ClickCase{5, 1, false, 0}, ClickCase{2, 0, false, 0},
                                           ClickCase{3, 3, false, 0}));

TEST_F(Input, PressesOutsideTheBoxesSlideNothingButTheRightButtonStillActs) {
    const std::pair<double, double> outside[] = {
        {BoxLeft(4) + 40, 9},                // the strip above the boxes
        {40, BoxTop(1) + 40},                // the side panel
        {BoxLeft(4) + 40, BoxTop(6)},        // below the last row
        {BoxLeft(8), BoxTop(1) + 40},        // right of the last column
        {BoxLeft(4) - 1, BoxTop(1) + 40}};   // last pixel of the blank box
    for (const auto& [x, y] : outside) BoardPress(g, ButtonLeft, x, y);
    EXPECT_EQ(Blank(), std::pair(3, 1));
    BoardPress(g, ButtonLeft, BoxLeft(4), BoxTop(1) + 80);  // first and last pixels of (4, 1)
    EXPECT_EQ(Blank(), std::pair(4, 1));
    BoardPress(g, ButtonRight, 20, 5);
    EXPECT_EQ(g.st.MoveTimer_Interval, 60);
}

struct ArrowCase {
    int32_t optArrow;
    int16_t key;
    std::pair<int, int> blank;
    int beeps;
};

class Arrows : public Input, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, ArrowSlidesTheBoxItPointsFromOrAt) {
    g.opt.OptArrow = GetParam().optArrow;
    KeyAction(g, GetParam().key);
    EXPECT_EQ(Blank(), GetParam().blank);
    EXPECT_EQ(host.beeps, GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Arrows,
    ::testing::Values(ArrowCase{1, VkLeft, {4, 1}, 0}, ArrowCase{1, VkUp, {3, 1}, 1},
                      ArrowCase{1, VkRight, {2, 1}, 0}, ArrowCase{1, VkDown, {3, 0}, 0},
                      ArrowCase{2, VkLeft, {2, 1}, 0}, ArrowCase{2, VkUp, {3, 0}, 0},
                      ArrowCase{2, VkRight, {4, 1}, 0}, ArrowCase{2, VkDown, {3, 1}, 1},
                      ArrowCase{0, VkLeft, {3, 1}, 0}, ArrowCase{3, VkDown, {3, 1}, 0}));

TEST_F(Input, ArrowPointingOffTheBoardDoesNothing) {
    for (int i = 0; i < 3; ++i) KeyAction(g, VkRight);
    ASSERT_EQ(Blank(), std::pair(0, 1));
    KeyAction(g, VkRight);
    EXPECT_EQ(Blank(), std::pair(0, 1));
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(Input, SpeedKeys) {
    KeyAction(g, VkSpace);
    EXPECT_EQ(g.st.MoveTimer_Interval, 20);
    KeyAction(g, VkControl);
    EXPECT_EQ(g.st.MoveTimer_Interval, 40);
    KeyAction(g, VkReturn);
    EXPECT_EQ(g.st.MoveTimer_Interval, 0);
    KeyAction(g, 65);  // any other key: nothing
    EXPECT_EQ(g.st.MoveTimer_Interval, 0);
}

TEST_F(Input, EscEndsTheProgramInEveryMode) {
    const std::function<void(Game&)> modes[] = {
        [](Game&) {},                                  // a player's game
        [](Game& game) { EnterIdle(game); },           // idle, title shown
        [](Game& game) { game.st.DemoMode = -1; },     // a demo
        [](Game& game) { game.st.GameMode = ModeSuspended; }};
    for (const auto& mode : modes) {
        mode(g);
        EXPECT_THROW(KeyAction(g, VkEscape), ProgramExited);
    }
    EXPECT_EQ(shell.exits, std::vector<std::string>(4, ""));
}

TEST_F(Input, EverythingButEscIsIgnoredWhileIdleAndInDemos) {
    const std::function<void(Game&)> modes[] = {[](Game& game) { game.st.GameMode = ModeIdle; },
                                                [](Game& game) { game.st.DemoMode = -1; }};
    for (const auto& mode : modes) {
        mode(g);
        g.panel.IconState = 1;
        PressBox(ButtonLeft, 4, 1);
        PressBox(ButtonRight, 4, 1);
        PressButton(0);
        KeyAction(g, VkLeft);
        KeyAction(g, VkSpace);
        DblClickAction(g);
        IconRelease(g);
        EXPECT_EQ(Blank(), std::pair(3, 1));
        EXPECT_EQ(g.st.MoveTimer_Interval, 40);
        EXPECT_EQ(g.panel.IconState, 1);
    }
}

TEST_F(Input, SpeedButtonPressedUntilReleasedAndNoDoubleClickAction) {
    const struct {
        int button;
        int32_t interval;
    } buttons[] = {{0, 0}, {1, 30}, {2, 70}};
    for (const auto& b : buttons) {
        g.st.MoveTimer_Interval = 50;
        g.st.MinMoveTimer = 30;
        PressButton(b.button);
        EXPECT_EQ(g.panel.IconState, b.button);
        EXPECT_EQ(g.panel.IconClickFlag, -1);
        EXPECT_EQ(g.st.MoveTimer_Interval, b.interval);
        DblClickAction(g);  // the double click's press hit the button
        EXPECT_EQ(g.st.MoveTimer_Interval, b.interval);
        IconRelease(g);
        EXPECT_EQ(g.panel.IconState, -1);
    }
}

TEST_F(Input, PanelPressesOffTheButtonsOnlyClearTheButtonFlag) {
    g.panel.IconClickFlag = -1;
    PanelPress(g, ButtonLeft, 0, 185);    // left of the buttons
    PanelPress(g, ButtonLeft, 82, 185);   // right of them
    PanelPress(g, ButtonLeft, 40, 253);   // below them
    PanelPress(g, ButtonLeft, 40, 171);   // above them
    EXPECT_EQ(g.panel.IconState, -1);
    EXPECT_EQ(g.panel.IconClickFlag, 0);
    EXPECT_EQ(g.st.MoveTimer_Interval, 40);
    PanelPress(g, ButtonRight, 40, 185);  // right button: its action, no button
    EXPECT_EQ(g.st.MoveTimer_Interval, 60);
    EXPECT_EQ(g.panel.IconState, -1);
    DblClickAction(g);
    EXPECT_EQ(g.st.MoveTimer_Interval, 40);
}

TEST_F(Input, DeveloperRightClickTurnsABoxOnlyInDeveloperMode) {
    g.opt.OptRhtClick = 4;
    PressBox(ButtonRight, 4, 1);
    EXPECT_EQ(Box(4, 1).Rot, 0);
    g.opt.OptDebug = -1;
    PressBox(ButtonRight, 4, 1);
    PressBox(ButtonRight, 3, 1);  // the blank box has nothing to turn
    EXPECT_EQ(Box(4, 1).Rot, 1);
    EXPECT_EQ(Box(3, 1).Rot, 0);
    EXPECT_EQ(g.st.MoveTimer_Interval, 40);
}

// The demo's click: the drawn side, turned round at the board's edge.
class DemoClick : public FlowFixture, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(DemoClick, SideOffTheBoardTurnsToTheOppositeOne) {
    GameRec board = RouteGame();
    board.Box[3][1] = {kCellEW, 0, 0};
    board.Box[0][0] = {0, 0, 0};
    WriteGames({board});
    cfg.DemoParam[DemoNightChance] = 1000;
    StartDemoGame(g);  // no scramble in a demo
    ASSERT_EQ(g.board.BlankX, 0);
    ASSERT_EQ(g.board.BlankY, 0);
    host.scriptedRandom = {GetParam().first};
    DemoAutoMove(g);
    // East and west slide (1, 0); south and north slide (0, 1).
    const int moved = GetParam().second;
    EXPECT_EQ(g.board.BlankX, moved == 0 ? 1 : 0);
    EXPECT_EQ(g.board.BlankY, moved == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, DemoClick,
                         ::testing::Values(std::pair(0.1f, 0), std::pair(0.3f, 1),
                                           std::pair(0.6f, 0), std::pair(0.9f, 1)));

TEST_F(Input, DemoRefusesTheVehiclesBoxWithoutABeep) {
    for (ParamLine& row : cfg.SkillParam) row[4] = 0;
    g.veh.CurBoxX = 3;
    g.veh.CurBoxY = 0;
    PressBox(ButtonLeft, 3, 0);
    EXPECT_EQ(host.beeps, 1);
    g.st.DemoMode = -1;
    host.scriptedRandom = {0.9f};  // north of the blank box: (3, 0)
    DemoAutoMove(g);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(Blank(), std::pair(3, 1));
}

}  // namespace
}  // namespace qarn::test
