// box_clipboard.h: the editor's own clipboard of boxes and the edits of the
// selected rectangle and of single boxes on the shown game. Every edit that
// may change the game sets its changed flag, even when no box changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/model/selection.h"
#include "shared/records.h"

namespace qarn {

// What RectEdit does to each box of the rectangle.
enum class RectOp : int16_t { Cut = 0, Copy = 1, Paste = 2, Delete = 3 };

// Element (i, j) is the box i columns and j rows from the anchor of the
// copied selection, counted in the direction the selection was dragged.
struct BoxClipboard {
    std::array<std::array<BoxRec, kBoardRows>, kBoardCols> ClipBox{};
    int ClipCols = 1;
    int ClipRows = 1;
    bool ClipFull = false;  // set by the first Cut or Copy, never cleared
};

// The shown game and its changed flag, which the edits set.
struct EditTarget {
    GameRec& game;
    bool& changed;
};

// Empties a box: cell, rotation and attributes.
void NullBox(GameRec& game, BoxPos at);

// Applies op to every box between the selection's anchor and far box,
// walking from the anchor. Paste repeats the clipboard from the anchor in the
// directions of the selection's drag, so a drag the other way mirrors it.
void RectEdit(EditTarget t, BoxClipboard& clip, const Selection& sel, const ViewPlace& v, RectOp op);

// Which of the Edit menu's rectangle commands are enabled (Select all always
// is); a shortcut runs its command only when this enables it.
struct EditMenuState {
    bool cut = false, copy = false, paste = false, del = false;
};
EditMenuState EditMenuFor(const Selection& sel, const BoxClipboard& clip);

// The palette's Copy: a 1 x 1 clipboard of one cell.
void CopyCellToClip(BoxClipboard& clip, int16_t cell, int16_t rot);

// Where a dragged box came from: a copy leaves the source, a move empties it.
enum class DragKind : int16_t { Copy = 1, Move = 2 };

// A drop of `dragBox` on box `to`; a move empties `from` first, so a move
// onto its own box leaves it as it was. The box is taken by value: it may be
// the source box itself, which the move empties.
void DropBox(EditTarget t, BoxRec dragBox, DragKind kind, BoxPos from, BoxPos to);
// The Alt-click: empties a box that holds a cell. Returns whether it did.
bool AltDeleteBox(EditTarget t, BoxPos at);

// A box turns to one of four rotations, as many as the cell menu offers.
inline constexpr int kCellRotations = 4;

// The cell menu for a pressed box: which rotations are offered and checked,
// and which of its editing items are enabled.
struct CellMenuState {
    BoxPos pos;
    std::array<bool, kCellRotations> rotChecked{};
    std::array<bool, kCellRotations> rotEnabled{};
    bool cut = false, copy = false, paste = false, del = false;
};
CellMenuState CellMenuFor(const GameRec& game, const BoxClipboard& clip, BoxPos at);
// The caption of the cell menu's position item.
std::string CellPosCaption(BoxPos at);
// Turns the box to rotation k when its picture has that frame. Returns
// whether it did; a rotation the picture lacks changes nothing.
bool SetCellRot(EditTarget t, BoxPos at, int k);

}  // namespace qarn
