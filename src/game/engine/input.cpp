// input.cpp: board and panel presses, speed buttons, double click and keys.
#include "game/engine/input.h"

#include <cmath>
#include <cstdlib>

#include "game/engine/counters.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/plane.h"
#include "game/engine/sliding.h"
#include "game/engine/speed.h"

namespace qarn {

namespace {

constexpr int kButtonHeight = 27;  // three speed buttons stacked in 81 rows
constexpr int16_t kLaunchBombRate = 2;

// Every press and key but Esc is ignored while no game runs and in demos.
bool InputIgnored(const Game& g) { return g.st.GameMode == ModeIdle || g.st.DemoMode != 0; }

void RunSpeedAction(Game& g, int32_t action) {
    switch (action) {
        case 1: SpeedAccel(g); break;
        case 2: SpeedBrake(g); break;
        case 3: SpeedSpurt(g); break;
        default: break;
    }
}

// Row or column of a pixel offset in 81-pixel boxes, rounded down.
int32_t BoxIndex(double offset) { return static_cast<int32_t>(std::floor(offset / 81.0)); }

void SlideClick(Game& g, int16_t column, int16_t row) {
    const int dx = std::abs(column - g.board.BlankX);
    const int dy = std::abs(row - g.board.BlankY);
    if (dx + dy != 1) return;  // not a neighbour of the blank box
    if (GetSkillParam(g, SkillSlideOwnBox) == 0 && column == g.veh.CurBoxX &&
        row == g.veh.CurBoxY) {
        if (g.st.DemoMode == 0) g.host.Beep();
        return;
    }
    SlideBox(g, column, row);
    RefreshBoard(g);
}

// OptRhtClick 5 and 7 fly right, 6 and 8 left; 5 and 6 corner flights, 7
// and 8 mid-edge flights. A launched plane bombs every other drop dot.
void LaunchClick(Game& g, int16_t column, int16_t row) {
    const int32_t k = g.opt.OptRhtClick - 5;
    const int16_t mode = k % 2 == 0 ? PlaneRight : PlaneLeft;
    const int16_t middle = k < 2 ? FlyCorner : FlyMidEdge;
    PlaneLaunchAt(g, column, row, mode, middle);
    g.hz.BombRate = kLaunchBombRate;
    RefreshBoard(g);
}

void DeveloperClick(Game& g, int16_t column, int16_t row) {
    switch (g.opt.OptRhtClick) {
        case 4:
            if (g.board.WorkGame.Box[column][row].Cell != 0 && g.opt.OptDebug != 0) {
                RotateBox(g, column, row);
                RefreshBoard(g);
            }
            break;
        case 5: case 6: case 7: case 8:
            if (g.hz.PlaneMode == PlaneNone) LaunchClick(g, column, row);
            break;
        default:
            break;
    }
}

}  // namespace

void BoardPress(Game& g, int16_t button, double x, double y) {
    if (InputIgnored(g)) return;
    g.panel.IconClickFlag = 0;
    if (button == ButtonRight) RhtClickAction(g);
    if (y < 10) return;
    const int32_t row = BoxIndex(y - 10);
    if (row >= g.board.NumBoxY || x < 41) return;
    const int32_t column = BoxIndex(x - 41);
    if (column < g.board.NumBoxX) BoxClick(g, button, int16_t(column), int16_t(row));
}

void PanelPress(Game& g, int16_t button, double x, double y) {
    if (InputIgnored(g)) return;
    g.panel.IconClickFlag = 0;
    if (button == ButtonRight) {
        RhtClickAction(g);
        return;
    }
    if (x < 1 || x >= 82 || BoxIndex(y - 10) != 2) return;
    IconClick(g, y);
    g.panel.IconClickFlag = -1;
}

void BoxClick(Game& g, int16_t button, int16_t column, int16_t row) {
    // Callers stay on the board; a box outside it is no box at all.
    if (column < 0 || row < 0 || column >= g.board.NumBoxX || row >= g.board.NumBoxY) return;
    if (button == ButtonLeft)
        SlideClick(g, column, row);
    else
        DeveloperClick(g, column, row);
}

void RhtClickAction(Game& g) { RunSpeedAction(g, g.opt.OptRhtClick); }

void DblClickAction(Game& g) {
    if (InputIgnored(g) || g.panel.IconClickFlag != 0) return;
    RunSpeedAction(g, g.opt.OptDblClick);
}

void IconClick(Game& g, double y) {
    const int16_t k = static_cast<int16_t>(std::floor((y - 172) / kButtonHeight));
    DrawIconFrame(g, k, 2);
    g.panel.IconState = k;
    switch (k) {
        case 0: SpeedSpurt(g); break;
        case 1: SpeedAccel(g); break;
        case 2: SpeedBrake(g); break;
        default: break;
    }
}

void IconRelease(Game& g) {
    if (InputIgnored(g) || g.panel.IconState == -1) return;
    DrawIconFrame(g, g.panel.IconState, 1);
    g.panel.IconState = -1;
}

void KeyAction(Game& g, int16_t key) {
    if (key == VkEscape) g.shell.ExitProgram("");
    if (InputIgnored(g)) return;
    const int16_t bx = g.board.BlankX;
    const int16_t by = g.board.BlankY;
    // OptArrow 1: the box moves with the arrow; 2: against it; any other
    // value chooses the blank box itself, which the click refuses.
    const int16_t sign = g.opt.OptArrow == 1 ? 1 : g.opt.OptArrow == 2 ? -1 : 0;
    switch (key) {
        case VkLeft: BoxClick(g, ButtonLeft, bx + sign, by); break;
        case VkUp: BoxClick(g, ButtonLeft, bx, by + sign); break;
        case VkRight: BoxClick(g, ButtonLeft, bx - sign, by); break;
        case VkDown: BoxClick(g, ButtonLeft, bx, by - sign); break;
        case VkSpace: SpeedAccel(g); break;
        case VkControl: SpeedBrake(g); break;
        case VkReturn: SpeedSpurt(g); break;
        default: break;
    }
}

}  // namespace qarn
