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
#include <system_error>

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

// What the test found, with the system's reason when the file is unreadable:
// the message tells it, so the user can act on it.
struct GameFileCheck {
    GameFileProblem problem = GameFileProblem::None;
    std::error_code why;
};

// A game file is a whole, non-zero number of game records of which at least
// one holds a game. A record without the header inside a file is an absent
// game, as the record access reads it, not a reason to refuse the file: the
// editor writes new games only just past the last record and never a record
// without the header, so any file it saves with a game in it passes.
GameFileCheck CheckGameFile(const std::filesystem::path& file);

// The message for what the test found in the file named name (UTF-8); ""
// for no problem.
std::string GameFileProblemText(const GameFileCheck& found, const std::string& name);

}  // namespace qarn
