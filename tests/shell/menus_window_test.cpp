// menus_window_test.cpp: the Setup, right-click and window-size menus in the
// real window on the program folder's data, and the keyboard's way to the
// menu bar (F10, a lone Alt) and out of it (Esc) without ending the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <set>
#include <string>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/layout.h"
#include "game/engine/plane.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "game/shell/qt_debug_menu.h"
#include "game/shell/qt_option_menu.h"
#include "game/shell/qt_size_menu.h"
#include "support/program_fixture.h"

namespace qarn::test {
namespace {

using Names = std::set<std::string>;

class MenusWindowTest : public ProgramFixture {
protected:
    void Start(const char* dbgFile = nullptr) {
        if (dbgFile != nullptr) dir.Write("Qarn.DBG", dbgFile);
        ProgramFixture::Start();
        // Delivers the window's activation, so the keyboard can reach it.
        program->LoopPass(0);
    }
    QMenuBar* Bar() { return W().menuBar(); }

    // The titles of the menus the bar shows, left to right.
    std::vector<QString> ShownTitles() {
        std::vector<QString> titles;
        for (QAction* menu : Bar()->actions())
            if (menu->isVisible()) titles.push_back(menu->text());
        return titles;
    }

    // The names of the marked items of a menu, as it shows them after opening.
    static Names MarkedAfterOpening(QMenu* menu) {
        emit menu->aboutToShow();
        Names names;
        for (QAction* item : menu->actions())
            if (item->isChecked()) names.insert(item->objectName().toStdString());
        return names;
    }
    static QAction* ItemNamed(QMenu* menu, const char* name) {
        for (QAction* item : menu->actions())
            if (item->objectName() == QLatin1String(name)) return item;
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }

    // A key as Qt delivers one to whatever holds the keyboard (an open menu,
    // else the focus widget, else the window): the shortcut check, which the
    // menu bar watches for a lone Alt, then the press and the release. (No
    // key here is a shortcut of Qt's own, which would take the press.)
    QWidget* KeyboardHolder() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* focus = QApplication::focusWidget()) return focus;
        return &W();
    }
    void PressKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent check(QEvent::ShortcutOverride, key, mods);
        check.ignore();
        QCoreApplication::sendEvent(KeyboardHolder(), &check);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(KeyboardHolder(), &press);
        // Releasing a modifier key releases its modifier too.
        const Qt::KeyboardModifiers after = key == Qt::Key_Alt ? mods & ~Qt::AltModifier : mods;
        QKeyEvent release(QEvent::KeyRelease, key, after);
        QCoreApplication::sendEvent(KeyboardHolder(), &release);
    }
    bool BarInKeyboardUse() { return Bar()->hasFocus() && Bar()->activeAction() != nullptr; }
    // The bar shows a menu's title in the highlight colour.
    bool TitleHighlighted(QAction* menu) {
        const QImage bar = Bar()->grab().toImage();
        const QRect title = Bar()->actionGeometry(menu);
        const QRgb highlight = Bar()->palette().highlight().color().rgb();
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                if (bar.pixel(x, y) == highlight) return true;
        return false;
    }
};

TEST_F(MenusWindowTest, TheBarOffersTheOptionMenusAndTheDeveloperOnesOnlyToTheDeveloper) {
    Start();
    EXPECT_EQ(ShownTitles(), (std::vector<QString>{"ゲーム(&F)", "セットアップ", "サイズ", "ヘルプ"}));
    program.reset();
    Start("[Debug]\r\nDebug=-1\r\n");
    EXPECT_EQ(ShownTitles(),
              (std::vector<QString>{"ゲーム(&F)", "セットアップ", "サイズ", "右クリック", "デバッグ",
                                    "ヘルプ"}));
    EXPECT_TRUE(W().RhtClick().Menu()->menuAction()->isEnabled());
}

