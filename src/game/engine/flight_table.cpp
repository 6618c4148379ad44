// flight_table.cpp: the flight table, the bomb points and their mark bits.
#include "game/engine/flight_table.h"

#include "game/engine/game.h"

namespace qarn {

namespace {

void SetBombDot(Game& g, int16_t row, int16_t event, int16_t drop, int16_t frame, int16_t goOn,
                int16_t rd, int16_t ld, int16_t rb, int16_t lb) {
    g.tab.BombDots[row] = {event, drop, frame, goOn, rd, ld, rb, lb};
}

void SetBombOffset(Game& g, int16_t p, int16_t x, int16_t y) { g.tab.BombOffset[p] = {x, y}; }

// Four drop dots, 20 apart; each bomb's two later frames follow 6 and 12
// dots after its drop. The point of a group is the one nearest the plane's
// centre at the drop dot, for each kind of flight.
struct DropGroup {
    int16_t drop, rd, ld, rb, lb;
};
constexpr DropGroup kDropGroups[] = {
    {3, 10, 11, 3, 3},
    {23, 6, 7, 7, 6},
    {43, 12, 12, 2, 0},
    {63, 4, 5, 5, 4},
};
constexpr int16_t kFrameGap = 6;

}  // namespace

void InitBombTables(Game& g) {
    for (int16_t row = 0; row < kFlightDots; ++row) SetBombDot(g, row, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const DropGroup& d : kDropGroups) {
        SetBombDot(g, d.drop, -1, -1, 0, -1, d.rd, d.ld, d.rb, d.lb);
        SetBombDot(g, d.drop + kFrameGap, -1, 0, 1, -1, d.rd, d.ld, d.rb, d.lb);
        SetBombDot(g, d.drop + 2 * kFrameGap, -1, 0, 2, 0, d.rd, d.ld, d.rb, d.lb);
    }
    for (int16_t p = 0; p < kBombPoints; ++p) g.tab.BombMask[p] = int32_t(1) << (18 + p);
    // Edge middles and box corners lie on the box's edge (0 or 80); the inner
    // corners keep a 31 x 31 crater 5 pixels inside the box.
    SetBombOffset(g, 0, 80, 40);
    SetBombOffset(g, 1, 40, 80);
    SetBombOffset(g, 2, 0, 40);
    SetBombOffset(g, 3, 40, 0);
    SetBombOffset(g, 4, 60, 60);
    SetBombOffset(g, 5, 20, 60);
    SetBombOffset(g, 6, 20, 20);
    SetBombOffset(g, 7, 60, 20);
    SetBombOffset(g, 8, 80, 80);
    SetBombOffset(g, 9, 0, 80);
    SetBombOffset(g, 10, 0, 0);
    SetBombOffset(g, 11, 80, 0);
    SetBombOffset(g, 12, 40, 40);
}

}  // namespace qarn
