// sel_file_dialog_test.cpp: the chooser as the user meets it: the controls
// wired to each other, OK's messages and their answers, the preselected
// name, the drive list's failure, Enter and Esc.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "shared/ui/sel_file.h"
#include "support/ui_support.h"

namespace qarn::test {
namespace {

// Each test gets a fresh folder tree: games holds a.QGM and b.QGM, and games/sub holds c.QGM. The
// start folder therefore lists two files and one subfolder.
class SelFileDialogTest : public ::testing::Test {
protected:
    SelFileDialogTest() {
        // The application has to exist before any widget does. Calling this in the constructor
        // body is early enough because no member is a widget; the dialog is only built later, by
        // Open.
        EnsureQtApp();
        for (const char* file : {"games/a.QGM", "games/b.QGM", "games/sub/c.QGM"})
            tree.File(QString::fromUtf8(file));
    }

    // An empty start means tree/games. The drive list gets the tree root and tree/gone. The second
    // is never created, so choosing it cannot be read. Each call replaces any earlier dialog.
    SelFile& Open(SelFileInputs in = {}, QString start = {}) {
        if (start.isEmpty()) start = tree / "games";
        dialog =
            std::make_unique<SelFile>(in, nullptr, QStringList{tree.Path(), tree / "gone"}, start);
        // The dialog is shown so that visibility checks and the key and mouse events sent later
        // reach live widgets.
        dialog->show();
        return *dialog;
    }
    template <typename W>
    W& Control(const char* name) {
        // Controls are found by object name, so the tests depend on those names and not on the
        // layout.
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    QLineEdit& Name() { return Control<QLineEdit>("FilNam"); }
    QListWidget& Files() { return Control<QListWidget>("FilLst"); }
    QListWidget& Folders() { return Control<QListWidget>("DirLst"); }
    QPushButton& Ok() { return Control<QPushButton>("CmdOK"); }

    // The click lands on the centre of the item's rectangle in the viewport, so the dialog reacts
    // as it would to a real mouse click rather than a selection set in code.
    void ClickItem(QListWidget& list, const QString& text) {
        const auto found = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(found.front()).center());
    }
    // One key event per character, so the name box's text reactions run as they do for typing.
    void Type(const QString& text) { QTest::keyClicks(&Name(), text); }

    TempTree tree;
    std::unique_ptr<SelFile> dialog;
};

TEST_F(SelFileDialogTest, OkIsEnabledExactlyWhileTheNameBoxHoldsText) {
    Open();
    EXPECT_FALSE(Ok().isEnabled());
    Type("x");
    EXPECT_TRUE(Ok().isEnabled());
    QTest::keyClick(&Name(), Qt::Key_Backspace);
    EXPECT_FALSE(Ok().isEnabled());
    ClickItem(Files(), "b.QGM");
    EXPECT_EQ(Name().text(), QStringLiteral("b.QGM"));
    EXPECT_TRUE(Ok().isEnabled());
}

// Tab into the file list makes a file current but chooses none: the typed
// name stays. Moving through the list with the keys then chooses.
TEST_F(SelFileDialogTest, TabIntoTheFileListKeepsTheTypedName) {
    Open();
    // Tab moves keyboard focus only inside the active window, so the test waits until the dialog
    // is active before typing.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Type("zz");
    QTest::keyClick(&Name(), Qt::Key_Tab);
    ASSERT_TRUE(Files().hasFocus());
    EXPECT_EQ(Name().text(), QStringLiteral("zz"));
    // Down changes the current item, and this time the name box takes that item's text.
    QTest::keyClick(&Files(), Qt::Key_Down);
    EXPECT_EQ(Name().text(), Files().currentItem()->text());
}

TEST_F(SelFileDialogTest, OpeningAFolderListsItAndEmptiesTheName) {
    Open();
    Type("typed.QGM");
    ClickItem(Folders(), "sub");
    EXPECT_EQ(Name().text(), QString());
    EXPECT_FALSE(Ok().isEnabled());
    ASSERT_EQ(Files().count(), 1);
    EXPECT_EQ(Files().item(0)->text(), QStringLiteral("c.QGM"));
    // The open folders lead from the drive's root to the current one.
    EXPECT_EQ(Folders().currentItem()->text(), QStringLiteral("sub"));
}

TEST_F(SelFileDialogTest, ChoosingAnotherTypeEmptiesTheName) {
    Open();
    ClickItem(Files(), "a.QGM");
    auto& types = Control<QComboBox>("FilTyp");
    // setCurrentIndex alone does not emit activated, which stands for a user's choice, so the
    // signal is emitted by hand for the second entry.
    types.setCurrentIndex(1);
    emit types.activated(1);
    EXPECT_EQ(Name().text(), QString());
    EXPECT_FALSE(Ok().isEnabled());
}

TEST_F(SelFileDialogTest, OpenModeWarnsAboutAMissingFileAndStaysOpen) {
    Open();
    Type("none.QGM");
    // The answerer is created before Return so it is already polling when the modal box opens.
    // With no answers given it presses OK.
    BoxAnswerer boxes;
    QTest::keyClick(&Name(), Qt::Key_Return);
    // The message carries the path with the platform's native separators.
    const QString path = QDir::toNativeSeparators(tree / "games/none.QGM");
    EXPECT_EQ(boxes.Texts(),
              QStringList{path + QStringLiteral("\r\nこのファイルが見つかりません。\r\n\n"
                                                "パスとファイル名を確認してください。")});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Name().text(), QStringLiteral("none.QGM"));
    EXPECT_TRUE(dialog->SelResult().isEmpty());
}

TEST_F(SelFileDialogTest, SaveModeAsksBeforeOverwritingAndCancelKeepsTheDialog) {
    SelFileInputs in;
    in.SelMode = SelModeSave;
    Open(in);
    ClickItem(Files(), "a.QGM");
    const QString path = QDir::toNativeSeparators(tree / "games/a.QGM");
    {
        // The inner scope destroys this answerer, which presses Cancel, before the next one is
        // created. Only one answerer then watches the second box.
        BoxAnswerer boxes({QMessageBox::Cancel});
        Ok().click();
        EXPECT_EQ(
            boxes.Texts(),
            QStringList{
                path + QStringLiteral("\r\nこのファイルは既に存在します。\r\n\n上書きしますか？")});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->SelResult().isEmpty());
    }
    // This time OK on the question accepts the dialog and hands over the full path.
    BoxAnswerer boxes({QMessageBox::Ok});
    Ok().click();
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->SelResult(), path);
}

