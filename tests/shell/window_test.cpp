// window_test.cpp: the real window on the program folder's data: start-up,
// the Start item, keys and mouse reaching the engine, the exit routine (at
// the system's request too).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <csignal>
#include <ctime>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "shared/ui/system_close.h"
#include "support/program_fixture.h"

namespace qarn::test {
namespace {

bool BoxAllBlack(const Surface& pic, int x, int y) {
    for (int py = BoxTop(y); py < BoxTop(y) + 81; ++py)
        for (int px = BoxLeft(x); px < BoxLeft(x) + 81; ++px)
            if ((pic.Pixel(px, py) & 0xFFFFFFu) != 0) return false;
    return true;
}

class WindowTest : public ProgramFixture {
protected:
    QWidget* View(Picture p) { return program->Window().PictureWidget(p); }

    void SendKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(View(Picture::Base), &press);
    }

    void SendMouse(QEvent::Type type, Picture pic, QPointF at, Qt::MouseButton button) {
        QMouseEvent e(type, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(View(pic), &e);
    }
};

TEST_F(WindowTest, StartDrawsTheBoardOnScreen) {
    Start();
    ASSERT_TRUE(program->Window().isVisible());
    // Laid out before the picture store is loaded: no title yet.
    EXPECT_FALSE(View(Picture::Title)->isVisible());
    EXPECT_TRUE(BoxAllBlack(G().pics.BasePic, 0, 0));
    EXPECT_EQ(program->Window().windowTitle(), "Qarn  ");

    program->Window().StartAction()->trigger();
    EXPECT_EQ(G().st.GameRequest, RequestNextGame);
    RunUntil([this] { return G().st.GameMode != ModeIdle; });
    EXPECT_EQ(G().st.GameRequest, RequestNone);
    EXPECT_EQ(G().st.DemoMode, 0);
    EXPECT_FALSE(View(Picture::Title)->isVisible());
    EXPECT_FALSE(BoxAllBlack(G().pics.BasePic, 0, 0));

    // The widget shows the picture's own pixels.
    const QImage shown = View(Picture::Base)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int x = BoxLeft(0) + 40, y = BoxTop(0) + 40;
    EXPECT_EQ(shown.pixel(x, y) | kOpaque, G().pics.BasePic.Pixel(x, y) | kOpaque);
    EXPECT_EQ(View(Picture::Base)->geometry(), QRect(83, 0, 692, 506));
    EXPECT_EQ(View(Picture::Next)->geometry(), QRect(0, 0, 83, 506));
}

TEST_F(WindowTest, TheTitleIsCentredInFrontOfTheBoard) {
    Start();
    G().shell.ShowTitle();  // as at the end of a demo
    QWidget* title = View(Picture::Title);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->geometry(), QRect((775 - 240) / 2 + 1, (506 - 120) / 2, 240, 120));
    const QImage all = program->Window().centralWidget()->grab().toImage();
    const QPoint at = title->geometry().topLeft() + QPoint(120, 20);
    EXPECT_EQ(all.pixel(at) | kOpaque, G().fig.TitlePic.Pixel(120, 20) | kOpaque);
    G().shell.HideTitle();
    EXPECT_FALSE(title->isVisible());
}

TEST_F(WindowTest, KeysGoToTheEngineAndShortcutsRecheckTheMenu) {
    Start();
    StartPlayersGame();
    const int32_t interval = G().st.MoveTimer_Interval;
    SendKey(Qt::Key_Space);
    EXPECT_LT(G().st.MoveTimer_Interval, interval);
    // Ctrl+G while the player plays: Start is disabled, nothing is requested.
    SendKey(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(G().st.GameRequest, RequestNone);
    SendKey(Qt::Key_Return);
    EXPECT_EQ(G().st.MoveTimer_Interval, 0);
    // Ctrl+S stops the game.
    SendKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(G().st.GameMode, ModeIdle);
    SendKey(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(G().st.GameRequest, RequestNextGame);
}

TEST_F(WindowTest, AClickSlidesABoxAndADoubleClickIsNoSecondClick) {
    Start();
    StartPlayersGame();
    Game& g = G();
    const int16_t bx = g.board.BlankX, by = g.board.BlankY;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    int nx = -1, ny = -1;
    for (int i = 0; i < 4; ++i) {
        const int x = bx + dx[i], y = by + dy[i];
        if (x < 0 || y < 0 || x >= g.board.NumBoxX || y >= g.board.NumBoxY) continue;
        const int16_t cell = g.board.WorkGame.Box[x][y].Cell;
        if (g.cat.CellDim[cell].Cellattr & AttrFixed) continue;
        nx = x;
        ny = y;
        break;
    }
    ASSERT_GE(nx, 0) << "the blank box has no movable neighbour";
    const QPointF centre(BoxLeft(nx) + 40.5, BoxTop(ny) + 40.5);
    SendMouse(QEvent::MouseButtonPress, Picture::Base, centre, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, Picture::Base, centre, Qt::LeftButton);
    EXPECT_EQ(g.board.BlankX, nx);
    EXPECT_EQ(g.board.BlankY, ny);

    // The second press of a double click on the old blank's neighbour would
    // slide it back if it were taken as a press.
    const QPointF back(BoxLeft(bx) + 40.5, BoxTop(by) + 40.5);
    g.opt.OptDblClick = 3;
    SendMouse(QEvent::MouseButtonDblClick, Picture::Base, back, Qt::LeftButton);
    EXPECT_EQ(g.board.BlankX, nx);
    EXPECT_EQ(g.board.BlankY, ny);
    EXPECT_EQ(g.st.MoveTimer_Interval, 0);  // the double-click action: spurt
}

// A double click of the right or middle button is one press and one double
// click, as with the left: with right clicks accelerating, a right double
// click accelerates once, and its second press runs the double-click action.
TEST_F(WindowTest, EveryButtonsSecondPressIsTheDoubleClick) {
    struct Case {
        Picture pic;
        Qt::MouseButton button;
        int32_t dblClick;  // OptDblClick: 0 nothing, 3 spurt
        bool firstAccelerates;
    };
    const Case cases[] = {
        {Picture::Base, Qt::RightButton, 0, true},   {Picture::Base, Qt::RightButton, 3, true},
        {Picture::Next, Qt::RightButton, 0, true},   {Picture::Base, Qt::MiddleButton, 0, false},
        {Picture::Base, Qt::MiddleButton, 3, false},
    };
    const QPointF at(20.5, 40.5);  // on the panel beside the boxes: no box is clicked
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.pic) << " " << int(c.button) << " " << c.dblClick);
        Start();
        StartPlayersGame();
        Game& g = G();
        g.opt.OptRhtClick = 1;  // accelerate
        g.opt.OptDblClick = c.dblClick;
        const int32_t start = g.st.MoveTimer_Interval;
        SendMouse(QEvent::MouseButtonPress, c.pic, at, c.button);
        SendMouse(QEvent::MouseButtonRelease, c.pic, at, c.button);
        const int32_t afterPress = g.st.MoveTimer_Interval;
        EXPECT_EQ(afterPress < start, c.firstAccelerates);
        SendMouse(QEvent::MouseButtonDblClick, c.pic, at, c.button);
        SendMouse(QEvent::MouseButtonRelease, c.pic, at, c.button);
        EXPECT_EQ(g.st.MoveTimer_Interval, c.dblClick == 3 ? 0 : afterPress);
        program.reset();
    }
}

