// sel_file_model_test.cpp: the chooser's lists reacting to each other, the
// drive list's failure, the preselections and the OK tests, on a folder
// tree of the test's own with drives of the test's own.
#include "shared/ui/sel_file_model.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/ui_support.h"

namespace qarn::test {
namespace {

// tree/games: a.QGM, b.qgm, readme.txt, .hidden.QGM, sub/c.QGM; tree/other
// is a drive of its own; tree/gone a drive that cannot be read.
class SelFileModelTest : public ::testing::Test {
protected:
    SelFileModelTest() {
        EnsureQtApp();
        for (const char* file : {"games/a.QGM", "games/b.qgm", "games/readme.txt",
                                 "games/.hidden.QGM", "games/sub/c.QGM", "other/d.QGM"})
            tree.File(QString::fromUtf8(file));
        drives = {tree.Path(), tree / "other", tree / "gone"};
    }

    SelFileModel Make(SelFileInputs in, const QString& start) {
        return SelFileModel(std::move(in), drives, start,
                            [this](const QString& t) { warnings << t; });
    }
    SelFileModel Loaded(SelFileInputs in = {}) {
        SelFileModel m = Make(std::move(in), tree / "games");
        m.Load();
        return m;
    }
    static int FolderRow(const SelFileModel& m, const QString& label) {
        for (std::size_t i = 0; i < m.Folders().size(); ++i)
            if (m.Folders()[i].label == label) return static_cast<int>(i);
        return -1;
    }

