// board_vehicle_test.cpp: the vehicle's run on the board: box changes, path
// choice, every result code, the hand-over to the side tracks, start and goal
// cells.
#include <gtest/gtest.h>

#include "game/engine/board.h"
#include "game/engine/tracks.h"
#include "game/engine/vehicle.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

// Cell ids for the fixture's cells. Id 0 is kept for the blank box, as PutBox(7, 5, 0) shows.
enum : int16_t { kEW = 1, kNS = 2, kCorner = 3, kHook = 4, kGoal = 5 };

// An 8 x 6 board of east-west straights with the blank box bottom right; the
// vehicle runs on the board.
class VehicleRun : public EngineFixture {
protected:
    VehicleRun() {
        AddStandardPaths();
        // AddCell's four lists are indexed by the travel direction the vehicle enters with: 0
        // westwards, 1 northwards, 2 eastwards, 3 southwards, as the cases below show. A list may
        // hold several alternatives.
        AddCell(kEW, 2, 0, {{kStraight}, {}, {kStraight}, {}});
        AddCell(kNS, 2, 0, {{}, {kStraight}, {}, {kStraight}});
        AddCell(kCorner, 6, 0, {{kCurveLeft, kCurveRight}});
        // AttrHook and AttrGoal mark the start and goal cells that FindHookBox and the goal step
        // look for.
        AddCell(kHook, 45, AttrHook, {{kHookPath}});
        AddCell(kGoal, 46, AttrGoal, {{kGoalPath}});
        for (int16_t x = 0; x < 8; ++x)
            for (int16_t y = 0; y < 6; ++y) PutBox(x, y, kEW);
        // With every other box an east-west straight, only (7, 5) is blank. Leaving (6, 5)
        // eastwards is therefore the blank-box case.
        PutBox(7, 5, 0);
        // MoveRunning steps only in ModeRunning. Crashed relies on a crash dropping the mode to
        // ModeIdle.
        g.st.GameMode = ModeRunning;
    }
    // The vehicle in box (x, y), entered through side entry, on path at dot.
    void Place(int16_t x, int16_t y, int16_t entry, int16_t path, int16_t dot) {
        // Only the position on the path is set. VehiX, VehiY and VehiAgl keep their old values
        // until a step draws the vehicle.
        g.veh.CurBoxX = x;
        g.veh.CurBoxY = y;
        g.veh.CurEntDir = entry;
        g.veh.CurPathId = path;
        g.veh.CurRunDot = dot;
    }
    // The number of dots one move step advances. Five dots from dot 10 end on dot 15.
    void SetDotsPerMove(int16_t n) { cfg.SpeedParam[0][SpeedVehicleDots] = n; }
    // With n 0 the dot is not advanced: the call reports and draws the current dot. Dot 81, one
    // past a straight's last dot, is what triggers the box change.
    int16_t Run(int16_t n = 0) { return RunVehicleDot(g, n); }
    // The sound check matters because the mode alone cannot tell a crash from other ways into
    // ModeIdle. The tests clear the sounds first, so an earlier crash cannot count.
    bool Crashed() const {
        return g.st.GameMode == ModeIdle && !host.sounds.empty() &&
               host.sounds.back() == Sound::Crash;
    }
};

// Dot 80 is the straight's last dot, so a one-dot step reaches 81 and hands over to box (3, 1) on
// its dot 0, which lies on the west edge; the 10 subtracted from the dot's position centres the
// vehicle image on it.
TEST_F(VehicleRun, PastTheLastDotTheVehicleEntersTheNextBoxOnItsDotZero) {
    Place(2, 1, 2, kStraight, 80);  // eastwards, on the last dot
    MoveRunning(g);
    EXPECT_EQ(g.veh.CurBoxX, 3);
    EXPECT_EQ(g.veh.CurBoxY, 1);
    EXPECT_EQ(g.veh.CurEntDir, 2);
    EXPECT_EQ(g.veh.CurRunDot, 0);
    EXPECT_EQ(g.veh.VehiX, BoxLeft(3) - 10);
    EXPECT_EQ(g.veh.VehiY, BoxTop(1) + 40 - 10);
    EXPECT_EQ(g.veh.VehiAgl, 0);
    EXPECT_EQ(host.refreshes.back(), Picture::Base);
}

