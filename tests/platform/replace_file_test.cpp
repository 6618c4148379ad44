// replace_file_test.cpp: replacing and copying files through a file beside them.
#include "platform/replace_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/profile.h"
#include "shared/temp_folder.h"

namespace qarn {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

size_t Entries(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(ReplaceFile, ReplacesOrCreatesTheWholeFile) {
    test::TempFolder dir;
    dir.Write("a.QGM", "old contents");
    ASSERT_TRUE(ReplaceFile(dir / "a.QGM", "new"));
    EXPECT_EQ(Bytes(dir / "a.QGM"), "new");
    ASSERT_TRUE(ReplaceFile(dir / "b.QGM", "fresh"));
    EXPECT_EQ(Bytes(dir / "b.QGM"), "fresh");
    EXPECT_EQ(Entries(dir.path), 2u);
}

TEST(ReplaceFile, AFailureLeavesTheTargetWholeAndNothingBeside) {
    test::TempFolder dir;
    dir.Write("a.QGM", "old");
    // The writer fails half way, as on a full disk.
    EXPECT_FALSE(ReplaceFile(dir / "a.QGM", [](std::FILE* f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_FALSE(ReplaceFile(dir / "gone" / "a.QGM", "x"));  // a vanished folder
    fs::permissions(dir / "a.QGM", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(IsReadOnly(dir / "a.QGM"));
    EXPECT_FALSE(ReplaceFile(dir / "a.QGM", "x"));  // read-only, even where renaming could
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", dir / "a.QGM"));
    EXPECT_EQ(Bytes(dir / "a.QGM"), "old");
    EXPECT_EQ(Entries(dir.path), 1u);
}

TEST(CopyFileOver, CopiesEveryByteOfALargeFile) {
    test::TempFolder dir;
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
    dir.Write("src", big);
    dir.Write("dst", "old");
    ASSERT_TRUE(CopyFileOver(dir / "src", dir / "dst"));
    EXPECT_EQ(Bytes(dir / "dst"), big);
}

TEST(CopyFileOver, ASourceThatCannotBeReadCopiesNothing) {
    test::TempFolder dir;
    dir.Write("dst", "old");
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(CopyFileOver(dir / "missing", dir / "dst"));
    EXPECT_FALSE(CopyFileOver(dir / "folder", dir / "dst"));
    EXPECT_EQ(Bytes(dir / "dst"), "old");
    EXPECT_EQ(Entries(dir.path), 2u);
}

}  // namespace
}  // namespace qarn
