// sounds.cpp: the gate shared by the five sounds and the play itself.
#include "game/engine/sounds.h"

#include "game/engine/fatal.h"
#include "game/engine/game.h"

namespace qarn {

namespace {

void PlayEventSound(Game& g, Sound sound, int16_t errorValue) {
    // The flags hold -1 or 0, but the options file may hold any number: the
    // test is bitwise on the 32-bit values, so any non-zero OptSound is on.
    const int32_t on = g.opt.OptSound & ~static_cast<int32_t>(g.st.DemoMode) &
                       static_cast<int32_t>(g.opt.SoundDevice);
    if (on == 0) return;
    if (!g.host.PlaySound(sound)) FatalError(g, FatalSound, errorValue);
}

}  // namespace

void PlayCrashSound(Game& g) { PlayEventSound(g, Sound::Crash, 1); }
void PlayBombSound(Game& g) { PlayEventSound(g, Sound::Bomb, 2); }
void PlaySplashSound(Game& g) { PlayEventSound(g, Sound::Splash, 3); }
void PlayClickSound(Game& g) { PlayEventSound(g, Sound::Click, 4); }
void PlayGoalSound(Game& g) { PlayEventSound(g, Sound::Goal, 5); }

}  // namespace qarn
