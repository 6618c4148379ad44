// game_files_window_test.cpp: the Game menu's game-file items, the hand-over
// to the editor, the Help menu and the version box in the real window on the
// program folder's data; modal dialogs are answered from a timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "game/engine/game.h"
#include "game/shell/game_files.h"
#include "game/shell/game_menu.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "game/shell/qt_help_menu.h"
#include "shared/program_files.h"
#include "shared/ui/about_box.h"
#include "shared/ui/help_window.h"
#include "shared/ui/sel_file.h"
#include "support/program_fixture.h"

namespace qarn::test {
namespace {

// Once a modal dialog runs, hands it to answer (which must close it).
void WhenModal(std::function<void(QWidget*)> answer, int triesLeft = 200) {
    QTimer::singleShot(10, [answer = std::move(answer), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            answer(modal);
        } else if (triesLeft > 0) {
            WhenModal(std::move(answer), triesLeft - 1);
        }
    });
}

// The message box that comes next: its text kept, then answered OK.
void AnswerNextBox(QString& text) {
    WhenModal([&text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
}

// The process's current folder for a while: where the chooser starts.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : old_(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdU16String(folder.u16string()));
    }
    ~CurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

class GameFilesWindowTest : public ProgramFixture {
protected:
    void Start() {
        ProgramFixture::Start();
        program->LoopPass(0);
    }
    HelpWindow& Help() { return *program->Help(); }

    // A game file "Mine.QGM" whose game 1 is GAME.DAT's game 7 under a title
    // of its own, so the game played shows which file it came from.
    GameRec WriteOwnGameFile() {
        FakeHost quiet;
        RecordFiles data(quiet, dir.path, "Qarn");
        data.OpenGameFile(0, "");
        GameRec rec;
        data.GetGameRec(7, rec);
        data.CloseGameFile();
        rec.GameId = 1;
        rec.GameTitle = kOwnTitle + std::string(kTitleLen - kOwnTitle.size(), ' ');
        dir.Write("Mine.QGM", std::string(kGameRecLen, '\0'));
        const std::u8string path = (dir / "Mine.QGM").u8string();
        data.OpenGameFile(1, std::string(path.begin(), path.end()));
        data.PutGameRec(1, rec);
        data.CloseGameFile();
        return rec;
    }

    // Opens the chooser from the Game menu and types name in its name box.
    void OpenThroughChooser(const QString& name) {
        WhenModal([name](QWidget* w) {
            auto* chooser = qobject_cast<SelFile*>(w);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), QStringLiteral("ゲームファイルを開く"));
            QTest::keyClicks(chooser->findChild<QLineEdit*>(QStringLiteral("FilNam")), name);
            chooser->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
        });
        emit W().GameMenu()->aboutToShow();
        W().OpenAction()->trigger();
    }

    static inline const std::string kOwnTitle = "MINE";
};

TEST_F(GameFilesWindowTest, AnotherGameFileIsShownInTheCaptionAndPlayedFromItsFirstGame) {
    WriteOwnGameFile();
    Start();
    CurrentFolder here(dir.path);
    OpenThroughChooser(QStringLiteral("Mine.QGM"));

    EXPECT_EQ(W().windowTitle(), QStringLiteral("Qarn  (Mine.QGM)  "));
    EXPECT_EQ(GameFileTitleOf(G().opt.OptGameFile), "Mine.QGM");
    EXPECT_NE(dir.ReadText("Qarn.INI").find("Mine.QGM"), std::string::npos)
        << "the next start plays the file too";
    StartPlayersGame();
    EXPECT_EQ(G().board.WorkGame.GameTitle.substr(0, kOwnTitle.size()), kOwnTitle);

    // Close goes back to the default file, whose game 1 is not ours.
    MenuStop(G());
    emit W().GameMenu()->aboutToShow();
    W().CloseAction()->trigger();
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Qarn  "));
    EXPECT_TRUE(G().opt.OptGameFile.empty());
    EXPECT_EQ(dir.ReadText("Qarn.INI").find("Mine.QGM"), std::string::npos);
    StartPlayersGame();
    EXPECT_NE(G().board.WorkGame.GameTitle.substr(0, kOwnTitle.size()), kOwnTitle);
}

TEST_F(GameFilesWindowTest, CancellingTheChooserChangesNothing) {
    Start();
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    W().OpenAction()->trigger();
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Qarn  "));
    EXPECT_TRUE(G().files.GameFileOpen());
}

