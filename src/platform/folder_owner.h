// folder_owner.h: a file this process makes is its folder owner's.
//
// Root running a program in a user's folder (with sudo, say) would make the
// settings, the scores or a game file root's, and the user's own programs
// could no longer replace them: their saves would fail from then on. So a
// file made by a process that does not own the folder goes to the folder's
// owner and group wherever this process may give them (root may); where it
// may not, the file stays the maker's, as any new file.
#pragma once

#include <cstdio>
#include <filesystem>

#include <sys/types.h>

namespace qarn {

// Gives the file open as fd, just made at path file, to the owner and group
// of its folder, as above.
void GiveToFolderOwner(int fd, const std::filesystem::path& file);

// Opens file with flags (an access mode and such flags as O_APPEND,
// O_CLOEXEC, O_NOFOLLOW; never O_CREAT), making it with mode (less the
// umask) when it is missing; a file made here is given to its folder's
// owner, and made, when given, says whether it was. -1 with errno set when
// it can be neither opened nor made.
int OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode, bool* made = nullptr);

// The same as std::fopen does with mode "ab" or "r+b", but making a missing
// file (as "r+b" never does); null with errno set.
std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode);

}  // namespace qarn
