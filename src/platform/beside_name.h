// beside_name.h: names of the program's own files beside a file it writes.
//
// A file is replaced by making a new one beside it and renaming that over
// it; a folder's lock file is made beside it and linked in. Such a new file
// is "<name>.~qarn-tmp-<process id>-<serial>": unique among all writers, and
// told apart from every other file by its form, so that one left behind by
// a writer killed in the middle can be found and removed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace qarn {

// The longest file name (in bytes) that the file systems in use take.
constexpr size_t kNameMax = 255;

// target's file name, cut so that suffixBytes more still fit within
// kNameMax; a cut never splits a UTF-8 character.
std::string NameStem(const std::filesystem::path& target, size_t suffixBytes);

// The file in target's folder named target's stem and then suffix.
std::filesystem::path BesideName(const std::filesystem::path& target, std::string_view suffix);

// Makes a new file beside target under a name of the form above that no
// file has yet (a file or link already there is never taken, so two writers
// never share one), with mode less the umask, and opens it with flags (an
// access mode, O_CLOEXEC). Its descriptor, and temp set to its name; -1
// with errno set when the folder takes no new file.
int MakeBeside(const std::filesystem::path& target, std::filesystem::path& temp, int flags, mode_t mode);

// True when name has the form of a new file of this program's, whatever
// target it was for.
bool IsNewFileName(std::string_view name);

// The process id in a new file's name; 0 when it does not fit a pid_t.
pid_t WriterOf(std::string_view name);

}  // namespace qarn
