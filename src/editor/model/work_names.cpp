// work_names.cpp: working-copy names and the test whether a file is one.
#include "editor/model/work_names.h"

#include <system_error>

#include "platform/progdir.h"

namespace qarn {

namespace fs = std::filesystem;

// Index 0 gives the fixed name; any other n is written into the middle, so 3 gives "$$WORK3$.QG$".
std::string WorkFileNameOf(int n) {
    if (n == 0) return kWorkFileName;
    return "$$WORK" + std::to_string(n) + "$.QG$";
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Equivalence is asked only when both files exist, because it reports an error for a missing
    // one.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    // Otherwise the weakly canonical paths are compared, so a working copy not yet created still
    // matches. A failure on either path counts as different.
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

bool IsWorkFile(const fs::path& file, const fs::path& programFolder) {
    // Every name from 0 to kWorkCopies - 1 is tried, so another editor's numbered copy is caught
    // as well as this editor's own.
    for (int n = 0; n < kWorkCopies; ++n)
        if (SameFile(file, InFolder(programFolder, WorkFileNameOf(n)))) return true;
    return false;
}

}  // namespace qarn