TEST_F(SelFileDialogTest, SaveModeTakesANewNameWithoutAQuestion) {
    SelFileInputs in;
    in.SelMode = SelModeSave;
    Open(in);
    Type("new.QGM");
    BoxAnswerer boxes;
    Ok().click();
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(dialog->SelResult(), QDir::toNativeSeparators(tree / "games/new.QGM"));
}

// The editor's save of an untitled file: the lists in the program folder,
// "無題.QGM" in the name box, all of it selected so typing replaces it.
TEST_F(SelFileDialogTest, TheUntitledSaveStartsInTheFolderWithTheWholeNameSelected) {
    SelFileInputs in;
    in.SelMode = SelModeSave;
    in.SelInitPath = QDir::toNativeSeparators(tree / "games");
    in.SelInitName = QStringLiteral("無題.QGM");
    in.SelCaption = QStringLiteral("ゲームファイルの保存");
    // The start folder is the tree root, but SelInitPath points at games. Files().count() of 2
    // below shows the lists followed the init path.
    Open(in, tree.Path());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ゲームファイルの保存"));
    EXPECT_EQ(Name().text(), QStringLiteral("無題.QGM"));
    // The whole name is selected, so the first typed key replaces it instead of adding to it.
    EXPECT_EQ(Name().selectedText(), QStringLiteral("無題.QGM"));
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_EQ(Files().count(), 2);
    Type("mine.QGM");
    EXPECT_EQ(Name().text(), QStringLiteral("mine.QGM"));
}

TEST_F(SelFileDialogTest, ADriveThatIsNotReadyIsReportedAndTheDriveListGoesBack) {
    Open();
    auto& drives = Control<QComboBox>("DskLst");
    ASSERT_EQ(drives.count(), 2);
    BoxAnswerer boxes;
    // As with the type list, the activated signal is emitted by hand. Index 1 is tree/gone, which
    // does not exist.
    drives.setCurrentIndex(1);
    emit drives.activated(1);
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("ドライブ  ") + QDir::toNativeSeparators(tree / "gone") +
                          QStringLiteral("  の準備ができていません")});
    // After the warning the drive list returns to the first drive.
    EXPECT_EQ(drives.currentIndex(), 0);
    EXPECT_EQ(Files().count(), 2) << "still the start folder";
}

TEST_F(SelFileDialogTest, EscCancelsWithNoResult) {
    Open();
    ClickItem(Files(), "a.QGM");
    // Escape typed in the name box rejects the whole dialog, even though a file was chosen.
    QTest::keyClick(&Name(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->SelResult().isEmpty());
}

TEST_F(SelFileDialogTest, EnterWithAnExistingFileChoosesIt) {
    Open();
    ClickItem(Files(), "b.QGM");
    // In the default open mode, Return on an existing file accepts at once, with no message box.
    QTest::keyClick(&Name(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->SelResult(), QDir::toNativeSeparators(tree / "games/b.QGM"));
}

}  // namespace
}  // namespace qarn::test
