// follow_links_test.cpp: the chain of links a name leads through, which
// links of a shared folder are followed, and what a removal there removes.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/follow_links.h"
#include "platform/system_error.h"
#include "shared/bound_socket.h"
#include "shared/other_user.h"
#include "shared/temp_folder.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

// A user who owns neither the folders nor the follower's process.
constexpr uid_t kStranger = kNobody - 1;
constexpr uid_t kRoot = 0;
constexpr mode_t kShared = kSharedStickyMode;

fs::path Folder(const fs::path& path, mode_t mode, uid_t owner) {
    EXPECT_TRUE(MakeFolderOf(path, mode, owner));
    return path;
}

void Link(const fs::path& to, const fs::path& link, uid_t owner) { EXPECT_TRUE(MakeLinkOf(to, link, owner)); }

// Where FollowLinks takes link, or the reason it refuses, as one text.
std::string Followed(const fs::path& link) {
    std::error_code ec;
    const fs::path to = FollowLinks(link, ec);
    return ec ? "refused: " + ec.message() : to.string();
}

// In a folder that all may write and that is sticky, a link is followed
// only when the follower or the folder's owner made it, as the system
// follows links there where it protects them (and whether or not this
// machine does): whoever else made it may have planted it to make the
// follower write a file of its own. Anywhere else every link is followed.
TEST(FollowLinks, OnlyTheFollowersOrTheFolderOwnersLinksInASharedStickyFolder) {
    if (::geteuid() != kRoot) GTEST_SKIP() << "only root can make links other users own";
    TempFolder dir;
    Folder(dir / "kept", 0700, kRoot);
    const fs::path target = dir / "kept" / "file";
    dir.Write("kept/file", "kept");
    const std::string refused = "refused: " + std::make_error_code(std::errc::permission_denied).message();
    const struct {
        const char* what;
        mode_t mode;
        uid_t folderOwner;
        uid_t linkOwner;
        uid_t follower;
        bool followed;
    } cases[] = {
        {"the follower's own", kShared, kRoot, kRoot, kRoot, true},
        {"planted by another user", kShared, kRoot, kNobody, kRoot, false},
        {"the folder owner's", kShared, kNobody, kNobody, kRoot, true},
        {"the follower's own in another's folder", kShared, kNobody, kRoot, kRoot, true},
        {"a third user's", kShared, kNobody, kStranger, kRoot, false},
        {"the follower's own, followed by a user", kShared, kRoot, kNobody, kNobody, true},
        {"the folder owner's, followed by a user", kShared, kRoot, kRoot, kNobody, true},
        {"another's, followed by a user", kShared, kRoot, kStranger, kNobody, false},
        {"in a folder that is not sticky", 0777, kRoot, kNobody, kRoot, true},
        {"in a sticky folder not all may write", 01775, kRoot, kNobody, kRoot, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = Folder(dir / std::to_string(n++), c.mode, c.folderOwner);
        Link(target, folder / "link", c.linkOwner);
        const std::string told = c.follower == kRoot ? Followed(folder / "link")
                                                     : AsOtherUser([&] { return Followed(folder / "link"); })
                                                           .value_or("the other user could not be had");
        EXPECT_EQ(told, c.followed ? target.string() : refused);
        EXPECT_TRUE(fs::is_symlink(folder / "link"));
    }
    EXPECT_EQ(dir.ReadText("kept/file"), "kept");
}

// The rule holds at every link of a chain: a link of the follower's own
// that leads to a planted one is refused there, wherever the chain began.
TEST(FollowLinks, APlantedLinkInTheMiddleOfAChainRefusesIt) {
    if (::geteuid() != kRoot) GTEST_SKIP() << "only root can make links other users own";
    TempFolder dir;
    dir.Write("file", "kept");
    const fs::path shared = Folder(dir / "shared", kShared, kRoot);
    Link(dir / "file", shared / "planted", kNobody);
    Link(shared / "planted", dir / "mine", kRoot);
    Link("planted", shared / "mine", kRoot);
    for (const char* start : {"mine", "shared/mine"}) {
        SCOPED_TRACE(start);
        std::error_code ec;
        FollowLinks(dir / start, ec);
        EXPECT_EQ(ec, std::errc::permission_denied);
    }
}

// A chain as long as the system follows is followed to its end; one link
// more fails as the system fails it.
TEST(FollowLinks, FortyLinksAreFollowedAndFortyOneAreALoop) {
    for (const int links : {kMostLinks, kMostLinks + 1}) {
        SCOPED_TRACE(links);
        TempFolder dir;
        dir.Write("file", "kept");
        for (int k = 0; k < links; ++k)
            fs::create_symlink(k + 1 == links ? std::string("file") : std::to_string(k + 1), dir / std::to_string(k));
        std::error_code ec;
        const fs::path to = FollowLinks(dir / "0", ec);
        if (links == kMostLinks) {
            EXPECT_FALSE(ec) << ec.message();
            EXPECT_EQ(to, dir / "file");
        } else {
            EXPECT_EQ(ec, std::errc::too_many_symbolic_link_levels);
        }
    }
}

// A removal through links removes a regular file only: a folder, a pipe or
// a socket at the end of the chain (a device, as root, among them) stays
// as it is, and so does every link.
TEST(RemoveWhereLinksLead, RemovesOnlyARegularFile) {
    TempFolder dir;
    dir.Write("file", "made");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const BoundSocket socket(dir / "socket");
    ASSERT_TRUE(socket.Bound());
    const struct {
        const char* end;
        fs::file_type left;  // none: removed
        std::error_code why;
    } cases[] = {
        {"file", fs::file_type::not_found, {}},
        {"folder", fs::file_type::directory, std::make_error_code(std::errc::is_a_directory)},
        {"pipe", fs::file_type::fifo, NotARegularFileError()},
        {"socket", fs::file_type::socket, NotARegularFileError()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        const fs::path link = dir / (std::string("to-") + c.end);
        fs::create_symlink(c.end, link);
        std::error_code ec;
        EXPECT_EQ(RemoveWhereLinksLead(link, ec), !c.why);
        EXPECT_EQ(ec, c.why);
        EXPECT_EQ(fs::symlink_status(dir / c.end).type(), c.left);
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

// A planted link in a shared folder removes nothing where it leads.
TEST(RemoveWhereLinksLead, APlantedLinkRemovesNothing) {
    if (::geteuid() != kRoot) GTEST_SKIP() << "only root can make links other users own";
    TempFolder dir;
    dir.Write("file", "kept");
    const fs::path shared = Folder(dir / "shared", kShared, kRoot);
    Link(dir / "file", shared / "planted", kNobody);
    std::error_code ec;
    EXPECT_FALSE(RemoveWhereLinksLead(shared / "planted", ec));
    EXPECT_EQ(ec, std::errc::permission_denied);
    EXPECT_EQ(dir.ReadText("file"), "kept");
    EXPECT_TRUE(fs::is_symlink(shared / "planted"));
}

}  // namespace
}  // namespace qarn::test
