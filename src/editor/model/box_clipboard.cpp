// box_clipboard.cpp: cut, copy, paste and delete of rectangles through the
// editor's box clipboard, and the edits of single boxes.
#include "editor/model/box_clipboard.h"

#include <algorithm>
#include <string>

#include "shared/figure.h"

namespace qarn {

namespace {

// Direction of the walk from one corner to the other; equal coordinates give +1, but the loop then
// stops after its first box anyway.
int Step(int from, int to) { return to < from ? -1 : 1; }

// A corner's box is kept on the board, so a selection scrolled or dragged
// past the edge can neither write outside the game nor overrun the clipboard.
BoxPos OnBoard(BoxPos p) {
    return {std::clamp(p.x, 0, kBoardCols - 1), std::clamp(p.y, 0, kBoardRows - 1)};
}

bool Changes(RectOp op) { return op != RectOp::Copy; }

void EditBox(GameRec& game, BoxClipboard& clip, BoxPos at, int i, int j, RectOp op) {
    BoxRec& box = game.Box[at.x][at.y];
    if (op == RectOp::Cut || op == RectOp::Copy) clip.ClipBox[i][j] = box;
    if (op == RectOp::Cut || op == RectOp::Delete) box = BoxRec{};
    // Paste takes indexes modulo the clipboard's size, so a larger selection repeats the
    // clipboard: with ClipCols 2, column i = 3 reads clipboard column 1.
    if (op == RectOp::Paste) box = clip.ClipBox[i % clip.ClipCols][j % clip.ClipRows];
}

// Frames of the picture of a cell, 0 for the empty box.
int FramesOfCell(int16_t cell) { return HasCellPic(cell) ? CellFrames(cell) : 0; }

}  // namespace

void NullBox(GameRec& game, BoxPos at) { game.Box[at.x][at.y] = BoxRec{}; }

void RectEdit(EditTarget t, BoxClipboard& clip, const Selection& sel, const ViewPlace& v, RectOp op) {
    const BoxPos a = OnBoard(sel.Anchor(v));
    const BoxPos f = OnBoard(sel.Far(v));
    const int sc = Step(a.x, f.x);
    const int sr = Step(a.y, f.y);
    int i = 0;
    int j = 0;
    // Both loops handle the far box before breaking, so the rectangle includes both ends;
    // afterwards i and j are the last indexes used, not counts.
    for (int x = a.x;; x += sc, ++i) {
        j = 0;
        for (int y = a.y;; y += sr, ++j) {
            EditBox(t.game, clip, {x, y}, i, j, op);
            if (y == f.y) break;
        }
        if (x == f.x) break;
    }
    // Anchor x 5 and far x 3 visit 5, 4 and 3, leaving i at 2 and giving ClipCols 3.
    if (op == RectOp::Cut || op == RectOp::Copy) {
        clip.ClipFull = true;
        clip.ClipCols = i + 1;
        clip.ClipRows = j + 1;
    }
    if (Changes(op)) t.changed = true;
}

EditMenuState EditMenuFor(const Selection& sel, const BoxClipboard& clip) {
    const bool selected = sel.SelState == BandState::Selected;
    // The order is cut, copy, paste and delete; paste also needs a clipboard filled by an earlier
    // Cut, Copy or palette Copy.
    return {selected, selected, selected && clip.ClipFull, selected};
}

void CopyCellToClip(BoxClipboard& clip, int16_t cell, int16_t rot) {
    clip.ClipBox[0][0] = BoxRec{cell, rot, 0};
    clip.ClipCols = clip.ClipRows = 1;
    clip.ClipFull = true;
}

void DropBox(EditTarget t, BoxRec dragBox, DragKind kind, BoxPos from, BoxPos to) {
    // The source is emptied before the target is written, so a move onto the same box still leaves
    // dragBox there.
    if (kind == DragKind::Move) NullBox(t.game, from);
    t.game.Box[to.x][to.y] = dragBox;
    t.changed = true;
}

bool AltDeleteBox(EditTarget t, BoxPos at) {
    // Cell 0 marks an empty box, so there is nothing to delete and the changed flag stays as it
    // was.
    if (t.game.Box[at.x][at.y].Cell == 0) return false;
    NullBox(t.game, at);
    t.changed = true;
    return true;
}

CellMenuState CellMenuFor(const GameRec& game, const BoxClipboard& clip, BoxPos at) {
    const BoxRec& box = game.Box[at.x][at.y];
    const bool filled = box.Cell != 0;
    const int frames = FramesOfCell(box.Cell);
    CellMenuState m;
    m.pos = at;
    for (int k = 0; k < kCellRotations; ++k) {
        m.rotChecked[k] = filled && box.Rot == k;
        // An empty box has 0 frames, so it offers no rotations.
        m.rotEnabled[k] = filled && k < frames;
    }
    m.cut = m.copy = m.del = filled;
    m.paste = clip.ClipFull;
    return m;
}

std::string CellPosCaption(BoxPos at) {
    return "セル位置 ( " + std::to_string(at.x) + " , " + std::to_string(at.y) + " )";
}

bool SetCellRot(EditTarget t, BoxPos at, int k) {
    BoxRec& box = t.game.Box[at.x][at.y];
    // This check also rejects every k on an empty box, because its frame count is 0.
    if (k < 0 || k >= FramesOfCell(box.Cell)) return false;
    box.Rot = static_cast<int16_t>(k);
    t.changed = true;
    return true;
}

}  // namespace qarn
