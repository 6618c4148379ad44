// folder_owner.h: a file this process makes is its folder owner's.
//
// Root running a program in a user's folder (with sudo, say) would make the
// settings, the scores or a game file root's, and the user's own programs
// could no longer replace them: their saves would fail from then on. So a
// file made by a process that does not own the folder goes to the folder's
// owner and group wherever this process may give them (root may); where it
// may not, the file stays the maker's, as any new file.
#pragma once

#include <filesystem>

namespace qarn {

// Gives the file open as fd, just made at path file, to the owner and group
// of its folder, as above.
void GiveToFolderOwner(int fd, const std::filesystem::path& file);

}  // namespace qarn
