// engine_fixture.h: a headless Game on the fake host and fake shell, with
// builders for small hand-made catalogues and boards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "../../fakes/fake_host.h"
#include "fake_shell.h"
#include "game/engine/game.h"
#include "test_figure.h"

namespace qarn::test {

// Path numbers of the hand-made catalogue (AddStandardPaths); 1, 3, 17 and 18
// have the roles the engine gives them.
enum : int16_t {
    kStraight = 1,   // west across the box, PathDir 2
    kWarpPath = 3,   // straight with the warp dot (flag 2) at its middle
    kCurveLeft = 4,  // west to the centre, then north: PathDir 3
    kCurveRight = 5, // west to the centre, then south: PathDir 1
    kDeadEnd = 9,    // west to the centre, crash flag 5 dots before its end
    kHookPath = 17,  // start path, PathMid 40
    kGoalPath = 18,  // goal flag 15 at dot 40
};

// Straight line of n dots from (x0, y0) to (x1, y1), all with one heading.
std::vector<DotRec> LineDots(int x0, int y0, int x1, int y1, int n, uint8_t heading);

// A fresh game: every test gets its own. The folder holds the record files
// (a new empty folder unless one is given).
class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(std::filesystem::path programFolder = {});
    ~EngineFixture() override;

    // NumBoxX, NumBoxY and the pictures sized as the window layout sizes
    // them (BasePic and DarkPic 81 cols + 44 by 81 rows + 20, NextPic 83 wide),
    // all black, and the side tracks built for them.
    void SetBoardSize(int16_t cols, int16_t rows);

    // The program folder's configuration, default game file, catalogues and
    // tables, loaded as the game loads them, for the board of ScreenSize row
    // `screenRow`. A broken file is a fatal report, which throws here.
    void LoadProgramData(int16_t screenRow);
    // The dead-end twins of the hand-made paths (NumPathDim raised).
    void MakeTwins();

    // Catalogue entries, valid at once (NumPathDim / NumCellDim raised).
    void AddPath(int16_t id, int16_t dir, const std::vector<DotRec>& dots, int16_t mid);
    // paths[s] lists the alternatives offered on entry through relative side s.
    void AddCell(int16_t n, int16_t cellId, int16_t attr,
                 std::initializer_list<std::initializer_list<int16_t>> paths);
    // The paths named above, 81 dots each except the dead end.
    void AddStandardPaths();

    // Box (x, y) of WorkGame.
    void PutBox(int16_t x, int16_t y, int16_t cell, int16_t rot = 0, int32_t attr = 0);
    BoxRec& Box(int x, int y) { return g.board.WorkGame.Box[x][y]; }

    // The 81 x 81 square of box (x, y) on BasePic filled with one colour.
    void PaintBoxSquare(int x, int y, uint32_t pixel);
    uint32_t BasePixel(int x, int y) const { return g.pics.BasePic.Pixel(x, y); }

    FakeHost host;
    FakeShell shell;
    Config cfg;
    Catalogues cat;
    std::filesystem::path folder;
    bool ownsFolder = false;
    RecordFiles files;
    Game g;
};

}  // namespace qarn::test
