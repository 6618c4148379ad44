// replace_file.h: replacing a file by writing beside it and renaming over it.
//
// A file that a user named is never written in place: the new contents go to
// a fresh file in the same folder, are flushed to the disk, and only then take
// the old name. A full disk, a crash or a failed copy thus leaves the old file
// whole, and no half-written file behind (a killed writer's new file goes at
// the next write in its folder).
//
// Each replacement holds its folder's lock from making the new file to the
// rename. A caller that reads the file before it replaces it (a change to a
// settings file, a check that nobody changed a game file) holds a ReplaceLock
// from before the read, so the read and the replacement are one step for
// every other writer.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#include "platform/folder_lock.h"

namespace qarn {

// Fills a file that is open for writing; false when the writing failed.
using FileWriter = std::function<bool(std::FILE*)>;

// The lock that every replacement of a file in target's folder holds (the
// folder of the file its links lead to, for a link; see follow_links.h). Waits until it is held;
// Error() says why it could not be.
class ReplaceLock : public FolderLock {
public:
    explicit ReplaceLock(const std::filesystem::path& target);
};

// Replaces target with what write puts into a new file beside it (a symbolic
// link is followed to the file it leads to, there yet or not, and stays; a
// loop of links fails with the system's reason). The new file keeps the old one's
// owner (where this writer may give it) and permissions; a target that is
// new gets its folder's owner (see folder_owner.h). False, with target
// untouched and nothing left behind, when target is read-only or no regular
// file (a pipe, a device, a folder: see file_kind.h), its folder is
// missing or not writable, write fails, or another writer in the folder held
// its lock too long; why, when given, then says what the system reported (a
// read-only target as permission denied) or FolderBusyError. Waits while
// another writer in the folder writes.
bool ReplaceFile(const std::filesystem::path& target, const FileWriter& write,
                 std::error_code* why = nullptr);
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 std::error_code* why = nullptr);

// Copies source over target in the same way; false also when source cannot
// be read (as OpenForReading reads it).
bool CopyFileOver(const std::filesystem::path& source, const std::filesystem::path& target,
                  std::error_code* why = nullptr);

// True when the file exists and may not be written: no write permission for
// anyone (the read-only attribute), or none for this process.
bool IsReadOnly(const std::filesystem::path& file);

}  // namespace qarn