    TempTree tree;
    QStringList drives;
    QStringList warnings;
};

TEST_F(SelFileModelTest, LoadingListsTheStartFolderWithThePatternAndOkDisabled) {
    SelFileModel m = Loaded();
    EXPECT_EQ(m.Types(), (QStringList{"*.QGM", "*.*"}));
    EXPECT_EQ(m.Pattern(), QStringLiteral("*.QGM"));
    // The pattern ignores case; hidden files stay out.
    EXPECT_EQ(m.Files(), (QStringList{"a.QGM", "b.qgm"}));
    EXPECT_TRUE(m.Name().isEmpty());
    EXPECT_FALSE(m.OkEnabled());
    EXPECT_TRUE(m.SelResult().isEmpty());
    EXPECT_EQ(m.Drive(), tree.Path());
    EXPECT_EQ(m.SelFileDrive(), tree.Path());
    // The open folders from the drive's root down, then the subfolders.
    ASSERT_EQ(m.Folders().size(), 3u);
    EXPECT_EQ(m.Folders()[0].label, QDir::toNativeSeparators(tree.Path()));
    EXPECT_EQ(m.Folders()[1].label, QStringLiteral("games"));
    EXPECT_TRUE(m.Folders()[1].open);
    EXPECT_EQ(m.Folders()[2].label, QStringLiteral("sub"));
    EXPECT_FALSE(m.Folders()[2].open);
    EXPECT_EQ(m.Folders()[2].level, 2);
}

// Each step of the script is a user's action and what the controls show
// after it: the file list's folder, the name box and OK.
TEST_F(SelFileModelTest, TheControlsFollowEachOtherAsTheEventTableSays) {
    SelFileModel m = Loaded();
    struct Step {
        const char* action;
        std::function<void()> act;
        QString folder;
        QString name;
    };
    const QString games = tree / "games";
    const QString sub = tree / "games/sub";
    const Step script[] = {
        {"type a name", [&] { m.EditName("x.QGM"); }, games, "x.QGM"},
        {"clear the name", [&] { m.EditName(""); }, games, ""},
        {"click a file", [&] { m.ClickFile(1); }, games, "b.qgm"},
        {"choose *.*", [&] { m.ChooseType(1); }, games, ""},
        {"click a file", [&] { m.ClickFile(2); }, games, "readme.txt"},
        // Choosing the pattern in force changes nothing, so nothing reacts.
        {"choose *.* again", [&] { m.ChooseType(1); }, games, "readme.txt"},
        {"open a subfolder", [&] { m.ClickFolder(FolderRow(m, "sub")); }, sub, ""},
        {"type a name", [&] { m.EditName("y"); }, sub, "y"},
        {"click the open folder", [&] { m.ClickFolder(FolderRow(m, "sub")); }, sub, "y"},
        {"go up to the root", [&] { m.ClickFolder(0); }, tree.Path(), ""},
    };
    for (const Step& s : script) {
        s.act();
        EXPECT_EQ(m.Folder(), s.folder) << s.action;
        EXPECT_EQ(m.Name(), s.name) << s.action;
        EXPECT_EQ(m.OkEnabled(), !s.name.isEmpty()) << s.action;
    }
    EXPECT_TRUE(m.Files().isEmpty()) << "the root holds only folders";
}

TEST_F(SelFileModelTest, TheFileListFollowsTheFolderAndThePattern) {
    SelFileModel m = Loaded();
    m.ChooseType(1);
    EXPECT_EQ(m.Files(), (QStringList{"a.QGM", "b.qgm", "readme.txt"}));
    m.ClickFolder(FolderRow(m, "sub"));
    EXPECT_EQ(m.Files(), QStringList{"c.QGM"});
}

TEST_F(SelFileModelTest, AnotherDriveShowsItsCurrentFolderAndEachDriveKeepsItsOwn) {
    SelFileModel m = Loaded();
    m.ClickFolder(FolderRow(m, "sub"));
    m.ChooseDrive(tree / "other");
    EXPECT_EQ(m.Folder(), tree / "other");
    EXPECT_EQ(m.Files(), QStringList{"d.QGM"});
    m.ChooseDrive(tree.Path());
    EXPECT_EQ(m.Folder(), tree / "games/sub");
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(SelFileModelTest, ADriveThatCannotBeReadIsReportedAndTheLoadDriveComesBack) {
    SelFileModel m = Loaded();
    m.ChooseDrive(tree / "other");
    m.EditName("keep.QGM");
    m.ChooseDrive(tree / "gone");
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("ドライブ  ") + QDir::toNativeSeparators(tree / "gone") +
                          QStringLiteral("  の準備ができていません")});
    // Back to the drive of the moment the dialog was loaded, not the last one.
    EXPECT_EQ(m.Drive(), tree.Path());
    EXPECT_EQ(m.Folder(), tree / "games");
    EXPECT_EQ(m.Name(), QString()) << "the folder changed back";
}

// When even the drive to fall back on cannot be read, the chooser reports
// both and stops instead of trying again for ever.
TEST_F(SelFileModelTest, FallingBackOntoAnUnreadableDriveStopsAfterOneTry) {
    drives = {tree / "gone", tree / "gone2"};
    SelFileModel m = Make({}, tree / "gone/x");
    m.Load();
    m.ChooseDrive(tree / "gone2");
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(m.Drive(), tree / "gone");
}

TEST_F(SelFileModelTest, PreselectionsPutTheListsAndTheNameInPlace) {
    struct Case {
        const char* what;
        QString initPath, initName, start;
        QString folder, name, drive;
        bool named;
    };
    const QString games = tree / "games";
    const Case cases[] = {
        {"an existing file", games + "/b.qgm", "", games, games, "b.qgm", tree.Path(), true},
        {"a file on another drive", games + "/sub/c.QGM", "", tree / "other", games + "/sub",
         "c.QGM", tree.Path(), true},
        // Only the drive: its current folder (the root, never visited) and no name.
        {"a file gone since", games + "/gone.QGM", "", tree / "other", tree.Path(), "", tree.Path(),
         false},
        {"a folder and a name (the untitled save)", games, "無題.QGM", tree / "other", games,
         "無題.QGM", tree.Path(), true},
        {"a folder gone and a name", tree / "nowhere", "無題.QGM", games, games, "無題.QGM",
         tree.Path(), true},
    };
    for (const Case& c : cases) {
        SelFileInputs in;
        in.SelInitPath = QDir::toNativeSeparators(c.initPath);
        in.SelInitName = c.initName;
        SelFileModel m = Make(in, c.start);
        EXPECT_EQ(m.Load(), c.named) << c.what;
        EXPECT_EQ(m.Folder(), c.folder) << c.what;
        EXPECT_EQ(m.Name(), c.name) << c.what;
        EXPECT_EQ(m.Drive(), c.drive) << c.what;
        EXPECT_EQ(m.Pattern(), QStringLiteral("*.QGM")) << c.what;
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(SelFileModelTest, OkInOpenModeTakesOnlyAFileThatExists) {
    SelFileModel m = Loaded();
    m.EditName("none.QGM");
    const OkOutcome missing = m.PressOk();
    EXPECT_EQ(missing.action, OkAction::Warn);
    EXPECT_TRUE(
        missing.message.startsWith(QDir::toNativeSeparators(tree / "games/none.QGM") + "\r\n"));
    EXPECT_EQ(m.Name(), QStringLiteral("none.QGM")) << "the name stays for the user to correct";
    EXPECT_TRUE(m.SelResult().isEmpty());

    m.ClickFile(0);
    EXPECT_EQ(m.PressOk().action, OkAction::Accept);
    EXPECT_EQ(m.SelResult(), QDir::toNativeSeparators(tree / "games/a.QGM"));
}

// A typed path names the file it spells: an absolute one from wherever the
// lists stand, a relative one with ".." as the plain full path.
TEST_F(SelFileModelTest, OkTakesTypedPathsToTheFileTheyName) {
    const QString d = QDir::toNativeSeparators(tree / "other/d.QGM");
    for (const QString& typed : {tree / "other/d.QGM", QStringLiteral("../other/d.QGM"),
                                 QStringLiteral("./sub/../../other//d.QGM")}) {
        SelFileModel m = Loaded();
        m.EditName(typed);
        EXPECT_EQ(m.PressOk().action, OkAction::Accept) << typed.toStdString();
        EXPECT_EQ(m.SelResult(), d) << typed.toStdString();
    }
}

TEST_F(SelFileModelTest, OkInSaveModeAsksOnlyAboutAnExistingFile) {
    SelFileInputs in;
    in.SelMode = SelModeSave;
    SelFileModel m = Loaded(in);
    m.EditName("new.QGM");
    EXPECT_EQ(m.PressOk().action, OkAction::Accept);
    EXPECT_EQ(m.SelResult(), QDir::toNativeSeparators(tree / "games/new.QGM"));

    SelFileModel again = Loaded(in);
    again.EditName("a.QGM");
    const OkOutcome ask = again.PressOk();
    EXPECT_EQ(ask.action, OkAction::Ask);
    EXPECT_TRUE(again.SelResult().isEmpty()) << "nothing chosen before the answer";
    again.Accept(ask.path);
    EXPECT_EQ(again.SelResult(), QDir::toNativeSeparators(tree / "games/a.QGM"));
}

TEST(SelFileModelRootTest, AFileAtARootGetsNoSecondSeparator) {
    EnsureQtApp();
    SelFileModel m({}, {QDir::rootPath()}, QDir::rootPath(), nullptr);
    m.Load();
    m.EditName("qarn-no-such-file.QGM");
    const OkOutcome out = m.PressOk();
    EXPECT_EQ(out.path, QDir::toNativeSeparators(QDir::rootPath() + "qarn-no-such-file.QGM"));
    EXPECT_TRUE(out.message.startsWith(out.path + "\r\n"));
}

}  // namespace
}  // namespace qarn::test
