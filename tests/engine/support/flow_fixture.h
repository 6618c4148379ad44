// flow_fixture.h: whole games on the headless engine: a small series
// configuration, route boards, a game file, and the main loop on virtual time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine_fixture.h"

namespace qarn::test {

// Cells of the flow boards (CellId = cell number). Relative sides: 0 east,
// 1 south, 2 west, 3 north.
enum : int16_t {
    kCellEW = 1,     // straight east-west
    kCellNS = 2,     // straight north-south
    kCellTurn = 3,   // west -> south, north -> west, east -> north
    kCellFixed = 4,  // straight east-west that cannot be slid
    kCellBack = 5,   // west -> east; south -> west (back towards the start tunnel)
    kCellDead = 6,   // from the west into a dead end
};

class FlowFixture : public EngineFixture {
protected:
    FlowFixture();

    // An 8 x 6 board on which the vehicle runs from box (0, 0) east along
    // row 0, down column 7 and west along row 5 into the closing track. The
    // blank box is (3, 1) with a fixed cell below it, so the scramble of a
    // count of 0 leaves the board as it is.
    static GameRec RouteGame();
    // The record of game n: RouteGame() unless replaced.
    void WriteGames(const std::vector<GameRec>& games);

    // Start menu: a new series at stage 0, level -1.
    void RequestSeries();
    // The first game of a series on `board`, started as the loop starts it:
    // on return the vehicle stands at the start of the opening track.
    void StartSeriesOn(const GameRec& board);

    // The main loop on virtual time: the player's hook (events), a loop pass
    // (move step, requests), and the one-second clock, until `until` holds or
    // `ms` of virtual time have passed. Returns whether `until` held.
    bool RunLoop(uint32_t ms, const std::function<bool()>& until,
                 const std::function<void()>& player = {});
    // Runs until the vehicle stands in box (x, y).
    bool RunUntilInBox(int16_t x, int16_t y, uint32_t ms = 60000);

    // Banner n stands over the middle of the board (every banner is centred there).
    bool BannerShown(int n) const;

    int gameTimerTicks = 0;

private:
    uint32_t nextTick_ = 1000;
    int timerRestarts_ = 0;
};

}  // namespace qarn::test
