// progdir_test.cpp: the program folder and file names built in it.
#include "platform/progdir.h"

#include <gtest/gtest.h>

namespace qarn {
namespace {

namespace fs = std::filesystem;

// ProgramStem names the running test binary, and joining it to ProgramFolder must give a regular
// file, so the folder found is the one that holds the executable.
TEST(ProgDir, FindsThisExecutableWhateverTheCurrentFolder) {
    EXPECT_EQ(ProgramStem(), "test_platform");
    const fs::path folder = ProgramFolder();
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(InFolder(folder, ProgramStem()))) << folder;

    // The current folder is moved to the temp folder and then put back, so ProgramFolder is shown
    // to give the same result wherever the process stands, and later tests start where they did.
    const fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    EXPECT_EQ(ProgramFolder(), folder);
    fs::current_path(before);
}

TEST(ProgDir, InFolderUsesExactlyOneSeparator) {
    struct Case {
        fs::path folder;
        std::string_view name;
        fs::path expected;
    };
    // The cases cover a folder with and without a trailing slash, the root, a relative folder and
    // an empty folder, which gives the bare name; a name that begins with a slash is appended to
    // the folder rather than replacing it.
    const Case cases[] = {
        {"/opt/qarn", "Qarn.INI", "/opt/qarn/Qarn.INI"},
        {"/opt/qarn/", "CELL.DAT", "/opt/qarn/CELL.DAT"},
        {"/", "GAME.DAT", "/GAME.DAT"},
        {"rel", "Click.wav", "rel/Click.wav"},
        {"/opt/qarn", "/etc/passwd", "/opt/qarn//etc/passwd"},  // appended, never replacing
        {"/opt/qarn", "ゲーム.QGM", fs::path(u8"/opt/qarn/ゲーム.QGM")},
        {"", "Qarn.SCO", "Qarn.SCO"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InFolder(c.folder, c.name).native(), c.expected.native()) << c.name;
}

}  // namespace
}  // namespace qarn