TEST_F(VehicleRun, OnlyTheLastDotOfAMoveIsDrawn) {
    SetDotsPerMove(5);
    // Westwards the straight starts at the box's right edge. After the step the vehicle stands on
    // dot 15, at BoxLeft(2) + 65.
    Place(2, 1, 0, kStraight, 10);  // westwards
    MoveRunning(g);
    EXPECT_EQ(g.veh.CurRunDot, 15);
    EXPECT_EQ(g.veh.VehiX, BoxLeft(2) + 80 - 15 - 10);
    EXPECT_EQ(BasePixel(BoxLeft(2) + 80 - 15, BoxTop(1) + 40), Tag(Pic::Vehi, 0, 8));
    EXPECT_EQ(BasePixel(BoxLeft(2) + 75, BoxTop(1) + 40), kOpaque) << "no trace of dots 11, 12";
}

// The alternative is drawn uniformly among the non-zero entries of the
// entry side relative to the box's rotation.
TEST_F(VehicleRun, NextPathIsDrawnAmongTheAlternativesOfTheRelativeEntrySide) {
    // Westward entry reads list 0 after the rotation is applied. At rotation 0 that list is 0,
    // kCurveLeft, 0, kCurveRight. The zeros are skipped, so the draw 0.49 gives floor(0.98) = 0,
    // the first curve, and 0.5 gives 1, the second. At rotation 1 the same entry reads list 3,
    // where kStraight is the only choice.
    AddCell(6, 6, 0, {{0, kCurveLeft, 0, kCurveRight}, {}, {}, {kStraight}});
    struct Case {
        int16_t rot;
        float draw;
        int16_t path;
    };
    const Case cases[] = {{0, 0.49f, kCurveLeft}, {0, 0.5f, kCurveRight}, {1, 0.99f, kStraight}};
    for (const Case& c : cases) {
        PutBox(3, 1, 6, c.rot);
        Place(4, 1, 0, kStraight, 81);  // leaving west into box (3, 1)
        host.scriptedRandom = {c.draw};
        EXPECT_EQ(EnterNextBox(g, kStraight), RunEntered);
        EXPECT_EQ(g.veh.CurBoxX, 3);
        EXPECT_EQ(g.veh.CurPathId, c.path) << c.rot << " " << c.draw;
        EXPECT_EQ(g.veh.CurEntDir, 0);
        EXPECT_EQ(g.veh.CurRunDot, 0);
        // Each box change takes exactly one random number.
        EXPECT_TRUE(host.scriptedRandom.empty());
    }
}

TEST_F(VehicleRun, ResultCodesOfTheDotAndOfTheBoxChange) {
    // Path 7 runs westwards along the middle row. A Flag of 9 on its dot 30 makes that dot a crash
    // dot.
    AddPath(7, 2, LineDots(80, 40, 0, 40, 81, 8), 40);
    cat.PathDim[7].Dot[30].Flag = 9;
    // Leaving (5, 4) westwards enters this north-south box, which has no westward list.
    PutBox(4, 4, kNS);
    PutBox(6, 5, kEW);
    struct Case {
        int16_t x, y, entry, path, dot;
        int16_t result;
    };
    // Dot 81 leaves the box. The neighbour decides the code: (7, 2) east and (2, 0) north fall off
    // the board, and (6, 5) east meets the blank (7, 5).
    const Case cases[] = {
        {3, 3, 0, kStraight, 20, RunGoOn},      {3, 3, 2, kStraight, 81, RunEntered},
        {7, 2, 2, kStraight, 81, RunOffBoard},  {2, 0, 1, kStraight, 81, RunOffBoard},
        {6, 5, 2, kStraight, 81, RunBlankBox},  {5, 4, 0, kStraight, 81, RunNoPath},
        {3, 3, 0, kDeadEnd, 36, RunCrashDot},   {3, 3, 0, 7, 30, RunCrashDot},
    };
    for (const Case& c : cases) {
        Place(c.x, c.y, c.entry, c.path, c.dot);
        EXPECT_EQ(Run(), c.result) << c.x << "," << c.y << " path " << c.path;
    }
}

TEST_F(VehicleRun, EveryCrashResultCrashesTheVehicleInTheMoveStep) {
    PutBox(4, 4, kNS);
    struct Case {
        const char* what;
        int16_t x, y, entry, path, dot;
    };
    // Each case starts one dot before the faulty one, so the step itself reaches it. MoveRunning
    // then turns every such result into a crash.
    const Case cases[] = {
        {"off the east edge", 7, 2, 2, kStraight, 80},
        {"into the blank box", 6, 5, 2, kStraight, 80},
        {"no path from the west", 3, 4, 2, kStraight, 80},
        {"onto the crash dot", 3, 3, 0, kDeadEnd, 35},
    };
    for (const Case& c : cases) {
        g.st.GameMode = ModeRunning;
        host.sounds.clear();
        Place(c.x, c.y, c.entry, c.path, c.dot);
        MoveRunning(g);
        EXPECT_TRUE(Crashed()) << c.what;
    }
}

