// open_check.h: the test of a file that the user hands the editor to open.
//
// The record access ends the program on any file error, which suits the
// editor's own working copy but not a file the user picked by mistake. A file
// to be opened is therefore tested first, and a file that is not a game file
// gets a message of its own while the editor goes on.
#pragma once

#include <filesystem>
#include <string>

namespace qarn {

enum class OpenProblem {
    None,
    Missing,     // no such file
    NotAFile,    // a folder or another thing that is no plain file
    WorkFile,    // a working copy of the editor
    WrongSize,   // not a whole number of game records
    Unreadable,  // cannot be opened for reading
};

OpenProblem CheckOpenFile(const std::filesystem::path& file, const std::filesystem::path& programFolder);

// The message for a problem with the file named name (UTF-8).
std::string OpenProblemText(OpenProblem problem, const std::string& name);

}  // namespace qarn