TEST_F(WindowTest, TestRunPlaysTheEditorsFileAndDeletesItAtExit) {
    std::filesystem::copy_file(dir / "GAME.DAT", dir / "$$TEMP$$.QG$");
    Start({"/T"});
    EXPECT_TRUE(program->TestMode());
    EXPECT_EQ(program->Window().windowTitle(), "Qarn  (*TEST*)  ");
    EXPECT_THROW(G().shell.ExitProgram(""), ProcessExited);
    EXPECT_FALSE(G().files.GameFileOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "$$TEMP$$.QG$"));
}

// A test file that is a link the user made is played and removed where the
// link leads; the link, which no program here made, stays.
TEST_F(WindowTest, ATestFileLinkedElsewhereIsRemovedWhereTheLinkLeads) {
    std::filesystem::create_directory(dir / "kept");
    std::filesystem::copy_file(dir / "GAME.DAT", dir / "kept" / "test");
    std::filesystem::create_symlink(std::filesystem::path("kept") / "test", dir / "$$TEMP$$.QG$");
    Start({"/T"});
    EXPECT_THROW(G().shell.ExitProgram(""), ProcessExited);
    EXPECT_FALSE(std::filesystem::exists(dir / "kept" / "test"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "$$TEMP$$.QG$"));
}

