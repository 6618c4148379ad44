// open_file.cpp: the open-or-make, with a made file handed to its folder's owner.
#include "platform/open_file.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (looked == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        r.error = NotAFileError(st.st_mode);
        return r;
    }
    r.fd = ::open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY);
    if (r.fd < 0) {
        r.error = LastError();
        return r;
    }
    if (::fstat(r.fd, &st) != 0)
        r.error = LastError();
    else if (!S_ISREG(st.st_mode))  // put in the name's place since it was looked at
        r.error = NotAFileError(st.st_mode);
    if (r.error) {
        ::close(r.fd);
        r.fd = -1;
        return r;
    }
    // Reads and writes of the file itself block as the caller asked.
    if ((flags & O_NONBLOCK) == 0) ::fcntl(r.fd, F_SETFL, ::fcntl(r.fd, F_GETFL) & ~O_NONBLOCK);
    return r;
}

}  // namespace

OpenOrMakeResult OpenOrMake(const std::filesystem::path& file, int flags, mode_t mode) {
    // Made exclusively, so that only the process that made the file gives it
    // away. A name that is there but gone by the open that follows is a file
    // that another process removed between the two (a lock file let go), or
    // one that became a link: the next round starts afresh, so no name can
    // keep this turning.
    OpenOrMakeResult r;
    const bool follow = (flags & O_NOFOLLOW) == 0;
    for (int round = 0; round < kMostLinks; ++round) {
        const std::filesystem::path name = follow ? FollowLinks(file, r.error) : file;
        if (r.error) return r;
        r.fd = ::open(name.c_str(), flags | O_CREAT | O_EXCL | O_NOCTTY, mode);
        if (r.fd >= 0) {
            GiveToFolderOwner(r.fd, name);
            r.made = true;
            return r;
        }
        if (errno != EEXIST) {
            r.error = LastError();
            return r;
        }
        r = OpenRegular(name, flags);
        if (r.fd >= 0 || r.error != std::errc::no_such_file_or_directory) return r;
    }
    r.error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return r;
}

std::FILE* OpenOrMakeFile(const std::filesystem::path& file, const char* mode, std::error_code* why) {
    const bool append = std::string_view(mode).starts_with('a');
    const OpenOrMakeResult opened =
        OpenOrMake(file, O_CLOEXEC | (append ? O_WRONLY | O_APPEND : O_RDWR), kAnyoneMayReadAndWrite);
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

}  // namespace qarn
