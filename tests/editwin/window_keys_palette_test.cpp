// window_keys_palette_test.cpp: the editor's keys moving the view and the
// palette in the real window, and cells dragged from the palette and the
// rotation strip onto the board.
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "editor/window/board_picture.h"
#include "editor/window/palette.h"
#include "editwin_fixture.h"

namespace qarn::test {
namespace {

// Each test starts from GAME.DAT in a shown, active window whose board can scroll both ways, so
// every key has room to move the view.
class WindowKeys : public EditWindowTest {
protected:
    void SetUp() override {
        Start(CopyGames("GAME.DAT"));
        ShowActive();
        ASSERT_TRUE(win->HorzScr().isEnabled());
        ASSERT_TRUE(win->VertScr().isEnabled());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(&win->Board(), key, keys); }
    int Left() const { return win->View().ViewLeft; }
    int Top() const { return win->View().ViewTop; }
    Palette& Pal() const { return win->IconPalette(); }
    // The centre of a palette slot, in the palette picture's pixels.
    QPoint Slot(int s) const { return {14, 28 * s + 14}; }
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers keys;
    int left, top;  // -1: the bar's maximum
};

TEST_F(WindowKeys, KeysMoveTheViewThroughTheScrollBars) {
    const int maxLeft = win->HorzScr().maximum();
    const int maxTop = win->VertScr().maximum();
    const int page = win->View().ViewCols;
    // The cases run in order, each from where the one before left the view. Ctrl+Right from left 1
    // goes a page of ViewCols boxes, to 1 + page, held at the maximum. Ctrl+Alt+Left from the
    // rightmost goes back one page. Shift+Right and Alt+Home move nothing. PageDown from top 0
    // goes down ViewRows rows.
    const KeyCase cases[] = {
        {"right", Qt::Key_Right, Qt::NoModifier, 1, 0},
        {"page right", Qt::Key_Right, Qt::ControlModifier, std::min(1 + page, maxLeft), 0},
        {"rightmost", Qt::Key_Right, Qt::AltModifier, -1, 0},
        {"Ctrl wins over Alt", Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, std::max(maxLeft - page, 0), 0},
        {"leftmost", Qt::Key_Left, Qt::AltModifier, 0, 0},
        {"nothing with Shift", Qt::Key_Right, Qt::ShiftModifier, 0, 0},
        {"down", Qt::Key_Down, Qt::NoModifier, 0, 1},
        {"bottom", Qt::Key_End, Qt::NoModifier, 0, -1},
        {"Alt+Home does nothing", Qt::Key_Home, Qt::AltModifier, 0, -1},
        {"top", Qt::Key_Home, Qt::NoModifier, 0, 0},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, 0, std::min(win->View().ViewRows, maxTop)},
    };
    // SCOPED_TRACE ties a failure to the case's name.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Key(c.key, c.keys);
        EXPECT_EQ(Left(), c.left < 0 ? maxLeft : c.left);
        EXPECT_EQ(Top(), c.top < 0 ? maxTop : c.top);
    }
}

TEST_F(WindowKeys, CtrlKeysScrollThePaletteAndEveryKeyHidesTheStrip) {
    // IconScr is the palette's own bar, which Ctrl with Down, End and Home drives instead of the
    // board's bars.
    QScrollBar& bar = Pal().IconScr();
    ASSERT_TRUE(bar.isEnabled()) << "the catalogue has more icons than fit the window";
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(Top(), 0) << "Ctrl+Down scrolls the palette, not the board";
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar.value(), bar.maximum());
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar.value(), 0);

    // A right press on slot 0 opens the rotation strip, ListPic. The Shift+Right after it moves no
    // view, yet it still hides the strip.
    QTest::mousePress(&Pal().IconPic(), Qt::RightButton, Qt::NoModifier, Slot(0));
    ASSERT_TRUE(Pal().ListPic().isVisible());
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(Pal().ListPic().isVisible());
    QTest::mousePress(&Pal().IconPic(), Qt::RightButton, Qt::NoModifier, Slot(0));
    QTest::mousePress(&win->Board(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(Pal().ListPic().isVisible()) << "a press on the board hides the strip";
}

TEST_F(WindowKeys, APressOnAnyScrollBarHidesTheStripAlsoWhenTheBarStays) {
    const struct {
        const char* name;
        QScrollBar* bar;
    } cases[] = {{"board across", &win->HorzScr()}, {"board down", &win->VertScr()}, {"palette", &Pal().IconScr()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bar->value(), c.bar->minimum());
        // The strip is reopened before each click, so each bar alone is seen to hide it.
        QTest::mousePress(&Pal().IconPic(), Qt::RightButton, Qt::NoModifier, Slot(0));
        ASSERT_TRUE(Pal().ListPic().isVisible());
        // At its start, at its limit: the press moves nothing.
        QTest::mouseClick(c.bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(c.bar->value(), c.bar->minimum());
        EXPECT_FALSE(Pal().ListPic().isVisible());
    }
}

TEST_F(WindowKeys, CellsFromThePaletteAndTheStripAreDroppedOnABox) {
    Editor& m = win->Model();
    // The drop falls 40 pixels into box (2,0), as boxes are 81 pixels apart.
    win->dropAt = QPointF(2 * 81 + 40, 40);
    // A left press on palette slot 2 drags its cell onto that box. The box gets the slot's cell
    // and zeros for the rest of its record.
    QTest::mousePress(&Pal().IconPic(), Qt::LeftButton, Qt::NoModifier, Slot(2));
    ASSERT_EQ(win->drags.size(), 1u);
    EXPECT_EQ(m.WorkGame.Box[2][0], (BoxRec{Pal().IconCell(2), 0, 0}));
    EXPECT_TRUE(m.GameChanged);

    // A four-frame cell's strip; its frame 3 dropped on an occupied box.
    int slot = 0;
    while (slot < Pal().IconCount() && CellFrames(Pal().IconCell(slot)) != 4) ++slot;
    // Without a four-frame cell in the palette, there would be no frame 3 to drag.
    ASSERT_LT(slot, Pal().IconCount());
    // A middle press on that slot also opens its strip, whose picture ShowPic(3) is then pressed.
    QTest::mousePress(&Pal().IconPic(), Qt::MiddleButton, Qt::NoModifier, Slot(slot));
    ASSERT_TRUE(Pal().ListPic().isVisible());
    win->dropAt = QPointF(81 + 40, 81 + 40);
    // Box (1,1) already holds a cell, so the drop is seen to replace it.
    ASSERT_NE(m.WorkGame.Box[1][1].Cell, 0);
    // Dropping from the strip writes frame 3 into the box and hides the strip.
    QTest::mousePress(&Pal().ShowPic(3), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(m.WorkGame.Box[1][1], (BoxRec{Pal().IconCell(slot), 3, 0}));
    EXPECT_FALSE(Pal().ListPic().isVisible());
    // The board shows what the game holds.
    const Surface shown = win->View().BasePic;
    win->View().DrawBoard(m.WorkGame);
    EXPECT_TRUE(shown == win->View().BasePic);
}

}  // namespace
}  // namespace qarn::test
