// follow_links.h: the file a name leads to through its symbolic links.
//
// A file that the user replaced by a symbolic link is the file where the
// link leads, for every reading, writing, making and removing of it: the
// link is the user's and stays, whether its target is there yet or not.
// The programs follow those links themselves (so that a link to a file not
// made yet is made where it leads), and so they keep the system's own
// protection of such links: in a folder that every user may write and that
// is sticky (as the temporary folder), a link is followed only when it is
// the follower's or the folder owner's. Anyone may make links there, and
// one planted under the name of a file the programs keep would have them
// write, or remove, a file of the follower's that its maker may not touch.
// The rule holds whether or not this machine protects links itself, and
// for every reading of such a file too, so one name never reads one file
// and writes another.
#pragma once

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace qarn {

// The links the system follows in one name at most (Linux's bound): a longer
// chain, as a loop, fails as the system fails it.
inline constexpr int kMostLinks = 40;

// The name that file leads to: file itself when it is no symbolic link (or
// is missing), else the end of its chain of links, which is missing or no
// link. A relative target is taken from its link's folder. Only the last
// part of each name is followed here; the system follows the folders. ec is
// ELOOP when the chain is longer than kMostLinks, and EACCES (permission
// denied, as the system says it) when a link of the chain is another
// user's in a shared sticky folder, as above; file is returned then. end,
// when given, gets the status of the name returned as the walk saw it (a
// zero st_mode when nothing could be looked at there), so a caller need
// not look again.
std::filesystem::path FollowLinks(const std::filesystem::path& file, std::error_code& ec,
                                  struct stat* end = nullptr);

// Removes the file that file leads to, keeping the links that lead there;
// nothing when that file is missing. Only a regular file is removed: what
// else stands there (a folder, a pipe, a device) was not made by the
// programs and stays, with ec saying what it is (see file_kind.h). False,
// with ec set, when nothing was removed.
bool RemoveWhereLinksLead(const std::filesystem::path& file, std::error_code& ec);

}  // namespace qarn
