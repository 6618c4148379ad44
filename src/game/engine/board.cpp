// board.cpp: drawing one box of the board and the marks over it.
#include "game/engine/board.h"

#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/engine/sprites.h"
#include "platform/numbers.h"
#include "shared/dot_flags.h"

namespace qarn {

namespace {

constexpr COLORREF kBlankDay = 0x00000000;
constexpr COLORREF kBlankNight = 0x00404040;
constexpr int kMarkOffset = 30;  // centre marks and the marsh disc, from the box corner

// The cell of box (x, y) when it holds a valid one. The mark routines run
// after DrawBox has validated the box; this keeps them inside the catalogue
// even when called on their own.
const CellRec* ValidCellAt(const Game& g, int16_t x, int16_t y) {
    // The cell number is read before any check, so x and y must already lie inside the board; only
    // the cell number is validated.
    const int16_t n = g.board.WorkGame.Box[x][y].Cell;
    return g.cat.IsCellValid(n) ? &g.cat.CellDim[n] : nullptr;
}

}  // namespace

// The bounds are the record's fixed kBoardCols x kBoardRows, not the board's NumBoxX and NumBoxY.
BoxRec* BoardBox(Game& g, int x, int y) {
    if (x < 0 || x >= kBoardCols || y < 0 || y >= kBoardRows) return nullptr;
    return &g.board.WorkGame.Box[x][y];
}

// When this returns false, `old` is not a brush to restore, so callers must skip EndBrush;
// WithBrush does.
bool BeginBrush(Game& g, Surface& pic, COLORREF colour, GdiObject& old) {
    const GdiObject brush = CreateSolidBrush(g.host, colour);
    if (!brush) {
        FatalError(g, FatalBrush, 0);
        return false;
    }
    old = SelectObject(g.host, pic, brush);
    if (!old) {
        FatalError(g, FatalSelect, 0);
        return false;
    }
    return true;
}

void EndBrush(Game& g, Surface& pic, GdiObject old) {
    // Selecting the old brush back hands back ours, and that is the object deleted; a failed
    // select deletes nothing.
    const GdiObject back = SelectObject(g.host, pic, old);
    if (!back) return FatalError(g, FatalSelect, 0);
    if (!DeleteObject(g.host, back)) FatalError(g, FatalDelete, 0);
}

void FillRect(Game& g, Surface& pic, int x, int y, int w, int h, COLORREF colour) {
    // The fill runs only after BeginBrush succeeded, so a brush failure leaves the rectangle
    // unpainted.
    WithBrush(g, pic, colour, [&] { PatBlt(pic, x, y, w, h, PATCOPY); });
}

void DrawBox(Game& g, int16_t x, int16_t y) {
    const int16_t left = BoxLeft(x);
    const int16_t top = BoxTop(y);
    const BoxRec& box = g.board.WorkGame.Box[x][y];
    // Cell 0 is the blank box; each blank drawn overwrites BlankX and BlankY, so they hold the
    // last one painted.
    if (box.Cell == 0) {
        g.board.BlankX = x;
        g.board.BlankY = y;
        PaintBlank(g, left, top);
        return;
    }
    // A bad cell number is fatal, but a bad picture id below only skips the draw and leaves the
    // old pixels.
    if (!g.cat.IsCellValid(box.Cell)) return FatalError(g, FatalCell, box.Cell);
    const int16_t id = g.cat.CellDim[box.Cell].CellId;
    if (id < 0 || id >= static_cast<int>(g.fig.CellPic.size())) return;  // no such picture
    const Surface& pic = g.fig.CellPic[id];
    // A picture narrower than one frame is drawn as its frame 0.
    const int frames = pic.Width() / kBoxPixels > 0 ? pic.Width() / kBoxPixels : 1;
    const int f = ModSigned(box.Rot, frames);
    BitBlt(g.pics.BasePic, left, top, kBoxPixels, kBoxPixels, &pic, kBoxPixels * f, 0, SRCCOPY);
}

void PaintBlank(Game& g, int16_t left, int16_t top) {
    FillRect(g, g.pics.BasePic, left, top, kBoxPixels, kBoxPixels,
             g.hz.NightMode != 0 ? kBlankNight : kBlankDay);
}

void DrawBoxMark(Game& g, int16_t x, int16_t y) {
    const CellRec* cell = ValidCellAt(g, x, y);
    if (!cell) return;
    const int16_t a = cell->Cellattr;
    // Only boxes whose cell has a warp, hook or goal bit get a mark.
    if ((a & (AttrWarp | AttrHook | AttrGoal)) == 0) return;
    const int16_t rot = g.board.WorkGame.Box[x][y].Rot;
    const bool odd = ModSigned(rot, 2) != 0;
    int frame = 0;
    // Warp frames swap on odd turns: an east-west warp at Rot 1 shows frame 2. Hook and goal are
    // tested later, so their frame wins; a goal at Rot 2 shows frame 9.
    if ((a & AttrWarp) == AttrWarpEW) frame = odd ? 2 : 1;
    if ((a & AttrWarp) == AttrWarpNS) frame = odd ? 1 : 2;
    if (a & AttrHook) frame = 3 + rot;
    if (a & AttrGoal) frame = 7 + rot;
    BitBlt(g.pics.BasePic, BoxLeft(x) + kMarkOffset, BoxTop(y) + kMarkOffset, 23, 23,
           &g.fig.WarpPic, 23 * frame, 0, SRCCOPY);
}

void SetMarshState(Game& g, int16_t x, int16_t y, int16_t mode) {
    const CellRec* cell = ValidCellAt(g, x, y);
    if (!cell || (cell->Cellattr & AttrMarsh) == 0) return;
    BoxRec& box = g.board.WorkGame.Box[x][y];
    // A mode other than 0 or 1 clears the marsh state to 0.
    int32_t state = 0;
    if (mode == 0) {
        // Half the draws keep 0; the other half take the one-way state for the box's Rot.
        if (UniformInt(g.host.Random(), 2) == 1) state = MarshStartOneWay(box.Rot);
    } else if (mode == 1) {
        const int32_t old = box.BoxAttr & MarshBits;
        // States 1 and 2 swap; any other value becomes 0.
        state = old == 1 ? 2 : old == 2 ? 1 : 0;
    }
    // Only the marsh bits change; bomb marks and other BoxAttr bits stay.
    box.BoxAttr = (box.BoxAttr & ~MarshBits) | state;
    DrawMarsh(g, x, y, state);
}

void DrawMarsh(Game& g, int16_t x, int16_t y, int32_t frame) {
    // The mask is always MmaskPic's first 21 x 21; frame picks the 21-pixel column of MarshPic.
    DrawMasked(g.pics.BasePic, BoxLeft(x) + kMarkOffset, BoxTop(y) + kMarkOffset, 21, 21,
               g.fig.MmaskPic, 0, 0, g.fig.MarshPic, 21 * frame, 0);
}

void DrawDemoMark(Game& g, int16_t x, int16_t y) {
    // The demo overlay covers the whole box, so the centre mark and marsh disc are drawn again on
    // top, the disc from its stored state rather than a new draw.
    DrawMasked(g.pics.BasePic, BoxLeft(x), BoxTop(y), kBoxPixels, kBoxPixels, g.fig.DmskPic, 0, 0,
               g.fig.DemoPic, 0, 0);
    DrawBoxMark(g, x, y);
    const CellRec* cell = ValidCellAt(g, x, y);
    if (cell && (cell->Cellattr & AttrMarsh) != 0)
        DrawMarsh(g, x, y, g.board.WorkGame.Box[x][y].BoxAttr & MarshBits);
}

void DrawTunnelCover(Game& g, int16_t which) {
    const bool start = which == 1;
    const TrackDot& d = start ? g.trk.OpenTrack[0] : g.trk.CloseTrack[88];
    BitBlt(g.pics.BasePic, d.TrackX - 10, d.TrackY - (start ? 12 : 11), 23, 23, &g.fig.WarpPic,
           23 * (start ? 6 : 8), 0, SRCCOPY);
}

}  // namespace qarn
