// wave_check.h: whether the sound player would load a wave file to its end.
#pragma once

#include <filesystem>

namespace qarn {

// True for a regular file that QSoundEffect (Qt 6.4) would read to the end
// of its samples and make ready to play; false for what it would wait on
// for ever or refuse, and for anything that is not a regular file.
bool PlayableWave(const std::filesystem::path& file);

}  // namespace qarn
