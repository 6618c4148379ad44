// night_game_test.cpp: night games played headless: the set-up's switch to
// the night view, the fade on the side tracks and on start and goal paths,
// full brightness at the goal, slides, the crash, demos, and the light erased
// exactly over whole games.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/input.h"
#include "game/engine/loop.h"
#include "game/engine/setup.h"
#include "game/engine/sliding.h"
#include "game/engine/sprites.h"
#include "support/flow_fixture.h"

namespace qarn::test {
namespace {

constexpr uint32_t kNightBlank = 0xFF202020u;
constexpr int16_t kMovePeriod = 20;  // the flow configuration's interval

uint32_t Grey(int level) {
    const uint32_t c = static_cast<uint32_t>(std::clamp(level * 16, 0, 255));
    return kOpaque | c << 16 | c << 8 | c;
}

uint32_t Noise(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return kOpaque | (h & 0xFFFFFFu);
}

// The move step's first act, EraseSprites, has given back the darkened
// board: outside the blank box the night view is the board masked with the
// grey of PaleLevel. `want` is scratch of the board's size.
::testing::AssertionResult LightErased(Game& g, Surface& want) {
    EraseSprites(g);  // as the next step begins; erasing twice changes nothing
    want.brush.pixel = Grey(g.hz.PaleLevel);
    BitBlt(want, 0, 0, want.Width(), want.Height(), &g.pics.BasePic, 0, 0, MERGECOPY);
    // The blank box keeps the night's grey where DrawLight painted it.
    const int bl = BoxLeft(g.board.BlankX), bt = BoxTop(g.board.BlankY);
    for (int y = bt; y < bt + 81; ++y)
        for (int x = bl; x < bl + 81; ++x)
            if (g.pics.DarkPic.Pixel(x, y) == kNightBlank) want.SetPixel(x, y, kNightBlank);
    if (want == g.pics.DarkPic) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "mode " << g.st.GameMode << ", level "
                                         << g.hz.PaleLevel << ", vehicle at " << g.veh.VehiX
                                         << ", " << g.veh.VehiY;
}

enum : int16_t { kCellHook = 7, kCellGoal = 8 };

class NightGame : public FlowFixture {
protected:
    NightGame() {
        cfg.GameConfig[0][LevelNightMode] = 1;  // the first game of a series is a night game
        cfg.GameConfig[0][LevelLightLevel] = 2;  // with the smallest light
        for (ParamLine& row : cfg.SkillParam) row[2] = 2;
        AddCell(kCellHook, kCellHook, AttrHook, {{kHookPath}});
        AddCell(kCellGoal, kCellGoal, AttrGoal, {{kGoalPath}});
        g.board.SaveNumCellDim = cat.NumCellDim;
    }

    // The route of RouteGame from a start cell in (5, 0) westwards into a goal
    // cell in (0, 0): no side tracks.
    static GameRec StartGoalGame() {
        GameRec rec = RouteGame();
        rec.Box[5][0] = {kCellHook, 0, 0};
        rec.Box[0][0] = {kCellGoal, 0, 0};
        return rec;
    }

    // The test pictures' colours are dark: a dimmed view of them would be
    // black at almost every level. Noise over every box but the blank one
    // makes each level show.
    void PaintNoise() {
        for (int16_t bx = 0; bx < g.board.NumBoxX; ++bx)
            for (int16_t by = 0; by < g.board.NumBoxY; ++by) {
                if (bx == g.board.BlankX && by == g.board.BlankY) continue;
                for (int y = BoxTop(by); y < BoxTop(by) + 81; ++y)
                    for (int x = BoxLeft(bx); x < BoxLeft(bx) + 81; ++x)
                        g.pics.BasePic.SetPixel(x, y, Noise(x, y));
            }
    }
    void StartNight(const GameRec& board) {
        StartSeriesOn(board);
        ASSERT_EQ(g.hz.NightMode, 1);
        PaintNoise();
    }

