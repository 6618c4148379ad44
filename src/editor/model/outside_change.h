// outside_change.h: whether a file changed since this program last read or
// wrote it, told by a digest of its bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace qarn {

// A digest of the file's bytes (64-bit FNV-1a); none when it cannot be read
// or does not exist. The bytes are compared, not the time or the inode: a
// replacement by rename gives a new inode that may be an old one reused, and
// two saves within one clock tick have the same time.
std::optional<uint64_t> FileDigest(const std::filesystem::path& file);

}  // namespace qarn
