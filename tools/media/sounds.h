// sounds.h: the five game sounds and the files they are written to.
#pragma once

#include <span>

#include "synth.h"

namespace qarn::media {

// Peak level of every finished sound: a little headroom below full scale.
inline constexpr float kPeakLevel = 0.89f;

Samples MakeClick();   // a box slides: a short crisp click
Samples MakeCrash();   // the vehicle or a rock crashes: a noisy crunch with a falling tone
Samples MakeBomb();    // a bomb hits: a low boom with a noisy tail
Samples MakeSplash();  // a crumbling track falls away: noise swelling and ebbing like water
Samples MakeGoal();    // the goal: a short bright major fanfare

struct SoundRecipe {
    const char* fileName;  // as the game looks it up in its program folder
    Samples (*make)();     // finished: normalised to kPeakLevel, faded in and out
};

std::span<const SoundRecipe> AllSounds();

}  // namespace qarn::media
