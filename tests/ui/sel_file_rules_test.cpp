// sel_file_rules_test.cpp: the chooser's plain rules: joining a folder and a
// name, the drive of a path, "*.*", the existence test and what OK does.
#include "shared/ui/sel_file_rules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <filesystem>

#include "shared/other_user.h"
#include "shared/ui/system_drives.h"
#include "support/ui_support.h"

namespace qarn::test {
namespace {

const QString kNotFound =
    QStringLiteral("\r\nこのファイルが見つかりません。\r\n\nパスとファイル名を確認してください。");
const QString kOverwrite =
    QStringLiteral("\r\nこのファイルは既に存在します。\r\n\n上書きしますか？");
const QString kFolderThere =
    QStringLiteral("\r\n同じ名前のフォルダがあります。\r\n\n別のファイル名を指定してください。");

TEST(SelFileRulesTest, JoinPathPutsOneSeparatorBetweenFolderAndName) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/home/user/games", "a.QGM", "/home/user/games/a.QGM"},
        {"/", "a.QGM", "/a.QGM"},  // a root already ends with one
        {"C:/", "a.QGM", "C:/a.QGM"},
        {"/games/", "a.QGM", "/games/a.QGM"},
        {"/games", " a b .QGM", "/games/ a b .QGM"},  // the name unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.path))
            << c.folder << " + " << c.name;
}

// What OK takes: a typed name in the listed folder, a typed absolute path as
// it stands, and in both the steps "." and ".." resolved, so the path given
// to the caller (and kept in its settings) is the file's plain full path.
TEST(SelFileRulesTest, FullPathTakesAbsoluteNamesAsTheyStandAndResolvesDots) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/home/user/build", "a.QGM", "/home/user/build/a.QGM"},
        {"/home/user/build", "/home/user/MY.QGM", "/home/user/MY.QGM"},
        {"/home/user/build", "../games/a.QGM", "/home/user/games/a.QGM"},
        {"/home/user/build", "./sub/../a.QGM", "/home/user/build/a.QGM"},
        {"/home/user/build", "/tmp/../home//a.QGM", "/home/a.QGM"},
        {"/", "a.QGM", "/a.QGM"},
        {"/games", " a b .QGM", "/games/ a b .QGM"},  // blanks are part of the name
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.path))
            << c.folder << " + " << c.name;
}

TEST(SelFileRulesTest, DriveOfIsTheLongestRootHoldingThePath) {
    const QStringList drives{"/", "/mnt/card", "/mnt/cardreader"};
    struct Case {
        const char* path;
        const char* drive;
    };
    const Case cases[] = {
        {"/home/user/a.QGM", "/"},
        {"/mnt/card/a.QGM", "/mnt/card"},
        {"/mnt/card", "/mnt/card"},
        {"/mnt/cardreader/x", "/mnt/cardreader"},  // not /mnt/card: whole names only
        {"/mnt/cards/x", "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DriveOf(QString::fromUtf8(c.path), drives), QString::fromUtf8(c.drive)) << c.path;
    EXPECT_EQ(DriveOf(QStringLiteral("/x"), {QStringLiteral("/mnt/card")}), QString());
}

TEST(SelFileRulesTest, StarDotStarListsEveryFile) {
    EXPECT_EQ(NameFilterOf(QStringLiteral("*.*")), QStringLiteral("*"));
    EXPECT_EQ(NameFilterOf(QStringLiteral("*.QGM")), QStringLiteral("*.QGM"));
}

TEST(SelFileRulesTest, TestPathTellsFilesFoldersAndNothing) {
    EnsureQtApp();
    TempTree dir;
    dir.File(QStringLiteral("game.QGM"));
    dir.Folder(QStringLiteral("sub.QGM"));
    EXPECT_EQ(TestPath(dir / "game.QGM").kind, PathKind::File);
    EXPECT_EQ(TestPath(dir / "sub.QGM").kind, PathKind::Folder);
    EXPECT_EQ(TestPath(dir / "none.QGM").kind, PathKind::Absent);
    // A file where a folder of the path should be: no such file, no failure.
    EXPECT_EQ(TestPath(dir / "game.QGM/x.QGM").kind, PathKind::Absent);
    // Behind a folder the user may not enter a file may well be there: the
    // test fails, with the system's reason in the user's words.
    dir.File(QStringLiteral("locked/game.QGM"));
    const std::filesystem::path locked = QFile::encodeName(dir / "locked").toStdString();
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const auto found = AsOtherUser([&] {
        const PathTest test = TestPath(dir / "locked/game.QGM");
        return (test.kind == PathKind::Failed ? "failed: " : "no failure: ") + test.failure.toStdString();
    });
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(found, "failed: アクセスが拒否されました（Permission denied）");
}

TEST(SelFileRulesTest, OkTakesWarnsOrAsksByModeAndWhatIsThere) {
    struct Case {
        int16_t mode;
        PathKind found;
        OkAction action;
        const QString* message;  // after the path; null: none
    };
    const Case cases[] = {
        {SelModeOpen, PathKind::File, OkAction::Accept, nullptr},
        {SelModeOpen, PathKind::Absent, OkAction::Warn, &kNotFound},
        {SelModeOpen, PathKind::Folder, OkAction::Warn, &kNotFound},
        {SelModeSave, PathKind::Absent, OkAction::Accept, nullptr},
        {SelModeSave, PathKind::File, OkAction::Ask, &kOverwrite},
        {SelModeSave, PathKind::Folder, OkAction::Warn, &kFolderThere},
        {1, PathKind::Absent, OkAction::Accept, nullptr},  // other modes test nothing
        {1, PathKind::Folder, OkAction::Accept, nullptr},
        {-1, PathKind::File, OkAction::Accept, nullptr},
    };
    const QString path = QStringLiteral("/games/a.QGM");
    for (const Case& c : cases) {
        const OkOutcome out = CheckOk(path, c.mode, {c.found, {}});
        EXPECT_EQ(out.action, c.action) << c.mode << " " << int(c.found);
        EXPECT_EQ(out.path, QDir::toNativeSeparators(path));
        EXPECT_EQ(out.message,
                  c.message != nullptr ? QDir::toNativeSeparators(path) + *c.message : QString())
            << c.mode << " " << int(c.found);
    }
}

// Any other failure of the test shows the system's reason and
// keeps the dialog open, in both modes that test.
TEST(SelFileRulesTest, AFailedTestShowsItsDescription) {
    const QString why = QStringLiteral("アクセスが拒否されました（Permission denied）");
    for (int16_t mode : {int16_t{SelModeOpen}, int16_t{SelModeSave}}) {
        const OkOutcome out = CheckOk(QStringLiteral("/x/a.QGM"), mode, {PathKind::Failed, why});
        EXPECT_EQ(out.action, OkAction::Warn);
        EXPECT_EQ(out.message, why);
    }
}

TEST(SelFileRulesTest, DriveNotReadyTextHasTwoBlanksEachSide) {
    EXPECT_EQ(DriveNotReadyText(QStringLiteral("/mnt/card")),
              QStringLiteral("ドライブ  /mnt/card  の準備ができていません"));
}

// The drive list offers at least the system's root, each drive once.
TEST(SelFileRulesTest, SystemDrivesHaveTheSystemRootAmongThem) {
    EnsureQtApp();
    const QStringList drives = SystemDrives();
    EXPECT_TRUE(drives.contains(QDir::rootPath()));
    EXPECT_EQ(drives.size(), QSet<QString>(drives.begin(), drives.end()).size())
        << "no drive twice";
}

}  // namespace
}  // namespace qarn::test
