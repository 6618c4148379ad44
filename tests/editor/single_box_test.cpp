// single_box_test.cpp: moving, copying and Alt-deleting single boxes, and the
// cell menu's rotations limited to the frames of the box's picture.
#include <gtest/gtest.h>

#include "editor/model/box_clipboard.h"
#include "shared/figure.h"

namespace qarn::test {
namespace {

// Every field is nonzero, so a drop that carried only part of the box fails the equality checks.
constexpr BoxRec kTurned{12, 3, 0x40001};
// This is the target's occupant, and it must be overwritten.
constexpr BoxRec kOther{20, 1, 7};

struct DropCase {
    const char* name;
    DragKind kind;
    BoxPos from, to;
    BoxRec sourceAfter, targetAfter;
};

// A move onto its own square leaves the box in place instead of emptying it, and it still counts
// as a change.
TEST(SingleBox, AMoveEmptiesItsSourceACopyKeepsIt) {
    const DropCase cases[] = {
        {"move", DragKind::Move, {2, 2}, {5, 6}, BoxRec{}, kTurned},
        {"copy", DragKind::Copy, {2, 2}, {5, 6}, kTurned, kTurned},
        {"move onto itself", DragKind::Move, {2, 2}, {2, 2}, kTurned, kTurned},
    };
    for (const DropCase& c : cases) {
        GameRec g;
        g.Box[2][2] = kTurned;
        g.Box[5][6] = kOther;  // replaced whatever it held
        bool changed = false;
        // The dragged box is read from the source square, as a drag from the board supplies it.
        DropBox({g, changed}, g.Box[c.from.x][c.from.y], c.kind, c.from, c.to);
        EXPECT_EQ(g.Box[c.from.x][c.from.y], c.sourceAfter) << c.name;
        EXPECT_EQ(g.Box[c.to.x][c.to.y], c.targetAfter) << c.name;
        EXPECT_TRUE(changed) << c.name;
    }
}

// With Copy kind the palette drop leaves the source alone. The target gets exactly the dropped
// record, so kOther's attribute 7 becomes 0.
TEST(SingleBox, APaletteDropReplacesTheBoxWithoutAttributes) {
    GameRec g;
    g.Box[1][1] = kOther;
    bool changed = false;
    DropBox({g, changed}, BoxRec{8, 1, 0}, DragKind::Copy, {0, 0}, {1, 1});
    EXPECT_EQ(g.Box[1][1], (BoxRec{8, 1, 0}));
    EXPECT_TRUE(changed);
}

// The box at (4, 4) holds the default record. Deleting it returns false and leaves `changed`
// unset.
TEST(SingleBox, AltDeleteEmptiesOnlyABoxThatHoldsACell) {
    GameRec g;
    g.Box[3][4] = kTurned;
    bool changed = false;
    EXPECT_FALSE(AltDeleteBox({g, changed}, {4, 4}));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(AltDeleteBox({g, changed}, {3, 4}));
    EXPECT_EQ(g.Box[3][4], BoxRec{});
    EXPECT_TRUE(changed);
}

// Both arrays are indexed by rotation 0 to 3. `checked` marks the box's current rotation;
// `enabled` marks the rotations its picture has frames for.
struct RotCase {
    const char* name;
    BoxRec box;
    std::array<bool, 4> checked, enabled;
};

// The enabled rotations are the first CellFrames(cell) ones, and an empty box offers none. Cut,
// copy and delete follow whether the box holds a cell. Paste follows only the clipboard.
TEST(SingleBox, TheCellMenuOffersTheRotationsOfThePicturesFrames) {
    // CellFrames is constexpr, and the rows below rely on these three counts.
    static_assert(CellFrames(8) == 2 && CellFrames(5) == 1 && CellFrames(1) == 4);
    const RotCase cases[] = {
        {"two frames at 90", {8, 1, 0}, {false, true, false, false}, {true, true, false, false}},
        {"two frames at 270", {8, 3, 0}, {false, false, false, true}, {true, true, false, false}},
        {"one frame", {5, 0, 0}, {true, false, false, false}, {true, false, false, false}},
        {"four frames", {1, 2, 0}, {false, false, true, false}, {true, true, true, true}},
        {"empty", {}, {false, false, false, false}, {false, false, false, false}},
    };
    for (const RotCase& c : cases) {
        GameRec g;
        g.Box[6][2] = c.box;
        BoxClipboard clip;
        const CellMenuState m = CellMenuFor(g, clip, {6, 2});
        EXPECT_EQ(m.rotChecked, c.checked) << c.name;
        EXPECT_EQ(m.rotEnabled, c.enabled) << c.name;
        const bool filled = c.box.Cell != 0;
        EXPECT_EQ(m.cut, filled) << c.name;
        EXPECT_EQ(m.copy, filled) << c.name;
        EXPECT_EQ(m.del, filled) << c.name;
        EXPECT_FALSE(m.paste) << c.name;
        // Setting ClipFull alone enables paste, even on the empty box.
        clip.ClipFull = true;
        EXPECT_TRUE(CellMenuFor(g, clip, {6, 2}).paste) << c.name;
    }
    EXPECT_EQ(CellPosCaption({17, 0}), "セル位置 ( 17 , 0 )");
}

// A rotation k is set only when the cell is nonzero and k < CellFrames(cell). So cell 8 takes 1
// but not 2, cell 1 refuses 4, and cell 0 refuses even 0. A refusal keeps rotation 0 and leaves
// `changed` false; attribute 9 survives either way.
TEST(SingleBox, ARotationIsSetOnlyWithinThePicturesFrames) {
    const struct {
        int16_t cell;
        int k;
        bool done;
    } cases[] = {{1, 2, true}, {8, 1, true}, {8, 2, false}, {5, 1, false}, {5, 0, true}, {0, 0, false}, {1, 4, false}};
    for (const auto& c : cases) {
        GameRec g;
        g.Box[0][0] = BoxRec{c.cell, 0, 9};
        bool changed = false;
        EXPECT_EQ(SetCellRot({g, changed}, {0, 0}, c.k), c.done) << c.cell << " " << c.k;
        EXPECT_EQ(changed, c.done) << c.cell << " " << c.k;
        EXPECT_EQ(g.Box[0][0], (BoxRec{c.cell, static_cast<int16_t>(c.done ? c.k : 0), 9})) << c.cell << " " << c.k;
    }
}

}  // namespace
}  // namespace qarn::test
