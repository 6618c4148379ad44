// box_clipboard_test.cpp: cut, copy, paste and delete of rectangles (layout
// from the drag's anchor, tiling, mirroring, the board's edge) and the edits
// of single boxes, each marking the game changed.
#include <gtest/gtest.h>

#include "editor/model/box_clipboard.h"

namespace qarn::test {
namespace {

constexpr ViewPlace kView{1, 81, 0, 0};

// A box that tells where it came from: cell 1 + x + 18 y, rotation and
// attributes from the place too.
BoxRec Marked(int x, int y) {
    return BoxRec{static_cast<int16_t>(1 + x + kBoardCols * y), static_cast<int16_t>((x + y) % 4), 1000 * x + y};
}

GameRec MarkedGame() {
    GameRec g;
    for (int x = 0; x < kBoardCols; ++x)
        for (int y = 0; y < kBoardRows; ++y) g.Box[x][y] = Marked(x, y);
    return g;
}

// The selection dragged from box `from` to box `to` of the unscrolled view.
Selection Dragged(BoxPos from, BoxPos to) {
    Selection sel;
    StartSelRect(sel, from.x * 81 + 40, from.y * 81 + 40);
    EndSelRect(sel, kView, to.x * 81 + 40, to.y * 81 + 40);
    return sel;
}

struct Board {
    GameRec game = MarkedGame();
    bool changed = false;
    BoxClipboard clip;
    EditTarget Target() { return {game, changed}; }
    void Edit(BoxPos from, BoxPos to, RectOp op) { RectEdit(Target(), clip, Dragged(from, to), kView, op); }
};

struct DirCase {
    const char* name;
    BoxPos from, to;  // the copy's drag over the boxes (2..4, 3..4)
};
const DirCase kDirs[] = {
    {"right, down", {2, 3}, {4, 4}},
    {"left, down", {4, 3}, {2, 4}},
    {"right, up", {2, 4}, {4, 3}},
    {"left, up", {4, 4}, {2, 3}},
};

int Sign(int d) { return d < 0 ? -1 : 1; }

TEST(BoxClipboard, CopyLaysTheClipboardOutFromTheDragsStartingCorner) {
    for (const DirCase& c : kDirs) {
        Board b;
        b.Edit(c.from, c.to, RectOp::Copy);
        EXPECT_FALSE(b.changed) << c.name;
        EXPECT_TRUE(b.clip.ClipFull) << c.name;
        EXPECT_EQ(b.clip.ClipCols, 3) << c.name;
        EXPECT_EQ(b.clip.ClipRows, 2) << c.name;
        const int sx = Sign(c.to.x - c.from.x), sy = Sign(c.to.y - c.from.y);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(b.clip.ClipBox[i][j], Marked(c.from.x + sx * i, c.from.y + sy * j)) << c.name;
        EXPECT_EQ(b.game.Box[3][3], Marked(3, 3)) << c.name;  // copy leaves the board
    }
}

TEST(BoxClipboard, PasteFromEachDirectionMirrorsTheCopy) {
    // Copied right and down from (2, 3); pasted over (10..12, 6..7) from
    // each corner: the clipboard's (0, 0) lands on the paste's anchor.
    const DirCase pastes[] = {
        {"right, down", {10, 6}, {12, 7}},
        {"left, down", {12, 6}, {10, 7}},
        {"right, up", {10, 7}, {12, 6}},
        {"left, up", {12, 7}, {10, 6}},
    };
    for (const DirCase& p : pastes) {
        Board b;
        b.Edit({2, 3}, {4, 4}, RectOp::Copy);
        b.Edit(p.from, p.to, RectOp::Paste);
        EXPECT_TRUE(b.changed) << p.name;
        const int sx = Sign(p.to.x - p.from.x), sy = Sign(p.to.y - p.from.y);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(b.game.Box[p.from.x + sx * i][p.from.y + sy * j], Marked(2 + i, 3 + j)) << p.name;
        EXPECT_EQ(b.game.Box[13][6], Marked(13, 6)) << p.name;  // outside the target
    }
}

TEST(BoxClipboard, ASmallClipboardTilesALargerTarget) {
    Board b;
    b.Edit({0, 0}, {2, 1}, RectOp::Copy);  // 3 x 2
    b.Edit({5, 4}, {11, 8}, RectOp::Paste);  // 7 x 5
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_EQ(b.game.Box[5 + i][4 + j], Marked(i % 3, j % 2)) << i << "," << j;
    EXPECT_EQ(b.game.Box[12][4], Marked(12, 4));
    EXPECT_EQ(b.game.Box[5][9], Marked(5, 9));
}

TEST(BoxClipboard, AResizedTargetTakesOnlyTheClipboardsPartNextToItsAnchor) {
    Board b;
    b.Edit({0, 0}, {3, 3}, RectOp::Copy);
    b.Edit({9, 9}, {9, 9}, RectOp::Paste);  // one box: only (0, 0)
    EXPECT_EQ(b.game.Box[9][9], Marked(0, 0));
    EXPECT_EQ(b.game.Box[10][9], Marked(10, 9));
    b.Edit({17, 12}, {16, 12}, RectOp::Paste);  // 2 x 1 dragged left
    EXPECT_EQ(b.game.Box[17][12], Marked(0, 0));
    EXPECT_EQ(b.game.Box[16][12], Marked(1, 0));
}

TEST(BoxClipboard, APasteEndsAtTheBoardsEdge) {
    // A selection scrolled or dragged past the board keeps to the board.
    Board b;
    b.Edit({0, 0}, {1, 1}, RectOp::Copy);
    Selection sel;
    StartSelRect(sel, 16 * 81 + 5, 11 * 81 + 5);
    EndSelRect(sel, kView, 20 * 81, 15 * 81);
    RectEdit(b.Target(), b.clip, sel, kView, RectOp::Paste);
    EXPECT_EQ(b.game.Box[16][11], Marked(0, 0));
    EXPECT_EQ(b.game.Box[17][12], Marked(1, 1));
    const ViewPlace left{1, 81, 0, 0};
    Selection before;
    StartSelRect(before, 40, 40);
    EndSelRect(before, left, -200, -200);  // beyond the top-left corner
    RectEdit(b.Target(), b.clip, before, left, RectOp::Delete);
    EXPECT_EQ(b.game.Box[0][0], BoxRec{});
    EXPECT_EQ(b.game.Box[1][0], Marked(1, 0));
}

TEST(BoxClipboard, CutCopiesEachBoxBeforeEmptyingIt) {
    Board b;
    b.Edit({4, 2}, {3, 5}, RectOp::Cut);
    EXPECT_TRUE(b.changed);
    EXPECT_EQ(b.clip.ClipCols, 2);
    EXPECT_EQ(b.clip.ClipRows, 4);
    for (int x = 3; x <= 4; ++x)
        for (int y = 2; y <= 5; ++y) EXPECT_EQ(b.game.Box[x][y], BoxRec{});
    EXPECT_EQ(b.clip.ClipBox[0][3], Marked(4, 5));
    b.Edit({14, 2}, {13, 5}, RectOp::Paste);  // moved, with Rot and BoxAttr
    EXPECT_EQ(b.game.Box[13][5], Marked(3, 5));
    EXPECT_EQ(b.game.Box[14][2], Marked(4, 2));
}

TEST(BoxClipboard, EveryEditButCopyMarksTheGameChanged) {
    const struct {
        RectOp op;
        bool changes;
    } cases[] = {{RectOp::Cut, true}, {RectOp::Copy, false}, {RectOp::Paste, true}, {RectOp::Delete, true}};
    for (const auto& c : cases) {
        GameRec empty;  // even when no box changes
        bool changed = false;
        BoxClipboard clip;
        clip.ClipFull = true;
        RectEdit({empty, changed}, clip, Dragged({1, 1}, {2, 2}), kView, c.op);
        EXPECT_EQ(changed, c.changes) << static_cast<int>(c.op);
    }
}

TEST(BoxClipboard, SelectAllCopyThenPasteCopiesTheWholeBoard) {
    Board b;
    Selection all;
    SelectAll(all, kView);
    RectEdit(b.Target(), b.clip, all, kView, RectOp::Copy);
    GameRec other;
    bool changed = false;
    RectEdit({other, changed}, b.clip, all, kView, RectOp::Paste);
    EXPECT_EQ(other.Box, b.game.Box);
    EXPECT_TRUE(changed);
}

TEST(BoxClipboard, TheCommandsNeedASnappedSelectionAndPasteAFullClipboard) {
    BoxClipboard clip;
    Selection sel;
    const auto menu = [&] {
        const EditMenuState m = EditMenuFor(sel, clip);
        return std::array<bool, 4>{m.cut, m.copy, m.paste, m.del};
    };
    EXPECT_EQ(menu(), (std::array<bool, 4>{false, false, false, false}));
    StartSelRect(sel, 10, 10);  // a band still being dragged
    EXPECT_EQ(menu(), (std::array<bool, 4>{false, false, false, false}));
    EndSelRect(sel, kView, 10, 10);
    EXPECT_EQ(menu(), (std::array<bool, 4>{true, true, false, true}));
    clip.ClipFull = true;
    EXPECT_EQ(menu(), (std::array<bool, 4>{true, true, true, true}));
    sel.SelState = BandState::None;  // removed: the corners stay, the commands go
    EXPECT_EQ(menu(), (std::array<bool, 4>{false, false, false, false}));
}

TEST(BoxClipboard, ThePalettesCopyFillsAOneBoxClipboard) {
    Board b;
    b.Edit({0, 0}, {2, 2}, RectOp::Copy);
    CopyCellToClip(b.clip, 7, 2);
    b.Edit({5, 5}, {6, 5}, RectOp::Paste);
    EXPECT_EQ(b.game.Box[5][5], (BoxRec{7, 2, 0}));
    EXPECT_EQ(b.game.Box[6][5], (BoxRec{7, 2, 0}));
}

}  // namespace
}  // namespace qarn::test