TEST_F(VehicleRun, GoalDotClearsTheStageAndEndsTheStep) {
    PutBox(2, 2, kGoal);
    // Dot 40 of the goal path is its goal dot. Reaching it requests the next game and ends the
    // step before drawing, so VehiX keeps its old value.
    Place(2, 2, 0, kGoalPath, 39);
    g.st.TimeOutCount = 0;
    MoveRunning(g);
    EXPECT_EQ(g.veh.CurRunDot, 40);
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(host.sounds.back(), Sound::Goal);
    EXPECT_NE(g.veh.VehiX, BoxLeft(2) + 40 - 10) << "the goal dot is not drawn";
}

TEST_F(VehicleRun, LeavingBoxZeroWestwardsBacksIntoTheStartTunnelAndComesBack) {
    // Westwards out of (0, 0), the vehicle backs down the opening track from dot -88, the negative
    // sign reversing its heading. It takes 88 steps back to dot 0 and 88 up to dot 88. The 177th
    // step reaches 89, which enters (0, 0) from the west.
    Place(0, 0, 0, kStraight, 80);
    MoveRunning(g);
    EXPECT_EQ(g.st.GameMode, ModeOpening);
    EXPECT_EQ(g.veh.OpnClsDot, -88);
    EXPECT_EQ(g.veh.CurBoxX, -9);
    EXPECT_EQ(g.veh.VehiX, 40 - 10);
    EXPECT_EQ(g.veh.VehiAgl, 8);
    for (int dot = 1; dot < 177; ++dot) MoveOpening(g);
    EXPECT_EQ(g.st.GameMode, ModeOpening) << "176 dots down and up again";
    MoveOpening(g);
    EXPECT_EQ(g.st.GameMode, ModeRunning);
    EXPECT_EQ(g.veh.CurBoxX, 0);
    EXPECT_EQ(g.veh.CurBoxY, 0);
    EXPECT_EQ(g.veh.CurEntDir, 2);
}

TEST_F(VehicleRun, LeavingTheBottomLeftBoxWestwardsTakesTheClosingTrack) {
    // Row 5 is the last row in use, so the closing track starts here. Its dot 0 lies at x 40 with
    // heading 8.
    Place(0, 5, 0, kStraight, 80);
    MoveRunning(g);
    EXPECT_EQ(g.st.GameMode, ModeClosing);
    EXPECT_EQ(g.veh.OpnClsDot, 0);
    EXPECT_EQ(g.veh.CurBoxX, -9);
    EXPECT_EQ(g.veh.VehiX, 40 - 10);
    EXPECT_EQ(g.veh.VehiY, BoxTop(5) + 40 - 10);
    EXPECT_EQ(g.veh.VehiAgl, 8);
}

// With a start cell the start tunnel is closed, with a goal cell the goal
// tunnel: leaving the board there crashes like any other edge.
TEST_F(VehicleRun, StartAndGoalCellsCloseTheirTunnels) {
    for (int16_t row : {0, 5}) {
        // -1 flags a start cell or goal cell on the board. Row 0 tries the start tunnel with a
        // start cell; row 5 tries the goal tunnel with a goal cell.
        g.board.HookInCell = row == 0 ? -1 : 0;
        g.board.GoalInCell = row == 5 ? -1 : 0;
        g.st.GameMode = ModeRunning;
        host.sounds.clear();
        Place(0, row, 0, kStraight, 80);
        MoveRunning(g);
        EXPECT_TRUE(Crashed()) << row;
    }
}

TEST_F(VehicleRun, VehicleStartsOnTheMiddleOfPath17OfARandomStartCell) {
    PutBox(1, 4, kHook, 3);
    PutBox(5, 0, kHook, 1);
    // With two start cells the draw 0.4 picks (1, 4) and 0.5 picks (5, 0). The entry direction
    // takes the chosen box's rotation.
    for (const auto& [draw, x, y, rot] : {std::tuple{0.4f, 1, 4, 3}, std::tuple{0.5f, 5, 0, 1}}) {
        host.scriptedRandom = {draw};
        FindHookBox(g);
        EXPECT_EQ(g.veh.CurBoxX, x);
        EXPECT_EQ(g.veh.CurBoxY, y);
        EXPECT_EQ(g.veh.CurEntDir, rot);
        EXPECT_EQ(g.veh.CurPathId, kHookPath);
        EXPECT_EQ(g.veh.CurRunDot, 40);
    }
    // Outside ModeRunning, Run only draws. Dot 40 is the middle of (5, 0), and rotation 1 gives
    // heading 12.
    g.st.GameMode = ModeIdle;  // the set-up draws it before the game runs
    Run();
    EXPECT_EQ(g.veh.VehiX, BoxLeft(5) + 40 - 10);
    EXPECT_EQ(g.veh.VehiAgl, 12);
}

