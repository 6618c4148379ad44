// board.h: the board's pixel geometry and the drawing of one box: cell
// picture or blank, centre marks, marsh disc, demo mark and tunnel covers.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "shared/records.h"

namespace qarn {

struct Game;

constexpr int kBoxPixels = 81;

// Left pixel of column c and top pixel of row r on BasePic; the board size
// itself gives the first pixel right of / below the board.
constexpr int16_t BoxLeft(int c) { return static_cast<int16_t>(81 * c + 41); }
constexpr int16_t BoxTop(int r) { return static_cast<int16_t>(81 * r + 10); }

// Box (x, y) of WorkGame, or nullptr outside the record's 18 x 13 boxes.
BoxRec* BoardBox(Game& g, int x, int y);

// The brush rule around drawing with a solid brush: BeginBrush creates the
// brush (fatal 11) and selects it into pic (12), handing back the brush it
// replaced; EndBrush selects that back (12) and deletes ours (13). BeginBrush
// is false when it made a fatal report.
bool BeginBrush(Game& g, Surface& pic, COLORREF colour, GdiObject& old);
void EndBrush(Game& g, Surface& pic, GdiObject old);

// Runs draw() with a solid brush of colour selected into pic.
template <class Draw>
void WithBrush(Game& g, Surface& pic, COLORREF colour, Draw&& draw) {
    GdiObject old;
    if (!BeginBrush(g, pic, colour, old)) return;
    draw();
    EndBrush(g, pic, old);
}

// Fills w x h at (x, y) of pic with a solid brush of colour (PatBlt).
void FillRect(Game& g, Surface& pic, int x, int y, int w, int h, COLORREF colour);

// Paints box (x, y) of WorkGame: the frame Rot mod frames of its cell's
// picture, or the blank box (which then becomes BlankX, BlankY).
void DrawBox(Game& g, int16_t x, int16_t y);
// The 81 x 81 blank square at (left, top): black by day, 0x00404040 at night.
void PaintBlank(Game& g, int16_t left, int16_t top);
// The centre mark of a warp, start or goal cell; nothing on other boxes.
void DrawBoxMark(Game& g, int16_t x, int16_t y);
// Marsh cells only: mode 0 draws the start state at random, mode 1 swaps
// the one-direction states after a quarter turn; then draws the disc.
void SetMarshState(Game& g, int16_t x, int16_t y, int16_t mode);
void DrawMarsh(Game& g, int16_t x, int16_t y, int32_t frame);
void DrawDemoMark(Game& g, int16_t x, int16_t y);
// which 1: the start-tunnel cover; anything else: the goal-tunnel cover.
void DrawTunnelCover(Game& g, int16_t which);

}  // namespace qarn
