// follow_links.cpp: walking a chain of symbolic links, bounded as the system bounds it.
#include "platform/follow_links.h"

namespace qarn {

namespace fs = std::filesystem;

fs::path FollowLinks(const fs::path& file, std::error_code& ec) {
    ec.clear();
    fs::path name = file;
    for (int step = 0; step <= kMostLinks; ++step) {
        // A name that is no link, for whatever reason (missing, a folder on
        // the way that is not searchable), ends the walk: whoever opens it
        // then hears the system's reason.
        std::error_code notALink;
        const fs::path target = fs::read_symlink(name, notALink);
        if (notALink) return name;
        // Never normalised by hand: "a/../b" means what the system makes of
        // it when a is itself a link.
        name = name.parent_path() / target;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return file;
}

bool RemoveWhereLinksLead(const fs::path& file, std::error_code& ec) {
    const fs::path target = FollowLinks(file, ec);
    if (ec) return false;
    fs::remove(target, ec);
    return !ec;
}

}  // namespace qarn
