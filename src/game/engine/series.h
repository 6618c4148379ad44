// series.h: the series of games: start records, the goal with its time
// bonus, and the common end of every game.
#pragma once

namespace qarn {

struct Game;
struct GameParam;

// Moves the series on to its next level, and past the last level of a
// stage to the first of the next stage.
void AdvanceSeries(Game& g);
// Advances the series, builds the start record of its game and starts it.
void StartNextGame(Game& g);
// The start record of the series' current stage and level (CurStage,
// CurLevel), for the skill and window size in use.
void MakeSeriesParam(Game& g, GameParam& p);
// Starts the next demo game.
void StartDemoGame(Game& g);
// The vehicle reached the goal.
void StageClear(Game& g);
// Turns the time left into score, step by step, and counts the cleared game.
void AddTimeBonus(Game& g);
// Ends the running game or demo: restart point, idle, score dialog or title.
void StopGame(Game& g);

}  // namespace qarn
