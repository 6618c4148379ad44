// qt_file_name_test.cpp: a path handed to Qt reaches the file of the same
// bytes, also in a folder whose name is not UTF-8.
#include "shared/ui/qt_file_name.h"

#include <gtest/gtest.h>

#include <QFile>

#include "shared/temp_folder.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

// 0xFF never occurs in UTF-8.
const std::string kOdd = "odd\xFF";

QByteArray ReadThroughQt(const fs::path& file) {
    QFile in(QtFileName(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(not opened)");
}

TEST(QtFileName, ReachesTheSameFileForEveryFolderName) {
    TempFolder dir;
    for (const fs::path& folder : {dir.path / "plain", dir.path / "日本語", dir.path / kOdd, dir.path / kOdd / "in"}) {
        SCOPED_TRACE(folder.native());
        fs::create_directories(folder);
        std::ofstream(folder / "GAME.DAT") << folder.native();
        EXPECT_EQ(ReadThroughQt(folder / "GAME.DAT").toStdString(), folder.native());
    }
    // A name Qt can take comes back as it is.
    EXPECT_EQ(QtFileName(dir.path / "日本語" / "GAME.DAT"),
              QString::fromStdString((dir.path / "日本語" / "GAME.DAT").native()));
}

TEST(QtFileName, MakesAMissingFileInTheOddFolderItself) {
    TempFolder dir;
    fs::create_directory(dir.path / kOdd);
    QFile out(QtFileName(dir.path / kOdd / "new.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("made");
    out.close();
    std::ifstream in(dir.path / kOdd / "new.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "made");
}

TEST(QtFileName, AnOddFolderItselfIsReachedWhenItExists) {
    TempFolder dir;
    fs::create_directory(dir.path / kOdd);
    std::ofstream(dir.path / kOdd / "GAME.DAT") << "inside";
    QFile in(QtFileName(dir.path / kOdd) + QStringLiteral("/GAME.DAT"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("inside"));
}

}  // namespace
}  // namespace qarn::test
