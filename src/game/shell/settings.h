// settings.h: the game's settings files (".INI", ".DBG", ".SCO"), the option
// keys with their defaults and range checks, and the first start-up steps.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "shared/program_files.h"

namespace qarn {

struct Game;
struct Options;
class ProfileSnapshot;

// Files named after the program, in the program folder.
struct ShellFiles {
    std::filesystem::path ProgramDir;
    std::string Stem;
    std::filesystem::path HelpFileName;
    std::filesystem::path IniFileName;  // options and restart point
    std::filesystem::path ScoFileName;  // high scores
    std::filesystem::path DbgFileName;  // developer switch
    std::array<std::filesystem::path, 5> WaveFiles;  // in the order of enum Sound
};

// A text of a profile file, whole: a path or a name of any length comes back
// as it was written, never cut inside a character.
std::string ReadProfileText(std::string_view section, std::string_view key, std::string_view def,
                            const std::filesystem::path& file);
std::string ReadProfileText(const ProfileSnapshot& file, std::string_view section, std::string_view key,
                            std::string_view def);
// The text without blanks (spaces, tabs) at either end.
std::string_view TrimBlanks(std::string_view s);

// Program state at start-up: the sound device flag, file names, clocks off,
// series counters at 0 and no restart point.
void InitProgramState(Game& g, ShellFiles& files, const std::filesystem::path& folder,
                      const std::string& stem, int16_t soundDevice);

// The configuration (a failure is fatal code 21), the values derived from
// it, the options with their checks, the restart point, the developer switch
// and the score table.
void LoadOptions(Game& g, const ShellFiles& files);

// Writes every option key: those of the ".INI" file in one replacement of
// it, the ".DBG" key only when that file exists.
void SaveOptions(const Options& opt, const ShellFiles& files);

}  // namespace qarn
