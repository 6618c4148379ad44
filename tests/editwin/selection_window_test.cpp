// selection_window_test.cpp: the board's mouse in the real window: the band
// and its snapping, auto-scroll, select all, the Edit menu's commands and
// shortcuts, box drags, the Alt click and the two pop-up menus.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <map>

#include "editor/window/board_picture.h"
#include "editwin_fixture.h"

namespace qarn::test {
namespace {

// Each test starts from a copy of GAME.DAT in a shown, active window. The helpers drive the board
// widget with mouse events and read back the board's picture, boxes and selection.
class BoardMouse : public EditWindowTest {
protected:
    void SetUp() override {
        Start(CopyGames("GAME.DAT"));
        ShowActive();
    }
    void TearDown() override {
        // A pop-up left open would outlive the window.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    void Press(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&win->Board(), button, keys, at);
    }
    void Move(QPoint at) {
        // The move carries the left button as held, so the board sees it as a drag of the pressed
        // button rather than a bare hover.
        QMouseEvent move(QEvent::MouseMove, at, win->Board().mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&win->Board(), &move);
    }
    void Release(QPoint at) { QTest::mouseRelease(&win->Board(), Qt::LeftButton, Qt::NoModifier, at); }
    // A press, one move and a release at the end point make a whole band drag in one call; when
    // from equals to, it is a plain click.
    void Band(QPoint from, QPoint to) {
        Press(from);
        Move(to);
        Release(to);
    }
    // The picture the board shows without any band.
    Surface Fresh() {
        // DrawBoard overwrites BasePic, so the shown picture is saved first and put back. The
        // caller can then compare the board as shown with a fresh drawing without disturbing
        // either.
        BoardView& v = win->View();
        const Surface shown = v.BasePic;
        v.DrawBoard(win->Model().WorkGame);
        Surface fresh = v.BasePic;
        v.BasePic = shown;
        return fresh;
    }
    // Returns a reference, so tests can both read a box and set it before acting on it.
    BoxRec& BoxOf(int x, int y) { return win->Model().WorkGame.Box[x][y]; }
    const Selection& Sel() const { return win->Sel(); }
};

// The band's colour is combined with a pixel's colour, never its opacity.
uint32_t Banded(uint32_t pixel) { return pixel ^ (PixelOf(kBandBlue) & 0x00FFFFFFu); }

struct BandCase {
    const char* name;
    QPoint from, to;
    // The expected snapped corners in board picture pixels: x1, y1 for the corner where the band
    // began, and x2, y2 for where it ended.
    int x1, y1, x2, y2;
};

TEST_F(BoardMouse, BandSnapsToTheBoxesWhereItBeganAndEnded) {
    // Boxes are 81 pixels apart, and a snapped band runs from 2 pixels into its first box to 80
    // pixels into its last. Going right and down, (10,10) in box (0,0) to (100,20) in box (1,0)
    // gives 2,2 to 161,80. Going up and left, the start snaps to the far side of box (2,3),
    // 242,323, and the end to the near side of box (0,1), 2,83. A release at negative pixels keeps
    // the band on box (0,0), with its corners in drag order.
    const BandCase cases[] = {
        {"right and down", {10, 10}, {100, 20}, 2, 2, 161, 80},
        {"up and left", {2 * 81 + 40, 3 * 81 + 40}, {40, 81 + 40}, 242, 323, 2, 83},
        {"click", {5, 5}, {5, 5}, 2, 2, 80, 80},
        {"released beyond the picture", {10, 10}, {-30, -30}, 80, 80, 2, 2},
    };
    for (const BandCase& c : cases) {
        // The cases run in order on one window, and each new band replaces the last.
        SCOPED_TRACE(c.name);
        Band(c.from, c.to);
        EXPECT_EQ(Sel().SelState, BandState::Selected);
        EXPECT_EQ(Sel().SelX1, c.x1);
        EXPECT_EQ(Sel().SelY1, c.y1);
        EXPECT_EQ(Sel().SelX2, c.x2);
        EXPECT_EQ(Sel().SelY2, c.y2);
    }
}

TEST_F(BoardMouse, BandIsAnExclusiveOrThatLeavesNoTrace) {
    const Surface before = Fresh();
    Press({10, 10});
    // The band first grows past box 2 and row 1 and then shrinks back, so the test also proves
    // that the larger band drawn in between is wiped out.
    Move({200, 130});
    Move({100, 20});
    EXPECT_EQ(Sel().SelState, BandState::Tracking);
    Release({100, 20});
    const Surface& shown = win->View().BasePic;
    // Pixel (50,50) lies in box (0,0), under the band, so it is XOR-ed with the band colour. Pixel
    // (200,50) lies in box 2, beyond the band's right edge at 161, so it is untouched.
    EXPECT_EQ(shown.Pixel(50, 50), Banded(before.Pixel(50, 50)));
    EXPECT_EQ(shown.Pixel(200, 50), before.Pixel(200, 50));
    // Clearing the selection must leave the picture equal to both the snapshot taken before the
    // band and a new drawing, which an XOR band gives back exactly.
    win->ClearSelection(true);
    EXPECT_TRUE(shown == before);
    EXPECT_TRUE(shown == Fresh());
}

TEST_F(BoardMouse, BandHeldBeyondTheEdgeScrollsOneBoxPerTick) {
    QScrollBar& horz = win->HorzScr();
    ASSERT_TRUE(horz.isEnabled());
    const int width = win->View().BasePic.Width();
    Press({100, 40});
    // Held beyond the right edge, 20 pixels past the picture's width, the band starts the out
    // timer at 200 ms.
    Move({width + 20, 40});
    ASSERT_TRUE(win->OutTimer().isActive());
    EXPECT_EQ(win->OutTimer().interval(), 200);
    // OutTick is called directly, so each call is one tick. Running two ticks past the bar's
    // maximum checks that scrolling stops there. At tick 1, ViewLeft is 1 and the anchor, pressed
    // at x 100, sits at 100 - 81 = 19.
    for (int tick = 1; tick <= horz.maximum() + 2; ++tick) {
        win->OutTick();
        const int left = std::min(tick, horz.maximum());
        ASSERT_EQ(win->View().ViewLeft, left);
        EXPECT_EQ(Sel().SelX1, 100 - left * 81) << "the anchor moves with its box";
        EXPECT_EQ(Sel().SelX2, width + 20) << "the free corner stays under the pointer";
    }
    Release({width + 20, 40});
    EXPECT_FALSE(win->OutTimer().isActive());
    // After the release the band is snapped in box terms: from box (1,0), where the press was, to
    // the last column of row 0 under the pointer.
    EXPECT_EQ(Sel().Anchor(win->View().Place()), (BoxPos{1, 0}));
    EXPECT_EQ(Sel().Far(win->View().Place()), (BoxPos{kBoardCols - 1, 0}));
    // The shown band is the snapped one: removing it gives the plain board.
    win->ClearSelection(true);
    EXPECT_TRUE(win->View().BasePic == Fresh());
}

// The pointer kept moving beyond the edge, as a hand never holds still: the
// timer keeps its own pace, so the view goes on scrolling.
TEST_F(BoardMouse, BandMovedOnBeyondTheEdgeKeepsScrolling) {
    constexpr int kMoves = 20;
    constexpr int kMoveSpacingMs = 50;  // well under the timer's 200 ms
    const int width = win->View().BasePic.Width();
    // The bar needs room for more than two steps, or the check on ViewLeft could not tell that the
    // timer went on.
    ASSERT_GT(win->HorzScr().maximum(), 2);
    Press({100, 40});
    // Twenty moves 50 ms apart take about a second, about five ticks of the 200 ms timer. x
    // alternates by one pixel so each event is a change of position. ViewLeft above 1 shows that
    // at least two ticks came while the pointer kept moving.
    for (int i = 0; i < kMoves; ++i) {
        QTest::mouseMove(&win->Board(), QPoint(width + 20 + i % 2, 40));
        QTest::qWait(kMoveSpacingMs);
    }
    EXPECT_GT(win->View().ViewLeft, 1);
    Release({width + 20, 40});
}

TEST_F(BoardMouse, SelectAllCoversTheWholeBoardAndScrollsWithIt) {
    // The view starts three boxes to the right, so the test can see Ctrl+A bring it back to column
    // 0.
    win->HorzScr().setValue(3);
    QTest::keyClick(win.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(win->View().ViewLeft, 0);
    EXPECT_EQ(Sel().Anchor(win->View().Place()), (BoxPos{0, 0}));
    EXPECT_EQ(Sel().Far(win->View().Place()), (BoxPos{kBoardCols - 1, kBoardRows - 1}));
    // Scrolling after Select all moves the band with the boxes. Its anchor, 2 pixels into box 0,
    // now lies two boxes left of the view, at 2 - 162 = -160, while the far corner still names the
    // last box.
    win->HorzScr().setValue(2);
    EXPECT_EQ(Sel().SelX1, 2 - 2 * 81);
    EXPECT_EQ(Sel().Far(win->View().Place()), (BoxPos{kBoardCols - 1, kBoardRows - 1}));
    const Surface before = Fresh();
    EXPECT_EQ(win->View().BasePic.Pixel(10, 10), Banded(before.Pixel(10, 10)));
}

TEST_F(BoardMouse, EditShortcutsFollowTheMenusRule) {
    Editor& m = win->Model();
    const BoxRec source = BoxOf(0, 0);
    // With no band, Delete and Ctrl+V must change nothing: box (0,0) keeps its record and
    // GameChanged stays false.
    QTest::keyClick(win.get(), Qt::Key_Delete);
    EXPECT_EQ(BoxOf(0, 0), source) << "nothing selected: Delete is not enabled";
    QTest::keyClick(win.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(m.GameChanged);

    // A click selects box (0,0) alone, which Ctrl+C then copies.
    Band({5, 5}, {5, 5});
    QTest::keyClick(win.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(win->Clip().ClipFull);
    EXPECT_EQ(Sel().SelState, BandState::Selected) << "Copy keeps the band";
    EXPECT_FALSE(m.GameChanged);

    // This band covers boxes (3,0) to (4,1). Pasting the one copied box fills each of the four
    // boxes with it and drops the band.
    Band({3 * 81 + 5, 5}, {4 * 81 + 5, 81 + 5});
    QTest::keyClick(win.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Sel().SelState, BandState::None);
    EXPECT_TRUE(m.GameChanged);
    for (auto [x, y] : {std::pair{3, 0}, {4, 0}, {3, 1}, {4, 1}}) EXPECT_EQ(BoxOf(x, y), source);

    // Cut and Delete each empty a single clicked box, leaving BoxRec{}.
    Band({3 * 81 + 5, 5}, {3 * 81 + 5, 5});
    QTest::keyClick(win.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(BoxOf(3, 0), BoxRec{});
    Band({4 * 81 + 5, 5}, {4 * 81 + 5, 5});
    QTest::keyClick(win.get(), Qt::Key_Delete);
    EXPECT_EQ(BoxOf(4, 0), BoxRec{});
    EXPECT_TRUE(win->View().BasePic == Fresh()) << "the board shows the boxes' new state";
}

TEST_F(BoardMouse, EditMenuEnablesByTheSelectionAndTheClipboard) {
    // The items' enabling while the menu is open from the menu bar.
    auto whileOpen = [&] {
        std::map<std::string, bool> enabled;
        QTimer::singleShot(0, [&] {
            for (const char* item : {"RectCutMenu", "RectCopyMenu", "RectPasteMenu", "RectNullMenu", "RectAllMenu"})
                enabled[item] = Enabled(item);
            QApplication::activePopupWidget()->close();
        });
        win->RectMenu().exec();
        return enabled;
    };
    // With no band and an empty clipboard, Select all is the only one of the five items enabled.
    const std::map<std::string, bool> none = whileOpen();
    for (const char* item : {"RectCutMenu", "RectCopyMenu", "RectPasteMenu", "RectNullMenu"})
        EXPECT_FALSE(none.at(item)) << item;
    EXPECT_TRUE(none.at("RectAllMenu"));
    // The band spans boxes (0,0) and (1,0), which turns copy and delete on. Paste stays off until
    // RectCommand fills the clipboard.
    Band({5, 5}, {90, 5});
    std::map<std::string, bool> selected = whileOpen();
    EXPECT_TRUE(selected.at("RectCopyMenu"));
    EXPECT_TRUE(selected.at("RectNullMenu"));
    EXPECT_FALSE(selected.at("RectPasteMenu")) << "nothing cut or copied yet";
    win->RectCommand(RectOp::Copy);
    EXPECT_TRUE(whileOpen().at("RectPasteMenu"));
}

TEST_F(BoardMouse, ShiftDragMovesCtrlDragCopiesAltClickEmpties) {
    const BoxRec a = BoxOf(1, 1);
    // Box (1,1) of GAME.DAT must hold a cell, or the Shift press would start no drag.
    ASSERT_NE(a.Cell, 0);
    // A nonzero rotation lets the test see that the move carries the whole box record, not only
    // its cell.
    BoxOf(1, 1).Rot = 1;
    const BoxRec moved = BoxOf(1, 1);
    // The press runs its drag straight to dropAt, here inside box (3,2).
    win->dropAt = QPointF(3 * 81 + 10, 2 * 81 + 10);
    Press({81 + 30, 81 + 20}, Qt::ShiftModifier);
    ASSERT_EQ(win->drags.size(), 1u);
    // Box (1,1) starts at (81,81), so the press at (111,101) is 111 - 81 = 30 and 101 - 81 = 20
    // pixels into it.
    EXPECT_EQ(win->drags[0], QPoint(30, 20)) << "the outline follows at the press's place in the box";
    EXPECT_EQ(BoxOf(3, 2), moved);
    EXPECT_EQ(BoxOf(1, 1), BoxRec{});
    EXPECT_TRUE(win->Model().GameChanged);

    win->dropAt = QPointF(5, 5);
    // With Ctrl and Shift both held, the drop at (5,5) moves box (3,2) to (0,0) and empties the
    // source.
    Press({3 * 81 + 5, 2 * 81 + 5}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(BoxOf(0, 0), moved) << "Shift wins: a move";
    EXPECT_EQ(BoxOf(3, 2), BoxRec{});
    // Ctrl alone copies box (0,0) onto itself, which leaves it as it was.
    Press({5, 5}, Qt::ControlModifier);
    EXPECT_EQ(BoxOf(0, 0), moved) << "a copy leaves its source";

    // With no drop point, the drag ends outside the board.
    win->dropAt.reset();
    const size_t drags = win->drags.size();
    // Box (3,2) was emptied by the move, so a Shift press there starts no drag.
    Press({3 * 81 + 5, 2 * 81 + 5}, Qt::ShiftModifier);
    EXPECT_EQ(win->drags.size(), drags) << "an empty box is not dragged";
    Press({5, 5}, Qt::ShiftModifier);
    EXPECT_EQ(BoxOf(0, 0), moved) << "let go outside the board: nothing changes";

    // Alt with a left press empties the box at once, and the board is redrawn to match.
    Press({5, 5}, Qt::AltModifier);
    EXPECT_EQ(BoxOf(0, 0), BoxRec{});
    EXPECT_TRUE(win->View().BasePic == Fresh());
}

TEST_F(BoardMouse, RightPressShowsTheCellMenuOrTheEditMenuInsideASelection) {
    // The band covers boxes (0,0) and (1,0). The right press at (20,20) falls inside it, so the
    // Edit menu opens instead of the cell menu.
    Band({5, 5}, {90, 5});
    Press({20, 20}, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), &win->RectMenu());
    EXPECT_EQ(Sel().Far(win->View().Place()), (BoxPos{1, 0})) << "the selection is kept";
    QApplication::activePopupWidget()->close();

    // A reference into the game, so later checks read box (2,1) as the menu leaves it.
    BoxRec& box = BoxOf(2, 1);
    box = BoxRec{1, 0, 0};  // a cell of four frames
    // The check that CellRotMenu3 is enabled relies on cell 1 having four frames.
    ASSERT_EQ(CellFrames(1), 4);
    // The right press on box (2,1), outside the band, opens the cell menu and makes that box the
    // single selected one. Its position item names column 2 and row 1.
    Press({2 * 81 + 40, 81 + 40}, Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(QApplication::activePopupWidget(), &win->CellMenu());
    EXPECT_EQ(win->Item("CellPosMenu")->text(), QStringLiteral("セル位置 ( 2 , 1 )"));
    EXPECT_EQ(Sel().Anchor(win->View().Place()), (BoxPos{2, 1}));
    EXPECT_FALSE(Sel().SeveralBoxes(win->View().Place()));
    EXPECT_TRUE(win->Item("CellRotMenu0")->isChecked());
    EXPECT_TRUE(win->Item("CellRotMenu3")->isEnabled());
    // Choosing rotation 2 sets the box's rotation, drops the selection and redraws the board.
    win->Item("CellRotMenu2")->trigger();
    EXPECT_EQ(box.Rot, 2);
    EXPECT_EQ(Sel().SelState, BandState::None);
    EXPECT_TRUE(win->View().BasePic == Fresh());
    QApplication::activePopupWidget()->close();

    // On an emptied box the cell menu still opens, but it enables no rotation and no cut. With
    // nothing copied, it enables no paste either.
    box = BoxRec{};
    Press({2 * 81 + 40, 81 + 40}, Qt::NoModifier, Qt::RightButton);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(win->Item(("CellRotMenu" + std::to_string(k)).c_str())->isEnabled());
    EXPECT_FALSE(Enabled("CellCutMenu"));
    EXPECT_FALSE(Enabled("CellPasteMenu")) << "the clipboard is still empty";
}

}  // namespace
}  // namespace qarn::test
