// sounds.h: the five event sounds of the game.
#pragma once

namespace qarn {

struct Game;

// Each plays its sound when the player wants sounds, no demo runs and the
// machine has a wave device; a sound that cannot be started is fatal code 31
// with the sound's number (1 crash, 2 bomb, 3 splash, 4 click, 5 goal).
void PlayCrashSound(Game& g);
void PlayBombSound(Game& g);
void PlaySplashSound(Game& g);
void PlayClickSound(Game& g);
void PlayGoalSound(Game& g);

}  // namespace qarn
