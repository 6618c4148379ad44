// killed_saves.h: saves killed at different moments by a real process kill.
#pragma once

#include <filesystem>
#include <functional>

namespace qarn::test {

// Runs saveNewThenOld over and over in a child process and kills it at a
// different moment of each trial, once it has begun to change the file;
// after each kill, check looks at what the save left.
void KillWhileSaving(const std::filesystem::path& file, const std::function<void()>& saveNewThenOld,
                     const std::function<void()>& check, int trials = 25);

}  // namespace qarn::test
