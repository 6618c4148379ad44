// open_check.h: the test of a file that the user hands the editor to open.
//
// The record access ends the program on any file error, which suits the
// editor's own working copy but not a file the user picked by mistake. A file
// to be opened is therefore tested first by the game-file rule that the game
// applies too, and a file that fails gets a message of its own while the
// editor goes on. The editor differs from the rule twice: an empty file opens
// (it is what the editor saves for a file with no game yet, and it shows as a
// new game 1), and a working copy of an editor does not.
#pragma once

#include <filesystem>
#include <string>

#include "shared/game_file_rule.h"

namespace qarn {

struct OpenProblem {
    GameFileCheck file;     // what the game-file rule found
    bool workFile = false;  // a working copy of an editor
    bool Any() const { return workFile || file.problem != GameFileProblem::None; }
};

OpenProblem CheckOpenFile(const std::filesystem::path& file, const std::filesystem::path& programFolder);

// The message for a problem with the file named name (UTF-8).
std::string OpenProblemText(const OpenProblem& problem, const std::string& name);

}  // namespace qarn
