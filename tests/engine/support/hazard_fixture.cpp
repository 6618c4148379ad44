// hazard_fixture.cpp: the hazard board and its move steps.
#include "hazard_fixture.h"

#include <algorithm>

#include "game/engine/board.h"
#include "game/engine/sprites.h"

namespace qarn::test {

// kShortPath and kUTurn are in the catalogue before MakeTwins runs. Cell numbers differ from their
// CellIds here: cell kPlainCell (1) has CellId 2.
HazardFixture::HazardFixture() {
    AddStandardPaths();
    AddPath(kShortPath, 2, LineDots(80, 40, 0, 40, 3, 8), 1);
    AddPath(kUTurn, 0, LineDots(80, 40, 70, 40, 8, 8), 4);
    MakeTwins();
    AddCell(kPlainCell, 2, 0, {{kStraight}, {kStraight}, {kStraight}, {kStraight}});
    AddCell(kCurveCell, 3, 0,
            {{kCurveRight, kCurveLeft},
             {kCurveRight, kCurveLeft},
             {kCurveRight, kCurveLeft},
             {kCurveRight, kCurveLeft}});
    AddCell(kFixedCell, 4, AttrFixed, {{kStraight}, {kStraight}, {kStraight}, {kStraight}});
    // Path ids raised by kPathLoadMax are listed as alternatives beside plain ones. The fourth
    // side is left without paths.
    AddCell(kCentreCell, 5, AttrMarsh | AttrWarp | AttrFall | AttrRock | AttrHook | AttrGoal,
            {{kStraight, kHookPath, kGoalPath, kStraight + kPathLoadMax},
             {kCurveLeft, kCurveRight, kDeadEnd},
             {kWarpPath, kCurveRight + kPathLoadMax, kUTurn}});
    // The move steps run the sprites of a vehicle on the opening track.
    g.st.GameMode = ModeOpening;
    FillBoard(kPlainCell);
}

// Every box gets the same cell with rotation 0 and no attributes, and then the whole board is
// redrawn.
void HazardFixture::FillBoard(int16_t cell) {
    for (int16_t x = 0; x < g.board.NumBoxX; ++x)
        for (int16_t y = 0; y < g.board.NumBoxY; ++y) PutBox(x, y, cell);
    DrawBoard();
}

void HazardFixture::DrawBoard() {
    for (int16_t x = 0; x < g.board.NumBoxX; ++x)
        for (int16_t y = 0; y < g.board.NumBoxY; ++y) DrawBox(g, x, y);
}

// Stops early once the game goes idle. Sprites are drawn only on the steps where BeginMoveStep
// returns true.
void HazardFixture::Steps(int n) {
    for (int i = 0; i < n && g.st.GameMode != ModeIdle; ++i)
        if (BeginMoveStep(g)) DrawFlyingSprites(g);
}

// (px, py) is an offset from the box's BoxLeft and BoxTop.
uint32_t HazardFixture::BoxPixel(int x, int y, int px, int py) const {
    return BasePixel(BoxLeft(x) + px, BoxTop(y) + py);
}

// An empty list gives 0, and a repeated point changes nothing.
int32_t HazardFixture::Marks(std::initializer_list<int16_t> points) const {
    int32_t bits = 0;
    for (int16_t p : points) bits |= g.tab.BombMask[p];
    return bits;
}

int HazardFixture::CountSounds(Sound s) const {
    return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), s));
}

}  // namespace qarn::test
