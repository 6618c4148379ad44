// random_player.h: a player that plays the authored series at random on the
// fake host: it runs the main loop and the one-second clock on virtual time,
// slides boxes next to the blank box, presses the speed keys, and starts new
// games at random stages, levels, skills and window sizes. Used by the
// hazard tests and by the long random-play run.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "../../fakes/fake_host.h"
#include "fake_shell.h"
#include "game/engine/game.h"

namespace qarn::test {

struct PlayStats {
    int64_t steps = 0;   // move steps run
    int64_t games = 0;   // games started (series games and demos)
    int64_t demos = 0;
    int64_t goals = 0;
    int64_t slides = 0;
    int64_t planes = 0;  // flights seen starting
    int64_t rocks = 0;   // rocks seen starting
    int64_t bombs = 0;   // bombs seen dropping
    int64_t collapses = 0;
};

struct PlayOptions {
    double slideChance = 1.0 / 25;  // per 10 ms of virtual time
    double speedKeyChance = 1.0 / 300;
    bool forceHazards = false;  // planes, bombs and rocks at their highest rates
};

class RandomPlayer {
public:
    RandomPlayer(Game& g, FakeHost& host, uint32_t seed, PlayOptions opt = {});

    // The board of ScreenSize row `row`, with the side tracks for it.
    void UseScreenRow(int16_t row);
    // Starts the series game of stage and level (indexes from 0) at a skill.
    void StartSeriesGame(int32_t stage, int32_t level, int32_t skill);
    // Runs the loop until the game in play ends (mode idle, no request
    // pending) or `maxSteps` move steps have run; false when it had to stop.
    bool PlayToEnd(int64_t maxSteps);
    // Plays on for `steps` move steps: games, demos and new random games.
    void PlaySteps(int64_t steps);

    const PlayStats& Stats() const { return stats_; }
    std::string Where() const;  // the game in play, for failure messages

private:
    void Tick();  // 10 ms of virtual time
    void RandomSlide();
    void RandomSpeedKey();
    void Observe(const HazardState& before, int32_t fallBefore);
    void StartRandomGame();

    Game& g_;
    FakeHost& host_;
    PlayOptions opt_;
    std::mt19937 rng_;
    uint32_t lastSecond_ = 0;
    bool wasIdle_ = false;
    bool waitForDemo_ = false;
    PlayStats stats_;
};

}  // namespace qarn::test
