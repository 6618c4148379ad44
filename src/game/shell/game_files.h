// game_files.h: switching the game to another game file, the name the
// caption shows for one, and where the editor that the Game menu hands over
// to lives.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qarn {

class Host;
struct Game;
struct ShellFiles;

// Follows the editor's path in the message when the editor cannot start.
inline constexpr const char* kEditorStartFailure = "ゲームファイルエディタを起動できません。";

// A path given as UTF-8 text, as the options keep it.
std::filesystem::path PathOfUtf8(const std::string& utf8);
// The caption's name for a game file: its own name, without the folder.
std::string GameFileTitleOf(const std::string& name);

// True when the file at name (UTF-8) is a game file; otherwise the player is
// told why not, with the file's name, and false is returned.
bool AcceptGameFile(Host& host, const std::string& name);

// Switches to the game file at path name ("" the default file): the old file
// closed and the new one opened read-only (a failure ends the program), the
// caption and options updated, the restart point dropped, a demo stopped,
// then layOut lays the window out and the board is rebuilt and shown.
void ChangeGameFile(Game& g, const ShellFiles& files, const std::string& name,
                    const std::function<void()>& layOut);

// The editor's executable in the program folder.
std::filesystem::path EditorPath(const ShellFiles& files);

}  // namespace qarn