// The game's own loop serves the system's close request (SIGTERM here),
// which ends the game through its exit routine as the close box does.
TEST_F(WindowTest, TheSystemsCloseRequestEndsTheGameFromItsLoop) {
    Start();
    SystemCloseRequests router([this] { program->Window().close(); });
    std::raise(SIGTERM);
    const auto serve = [this] {
        for (int i = 0; i < 100; ++i) program->LoopPass(50);
    };
    EXPECT_THROW(serve(), ProcessExited);
    EXPECT_FALSE(G().files.GameFileOpen());
}

TEST_F(WindowTest, DeveloperModeKeepsTheTestFile) {
    std::filesystem::copy_file(dir / "GAME.DAT", dir / "$$TEMP$$.QG$");
    dir.Write("Qarn.DBG", "[Debug]\r\nDebug=-1\r\n");
    Start({"/T"});
    EXPECT_THROW(G().shell.ExitProgram(""), ProcessExited);
    EXPECT_TRUE(std::filesystem::exists(dir / "$$TEMP$$.QG$"));
}

TEST_F(WindowTest, OnlyExactlySlashTIsATestRun) {
    for (const QStringList& args : {QStringList{"/T", "x"}, QStringList{"/T "},
                                    QStringList{"/t"}}) {
        Start(args);
        EXPECT_FALSE(program->TestMode());
        EXPECT_EQ(G().st.GameFileTitle, "");
        program.reset();
    }
}

TEST_F(WindowTest, AMissingGameFileIsReportedAndTheDefaultPlayed) {
    dir.Write("Qarn.INI", "[Setup]\r\nGame=/no/such/folder/MINE.QGM\r\n");
    Start();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "/no/such/folder/MINE.QGM\r\nこのファイルが見つかりません。");
    EXPECT_EQ(G().opt.OptGameFile, "");
    EXPECT_EQ(G().st.GameFileTitle, "");
    EXPECT_TRUE(G().files.GameFileOpen());
    // The settings keep the name until the options are saved.
    EXPECT_NE(dir.ReadText("Qarn.INI").find("MINE.QGM"), std::string::npos);
}

// A remembered file spoilt since the last run is no game file: told, as a
// missing one is, and the default file played instead of a finished series.
TEST_F(WindowTest, ARememberedFileThatIsNoGameFileIsReportedAndTheDefaultPlayed) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage.QGM", std::string(kGameRecLen, 'x')},
        {"empty.QGM", ""},
        {"short.QGM", std::string(100, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write(c.name, c.bytes);
        const std::string path = (dir / c.name).string();
        dir.Write("Qarn.INI", "[Setup]\r\nGame=" + path + "\r\n");
        host.messages.clear();
        Start();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].rfind(path + "\r\nこれはゲームファイルではありません。", 0), 0u)
            << host.messages[0];
        EXPECT_EQ(G().opt.OptGameFile, "");
        EXPECT_EQ(program->Window().windowTitle(), "Qarn  ");
        EXPECT_GT(G().files.GameRecCount, 1) << "GAME.DAT is open";
        program.reset();
    }
}

TEST_F(WindowTest, AUserGameFileIsNamedInTheCaption) {
    std::filesystem::copy_file(dir / "GAME.DAT", dir / "Mine.QGM");
    dir.Write("Qarn.INI", "[Setup]\r\nGame=" + (dir / "Mine.QGM").string() + "\r\n");
    Start();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(program->Window().windowTitle(), "Qarn  (Mine.QGM)  ");
}

TEST_F(WindowTest, TheLoopDeletesWhatWasGivenUpWithDeleteLater) {
    Start();
    QPointer<QObject> gone = new QObject;
    gone->deleteLater();
    program->LoopPass(0);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(WindowTest, AnIdleGameWaitsWithoutSpinning) {
    Start();
    const std::clock_t cpu = std::clock();
    program->LoopPass(300);
    const double used = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    EXPECT_LT(used, 0.15) << "the loop used the processor while nothing was due";
}

}  // namespace
}  // namespace qarn::test
