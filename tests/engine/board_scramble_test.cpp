// board_scramble_test.cpp: the scramble's walk of the blank box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/engine/board.h"
#include "game/engine/scramble.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

enum : int16_t { kFixed = 9, kHook = 10 };

// A drawn 6 x 5 board of eight different cells, blank at (1, 1).
class Scramble : public EngineFixture {
protected:
    Scramble() {
        SetBoardSize(6, 5);
        AddStandardPaths();
        for (int16_t n = 1; n <= 8; ++n) AddCell(n, n, 0, {{kStraight}});
        AddCell(kFixed, 20, AttrFixed, {{kStraight}});
        AddCell(kHook, 45, AttrHook, {{kHookPath}});
        Fill();
        g.veh.CurBoxX = 5;  // far from the walk unless a test says otherwise
        g.veh.CurBoxY = 4;
    }
    void Fill() {
        for (int16_t x = 0; x < 6; ++x)
            for (int16_t y = 0; y < 5; ++y)
                PutBox(x, y, static_cast<int16_t>(1 + (x + 3 * y) % 8),
                       static_cast<int16_t>(y % 4));
        PutBox(1, 1, 0);
    }
    void DrawBoard() {
        for (int16_t y = 0; y < 5; ++y)
            for (int16_t x = 0; x < 6; ++x) DrawBox(g, x, y);
    }
    std::vector<BoxRec> Records() const {
        std::vector<BoxRec> boxes;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y) boxes.push_back(g.board.WorkGame.Box[x][y]);
        std::sort(boxes.begin(), boxes.end(), [](const BoxRec& a, const BoxRec& b) {
            return a.Cell != b.Cell ? a.Cell < b.Cell : a.Rot < b.Rot;
        });
        return boxes;
    }
    // Scramble with limit = floor(count (0.5 + u1)), total = floor(count (1.5 + u2)).
    void Walk(int16_t count, float u1, float u2) {
        DrawBoard();
        host.scriptedRandom = {u1, u2};
        ScrambleBoard(g, count);
        EXPECT_TRUE(host.scriptedRandom.empty());
    }
    void ExpectBlankAt(int16_t x, int16_t y) {
        EXPECT_EQ(g.board.BlankX, x);
        EXPECT_EQ(g.board.BlankY, y);
        EXPECT_EQ(Box(x, y).Cell, 0);
    }
};

TEST_F(Scramble, CountZeroMakesOneVerticalStep) {
    const BoxRec below = Box(1, 2);
    Walk(0, 0.99f, 0.99f);
    ExpectBlankAt(1, 2);
    EXPECT_EQ(Box(1, 1), below);
    EXPECT_EQ(host.pauses, std::vector<uint32_t>{5});
    EXPECT_EQ(host.refreshes, std::vector<Picture>{Picture::Base});
}

TEST_F(Scramble, BottomRowTurnsTheWalkUpwards) {
    PutBox(1, 1, 1);
    PutBox(2, 4, 0);
    Walk(0, 0, 0);
    ExpectBlankAt(2, 3);
}

// count 2: limit 1, total 3: steps vertical, horizontal, horizontal, vertical.
TEST_F(Scramble, StepsZigzagAndFixedCellsTurnTheirAxis) {
    Walk(2, 0, 0);
    ExpectBlankAt(3, 3);
    EXPECT_EQ(host.pauses.size(), 4u);

    Fill();
    PutBox(3, 2, kFixed);  // in the way of the third step
    Walk(2, 0, 0);
    ExpectBlankAt(2, 3);
    EXPECT_EQ(host.pauses.size(), 4u + 3u) << "the fixed cell costs a step and moves nothing";
}

TEST_F(Scramble, WalkEndsNearTheStartBoxOnlyAfterItsLimit) {
    g.veh.CurBoxX = 3;  // within 3 of the blank box from the start
    g.veh.CurBoxY = 3;
    Walk(4, 0.5f, 0);  // limit 4, total 6
    ExpectBlankAt(4, 3);
    EXPECT_EQ(host.pauses.size(), 5u);
}

// Seeded walks move the boxes about and keep the picture matching the
// records; a walk that makes fewer moves than its steps stopped early, after
// its limit and near the start box.
TEST_F(Scramble, SeededWalksKeepTheBoardWholeAndStopNearTheStartBox) {
    g.veh.CurBoxX = 4;
    g.veh.CurBoxY = 3;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        FakeHost probe(seed);
        const double u1 = probe.Random(), u2 = probe.Random();
        const auto limit = static_cast<size_t>(30 * (0.5 + u1));
        const auto total = static_cast<size_t>(30 * (1.5 + u2));
        host = FakeHost(seed);
        const std::vector<BoxRec> before = Records();
        DrawBoard();
        ScrambleBoard(g, 30);
        EXPECT_EQ(Records(), before) << seed;
        const Surface walked = g.pics.BasePic;
        DrawBoard();
        EXPECT_TRUE(g.pics.BasePic == walked) << seed;
        const size_t moves = host.pauses.size();  // no fixed cells: every step moves
        EXPECT_GE(moves, std::min(limit + 1, total + 1)) << seed;
        if (moves < total + 1) {
            EXPECT_LE(std::abs(g.board.BlankX - 4) + std::abs(g.board.BlankY - 3), 3) << seed;
        }
    }
}

// The vehicle already stands on its start cell: the walk goes around that box.
TEST_F(Scramble, VehiclesStartBoxStaysInPlace) {
    PutBox(3, 2, kHook);
    g.board.HookInCell = -1;
    g.veh.CurBoxX = 3;
    g.veh.CurBoxY = 2;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        host = FakeHost(seed);
        DrawBoard();
        ScrambleBoard(g, 30);
        EXPECT_EQ(Box(3, 2).Cell, kHook) << seed;
        EXPECT_EQ(g.veh.CurBoxX, 3);
        EXPECT_EQ(g.veh.CurBoxY, 2);
    }
}

TEST_F(Scramble, InvalidCellOnTheWayIsFatal) {
    DrawBoard();
    PutBox(1, 2, 150);
    host.scriptedRandom = {0, 0};
    EXPECT_THROW(ScrambleBoard(g, 0), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "セル番号エラー 150");
}

}  // namespace
}  // namespace qarn::test
