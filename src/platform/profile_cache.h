// profile_cache.h: profile files taken apart once and kept while they stay unchanged.
//
// The game reads its settings key by key, each read through the whole file;
// a large file taken apart again for every key would hold the start-up up
// for seconds. So the parsed form of each file is kept, with the file's
// identity, size and times, and used again while they stay the same.
#pragma once

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/profile_text.h"

namespace qarn::profile {

enum class LoadResult { Ok, Missing, Unreadable };

// How far a kept form is trusted: a read takes it when the file's identity,
// size and times are unchanged; a write (which must not lose anything)
// reads the bytes again and takes it only when they are the same.
enum class Check { Stamp, Bytes };

// The file taken apart into out; Missing when there is no such file,
// Unreadable when it is not a file or cannot be read (why, when given, then
// says why).
LoadResult LoadProfile(const std::filesystem::path& file, Check check,
                       std::shared_ptr<const ProfileText>& out, std::error_code* why = nullptr);

// Drops what is kept of file, after this process wrote it.
void ForgetProfile(const std::filesystem::path& file);

}  // namespace qarn::profile
