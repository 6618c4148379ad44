// open_file.cpp: the open-or-make, with a made file handed to its folder's owner.
#include "platform/open_file.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_kind.h"
#include "platform/folder_owner.h"
#include "platform/follow_links.h"
#include "platform/system_error.h"

namespace qarn {

namespace {

// Opens name, which is there, as a regular file: without blocking and
// without taking a terminal, so that a pipe (whose open for writing waits
// for a reader) or a device never holds the caller up, and refused unless
// the file opened is a regular one. The type is looked at before the open
// too, so that a device that was there already is never opened at all.
OpenOrMakeResult OpenRegular(const std::filesystem::path& name, int flags) {
    OpenOrMakeResult r;
    // A link, where no link is followed, is left to the open to refuse with
    // the system's reason.
    struct stat st {};
    const int looked = (flags & O_NOFOLLOW) == 0 ? ::stat(name.c_str(), &st) : ::lstat(name.c_str(), &st);
    if (looked == 0 && !S_ISLNK(st.st_mode) && (r.error = FileKindError(st.st_mode))) return r;
    r.fd = ::open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY);
    if (r.fd < 0) {
        r.error = LastError();
        return r;
    }
    // Checked again: something else may have taken the name's place since.
    r.error = ::fstat(r.fd, &st) != 0 ? LastError() : FileKindError(st.st_mode);
    if (r.error) {
        ::close(r.fd);
        r.fd = -1;
        return r;
    }
    // Reads and writes of the file itself block as the caller asked.
    if ((flags & O_NONBLOCK) == 0) ::fcntl(r.fd, F_SETFL, ::fcntl(r.fd, F_GETFL) & ~O_NONBLOCK);
    return r;
}

// Opens file with flags, following its links by the rule of follow_links.h
// unless flags hold O_NOFOLLOW, and making it with mode where make is set
// and it is missing. The name the links lead to is then opened without
// following it again, so that no link is ever followed by the system's
// rule instead of that one: a name that became a link since (ELOOP there),
// or was removed since, starts the next round afresh, and a name made
// exclusively is given away only by the process that made it. No name can
// keep this turning beyond kMostLinks rounds.
OpenOrMakeResult OpenFollowing(const std::filesystem::path& file, int flags, bool make, mode_t mode) {
    OpenOrMakeResult r;
    const bool follow = (flags & O_NOFOLLOW) == 0;
    for (int round = 0; round < kMostLinks; ++round) {
        const std::filesystem::path name = follow ? FollowLinks(file, r.error) : file;
        if (r.error) return r;
        if (make) {
            r.fd = ::open(name.c_str(), flags | O_NOFOLLOW | O_CREAT | O_EXCL | O_NOCTTY, mode);
            if (r.fd >= 0) {
                GiveToFolderOwner(r.fd, name);
                r.made = true;
                return r;
            }
            if (errno != EEXIST) {
                r.error = LastError();
                return r;
            }
        }
        r = OpenRegular(name, flags | O_NOFOLLOW);
        const bool changed = r.error == std::errc::too_many_symbolic_link_levels && follow;
        const bool removed = r.error == std::errc::no_such_file_or_directory && make;
        if (!changed && !removed) return r;
    }
    r.error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return r;
}

// The descriptor opened as a stream of mode; null, with why set, when it
// could not be opened or made one.
std::FILE* AsStream(const OpenOrMakeResult& opened, const char* mode, std::error_code* why) {
    std::error_code error = opened.error;
    std::FILE* f = nullptr;
    if (opened.fd >= 0) {
        f = ::fdopen(opened.fd, mode);
        if (f == nullptr) {
            error = LastError();
            ::close(opened.fd);
        }
    }
    if (f == nullptr && why != nullptr) *why = error;
    return f;
}

}  // namespace

OpenOrMakeResult OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode) {
    return OpenFollowing(file, flags, true, mode);
}

OpenOrMakeResult OpenExisting(const std::filesystem::path& file, int flags) {
    return OpenFollowing(file, flags, false, 0);
}

std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode, std::error_code* why) {
    const bool append = std::string_view(mode).starts_with('a');
    return AsStream(OpenOrMake(file, O_CLOEXEC | (append ? O_WRONLY | O_APPEND : O_RDWR), kAnyoneMayReadAndWrite),
                    mode, why);
}

std::FILE* OpenForReading(const std::filesystem::path& file, std::error_code* why) {
    return AsStream(OpenExisting(file, O_RDONLY | O_CLOEXEC), "rb", why);
}

}  // namespace qarn
