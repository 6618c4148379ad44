// follow_links.h: the file a name leads to through its symbolic links.
//
// A file that the user replaced by a symbolic link is the file where the
// link leads, for every reading, writing, making and removing of it: the
// link is the user's and stays, whether its target is there yet or not.
#pragma once

#include <filesystem>
#include <system_error>

namespace qarn {

// The links the system follows in one name at most (Linux's bound): a longer
// chain, as a loop, fails as the system fails it.
inline constexpr int kMostLinks = 40;

// The name that file leads to: file itself when it is no symbolic link (or
// is missing), else the end of its chain of links, which is missing or no
// link. A relative target is taken from its link's folder. Only the last
// part of each name is followed here; the system follows the folders. ec is
// ELOOP (and file is returned) when the chain is longer than kMostLinks.
std::filesystem::path FollowLinks(const std::filesystem::path& file, std::error_code& ec);

// Removes the file that file leads to, keeping the links that lead there;
// nothing when that file is missing. False, with ec set, when it cannot.
bool RemoveWhereLinksLead(const std::filesystem::path& file, std::error_code& ec);

}  // namespace qarn