    // Move steps on virtual time, without the one-second clock (no demo
    // slides, no time limit), until `until` holds after a step.
    bool Steps(int most, const std::function<bool()>& until,
               const std::function<void()>& after = {}) {
        for (int i = 0; i < most; ++i) {
            host.now += kMovePeriod;
            MoveTick(g);
            if (after) after();
            if (until()) return true;
        }
        return false;
    }
    bool Idle() const { return g.st.GameMode == ModeIdle; }

    uint32_t Dark(int x, int y) const { return g.pics.DarkPic.Pixel(x, y); }
    // The centre of box (x, y) on the night view is the board dimmed to PaleLevel.
    ::testing::AssertionResult BoxDimmed(int x, int y) const {
        const int px = BoxLeft(x) + 40, py = BoxTop(y) + 40;
        const uint32_t want = BasePixel(px, py) & Grey(g.hz.PaleLevel);
        if (Dark(px, py) == want) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "box (" << x << ", " << y << ") at level " << g.hz.PaleLevel << " shows "
               << Dark(px, py) << ", want " << want;
    }
    bool NightBannerShown(int n) const {
        const int x = (BoxLeft(g.board.NumBoxX) + BoxLeft(0)) / 2;
        return Dark(x, g.pics.DarkPic.Height() / 2) == Tag(Pic::MsgText, n, 0);
    }
    int Refreshes(Picture p) const {
        return static_cast<int>(std::count(host.refreshes.begin(), host.refreshes.end(), p));
    }
    void PressBox(int x, int y) { BoardPress(g, ButtonLeft, BoxLeft(x) + 40, BoxTop(y) + 40); }
};

TEST_F(NightGame, SetUpBuildsTheBoardInViewThenShowsItThroughTheNightView) {
    StartSeriesOn(RouteGame());
    EXPECT_EQ(g.hz.LightLevel, 2);
    const std::vector<std::pair<Picture, bool>> shown{
        {Picture::Base, true}, {Picture::Dark, false},  // the board built in view
        {Picture::Dark, true}, {Picture::Base, false}};
    EXPECT_EQ(std::vector(host.shown.end() - 4, host.shown.end()), shown);
    EXPECT_EQ(host.focus, std::vector<Picture>{Picture::Dark});
    EXPECT_EQ(host.refreshes.back(), Picture::Dark);
    // On the night fill, and at full brightness until the first step.
    const int margin = g.pics.BasePic.Width() - 1;
    EXPECT_EQ(BasePixel(margin, 0), kNightBlank);
    EXPECT_EQ(Dark(margin, 0), kNightBlank);
    EXPECT_EQ(Dark(BoxLeft(6) + 40, BoxTop(4) + 40), BasePixel(BoxLeft(6) + 40, BoxTop(4) + 40));
    EXPECT_EQ(Dark(BoxLeft(3) + 40, BoxTop(1) + 40), kNightBlank);  // the blank box
}

// From the start tunnel to the goal tunnel, one dot a step: dark on the
// board, fading in and out by the dot on the tracks, the goal banner on the
// night view. Nothing refreshes the hidden board picture.
TEST_F(NightGame, TracksFadeTheBoardOutAndInByTheDot) {
    StartNight(RouteGame());
    host.refreshes.clear();
    std::map<int, int> opening, closing;  // dot -> PaleLevel after the step
    bool darkOnBoard = true;
    ASSERT_TRUE(Steps(5000, [&] { return Idle(); }, [&] {
        if (g.st.GameMode == ModeOpening) opening[g.veh.OpnClsDot] = g.hz.PaleLevel;
        if (g.st.GameMode == ModeClosing) closing[g.veh.OpnClsDot] = g.hz.PaleLevel;
        if (g.st.GameMode == ModeRunning) darkOnBoard = darkOnBoard && g.hz.PaleLevel == 0;
        if (!Idle()) {
            EXPECT_TRUE(BoxDimmed(6, 4));
        }
    }));
    const std::pair<int, int> openingCases[] = {{1, 16}, {2, 16}, {3, 15}, {44, 8},
                                                {45, 8}, {50, 7}, {86, 1}, {87, 0}, {88, 0}};
    for (const auto& [dot, level] : openingCases) EXPECT_EQ(opening[dot], level) << dot;
    const std::pair<int, int> closingCases[] = {{1, 0},  {3, 1},   {44, 8},
                                                {45, 8}, {83, 15}, {88, 16}};
    for (const auto& [dot, level] : closingCases) EXPECT_EQ(closing[dot], level) << dot;
    EXPECT_TRUE(std::is_sorted(opening.rbegin(), opening.rend(),
                               [](auto a, auto b) { return a.second < b.second; }));
    EXPECT_TRUE(darkOnBoard);

    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(g.hz.PaleLevel, 16);
    EXPECT_TRUE(NightBannerShown(0));
    EXPECT_FALSE(BannerShown(0)) << "the hidden board picture gets no banner";
    EXPECT_EQ(Refreshes(Picture::Base), 0);
    EXPECT_GT(Refreshes(Picture::Dark), 89 * 2);
}

// The start path fades out from its middle, the goal path in towards its
// goal dot, and the goal shows the board at full brightness before its
// banner. Each change of brightness on the board restarts the move statistics.
TEST_F(NightGame, StartAndGoalPathsFadeAndTheGoalIsShownInFull) {
    StartNight(StartGoalGame());
    ASSERT_EQ(g.st.GameMode, ModeRunning);
    std::map<int, int> start, goal;  // dot -> PaleLevel after the step
    int level = g.hz.PaleLevel, unchanged = 0;
    ASSERT_TRUE(Steps(2000, [&] { return Idle(); }, [&] {
        if (Idle()) return;
        if (g.veh.CurPathId == kHookPath) start[g.veh.CurRunDot] = g.hz.PaleLevel;
        if (g.veh.CurPathId == kGoalPath) goal[g.veh.CurRunDot] = g.hz.PaleLevel;
        if (g.hz.PaleLevel != level)
            EXPECT_EQ(g.st.MoveCount, 1) << "at dot " << g.veh.CurRunDot;
        else
            unchanged += g.st.MoveCount > 1;
        level = g.hz.PaleLevel;
        EXPECT_TRUE(BoxDimmed(6, 4));
    }));
    const std::pair<int, int> startCases[] = {{41, 16}, {45, 14}, {60, 8},
                                              {61, 8},  {79, 1},  {80, 0}};
    for (const auto& [dot, want] : startCases) EXPECT_EQ(start[dot], want) << dot;
    const std::pair<int, int> goalCases[] = {{1, 0}, {3, 1}, {20, 4}, {39, 8}};
    for (const auto& [dot, want] : goalCases) EXPECT_EQ(goal[dot], want) << dot;
    EXPECT_GT(unchanged, 0);

    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(g.hz.PaleLevel, 16);
    EXPECT_TRUE(NightBannerShown(0));
    EXPECT_EQ(Dark(BoxLeft(6) + 40, BoxTop(4) + 40), BasePixel(BoxLeft(6) + 40, BoxTop(4) + 40));
}

// Backing out of box (0, 0) into the start tunnel brightens the board as the
// vehicle goes down the track, and darkens it again on the way back up.
TEST_F(NightGame, BackingIntoTheStartTunnelBrightensTheBoardAgain) {
    GameRec board = RouteGame();
    board.Box[0][0] = {kCellBack, 0, 0};
    board.Box[1][0] = {kCellTurn, 0, 0};
    board.Box[1][1] = {kCellTurn, 0, 0};
    board.Box[0][1] = {kCellTurn, 0, 0};
    StartNight(board);
    ASSERT_TRUE(Steps(2000, [&] { return g.st.GameMode == ModeRunning; }));
    std::vector<int> down;  // PaleLevel at the negative dots, in order
    ASSERT_TRUE(Steps(2000, [&] { return g.veh.OpnClsDot == 0; }, [&] {
        if (g.st.GameMode == ModeOpening) down.push_back(g.hz.PaleLevel);
    }));
    ASSERT_EQ(down.size(), 89u);  // -88 .. 0
    EXPECT_EQ(down.front(), 0);
    EXPECT_EQ(down.back(), 16);
    EXPECT_TRUE(std::is_sorted(down.begin(), down.end()));
    EXPECT_TRUE(BoxDimmed(6, 4));
    ASSERT_TRUE(Steps(2000, [&] { return g.st.GameMode == ModeRunning; }));
    EXPECT_EQ(g.hz.PaleLevel, 0);
    EXPECT_TRUE(BoxDimmed(6, 4));
}

// A slid box takes its new square on the night view at once: dimmed while
// the vehicle is on a side track, black while it runs on the board; the box
// it left is painted as the blank box.
TEST_F(NightGame, SlidBoxShowsDimmedOnATrackAndBlackOnTheBoard) {
    StartNight(RouteGame());
    ASSERT_TRUE(Steps(200, [&] { return g.veh.OpnClsDot == 40; }));
    ASSERT_EQ(g.hz.PaleLevel, 9);
    PressBox(2, 1);
    ASSERT_EQ(g.board.BlankX, 2);
    EXPECT_TRUE(BoxDimmed(3, 1));
    EXPECT_EQ(Dark(BoxLeft(2) + 40, BoxTop(1) + 40), kNightBlank);

    ASSERT_TRUE(RunUntilInBox(6, 0));
    PressBox(1, 1);
    ASSERT_EQ(g.board.BlankX, 1);
    const int x = BoxLeft(2), y = BoxTop(1);
    EXPECT_NE(BasePixel(x + 40, y + 40) & 0xFFFFFFu, 0u);
    EXPECT_EQ(Dark(x, y), kOpaque);
    EXPECT_EQ(Dark(x + 80, y + 80), kOpaque);
    EXPECT_EQ(Dark(BoxLeft(1) + 40, BoxTop(1) + 40), kNightBlank);
}

// The explosion is drawn over the night view, and the game-over banner too.
TEST_F(NightGame, CrashExplodesOnTheNightView) {
    GameRec board = RouteGame();
    board.Box[2][0] = {kCellDead, 0, 0};
    StartNight(board);
    host.refreshes.clear();
    ASSERT_TRUE(Steps(2000, [&] { return Idle(); }));
    const int cx = g.veh.VehiX + 10, cy = g.veh.VehiY + 10;
    EXPECT_EQ(Dark(cx, cy), Tag(Pic::Crash, 0, 3));
    EXPECT_TRUE(NightBannerShown(1));
    EXPECT_EQ(Refreshes(Picture::Base), 0);
    EXPECT_EQ(std::count(host.pauses.begin(), host.pauses.end(), 200u), 3);
}

// Demos are night games at the demo's chance: no keyboard focus, and the
// goal shows the whole board at full brightness before the title.
TEST_F(NightGame, NightDemoPlaysOnTheNightViewToItsGoal) {
    cfg.DemoParam[DemoNightChance] = 1;  // every demo at night
    cfg.DemoParam[DemoLightLevel] = 1;
    WriteGames({RouteGame()});
    g.st.GameRequest = RequestDemo;
    ServeRequest(g);
    ASSERT_EQ(g.hz.NightMode, 1);
    EXPECT_EQ(g.hz.LightLevel, 1);
    EXPECT_TRUE(host.focus.empty());
    ASSERT_TRUE(Steps(5000, [&] { return Idle(); }));
    EXPECT_EQ(shell.Count("ShowTitle"), 1);
    EXPECT_EQ(g.hz.PaleLevel, 16);
    EXPECT_EQ(host.refreshes.back(), Picture::Dark);
    EXPECT_FALSE(NightBannerShown(0));
    Surface want = g.pics.BasePic;  // all of the board but the blank box, painted at night
    const int bl = BoxLeft(g.board.BlankX), bt = BoxTop(g.board.BlankY);
    BitBlt(want, bl, bt, 81, 81, &g.pics.DarkPic, bl, bt, SRCCOPY);
    EXPECT_TRUE(want == g.pics.DarkPic);
}

// Over a whole game with slides, every step's EraseLight gives back the
// darkened board: outside the blank box the night view is the board masked
// with the grey of PaleLevel after each erasure, at every light level.
TEST_F(NightGame, EveryStepErasesItsLightExactly) {
    cfg.SpeedParam[0][SpeedVehicleDots] = 8;  // eight dots a step
    for (int16_t light : {0, 1, 2}) {
        SCOPED_TRACE("light level " + std::to_string(light));
        cfg.GameConfig[0][LevelLightLevel] = light;
        StartNight(RouteGame());
        std::mt19937 rng(light);
        int steps = 0, slides = 0;
        Surface want(g.pics.BasePic.Width(), g.pics.BasePic.Height());
        const auto slide = [&] {
            // Boxes of rows 1 to 4 west of column 7 only: the route stays whole.
            const int16_t bx = g.board.BlankX, by = g.board.BlankY;
            const int16_t d = static_cast<int16_t>(rng() % 4);
            const int16_t x = static_cast<int16_t>(bx + (d == 0) - (d == 1));
            const int16_t y = static_cast<int16_t>(by + (d == 2) - (d == 3));
            if (x < 0 || x > 6 || y < 1 || y > 4) return;
            PressBox(x, y);
            slides += g.board.BlankX == x && g.board.BlankY == y;
        };
        const auto check = [&] {
            if (Idle()) return;
            ++steps;
            ASSERT_TRUE(LightErased(g, want)) << "step " << steps;
            if (steps % 3 == 0) slide();
        };
        ASSERT_TRUE(Steps(3000, [&] { return Idle() || HasFatalFailure(); }, check));
        EXPECT_EQ(g.st.GameRequest, RequestNextGame) << "the slides kept the route";
        EXPECT_GT(slides, 20);
        g.st.GameRequest = RequestNone;
    }
}

// The authored data: real cells and paths on the smallest board.
class AuthoredNight : public EngineFixture {
protected:
    AuthoredNight() : EngineFixture(QARN_PROGRAM_DIR) { LoadProgramData(0); }
};

// Authored games at night, on their stored boards as a demo lays them out,
// each step's light erased exactly until the game ends at its goal or in a
// crash.
TEST_F(AuthoredNight, EveryStepErasesItsLightExactly) {
    for (int16_t id : {1, 41}) {
        SCOPED_TRACE("game " + std::to_string(id));
        GameParam p;
        p.GameId = id;
        p.NightMode = 1;
        p.LightLevel = static_cast<int16_t>(id % 3);
        p.Interval = p.MinInterval = p.MaxInterval = 20;
        p.TimeOut = 300;
        g.st.DemoMode = -1;
        StartGame(g, p);
        Surface want(g.pics.BasePic.Width(), g.pics.BasePic.Height());
        int steps = 0;
        while (g.st.GameMode != ModeIdle && steps < 20000) {
            host.now += 1000;
            MoveTick(g);
            ++steps;
            if (g.st.GameMode == ModeIdle) break;
            ASSERT_TRUE(LightErased(g, want)) << "step " << steps;
        }
        EXPECT_EQ(g.st.GameMode, ModeIdle);
        EXPECT_GT(steps, 50);
    }
}

}  // namespace
}  // namespace qarn::test
