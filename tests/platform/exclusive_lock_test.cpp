// exclusive_lock_test.cpp: one holder at a time, the lock free again after
// its holder lets go, and the system's reason when no lock file can be made.
#include "platform/exclusive_lock.h"

#include <gtest/gtest.h>

#include "platform/system_error.h"
#include "platform/system_reason.h"
#include "shared/temp_folder.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

// Two objects are two open files, which the system locks against each other
// as it does two processes.
TEST(ExclusiveLock, OneHolderAtATimeAndFreeAgainAfterUnlock) {
    TempFolder dir;
    // 0xFF never occurs in UTF-8: the name is used as the system's bytes.
    for (const fs::path& folder : {dir.path, dir.path / "odd\xFF"}) {
        SCOPED_TRACE(folder.native());
        fs::create_directories(folder);
        const fs::path file = folder / "$$WORK$$.QG$.lock";
        ExclusiveLock first, second;
        EXPECT_FALSE(first.TryLock(file));
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(second.TryLock(file), kLockHeldElsewhere);
        first.Unlock();
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(second.TryLock(file));
        EXPECT_EQ(first.TryLock(file), kLockHeldElsewhere);
    }
}

TEST(ExclusiveLock, AHolderThatEndsLeavesTheLockFree) {
    TempFolder dir;
    const fs::path file = dir / "x.lock";
    {
        ExclusiveLock gone;
        ASSERT_FALSE(gone.TryLock(file));
    }
    ExclusiveLock next;
    EXPECT_FALSE(next.TryLock(file));
}

TEST(ExclusiveLock, AFileThatCannotBeMadeGivesTheSystemsReason) {
    TempFolder dir;
    dir.Write("plain", "x");
    ExclusiveLock lock;
    EXPECT_EQ(lock.TryLock(dir / "plain" / "x.lock"), std::errc::not_a_directory);
    EXPECT_EQ(lock.TryLock(dir / "none" / "x.lock"), std::errc::no_such_file_or_directory);
    // A link is never followed: through one, another file would be locked
    // (and removed at the end) in its place.
    fs::create_symlink(dir / "target", dir / "link.lock");
    EXPECT_EQ(lock.TryLock(dir / "link.lock"), SymbolicLinkError());
    EXPECT_FALSE(fs::exists(dir / "target"));
}

// A lock file that is a link, to a file or to nowhere, is told as a link,
// not as the loop that the system names for every link it may not follow;
// where the link leads stays as it was. A loop of links on the way to the
// lock file is a loop still.
TEST(ExclusiveLock, ALinkInTheLockFilesPlaceIsToldAsALink) {
    TempFolder dir;
    dir.Write("target", "kept");
    const std::string loop = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
    for (const char* target : {"target", "none"}) {
        SCOPED_TRACE(target);
        const fs::path file = dir / "$$WORK$$.QG$.lock";
        fs::create_symlink(target, file);
        ExclusiveLock lock;
        const std::string told = SystemReasonText(lock.TryLock(file));
        EXPECT_NE(told.find("シンボリックリンクです"), std::string::npos) << told;
        EXPECT_EQ(told.find(loop), std::string::npos) << told;
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(dir.ReadText("target"), "kept");
        EXPECT_FALSE(fs::exists(dir / "none"));
        fs::remove(file);
    }
    fs::create_symlink("loop", dir / "loop");
    ExclusiveLock lock;
    EXPECT_EQ(lock.TryLock(dir / "loop" / "x.lock"), std::errc::too_many_symbolic_link_levels);
}

}  // namespace
}  // namespace qarn::test