// A file that is no game file would play as a finished series, and one that
// cannot be read cannot be played: each is refused with the reason, and the
// file played before stays, for this run and the next.
TEST_F(GameFilesWindowTest, AFileThatCannotBePlayedIsRefusedAndTheCurrentOneKept) {
    const GameRec own = WriteOwnGameFile();
    Start();
    CurrentFolder here(dir.path);
    OpenThroughChooser(QStringLiteral("Mine.QGM"));
    struct Case {
        std::string name;                  // as typed: in the folder shown, or a full path
        std::optional<std::string> bytes;  // written there first
        std::string says;                  // after the file's line
    };
    const std::string noGameFile = "これはゲームファイルではありません。\r\n";
    const Case cases[] = {
        {"garbage.QGM", std::string(2 * kGameRecLen, 'x'), noGameFile + "（ゲームの記録がひとつもありません）"},
        {"empty.QGM", "", noGameFile + "（ファイルが空です）"},
        {"short.QGM", std::string(kGameRecLen + 1, '\0'),
         noGameFile + "（ファイルの大きさが " + std::to_string(kGameRecLen) + " バイトの倍数ではありません）"},
        // On Linux a kernel setting that no user may read, root included.
        {"/proc/sys/vm/drop_caches", std::nullopt,
         "このファイルを読み込めません。\r\nアクセスが拒否されました（Permission denied）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes && (!std::filesystem::is_regular_file(c.name) || std::ifstream(c.name).good())) continue;
        if (c.bytes) dir.Write(c.name, *c.bytes);
        host.messages.clear();
        OpenThroughChooser(QString::fromUtf8(c.name));
        ASSERT_EQ(host.messages.size(), 1u);
        const std::string path = c.bytes ? (dir / c.name).string() : c.name;
        EXPECT_EQ(host.messages[0], path + "\r\n" + c.says);
        EXPECT_EQ(W().windowTitle(), QStringLiteral("Qarn  (Mine.QGM)  "));
        EXPECT_EQ(GameFileTitleOf(G().opt.OptGameFile), "Mine.QGM");
        EXPECT_NE(dir.ReadText("Qarn.INI").find("Mine.QGM"), std::string::npos);
    }
    StartPlayersGame();
    EXPECT_EQ(G().board.WorkGame.GameTitle, own.GameTitle);
}

TEST_F(GameFilesWindowTest, OpeningAFileDuringADemoEndsTheDemo) {
    WriteOwnGameFile();
    Start();
    G().st.GameRequest = RequestDemo;
    RunUntil([this] { return G().st.DemoMode != 0 && G().st.GameMode != ModeIdle; });
    CurrentFolder here(dir.path);
    OpenThroughChooser(QStringLiteral("Mine.QGM"));
    EXPECT_EQ(G().st.GameMode, ModeIdle);
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Qarn  (Mine.QGM)  "));
}

TEST_F(GameFilesWindowTest, AMissingEditorIsReportedAndTheGameGoesOn) {
    Start();
    ASSERT_FALSE(std::filesystem::exists(EditorPath(program->Files())));
    emit W().GameMenu()->aboutToShow();
    EXPECT_NO_THROW(W().EditAction()->trigger());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find(kEditorStartFailure), std::string::npos);
    EXPECT_TRUE(G().files.GameFileOpen());
    StartPlayersGame();
}

TEST_F(GameFilesWindowTest, TheEditorStartsAndTheGameEndsWithItsHelpClosed) {
    // A stand-in editor that leaves a mark when it runs.
    const std::filesystem::path editor = ProgramFile(dir.path, kEditorProgramName);
    const std::filesystem::path mark = dir / "editor-ran";
    std::ofstream(editor) << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    CopyProgramData(dir, {"Qarn.html"});
    Start();
    W().Help()->HowTo()->trigger();
    ASSERT_TRUE(Help().isVisible());

    EXPECT_THROW(W().EditAction()->trigger(), ProcessExited);
    EXPECT_FALSE(Help().isVisible());
    EXPECT_FALSE(G().files.GameFileOpen());
    for (int i = 0; i < 100 && !std::filesystem::exists(mark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(std::filesystem::exists(mark));
}

TEST_F(GameFilesWindowTest, InTestModeTheFileItemsAreDisabled) {
    std::filesystem::copy_file(dir / "GAME.DAT", dir / kTestFileName);
    program = std::make_unique<GameProgram>(host, dir.path, "Qarn", QStringList{"/T"});
    program->StartUp();
    emit W().GameMenu()->aboutToShow();
    for (QAction* item : {W().OpenAction(), W().CloseAction(), W().EditAction()}) {
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Qarn  (*TEST*)  "));
}

TEST_F(GameFilesWindowTest, TheHelpWindowShowsThePageAndClosesAtExit) {
    CopyProgramData(dir, {"Qarn.html"});
    Start();
    W().Help()->HowTo()->trigger();
    EXPECT_TRUE(Help().isVisible());
    EXPECT_NE(Help().windowTitle(), QString()) << "the page's title";
    EXPECT_THROW(W().close(), ProcessExited);
    EXPECT_FALSE(Help().isVisible());
}

TEST_F(GameFilesWindowTest, ContentsWithTheHelpFileMissingOnlyTellSo) {
    Start();
    QString text;
    AnswerNextBox(text);
    W().Help()->HowTo()->trigger();
    EXPECT_EQ(text, QString::fromUtf8(kHelpFileFailure));
    EXPECT_FALSE(Help().isVisible());
}

// The version box holds the game (its clock idle) and gives it back in the
// mode it was in; its help button with no help file only brings the message.
TEST_F(GameFilesWindowTest, TheVersionBoxSuspendsTheGameAndItsHelpButtonReportsAMissingFile) {
    Start();
    StartPlayersGame();
    const int16_t before = G().st.GameMode;
    int16_t modeInside = -1;
    QString failure;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<About*>(w);
        ASSERT_NE(box, nullptr);
        modeInside = G().st.GameMode;
        AnswerNextBox(failure);
        box->findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        EXPECT_TRUE(box->isVisible());
        box->findChild<QPushButton*>(QStringLiteral("OKbutton"))->click();
    });
    W().Help()->AboutItem()->trigger();
    EXPECT_EQ(modeInside, ModeSuspended);
    EXPECT_EQ(failure, QString::fromUtf8(kHelpFileFailure));
    EXPECT_EQ(G().st.GameMode, before);
    EXPECT_FALSE(Help().isVisible());
}

}  // namespace
}  // namespace qarn::test