TEST_F(MenusWindowTest, SetupMarksFollowEveryChoiceAndEveryOpening) {
    Start();
    QMenu* setup = W().Setup().Menu();
    // Separators part sound, arrows, right click and double click.
    std::vector<bool> separators;
    for (QAction* item : setup->actions()) separators.push_back(item->isSeparator());
    EXPECT_EQ(separators, (std::vector<bool>{false, true, false, false, true, false, false, false,
                                             false, true, false, false, false, false}));
    EXPECT_EQ(MarkedAfterOpening(setup),
              (Names{"MenuSound", "MenuArrowMoveFwd", "MenuRhtClickAccel", "MenuDblClickSpurt"}));

    struct Step {
        const char* item;
        const char* iniLine;
        Names marked;  // right after the choice, and again when the menu reopens
    };
    const Step steps[] = {
        {"MenuSound", "Sound=0", {"MenuArrowMoveFwd", "MenuRhtClickAccel", "MenuDblClickSpurt"}},
        {"MenuArrowMoveBck", "Arrow=2", {"MenuArrowMoveBck", "MenuRhtClickAccel", "MenuDblClickSpurt"}},
        {"MenuRhtClickSpurt", "RhtClick=3", {"MenuArrowMoveBck", "MenuRhtClickSpurt", "MenuDblClickSpurt"}},
        {"MenuDblClickIgnore", "DblClick=0", {"MenuArrowMoveBck", "MenuRhtClickSpurt", "MenuDblClickIgnore"}},
        // An item already marked stays marked when chosen again.
        {"MenuRhtClickSpurt", "RhtClick=3", {"MenuArrowMoveBck", "MenuRhtClickSpurt", "MenuDblClickIgnore"}},
        {"MenuSound", "Sound=-1",
         {"MenuSound", "MenuArrowMoveBck", "MenuRhtClickSpurt", "MenuDblClickIgnore"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        ItemNamed(setup, s.item)->trigger();
        Names now;
        for (QAction* item : setup->actions())
            if (item->isChecked()) now.insert(item->objectName().toStdString());
        EXPECT_EQ(now, s.marked);
        EXPECT_EQ(MarkedAfterOpening(setup), s.marked);
        const std::string ini = dir.ReadText("Qarn.INI");
        EXPECT_NE(ini.find(std::string(s.iniLine) + "\r\n"), std::string::npos);
        EXPECT_NE(ini.find("Screen=0\r\n"), std::string::npos);  // every option, every time
    }
    // The engine reads the option at the moment of use.
    EXPECT_EQ(G().opt.OptDblClick, 0);

    G().opt.OptArrow = 0;  // as a hand-edited file loads it
    EXPECT_EQ(MarkedAfterOpening(setup),
              (Names{"MenuSound", "MenuRhtClickSpurt", "MenuDblClickIgnore"}));
}

TEST_F(MenusWindowTest, TheDevelopersFlightItemsLaunchAPlaneWithARightClick) {
    Start("[Debug]\r\nDebug=-1\r\n");
    QMenu* rht = W().RhtClick().Menu();
    QMenu* setup = W().Setup().Menu();
    ItemNamed(rht, "MenuRhtClickFlight1")->trigger();
    EXPECT_EQ(G().opt.OptRhtClick, 6);
    EXPECT_EQ(MarkedAfterOpening(rht), Names{"MenuRhtClickFlight1"});
    // The Setup menu marks none of its right-click items for a developer value.
    const Names setupMarks = MarkedAfterOpening(setup);
    for (const char* name : {"MenuRhtClickIgnore", "MenuRhtClickAccel", "MenuRhtClickBrake",
                             "MenuRhtClickSpurt"})
        EXPECT_EQ(setupMarks.count(name), 0u) << name;

    StartPlayersGame();
    ASSERT_EQ(G().hz.PlaneMode, PlaneNone);
    const QPointF box(BoxLeft(2) + 40.5, BoxTop(2) + 40.5);
    QMouseEvent press(QEvent::MouseButtonPress, box, box, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(W().PictureWidget(Picture::Base), &press);
    EXPECT_EQ(G().hz.PlaneMode, PlaneLeft);

    ItemNamed(setup, "MenuRhtClickBrake")->trigger();
    EXPECT_EQ(MarkedAfterOpening(rht), Names{});
}

// Window sizes measured against the screen the test runs on: half of it, all
// of it, and two one pixel too large in width or height.
class SizeWindowTest : public MenusWindowTest {
protected:
    SizeWindowTest() {
        screen = QGuiApplication::primaryScreen()->geometry().size();
        const int w = screen.width(), h = screen.height();
        dir.Write("QARN.CFG", ConfigText({{w / 2, h / 2, 6, 4},
                                          {w, h, 8, 6},
                                          {w + 1, h, 10, 8},
                                          {w, h + 1, 14, 11}}));
    }

    QList<QAction*> OpenSizes() {
        emit W().Sizes().Menu()->aboutToShow();
        return W().Sizes().Items();
    }

    QSize screen;
};

TEST_F(SizeWindowTest, TheItemsAreBuiltAsTheMenuOpens) {
    dir.Write("Qarn.INI", "[Setup]\r\nScreen=1\r\n");
    Start();
    const QList<QAction*> items = OpenSizes();
    ASSERT_EQ(items.size(), 4);
    const int w = screen.width(), h = screen.height();
    const QString captions[] = {
        QStringLiteral("%1 × %2  ( 6 × 4 )").arg(w / 2).arg(h / 2),
        QStringLiteral("%1 × %2  ( 8 × 6 )").arg(w).arg(h),
        QStringLiteral("%1 × %2  ( 10 × 8 )").arg(w + 1).arg(h),
        QStringLiteral("%1 × %2  ( 14 × 11 )").arg(w).arg(h + 1),
    };
    const bool enabled[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->text(), captions[i]);
        EXPECT_EQ(items[i]->isEnabled(), enabled[i]);
        EXPECT_EQ(items[i]->isChecked(), i == 1);
    }
    // Opening again builds the same items afresh, not a second set.
    EXPECT_EQ(OpenSizes().size(), 4);
}

TEST_F(SizeWindowTest, ASizeTooLargeForTheScreenStepsDownAtStartUp) {
    dir.Write("Qarn.INI", "[Setup]\r\nScreen=3\r\n");
    Start();
    EXPECT_EQ(G().opt.OptScreen, 1);
    EXPECT_EQ(G().board.NumBoxX, 8);
    EXPECT_TRUE(OpenSizes()[1]->isChecked());
    EXPECT_FALSE(OpenSizes()[3]->isChecked());
}

TEST_F(SizeWindowTest, ASwitchLaysTheWindowOutAnew) {
    dir.Write("Qarn.INI", "[Setup]\r\nScreen=1\r\n");
    Start();
    const SideTracks before = G().trk;
    OpenSizes()[0]->trigger();

    EXPECT_EQ(G().opt.OptScreen, 0);
    EXPECT_EQ(G().board.NumBoxX, 6);
    EXPECT_EQ(G().board.NumBoxY, 4);
    const int bw = BoardPicWidth(6), bh = BoardPicHeight(4);
    EXPECT_EQ(G().pics.BasePic.Width(), bw);
    EXPECT_EQ(G().pics.BasePic.Height(), bh);
    EXPECT_EQ(W().PictureWidget(Picture::Base)->geometry(), QRect(kPanelWidth, 0, bw, bh));
    EXPECT_EQ(W().PictureWidget(Picture::Dark)->geometry(), QRect(kPanelWidth, 0, bw, bh));
    EXPECT_EQ(W().PictureWidget(Picture::Next)->geometry(), QRect(0, 0, kPanelWidth, bh));
    EXPECT_EQ(W().centralWidget()->size(), QSize(kPanelWidth + bw, bh));
    // The closing track follows the bottom row, two rows up now.
    for (size_t k = 0; k < before.CloseTrack.size(); ++k)
        ASSERT_EQ(G().trk.CloseTrack[k].TrackY, before.CloseTrack[k].TrackY - 2 * 81) << k;
    EXPECT_NE(dir.ReadText("Qarn.INI").find("Screen=0\r\n"), std::string::npos);
    EXPECT_TRUE(OpenSizes()[0]->isChecked());
    EXPECT_FALSE(OpenSizes()[1]->isChecked());
}

TEST_F(SizeWindowTest, ASwitchStopsAGameOrADemoAndDropsTheRestartPoint) {
    dir.Write("Qarn.INI", "[Setup]\r\nScreen=1\r\n");
    Start();
    StartPlayersGame();
    G().st.PreStage = 2;
    G().st.PreLevel = 1;
    OpenSizes()[1]->trigger();  // the size already in use
    EXPECT_EQ(G().st.GameMode, ModeIdle);
    EXPECT_EQ(G().st.PreStage, 0);
    EXPECT_EQ(G().st.PreLevel, 0);
    EXPECT_NE(dir.ReadText("Qarn.INI").find("Restart="), std::string::npos);

    G().st.GameRequest = RequestDemo;
    RunUntil([this] { return G().st.GameMode != ModeIdle && G().st.DemoMode != 0; });
    OpenSizes()[0]->trigger();
    EXPECT_EQ(G().st.GameMode, ModeIdle);
    EXPECT_EQ(G().board.NumBoxY, 4);
}

TEST_F(MenusWindowTest, AWindowLargerThanTheScreenKeepsItsMenuBarOnIt) {
    EnsureQtApp();
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    dir.Write("QARN.CFG", ConfigText({{area.width() + 200, area.height() + 200, 10, 8}}));
    Start();
    EXPECT_EQ(G().board.NumBoxX, 10);  // laid out although it does not fit
    EXPECT_GE(W().x(), area.x());
    EXPECT_GE(W().y(), area.y());
    // Centred across where it fits, at the top where it is too high.
    dir.Write("QARN.CFG", ConfigText({{area.width(), area.height() + 200, 6, 13}}));
    program.reset();
    Start();
    const int outerW = BoardPicWidth(6) + kPanelWidth + kFrameAllowanceX;
    ASSERT_GT(BoardPicHeight(13) + kFrameAllowanceY, area.height());
    EXPECT_EQ(W().x(), area.x() + (area.width() - outerW) / 2);
    EXPECT_EQ(W().y(), area.y());
}

TEST_F(MenusWindowTest, F10AndALoneAltTakeTheKeyboardToTheMenuBar) {
    Start();
    QAction* gameMenu = W().GameMenu()->menuAction();
    for (int key : {int(Qt::Key_Alt), int(Qt::Key_F10)}) {
        SCOPED_TRACE(key);
        PressKey(key, key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        ASSERT_TRUE(BarInKeyboardUse());
        EXPECT_EQ(Bar()->activeAction(), gameMenu);
        EXPECT_TRUE(TitleHighlighted(gameMenu));
        // The arrows go to the bar, not to the game.
        PressKey(Qt::Key_Right);
        EXPECT_EQ(Bar()->activeAction(), W().Setup().Menu()->menuAction());
        EXPECT_FALSE(TitleHighlighted(gameMenu));
        EXPECT_TRUE(TitleHighlighted(W().Setup().Menu()->menuAction()));
        // Esc leaves the bar, and the program goes on.
        EXPECT_NO_THROW(PressKey(Qt::Key_Escape));
        EXPECT_FALSE(BarInKeyboardUse());
        EXPECT_FALSE(TitleHighlighted(W().Setup().Menu()->menuAction()));
        EXPECT_NE(QApplication::focusWidget(), Bar());
    }
    // F10 once more takes the keyboard back out, as a second lone Alt does.
    PressKey(Qt::Key_F10);
    ASSERT_TRUE(BarInKeyboardUse());
    PressKey(Qt::Key_F10);
    EXPECT_FALSE(BarInKeyboardUse());
}

TEST_F(MenusWindowTest, EscClosesAnOpenMenuAndOnlyThenEndsTheGame) {
    Start();
    StartPlayersGame();
    Bar()->setActiveAction(W().Setup().Menu()->menuAction());
    ASSERT_EQ(QApplication::activePopupWidget(), W().Setup().Menu());
    EXPECT_NO_THROW(PressKey(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The menu's title stays highlighted; a game key is the bar's, not the game's.
    EXPECT_TRUE(BarInKeyboardUse());
    const int32_t interval = G().st.MoveTimer_Interval;
    PressKey(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(G().st.MoveTimer_Interval, interval);
    EXPECT_NO_THROW(PressKey(Qt::Key_Escape));
    EXPECT_FALSE(BarInKeyboardUse());
    EXPECT_NE(G().st.GameMode, ModeIdle);

    // Back with the game: its keys and Esc act again.
    PressKey(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_GT(G().st.MoveTimer_Interval, interval);
    EXPECT_THROW(PressKey(Qt::Key_Escape), ProcessExited);
}

}  // namespace
}  // namespace qarn::test
