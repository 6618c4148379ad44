// game_file_rule.h: what makes a file a game file, for both programs.
//
// The record access takes any file: records past the end or without the game
// header only read as absent games. That suits a file the programs made, but
// not one a user picked by mistake: the game would show its finish banner at
// once and the editor would show new games. So a file a user names is tested
// first, and one that is no game file is refused with a message.
#pragma once

#include <filesystem>
#include <string>

namespace qarn {

enum class GameFileProblem {
    None,
    Missing,     // no such file
    NotAFile,    // a folder or another thing that is no plain file
    Unreadable,  // cannot be opened or read
    WrongSize,   // not a whole number of game records
    Empty,       // no record at all
    NoGame,      // whole records, none of them with the game header
};

// A game file is a whole, non-zero number of game records of which at least
// one holds a game. A record without the header inside a file is an absent
// game, as the record access reads it, not a reason to refuse the file: the
// editor writes new games only just past the last record and never a record
// without the header, so any file it saves with a game in it passes.
GameFileProblem CheckGameFile(const std::filesystem::path& file);

// The message for a problem with the file named name (UTF-8); "" for None.
std::string GameFileProblemText(GameFileProblem problem, const std::string& name);

}  // namespace qarn