// From the middle of a start cell through two boxes into a goal cell, seven
// dots a step: 41 + 81 + 81 + 40 dots, the goal dot in the 35th step.
TEST_F(VehicleRun, RunFromAStartCellToAGoalCell) {
    PutBox(3, 1, kHook);
    PutBox(0, 1, kGoal);
    // Both flags are set to match the placed start and goal cells.
    g.board.HookInCell = -1;
    g.board.GoalInCell = -1;
    g.st.TimeOutCount = 0;
    FindHookBox(g);
    SetDotsPerMove(7);
    std::vector<int16_t> columns{g.veh.CurBoxX};
    int steps = 0;
    // The cap of 100 steps makes a run that never ends fail instead of hanging. The columns vector
    // records each box change.
    while (g.st.GameMode == ModeRunning && steps < 100) {
        MoveRunning(g);
        ++steps;
        if (g.veh.CurBoxX != columns.back()) columns.push_back(g.veh.CurBoxX);
    }
    EXPECT_EQ(columns, (std::vector<int16_t>{3, 2, 1, 0}));
    EXPECT_EQ(steps, 35);
    EXPECT_EQ(g.veh.CurPathId, kGoalPath);
    EXPECT_EQ(g.veh.CurRunDot, 40);
    EXPECT_EQ(g.st.GameRequest, RequestNextGame);
    EXPECT_EQ(host.sounds.back(), Sound::Goal);
}

TEST_F(VehicleRun, StartCellFaultsAreFatalLogicErrors) {
    struct Case {
        const char* what;
        int16_t firstPath;  // PathType(0, 0) of the start cell, 0: no start cell
        bool dropPath17;
        const char* text;
    };
    const Case cases[] = {
        {"none", 0, false, "内部ロジックエラー 211"},
        {"wrong path", kStraight, false, "内部ロジックエラー 212"},
        {"path 17 missing", kHookPath, true, "内部ロジックエラー 213"},
    };
    for (const Case& c : cases) {
        // The fixture persists across iterations. Later cases redefine kHook and reuse box (2, 2),
        // and the none case must come first, before any start cell exists.
        if (c.firstPath != 0) {
            AddCell(kHook, 45, AttrHook, {{c.firstPath}});
            PutBox(2, 2, kHook);
        }
        // Blanking the header's magic makes path 17 count as not loaded.
        if (c.dropPath17) SetMagic(cat.PathDim[kHookPath].PathHdr, "    ");
        // Each fault ends the program with its own message text, which is both shown and dumped.
        EXPECT_THROW(FindHookBox(g), ProgramExited) << c.what;
        EXPECT_EQ(host.messages.back().text, c.text);
        EXPECT_EQ(shell.dumps.back(), c.text);
    }
}

TEST_F(VehicleRun, InvalidCellOrPathUnderTheVehicleIsFatal) {
    // A path id never loaded, a cell id never defined, and an unloaded path offered on entry each
    // end the program with the number in the message.
    Place(2, 2, 0, 12, 0);  // path 12 was never loaded
    EXPECT_THROW(Run(), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "パス番号エラー 12");
    PutBox(2, 2, 99);
    EXPECT_THROW(Run(), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "セル番号エラー 99");
    AddCell(6, 2, 0, {{}, {}, {11}});
    PutBox(2, 2, kEW);
    PutBox(3, 2, 6);
    Place(2, 2, 2, kStraight, 81);
    EXPECT_THROW(Run(), ProgramExited) << "the next box offers an unloaded path";
    EXPECT_EQ(host.messages.back().text, "パス番号エラー 11");
    // Dot 41 is past the dead end's last dot, which is treated as an internal logic error.
    Place(3, 3, 0, kDeadEnd, 41);
    EXPECT_THROW(Run(), ProgramExited) << "a dead end run to its end";
    EXPECT_EQ(host.messages.back().text, "内部ロジックエラー 130");
}

}  // namespace
}  // namespace qarn::test
