// sliding.cpp: sliding and turning boxes under the sprites.
#include "game/engine/sliding.h"

#include "game/engine/board.h"
#include "game/engine/bombs.h"
#include "game/engine/counters.h"
#include "game/engine/crumbling.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/rocks.h"
#include "game/engine/night.h"
#include "game/engine/sounds.h"
#include "game/engine/speed.h"
#include "game/engine/sprites.h"
#include "game/engine/vehicle.h"

namespace qarn {

namespace {

// The flags are gathered over both the source and the destination squares, so a slide erases and
// redraws the sprites at most once.
struct Touch {
    bool sprite = false;  // some sprite overlaps a tested square
    bool bomb = false;    // the falling bomb does
};

// A sprite of size s at (px, py) touches the box square at (bx, by).
bool Touches(int px, int py, int s, int bx, int by) {
    // The bounds are inclusive: a 21-pixel rock at px = bx - 21, whose edge just meets the square,
    // still counts as touching.
    return bx - s <= px && px <= bx + 81 && by - s <= py && py <= by + 81;
}

void TestSprites(const Game& g, int bx, int by, Touch& t) {
    if (Touches(g.veh.VehiX, g.veh.VehiY, 21, bx, by)) t.sprite = true;
    // The plane is tested with a 41-pixel square and the bomb with a 31-pixel one; every other
    // sprite uses 21.
    if (g.hz.PlaneMode != 0 && Touches(g.hz.PlaneX, g.hz.PlaneY, 41, bx, by)) t.sprite = true;
    for (int i = 0; i < 4; ++i)
        if (g.hz.RockSts[i] != 0 &&
            Touches(g.hz.CurRock[i].RollX, g.hz.CurRock[i].RollY, 21, bx, by))
            t.sprite = true;
    if (g.hz.BombGoOn != 0 && Touches(g.hz.BombX, g.hz.BombY, 31, bx, by)) {
        t.sprite = true;
        t.bomb = true;
    }
}

// Before the box's pixels move: the sprites come off the board and a falling
// bomb is finished at once.
void LiftSprites(Game& g, const Touch& t) {
    if (t.sprite) EraseSprites(g);
    if (t.bomb) {
        // The bomb is finished at its target with the crater frame. Clearing BombGoOn afterwards
        // stops it from being tested or drawn again.
        DrawBomb(g, g.hz.CurFlyX, g.hz.CurFlyY, BombCraterFrame, g.hz.CurBombPoint);
        g.hz.BombGoOn = 0;
    }
}

void DropSprites(Game& g, const Touch& t) {
    // Nothing was erased, so nothing is redrawn.
    if (!t.sprite) return;
    int16_t last = 0;
    // The vehicle goes back first, and the flying sprites are drawn over it.
    RunVehicleDot(g, last);
    DrawFlyingSprites(g);
}

// A cell number the box may hold, or the fatal report.
bool ValidBoxCell(Game& g, const BoxRec& box) {
    if (g.cat.IsCellValid(box.Cell)) return true;
    FatalError(g, FatalCell, box.Cell);
    return false;
}

}  // namespace

void SlideBox(Game& g, int16_t x, int16_t y) {
    BoxRec& box = g.board.WorkGame.Box[x][y];
    if (!ValidBoxCell(g, box)) return;
    // Fixed cells never move; the beep is kept out of demos.
    if (g.cat.CellDim[box.Cell].Cellattr & AttrFixed) {
        if (g.st.DemoMode == 0) g.host.Beep();
        return;
    }
    PlayClickSound(g);
    const int16_t bx = g.board.BlankX;
    const int16_t by = g.board.BlankY;
    // The record is copied into the blank box first; the source is cleared only after the rocks
    // have been moved along with it.
    g.board.WorkGame.Box[bx][by] = box;
    const int sx = BoxLeft(x), sy = BoxTop(y);
    const int dx = BoxLeft(bx), dy = BoxTop(by);
    Touch t;
    TestSprites(g, sx, sy, t);
    TestSprites(g, dx, dy, t);
    // The sprites must be off BasePic before the blit, or their pixels would be copied along with
    // the box.
    LiftSprites(g, t);
    BitBlt(g.pics.BasePic, dx, dy, 81, 81, &g.pics.BasePic, sx, sy, SRCCOPY);
    if (g.veh.CurBoxX == x && g.veh.CurBoxY == y) {
        g.veh.CurBoxX = bx;
        g.veh.CurBoxY = by;
        // The penalty is clamped at zero: with 3 seconds left and a penalty of 5, the time becomes
        // 0.
        g.st.TimeOutCount -= GetSkillParam(g, SkillSlidePenalty);
        if (g.st.TimeOutCount < 0) g.st.TimeOutCount = 0;
        ShowTimeScore(g);
    }
    if (g.hz.RockMode != 0)
        for (int i = 0; i < 4; ++i) {
            RockRec& rock = g.hz.CurRock[i];
            // Rocks in the sliding box move with it, and SetRollPos recomputes their pixels from
            // the new box.
            if (g.hz.RockSts[i] == 0 || rock.RockX != x || rock.RockY != y) continue;
            rock.RockX = bx;
            rock.RockY = by;
            SetRollPos(g, i);
        }
    // Under night mode, the view of the destination square is renewed.
    if (g.hz.NightMode != 0) RenewSlidBox(g, dx, dy);
    box = BoxRec{};
    DrawBox(g, x, y);
    DropSprites(g, t);
}

void RotateBox(Game& g, int16_t x, int16_t y) {
    BoxRec& box = g.board.WorkGame.Box[x][y];
    if (!ValidBoxCell(g, box)) return;
    PlayClickSound(g);
    Touch t;
    TestSprites(g, BoxLeft(x), BoxTop(y), t);
    LiftSprites(g, t);
    // A quarter turn, wrapping from 3 to 0.
    box.Rot = static_cast<int16_t>((box.Rot + 1) % 4);
    DrawBox(g, x, y);
    SetMarshState(g, x, y, 1);
    DrawBoxMark(g, x, y);
    if (box.BoxAttr & FallBits) RotateFallMarks(g, x, y);
    if (box.BoxAttr & BombBits) RotateBombMarks(g, x, y);
    // The vehicle's entry side and each rock's RockDir turn with the box, so their paths keep the
    // same position relative to the cell.
    if (g.veh.CurBoxX == x && g.veh.CurBoxY == y)
        g.veh.CurEntDir = static_cast<int16_t>((g.veh.CurEntDir + 1) % 4);
    for (int i = 0; i < 4; ++i) {
        RockRec& rock = g.hz.CurRock[i];
        if (g.hz.RockSts[i] == 0 || rock.RockX != x || rock.RockY != y) continue;
        rock.RockDir = static_cast<int16_t>((rock.RockDir + 1) % 4);
        SetRollPos(g, i);
    }
    DropSprites(g, t);
}

}  // namespace qarn
